#include "game/rewards/links/level_link.h"

#include "engine/ui/frame.h"
#include "engine/ui/node.h"
#include "game/level/rewards_link.h"
#include "game/rewards/crates/crate_popup_layout.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/vip_progress_bar.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/rewards/wheel/spin_wheel_layout.h"

void JoinRewardsToLevel() {
    LevelRewards::addSpinWheelEntry.Join(
        [](Object& holder, Object&) { BuildSpinWheelButton(holder, FirebaseEventSource::endscreen); });
    LevelRewards::addCratePanel.Join([](Object& holder) -> CratePanel* {
        // The show of an opened crate covers the whole screen the panel stands on.
        Object* screen = &holder;
        while (screen->Parent() && !screen->Get<ui::Canvas>()) screen = screen->Parent();
        CrateSystemUIHandler& popup =
            BuildCratePopup(holder, *screen, VNL::CrateSystem::CrateSource::Interim,
                            holder.FindDescendant("free_crate"), holder.FindDescendant("vip_crate"));
        // Over the panel, the bar that this win fills towards the VIP crate.
        VIPCrateProgressionUIHandler& bar = BuildVipProgressBar(holder);
        ui::Node(bar.Self()).Float().At(ui::kTop, {0, 12}).Pivot(ui::kBottom);
        bar.Self().SetActive(true);
        popup.screenProgression = bar;
        return &popup;
    });
}
