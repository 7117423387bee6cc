/*
 * Opens one of two legal pages in the browser, with a first check that turns an offline player to
 * the alert instead.
 */
#include "game/device/settings/legal_pages.h"

#include "engine/base/json.h"
#include "engine/platform/platform.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "services/services.h"

namespace legal_pages {

void Open(Page page) {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    const char* path =
        page == Page::TermsOfService ? "/corporate/terms-of-service.asp" : "/corporate/privacy-policy.asp";
    const std::string host = services::Settings()["legalPagesHost"].String();
    // A host from the service settings takes precedence; when it is empty, the services' own
    // address for the same path is used.
    platform::OpenAddress(host.empty() ? services::Url(path) : host + path);
}

void ReportAndOpen(Page page) {
    // Offline nothing is reported, since no page opens; Open checks again and shows the alert.
    if (VNLGameConstants::IsInternetAvailable()) {
        AnalyticsEvent(page == Page::TermsOfService ? "tos" : "privacy_policy")
            .Add("tap", "tap")
            .Add("tap", "tap")
            .Send();
    }
    Open(page);
}

}  // namespace legal_pages
