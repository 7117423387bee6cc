#pragma once

#include "engine/scene/component.h"

/// The car offer on the right of the level-end screen.
/// TODO(upsell): the panel, its stage and its offers; the screen does not hold it yet.
class CarUpsellInGameOver : public Component {
public:
    static inline Ref<CarUpsellInGameOver> instance;

    /// The car on offer.
    std::string shownCarName;
    std::string shownCarCategory;
    int shownCarPosition = 0;  ///< In its category, from 0.

    void ShowRightSideCarUpsell() {}
    void DestroyShownCar() {}
    void UnlockCarbyAds() {}
    void UnlockTestDriveByAds() {}
    void UnlockSecondTestDriveByAds() {}
    void ResetTheCarUpsellButtonsNow() {}
    /// Shows both test drives side by side, on the buying-options stage.
    void DressForBuyingOptions() {}
};
