/*
 * Builds the addresses for inviting others to the game and hands them to the platform to open.
 * Both senders check the connection first and stop at the no-internet popup. They then read the
 * "sharing" settings on each call, and an empty link or host there gives way to a built-in
 * address.
 */
#include "game/device/settings/sharing.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "services/services.h"

namespace {

/// Letters, digits and "-._~" stand; every other byte is written as %XX.
std::string QueryEncoded(std::string_view words) {
    std::string encoded;
    // Bytes are taken as unsigned, since a negative char would break both isalnum and the table
    // index below.
    for (const unsigned char c : words) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            // High half first: a space is 0x20, so 2 and 0 give "%20"; the invitation's closing
            // line break becomes "%0A".
            encoded += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return encoded;
}

}  // namespace

std::string sharing::Invitation() {
    const std::string link = services::Settings()["sharing"]["storeLink"].String();
    // clang-format off
    constexpr std::string_view kInvitation = "Have you taken driving lessons? Well, experience real-life driving lessons in Murtavel now! Download from the play store here ";
    // clang-format on
    return std::string(kInvitation) + (link.empty() ? std::string(VNLGameConstants::RateUsLink) : link) + "\n";
}

void sharing::SendInvitationInChat() {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    const std::string chat = services::Settings()["sharing"]["chatLink"].String();
    const std::string query = "text=" + QueryEncoded(Invitation());
    // The query is joined straight onto the configured link, which must therefore already end
    // where a parameter can begin, as "/send?" does.
    platform::OpenAddress(chat.empty() ? services::Url("/send?" + query) : chat + query);
}

void sharing::OpenSharePage(const std::string& feed) {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    const Json& settings = services::Settings()["sharing"];
    const std::string host = settings["host"].String();
    const std::string path =
        Format("/appsharer/index.php?appID={0}&feed={1}&source=android", settings["appID"].String(), feed);
    platform::OpenAddress(host.empty() ? services::Url(path) : host + path);
}
