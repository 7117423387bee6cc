#include "game/rewards/links/hub_link.h"

#include "engine/base/ref.h"
#include "engine/ui/node.h"
#include "game/chapters/store_link.h"
#include "game/rewards/crate_system_ui_handler.h"
#include "game/theme/theme.h"

void JoinRewardsToHub() {
    // The hub's store button carries a blip while a crate or the spin wheel waits to be collected.
    ChaptersStore::hubBuilt.Add(Forever(), [](Object& hub) {
        Object* store = hub.FindDescendant("store");
        if (!store) return;
        const ui::Node blip = ui::Shape(*store, "crate_blip", theme::kRed)
                                  .Size(22)
                                  .Round()
                                  .Rim(theme::kText, 3)
                                  .Float()
                                  .At(ui::kTopRight, {-4, -4})
                                  .Pulsing(1.15f)
                                  .Hidden();
        store->Add<CrateButtonBlipShow>().blipImage = blip;
    });
}
