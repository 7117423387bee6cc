/*
 * Builds the achievements overlay: a header with a tally of those won, and a scrolling list with
 * one row for each achievement. Won or locked is read from the services helper while building, and
 * nothing here refreshes it while the screen is open. The close button and the back key both end
 * in unloading the scene, the latter once JoinAchievementsToBackKey has run.
 */
#include "game/promotion/achievements_screen.h"

#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "game/core/back_key.h"
#include "game/promotion/game_services_helper.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

constexpr float kRowHeight = 72, kBadgeSize = 48;
// The height equals six rows of 72, leaving aside any spacing between them.
constexpr float kListWidth = 720, kListHeight = 432;
/// Over the overlays that open it, the settings among them, and under the popups.
constexpr int kAchievementsOrder = kOverlayOrder + 10;

void BuildRow(Node list, const GameServicesHelper::Achievement& achievement) {
    // This one answer picks the row's icon, colours and closing badge, so they cannot disagree.
    const bool won = GameServicesHelper::IsUnlockedOnService(achievement.id);
    const Node row = Card(list, achievement.id).Height(kRowHeight).FillWidth().Row(kGap, {kGap, 0});
    const Node badge = ui::Shape(row, "badge", won ? kAmber : kNight).Round().Size(kBadgeSize).Rim(kHairline, 1.5f);
    Icon(badge, won ? "trophy" : "lock", 28).Tint(won ? kOnAmber : kMuted).At(ui::kCentre);
    const Node words = ui::Column(row, 2).Align(ui::kLeft).Grow();
    Label(words, Tr(achievement.title)).Font(text::Font::Bold).OneLine().Tint(won ? kText : kMuted);
    Caption(words, Tr(achievement.description)).OneLine();
    if (won) Badge(row, Tr("Achievement.Won"), kGreen);
}

// Returns true only if the screen was open and has been told to unload; otherwise it does nothing.
// Asking by scene name means no screen object is needed.
bool CloseOnBack() {
    if (!scenes::IsLoaded(AchievementsScreen::kScene)) return false;
    scenes::Unload(AchievementsScreen::kScene);
    return true;
}

}  // namespace

void AchievementsScreen::Close() {
    scenes::Unload(kScene);
}

void BuildAchievementsScreen(Object& root) {
    // Made before the widgets because the close button at the end binds to this component.
    auto& screen = root.AddChild("AchievementsScreen").Add<AchievementsScreen>();
    const Node canvas = Screen(root, "AchievementsCanvas", kAchievementsOrder);
    Scrim(canvas, "scrim");
    const Node panel = Panel(canvas, "panel").Column(kGap, {kMargin, kWide}).At(ui::kCentre).PopIn();
    const Node header = ui::Row(panel, kGap).Width(kListWidth);
    Icon(header, "trophy", 40).Tint(kAmber);
    Heading(header, Tr("Achievement.Title")).Grow().Align(ui::kLeft).OneLine();
    // Each unlocked achievement adds 1, as true converts to 1. The tally must be complete before
    // the chip formats it: 3 won out of 10 reads "3/10".
    int won = 0;
    for (const auto& achievement : GameServicesHelper::Achievements())
        won += GameServicesHelper::IsUnlockedOnService(achievement.id);
    Chip(header, "won", "star", Format("{0}/{1}", won, GameServicesHelper::Achievements().size()));

    const ui::Scroller list = ui::Scroll(panel, "list", ui::ScrollView::Axis::Vertical, kTight);
    list.view.Size(kListWidth, kListHeight);
    list.content.FillWidth();
    for (const auto& achievement : GameServicesHelper::Achievements()) BuildRow(list.content, achievement);
    CloseButton(panel, {screen, &AchievementsScreen::Close});
}

void JoinAchievementsToBackKey() {
    BackKeyChain::Join(BackKeyChain::Row::Achievements, CloseOnBack);
}
