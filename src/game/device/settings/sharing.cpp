#include "game/device/settings/sharing.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "services/services.h"

void sharing::OpenSharePage(const std::string& feed) {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    const Json& settings = services::Settings()["sharing"];
    const std::string host = settings["host"].String();
    const std::string path =
        Format("/appsharer/index.php?appID={0}&feed={1}&source=android", settings["appID"].String(), feed);
    platform::OpenAddress(host.empty() ? services::Url(path) : host + path);
}
