/*
 * Resolves promotion addresses and checks them before they are fetched or opened. Both checks and
 * Open pass the address through Resolve, so a path with a leading slash is judged by its full
 * server address. Open logs and refuses what IsOpenable rejects.
 */
#include "game/promotion/promotion_links.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "services/services.h"

namespace promotion_links {
namespace {

bool HasScheme(const std::string& address, std::initializer_list<std::string_view> schemes) {
    const std::string lower = ToLower(address);
    return std::ranges::any_of(schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

}  // namespace

std::string Resolve(const std::string& address) {
    return address.starts_with('/') ? services::Url(address) : address;
}

bool IsFetchable(const std::string& address) {
    return HasScheme(Resolve(address), {"http://", "https://"});
}

bool IsOpenable(const std::string& address) {
    return platform::IsOpenableAddress(Resolve(address));
}

bool Open(const std::string& address) {
    if (!IsOpenable(address)) {
        LogWarning(Format("A promotion's link is no web or store address: \"{0}\"", address));
        return false;
    }
    return platform::OpenAddress(Resolve(address));
}

}  // namespace promotion_links
