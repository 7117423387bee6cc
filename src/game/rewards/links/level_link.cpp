#include "game/rewards/links/level_link.h"

#include "engine/ui/frame.h"
#include "game/level/rewards_link.h"
#include "game/rewards/crate_system_ui_handler.h"

void JoinRewardsToLevel() {
    LevelRewards::addCratePanel.Join([](Object& holder) -> CratePanel* {
        // The show of an opened crate covers the whole screen the panel stands on.
        Object* screen = &holder;
        while (screen->Parent() && !screen->Get<ui::Canvas>()) screen = screen->Parent();
        return &BuildCratePopup(holder, *screen, VNL::CrateSystem::CrateSource::Interim,
                                holder.FindDescendant("free_crate"), holder.FindDescendant("vip_crate"));
    });
}
