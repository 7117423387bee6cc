#pragma once

#include "engine/scene/component.h"

/// The maker's legal pages. They open in the browser; offline, the no-internet alert shows instead.
namespace legal_pages {

enum class Page { TermsOfService, PrivacyPolicy };

void Open(Page page);
/// For the privacy popup, whose links are also reported.
void ReportAndOpen(Page page);

}  // namespace legal_pages

/// Gives a screen's two legal links something to call.
class PermissionPopups : public Component {
public:
    static inline Ref<PermissionPopups> instance;

    void OnCreate() override { instance = this; }
    void ShowTermsOfService() { legal_pages::Open(legal_pages::Page::TermsOfService); }
    void ShowPrivacyPolicy() { legal_pages::Open(legal_pages::Page::PrivacyPolicy); }
};
