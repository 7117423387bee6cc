#include "game/events/courses/speed_run_layout.h"

#include "engine/text/localisation.h"
#include "game/events/speed/speed_limit_detector.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/park_check.h"
#include "game/theme/theme.h"

namespace {

constexpr float kIntroShown = 6;  ///< Seconds that the run's opening words stay up.

/// Takes its object away a while after it first shows.
class HideAfterSeconds : public Component {
public:
    float seconds = kIntroShown;

    void OnEnable() override { Start(&HideAfterSeconds::HideLater); }

private:
    Routine HideLater() {
        co_await Seconds(seconds);
        Self().SetActive(false);
    }
};

/// The widest a notice gets: it keeps between the wheel and the pedals, and a long text takes two lines.
constexpr float kNoticeWidth = 600;

/// A notice over the bottom of the road, between the pedals and the wheel: a panel of a line or two, hidden.
ui::Node Notice(ui::Node canvas, std::string_view name, Color rim, float above, Ref<ui::Text>& text) {
    const ui::Node panel = theme::Glass(canvas, name)
                               .Round(22)
                               .Rim(rim, 2)
                               .At(ui::kBottom, {0, above})
                               .MaxWidth(kNoticeWidth)
                               .Row(12, {22, 10});
    text = &theme::Label(panel, "").FontSize(22).Align(ui::kCentre).As<ui::Text>();
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildSpeedRun(Object& root, MainParker& startGate) {
    SpeedLimitDetector& detector = root.AddChild("SpeedLimitDetector").Add<SpeedLimitDetector>();
    // The first gate's trigger starts the check.
    if (ParkCheck* trigger = startGate.Self().GetInChildren<ParkCheck>(true)) {
        trigger->startSpeedLimitEvent.Bind(detector, [&detector] { detector.StartSprint(true); });
    }

    const ui::Node canvas = theme::Screen(root, "SprintUI", theme::kHudOrder + 1);
    SprintUIManager& notices = canvas->Add<SprintUIManager>();
    notices.getBacktothespeedNotification =
        Notice(canvas, "getBacktothespeedNotification", theme::kAmber, 96, notices.getBacktothespeedNotificationText);
    notices.ShowTimer_SpeedNotification =
        Notice(canvas, "ShowTimer_SpeedNotification", theme::kRed, 96, notices.ShowTimer_SpeedNotificationText);
    notices.parkcheckNotification = Notice(canvas, "parkcheckNotification", theme::kGreen, 160, notices.parkCheckText);
    notices.sprintstatusNotification =
        Notice(canvas, "sprintstatusNotification", kWhite, 224, notices.sprintFailNotificationText);
    const ui::Node timer = theme::Chip(canvas, "timerObject", "timer", "").At(ui::kTopRight, {-12, -150});
    notices.TimerText = &timer.As<ui::Text>();
    notices.timerObject = timer;
    timer->SetActive(false);

    const ui::Node intro = theme::Glass(canvas, "introNotification")
                               .Round(22)
                               .At(ui::kBottom, {0, 160})
                               .MaxWidth(kNoticeWidth)
                               .Row(12, {22, 10});
    theme::Icon(intro, "speed", 26).Tint(theme::kAmber);
    notices.showIntroNotificationText = &theme::Label(intro, "").FontSize(22).Align(ui::kCentre).Grow().As<ui::Text>();
    intro->Add<HideAfterSeconds>();
}
