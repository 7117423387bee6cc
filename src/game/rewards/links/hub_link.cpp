#include "game/rewards/links/hub_link.h"

#include "engine/base/ref.h"
#include "engine/ui/node.h"
#include "game/chapters/store_link.h"
#include "game/rewards/crates/crate_button.h"
#include "game/rewards/crates/crate_button_blip_show.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/theme/theme.h"

void JoinRewardsToHub() {
    // Beside the hub's store button, a crate button that opens the store on its free crates; it carries a blip while
    // a crate or the spin wheel waits to be collected.
    ChaptersStore::hubBuilt.Add(Forever(), [](Object& hub) {
        Object* store = hub.FindDescendant("store");
        if (!store || !store->Parent()) return;
        Object& bar = *store->Parent();
        CrateButton& crates = bar.Add<CrateButton>();
        const ui::Node button = theme::IconButton(bar, "crates", "chest", {crates, &CrateButton::OnClick});
        button->SetSiblingIndex(store->SiblingIndex());
        const ui::Node blip = ui::Shape(button, "crate_blip", theme::kRed)
                                  .Size(22)
                                  .Round()
                                  .Rim(theme::kText, 3)
                                  .Float()
                                  .At(ui::kTopRight, {-4, -4})
                                  .Pulsing(1.15f)
                                  .Hidden();
        button->Add<CrateAndSpinWheelButtonBlipShow>().blipImage = blip;
    });
}
