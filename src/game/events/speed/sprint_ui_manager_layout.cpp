/*
 * Builds the panels of the speed-control run in code and hands their references to a new
 * `SprintUIManager`, which shows and hides them later. The component is added before the panels so
 * that its fields can be filled as they are made. Every panel starts hidden and lets touches
 * through. The four text notices share one spot below the top pill, the countdown sits a row lower
 * and the status near the centre.
 */
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/theme/theme.h"

namespace {

using ui::Node;

constexpr float kNoticeWidth = 720;
constexpr float kNoticeRow = 76;      ///< From one notice row to the next.
constexpr float kBelowTopPill = -96;  ///< The free-drive HUD keeps its own pill at the top edge.

Ref<ui::Text> TextOf(Node label) {
    return Ref<ui::Text>(&label.As<ui::Text>());
}

/// A see-through notice with an icon and a line of text, which leaves the HUD's controls free to touch.
Node Notice(Node screen, std::string_view name, std::string_view icon, Color tint, Vec2 anchor, Vec2 offset,
            Ref<ui::Text>& text) {
    const Node notice = theme::Glass(screen, name)
                            .At(anchor, offset)
                            .MaxWidth(kNoticeWidth)
                            .Round()
                            .Row(theme::kGap, {theme::kGap, theme::kTight})
                            .BlockTouches(false)
                            .PopIn()
                            .Hidden();
    // The icon is added before the label so that it leads the row. The label starts empty, and
    // `text` receives the reference through which its wording is written later.
    theme::Icon(notice, icon, 32).Tint(tint);
    text = TextOf(theme::Label(notice, "").Grow());
    return notice;
}

}  // namespace

SprintUIManager& BuildSprintNotices(Object& root) {
    Object& holder = root.AddChild("SprintUIManager");
    SprintUIManager& notices = holder.Add<SprintUIManager>();
    // Ordered one step after the HUD, so the notices lie over its controls; a panel added here
    // must also turn touch blocking off.
    const Node screen = theme::Screen(holder, "SprintNotices", theme::kHudOrder + 1);
    const Vec2 belowPill{0, kBelowTopPill};

    notices.introPanel =
        Notice(screen, "sprint_intro", "speed", theme::kAmber, ui::kTop, belowPill, notices.showIntroNotificationText);
    notices.getBacktothespeedNotification = Notice(screen, "sprint_get_to_speed", "speed", theme::kAmber, ui::kTop,
                                                   belowPill, notices.getBacktothespeedNotificationText);
    // Red sets this later warning apart from the amber get-to-speed notice, which has the same
    // place and the same wording.
    notices.ShowTimer_SpeedNotification = Notice(screen, "sprint_too_slow", "timer", theme::kRed, ui::kTop, belowPill,
                                                 notices.ShowTimer_SpeedNotificationText);
    notices.parkcheckNotification =
        Notice(screen, "sprint_checkpoint", "flag", theme::kAmber, ui::kTop, belowPill, notices.parkCheckText);
    // Offsets from the top are negative to go down, so 120 here places the status above the
    // centre, away from the rows at the top edge.
    notices.sprintstatusNotification = theme::Panel(screen, "sprint_status")
                                           .At(ui::kCentre, {0, 120})
                                           .Column(theme::kTight, {theme::kWide, theme::kGap})
                                           .BlockTouches(false)
                                           .PopIn()
                                           .Hidden();
    notices.sprintFailNotificationText =
        TextOf(theme::Heading(Node(*notices.sprintstatusNotification), "").UpperCase().OneLine());
    // The offset is -96 - 76 = -172, one row under the notices, so the countdown and a notice can
    // be seen together.
    notices.timerObject = theme::Glass(screen, "sprint_countdown")
                              .At(ui::kTop, {0, kBelowTopPill - kNoticeRow})
                              .Round()
                              .Row(theme::kTight, {theme::kGap, theme::kTight})
                              .BlockTouches(false)
                              .Hidden();
    theme::Icon(Node(*notices.timerObject), "clock", 28).Tint(theme::kAmber);
    notices.TimerText = TextOf(theme::Label(Node(*notices.timerObject), "").Tint(theme::kAmber).OneLine());
    // The component belongs to the holder under `root`, so the returned reference is good only
    // while that object lives.
    return notices;
}
