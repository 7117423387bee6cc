#include "game/ads/consent/app_tracking.h"

#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/switches.h"
#include "game/core/startup/intro.h"

bool AppTrackingData::IsCompleted() const {
    const auto state = static_cast<ATTPrimerState>(AppTrackingTransparencyState.Get());
    const bool wasAskedEnough = AppTrackingTransparencyPopUpCount >= VNLGameConstants::ATTSessionCount;
    return state == ATTPrimerState::Accepted || (state == ATTPrimerState::Denied && wasAskedEnough);
}

namespace VNL::ATT {
namespace {

AppTrackingTransparencyApplication& App() {
    return *AppTrackingTransparencyApplication::Instance;
}

void Report(const std::string& action, const std::string& button = "") {
    AnalyticsEvent event("display_att_popup_custom");
    event.Mode().Level().Add("action", action).AddIfGiven("button_name", button);
    event.Add("source", EnumName(App().Model.Source));
    event.Add("session_count", AppTrackingData::AppTrackingTransparencyPopUpCount).Send();
}

}  // namespace

void AppTrackginTransperencyView::Show(ATTPrimerSource source) {
    gdprView->SetActive(source == ATTPrimerSource::GDPR);
    gameOverView->SetActive(source == ATTPrimerSource::GameOver);
    Self().SetActive(true);
}

void AppTrackginTransperencyView::Hide() {
    Self().SetActive(false);
    gdprView->SetActive(false);
    gameOverView->SetActive(false);
}

void AppTrackingTransperencyController::InitAppTracking() {
    const auto bind = [this](const std::vector<Ref<ui::Button>>& buttons, ATTPrimerState answer) {
        for (const Ref<ui::Button>& button : buttons) {
            button->clicked.Remove(*this);
            button->clicked.Add(*this, [this, answer] { OnNotification(answer); });
        }
    };
    bind(App().ATTView->btnEnableAtt, ATTPrimerState::Accepted);
    bind(App().ATTView->btnDisableAtt, ATTPrimerState::Denied);
    InitATT();
}

void AppTrackingTransperencyController::InitATT() {
    if (App().Model.IsCompleted()) return LogInfo("The tracking primer is completed");
    AppTrackingData::AppTrackingTransparencyPopUpCount += 1;
    Report("shown");
    OnNotification(ATTPrimerState::Show);
}

void AppTrackingTransperencyController::OnNotification(ATTPrimerState state) {
    AppTrackingData::AppTrackingTransparencyState = static_cast<int>(state);
    if (state == ATTPrimerState::Show) {
        AppTrackingData::AppTrackingTransparencySession = VNLGameConstants::SessionCounter;
        return App().ATTView->Show(App().Model.Source);
    }
    App().ATTView->Hide();
    const bool isDenied = state == ATTPrimerState::Denied;
    if (isDenied && App().Model.Source == ATTPrimerSource::GDPR && Intro::instance)
        Intro::instance->LoadAppropriateScene();
    Report("tap", isDenied ? "deny" : "allow");
}

void AppTrackingTransparencyApplication::OnCreate() {
    Instance = this;
    Self().KeepAcrossLoads();
}

void AppTrackingTransparencyApplication::InitATT() {
    if (!Model.IsValidVersion()) return;
    LogInfo("Check  ATT flow");
    Controller->InitAppTracking();
}

}  // namespace VNL::ATT
