#include "game/level/session/police/cop_busting_ui_handler.h"

#include "engine/base/log.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/switches.h"
#include "game/core/score_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/store_link.h"

void CopBustingUIHandler::Init(const _DynamicCarProperties* car) {
    LogInfo(Format("CopBustingUIHandler Init : {0}", car ? car->_CarName : std::string("none")));
    // Kept as the catalogue's own record, which outlives this frame.
    if (car) carProperties = CarDynamicData::Find(car->_CarName);
    // The fine is a setting that can change between stops, so the button says what it costs now (as the
    // plain number, like every other price).
    if (reviveUsingCoinsText)
        reviveUsingCoinsText->text = std::to_string(VNLGameConstants::copBustingReviveCoinCount.Get());
    if (WatchAdVideoButton && VNLGameConstants::CopBustingReviveVideoOn > 0) {
        WatchAdVideoButton->SetActive(true);
        if (WatchAdVideoText) WatchAdVideoText->text = Tr("Drive.text");
    }
}

void CopBustingUIHandler::CoinButtonPressed() {
    const int price = VNLGameConstants::copBustingReviveCoinCount;
    if (ScoreManager::GetCoinBalance() >= price) {
        if (const auto hud = UIManager::ui()) hud->ReviveUsingCoinsCopBusting();
        return;
    }
    LevelStore::policeStopUnaffordable({.price = price,
                                        .currency = StorePreference::COINS,
                                        .carName = carProperties ? carProperties->_CarName : std::string()});
}
