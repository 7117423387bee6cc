/*
 * Shows the player's coins, opens the store from the coin pill and lets a car pick up keys in the
 * world. On the pill that `BuildCoinBalance` makes, `CoinBalance` handles the tap, while
 * `CoinBalanceView` writes each amount that the score manager's signal passes to it. Keys work
 * apart from both, through a stored flag that is read at creation and written at pick-up.
 */
#include "game/rewards/wallet_widgets.h"

#include <string>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/theme/theme.h"

using namespace VNLGameConstants;

void CoinBalance::OnCreate() {
    if (ui::Text* text = Self().GetInChildren<ui::Text>(true)) CoinValue = Ref<ui::Text>(text);
    if (!isStoreButton) return;
    if (ui::Button* button = Self().Get<ui::Button>()) {
        PlusStoreButton = Ref<ui::Button>(button);
        button->clicked.Add(*this, &CoinBalance::OpenStore);
    }
}

void CoinBalance::OpenStore() {
    storeComingFrom = "gift_screen_store_button";
    // The parameters wait for the analytics client's next event.
    AnalyticsEvent("open_store").Mode().Level().Add("source", "gift_screen").LeaveOpen();
    gameState = GameStates::STORE;
    scenes::Load(StoreSceneName, scenes::Mode::Additive);
}

void CoinBalance::UpdateDisplayCoins() {
    if (CoinValue) CoinValue->text = std::to_string(ScoreManager::GetCoinBalance());
}

void CoinBalanceView::UpdateCoinBalance(int amount) {
    if (coinValue) coinValue->text = std::to_string(amount);
}

std::string VNL::Key::PrefName(int number) {
    // Number 3 gives "key3". Two keys with the same number share one flag, so collecting either
    // removes both at their next creation.
    return "key" + std::to_string(number);
}

void VNL::Key::OnCreate() {
    if (prefs::GetInt(PrefName(myNumber)) == 1) Destroy(Self());
}

void VNL::Key::Update() {
    // Scaled by the frame time: at speed 10, a frame of 0.02 seconds turns the key 0.2 degrees.
    Self().Rotate({0, speed * clocks::DeltaTime(), 0});
}

void VNL::Key::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    LogInfo("collision");
    prefs::SetInt(PrefName(myNumber), 1);
    prefs::Save();
    Destroy(Self());
}

CoinBalance& BuildCoinBalance(ui::Node parent) {
    const ui::Node chip = theme::Chip(parent, "coin_balance", "coin", std::to_string(ScoreManager::GetCoinBalance()));
    theme::Icon(chip, "plus", 26).Tint(theme::kAmber);
    // Must come before `CoinBalance` is added, whose `OnCreate` looks for the button once and
    // links the tap only if it finds one.
    chip->Add<ui::Button>();
    // The counter itself shows the balance only when asked; the pill's view is bound to the wallet's changes.
    CoinBalanceView& view = chip->Add<CoinBalanceView>();
    view.coinValue = Ref<ui::Text>(&chip.As<ui::Text>());
    ScoreManager::OnCoinValueUpdate.Bind(view, &CoinBalanceView::UpdateCoinBalance);
    return chip->Add<CoinBalance>();
}
