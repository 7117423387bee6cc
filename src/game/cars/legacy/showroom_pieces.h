#pragma once

#include "engine/scene/scenes.h"
#include "game/cars/garage/back_button.h"

namespace ui {
class Image;
}

// Small components of older showrooms, which the garage scene keeps beside its own.

/// Puts a "new car" mark on a garage button while there is one to see.
class GarageButtons : public Component {
public:
    Ref<Object> SpawnerBlip;

    void HideBlips();

    void OnEnable() override;
    void OnStart() override { Refresh(true); }

private:
    void Refresh(bool mayCreate);
};

/// Shows a random car on a garage button.
class GarageButtonCarChange : public Component {
public:
    Ref<ui::Image> carImage;

    void OnStart() override;
};

/// A mark that shows once a session.
class GarageBlip : public Component {
public:
    static inline int displayCount = 0;  ///< The session in which one was shown last.

    void OnStart() override;
};

/// Spins a car's spawn point.
class RotateCar : public Component {
public:
    bool startRotation = false;
    float YAngle = 0;  ///< Degrees a second.
    Ref<Object> spawnPoint;

    void ResetRoration() { spawnPoint->SetLocalEuler(Vec3(0)); }
    void EnableScript() { SetEnabled(true); }
    void DisableScript();
    void EnableCarCanvas() {}

    void Update() override;
};

/// Keeps car templates at hand across scenes.
class CarsPrefabContainer : public Component {
public:
    static inline Ref<CarsPrefabContainer> instance;
    std::vector<Builder> allCars;

    void OnCreate() override;
};

/// Shows the car whose number is stored.
class CarChanger : public Component {
public:
    std::vector<Ref<Object>> cars;

    void OnStart() override;
};

/// A cover over a car that is still locked.
class DestroyCarImage : public Component {
public:
    std::string carName;
    Ref<Object> freeTag;

    void OnCreate() override;
};

/// A badge with the stars that a car needs.
class StarsRequired : public Component {
public:
    int starsRequiredForThisCar = 0;
    bool isLamboStars = false;  ///< It goes once the fourth car is owned.

    void OnEnable() override;
    void OnStart() override;
};

class GarageBackButtonFunction : public BackButtonFunction {};
