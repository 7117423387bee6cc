#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}

struct carUnlockStats {
    std::string minPrefsKey, maxPrefsKey;
    int carNumber = 0;
};

/// From the time when stars unlocked cars. No scene holds it.
class CarAndLevelUnlockManager : public Component {
public:
    static inline Ref<CarAndLevelUnlockManager> instance;

    std::string notificationSprite;
    std::vector<std::string> allLevelSprites, allCarSprites;
    Ref<ui::Text> subHeader;

    std::vector<carUnlockStats> carStats;
    std::vector<Vec3> minMaxStarForCars;               ///< Per car: x the fewest stars, y the most.
    std::vector<int> carStars = std::vector<int>(32);  ///< Thresholds.

    int GetLatestUnlockedCar() const { return carStats.at(0).carNumber; }
    int GetLatestUnlockedCar2() const { return 0; }
    /// Developer keys: P asks for the latest car, M prints the count of cars unlocked by stars.
    void Update() override;
    /// The highest threshold reached, or 0.
    int GetNextLowerStars(int stars) const;
    /// The lowest threshold not reached, or 10000.
    int GetNextHigherStars(int stars) const;

    void CheckIfLevelIsAlreadyUnlocked() const;
    void CheckIfCarIsAlreadyUnlocked() const;

    void OnCreate() override;
    void OnStart() override;
};
