/*
 * Runs the game's own primer for the tracking permission: decides whether it is due, shows it,
 * stores the answer and reports it. The application checks the device version and calls the
 * controller, which binds the buttons and sends `Show` to OnNotification; a tapped button comes
 * back through that same method. The state and the count of showings are static in
 * AppTrackingData, where IsCompleted reads them the next time.
 */
#include "game/ads/consent/app_tracking.h"

#include "engine/ui/controls.h"
#include "game/ads/flow_link.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/switches.h"

// A count stored under this key takes the place of the `maxSessionCount` field, which is only the
// fallback.
int AppTrackingData::MaxSessionCount() const {
    return prefs::GetInt(std::string(VNLGameConstants::ATTSessionCount.Key()), maxSessionCount);
}

void AppTrackingData::SetMaxSessionCount(int count) const {
    prefs::SetInt(std::string(VNLGameConstants::ATTSessionCount.Key()), count);
}

bool AppTrackingData::IsValidVersion() const {
    // Without a known version the answer is false, so the primer is not started.
    return trackingAuthorisationVersion && *trackingAuthorisationVersion >= AppTrackingTransparencyMinDeviceVersion;
}

bool AppTrackingData::IsCompleted() const {
    const auto state = static_cast<ATTPrimerState>(AppTrackingTransparencyState.Get());
    // At least, not only exactly: a cap lowered remotely after more denials must still end the flow.
    const bool wasAskedEnough = AppTrackingTransparencyPopUpCount >= MaxSessionCount();
    // Accepting ends the flow at once, denying only when the cap is reached: with a cap of 3,
    // denials at the first and second showing leave it open and the third closes it. A primer left
    // without an answer keeps the state `Show` and is not completed, whatever the count.
    return state == ATTPrimerState::Accepted || (state == ATTPrimerState::Denied && wasAskedEnough);
}

namespace VNL::ATT {
namespace {

void Report(const AppTrackingData& model, const std::string& action, const std::string& button = "") {
    AnalyticsEvent event("display_att_popup_custom");
    event.Mode().Level().AddIfGiven("action", action).AddIfGiven("button_name", button);
    event.Add("source", EnumName(model.Source));
    // Carries the number of times the primer was shown, not the game's session counter.
    event.Add("session_count", AppTrackingData::AppTrackingTransparencyPopUpCount).Send();
}

}  // namespace

// Throws instead of returning null, so callers use the reference without a check.
AppTrackingTransparencyApplication& AppTrackingTransparencyElement::app() {
    AppTrackingTransparencyApplication* application = AppTrackingTransparencyApplication::Instance();
    if (!application) throw std::logic_error("The tracking primer has no application in the open scenes");
    return *application;
}

void AppTrackginTransperencyView::Show(ATTPrimerSource source) {
    // The inner views are chosen before the whole is switched on; a source other than these two
    // shows neither.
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
            // InitAppTracking can run more than once, and without this a single tap would then be
            // handled and reported twice.
            button->clicked.Remove(*this);
            button->clicked.Add(*this, [this, answer] { OnNotification(answer); });
        }
    };
    bind(app().ATTView->btnEnableAtt, ATTPrimerState::Accepted);
    bind(app().ATTView->btnDisableAtt, ATTPrimerState::Denied);
    InitATT();
}

void AppTrackingTransperencyController::InitATT() {
    const AppTrackingData& model = app().Model;
    if (model.IsCompleted()) return LogInfo("The tracking primer is completed");
    AppTrackingData::AppTrackingTransparencyState = static_cast<int>(ATTPrimerState::Show);
    // Counted before the report, so the first showing is sent as 1, given a count that began at 0.
    AppTrackingData::AppTrackingTransparencyPopUpCount += 1;
    Report(model, "shown");
    OnNotification(ATTPrimerState::Show);
}

void AppTrackingTransperencyController::OnNotification(ATTPrimerState state) {
    AppTrackginTransperencyView& view = *app().ATTView;
    const AppTrackingData& model = app().Model;
    switch (state) {
        case ATTPrimerState::Show:
            view.Show(model.Source);
            AppTrackingData::AppTrackingTransparencySession = VNLGameConstants::SessionCounter;
            return;
        case ATTPrimerState::Denied:
            view.Hide();
            // Only a primer that came from the GDPR step tells the flow about the refusal; after a
            // game over it is just stored and reported.
            if (model.Source == ATTPrimerSource::GDPR) AdsFlow::trackingPrimerDeclined.Raise();
            AppTrackingData::AppTrackingTransparencyState = static_cast<int>(state);
            return Report(model, "tap", "deny");
        case ATTPrimerState::Accepted:
            view.Hide();
            AppTrackingData::AppTrackingTransparencyState = static_cast<int>(state);
            return Report(model, "tap", "allow");
    }
    // Reached by a state other than the three above: the view closes and nothing is stored or
    // reported.
    view.Hide();
}

AppTrackingTransparencyApplication* AppTrackingTransparencyApplication::Instance() {
    // Covers a call made before OnCreate has registered the component; the result is still null if
    // the search finds none.
    if (!instance) instance = FindComponent<AppTrackingTransparencyApplication>();
    return instance.Get();
}

void AppTrackingTransparencyApplication::OnCreate() {
    instance = this;
    Self().KeepAcrossLoads();
}

void AppTrackingTransparencyApplication::OnDestroy() {
    // Another copy that is destroyed must not unregister the current one.
    if (instance == this) instance = {};
}

void AppTrackingTransparencyApplication::InitATT() {
    if (!Model.IsValidVersion()) return;
    LogInfo("Check  ATT flow");
    Controller->InitAppTracking();
}

}  // namespace VNL::ATT
