/*
 * Builds the ride's damage screen as a hidden scrim with a panel of icons, texts and buttons, and
 * hands the parts to the MissionDamageScreen component, which fills and switches them later.
 */
#include "engine/ui/graphics.h"
#include "game/freedrive/damage/ride_damage_screen.h"
#include "game/theme/theme.h"

namespace {

using ui::Node;

constexpr float kWidth = 600;

}  // namespace

MissionDamageScreen& BuildMissionDamageScreen(Node screen) {
    const Node scrim = theme::Scrim(screen, "ride_damage").Hidden();
    MissionDamageScreen& damage = scrim->Add<MissionDamageScreen>();
    // The component sits on the very object it shows and hides, so showing the panel is what runs
    // OnEnable.
    damage.thisPanel = scrim;
    const Node panel =
        theme::Panel(scrim, "panel").Width(kWidth).Column(theme::kGap, {theme::kWide, theme::kWide}).PopIn();
    // Each team's instructor looks on, sorry for the passenger.
    const Node faces = ui::Row(panel, theme::kGap);
    // Both start hidden; OnEnable shows exactly one of them.
    damage.team_one_Sad = theme::Icon(faces, "person", 72).Tint(theme::kAmber).Hidden();
    damage.team_two_Sad = theme::Icon(faces, "person", 72).Tint(theme::kGreen).Hidden();
    // Title, message and revive label are built empty, since OnEnable picks their words by the
    // cause of the loss.
    damage.reviveTitle = Ref<ui::Text>(&theme::Heading(panel, "").Tint(theme::kRed).As<ui::Text>());
    damage.reviveMessage = Ref<ui::Text>(&theme::Body(panel, "").Tint(theme::kMuted).FillWidth().As<ui::Text>());

    const Node buttons = ui::Row(panel, theme::kGap).FillWidth();
    theme::Secondary(buttons, "skip", Tr("Revive.Skip.Text"), {damage, &MissionDamageScreen::Skip});
    theme::Link(buttons, "abort", Tr("Revive.OpenWorld.Text"), {damage, &MissionDamageScreen::AbortMission});
    ui::Spacer(buttons);
    const Node revive =
        theme::VideoButton(buttons, "revive", "", {damage, &MissionDamageScreen::WatchVideoToReviveNow});
    damage.reviveNowButtonText = Ref<ui::Text>(&revive.As<ui::Text>());
    return damage;
}
