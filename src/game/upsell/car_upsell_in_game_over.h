#pragma once

#include "engine/scene/component.h"

class InstantiateVehicle;
namespace ui {
class Text;
}

/// The car offer on the right of the revive popup and, later, of the level-end screen. The offered car stands on a
/// stage of its own, seen through its upsell camera, and the panel beside the popup names it.
/// TODO(upsell): the offer decision, its buttons and their unlocks; the level-end screen does not hold the panel yet.
class CarUpsellInGameOver : public Component {
public:
    static inline Ref<CarUpsellInGameOver> instance;

    Ref<InstantiateVehicle> CarSpawner;  ///< Stands the model on the stage's spawn point.
    Ref<Object> CarToDisplay;            ///< The offered car's model, while one stands.
    Ref<Object> offerPanel;              ///< Shown while a car is offered.
    Ref<ui::Text> offerCarName;
    /// Where across the screen the offered car is framed, as a fraction from the left.
    float carScreenX = 0.8f;

    /// The car on offer; empty while none is.
    std::string shownCarName;
    std::string shownCarCategory;
    int shownCarPosition = 0;  ///< In its category, from 0.

    /// Decides the offer and stands its car.
    void ShowRightSideCarUpsell();
    /// Stands that catalogue car on the stage and frames it; a car that must be downloaded first shows no model.
    void InstantiateCar(const std::string& carName);
    void DestroyShownCar();
    bool IsShowingCar() const { return static_cast<bool>(CarToDisplay); }

    void UnlockCarbyAds() {}
    void UnlockTestDriveByAds() {}
    void UnlockSecondTestDriveByAds() {}
    void ResetTheCarUpsellButtonsNow() {}
    /// Shows both test drives side by side, on the buying-options stage.
    void DressForBuyingOptions() {}

    void OnCreate() override { instance = this; }
    void OnDisable() override { DestroyShownCar(); }

private:
    void Frame(Object& car);
};
