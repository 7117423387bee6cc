#pragma once

#include "engine/scene/component.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

namespace ui {
class Text;
}

/// An older level-end screen that offers one car as a small model. No scene holds it.
class NewCarUnlocked : public Component {
public:
    static inline Ref<NewCarUnlocked> instance;

    Ref<Object> popup1, popup2;
    Ref<Object> CarPos_Ros;  ///< Where the model stands.
    Ref<ui::Text> NewCarCoinsText;
    Ref<Object> CarToDisplay;
    bool CarUnlockPopUpActive = false;
    int CarNoToinstantiate = 0;  ///< The offered car's place in the catalogue's garage order.

    /// Shows the next of the first 25 cars.
    void ForceDisplayCar();
    void OK();
    /// Buys the car and goes on to the next level.
    void DriveNow();
    void Home();
    void StartLevel(const std::string& sceneName);
    /// Starts the game over from its first scene, a moment later.
    Routine StartLevelDelayedMain();

    void OnCreate() override;
    void OnStart() override;

private:
    void Display(const _DynamicCarProperties& car, bool cycled);
    Routine StartSceneCo(std::string sceneName);

    Ref<Object> interimCanvas;
    CarRecord offered;
    int forced_CarNumb = 0;
};
