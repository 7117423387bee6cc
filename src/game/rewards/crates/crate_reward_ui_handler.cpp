// One cell of the crate reel.

#include "game/rewards/crates/crate_reward_ui_handler.h"
#include "engine/ui/graphics.h"
#include "game/theme/theme.h"

using namespace VNL::CrateSystem;

// Dresses one reel cell: the constructor looks up a picture per reward kind in the theme, SetUI
// picks one of them, and Enable highlights the background.
CrateRewardUIHandler::CrateRewardUIHandler()
    : coinSprite(theme::IconSprite("coin")),
      blueprintSprite(theme::IconSprite("blueprint")),
      keySprite(theme::IconSprite("key")),
      carSprite(theme::IconSprite("car")) {}

void CrateRewardUIHandler::SetUI(const CRewardData& reward) {
    if (!rewardItem) return;
    switch (reward.Type) {
        case RewardType::COIN: rewardItem->sprite = coinSprite; break;
        case RewardType::BLUEPRINTS: rewardItem->sprite = blueprintSprite; break;
        case RewardType::KEYS: rewardItem->sprite = keySprite; break;
        // CAR lands here, as does any type without a case of its own.
        default: rewardItem->sprite = carSprite; break;
    }
}

void CrateRewardUIHandler::Enable() {
    if (!rewardBg) return;
    rewardBg->sprite = activeSprite;
    // Nothing here shrinks the cell back; the popup builds new cells for each crate.
    rewardBg->Self().SetLocalScale(Vec3(1.15f, 1.15f, 1));
}
