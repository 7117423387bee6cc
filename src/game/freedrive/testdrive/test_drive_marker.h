#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/freedrive/parking/main_parker_point.h"

class WorldText;

/// A place in the city where locked cars wait to be tried: the park-in-spot detector on the same object reports the
/// parked car, and the marker asks the test-drive manager to list its cars. It shows itself to a car that comes near
/// and heads its way, with its icon on the minimap; once parked in, it stays hidden until the car is 30 m away. Its
/// heading is its negative right axis.
class TestDriveMarker : public Component, public ICarParked {
public:
    static constexpr float kHiddenUntil = 30;  ///< Metres from the car.

    Ref<Object> markerrenderer;  ///< The visible body, with the detector's trigger points under it.
    Ref<MainParkerPoint> mainPoint;
    std::vector<Ref<ParkerPoint>> ParkerPoints;
    Ref<Object> map_point;  ///< The minimap icon while the marker shows.
    bool hideMarker = false;
    std::vector<Ref<Object>> lableTextRenders;  ///< One of them is shown, at random.
    /// The words of the labels by their text keys, rewritten when the language changes.
    struct LabelWords {
        Ref<WorldText> words;
        std::string key;
    };
    std::vector<LabelWords> labelWords;
    /// Where the town's parking sign of the marker's lay-by stands; the marker's own sign stands in for it while the
    /// marker is on, for the town's would hide it from the approach.
    std::optional<Vec3> townParkingSign;
    static constexpr float kTownSignReach = 16;  ///< Metres around that place, for a post the town moved back.
    std::vector<Ref<Object>> carIcons;           ///< The same; 0 a car, 1 a steering wheel.
    int IconType = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { CheckIfSpotCanBeShown(); }

    void CarParked() override;

    void CheckIfSpotCanBeShown();
    void ShowView();
    void HideView();
    /// Metres to the player's car; -1 without a level controller or car.
    float DistanceFromCar() const;
    /// The cosine between the marker's heading and the car's; -1 without a level controller or car.
    float directionFromCar() const;

private:
    void DropMapIcon();
    void WriteLabels();
    void StandInForTownSign(bool on);

    std::vector<Ref<Object>> hiddenTownSigns;
};
