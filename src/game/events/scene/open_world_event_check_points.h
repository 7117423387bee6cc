#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/traffic/lanes/traffic.h"

class MainParker;
class ObjectDisableForEvents;
struct SceneOperation;

/// Prepares an event's scene for play once it is loaded over the city: it hands the event's targets to the level
/// controller, has the car put on the start, points the compass at the first target, hides the free-drive objects
/// that an event must not show and brings the traffic that the event wants. When the scene goes it undoes all that.
class OpenWorldEventCheckPoints : public Component {
public:
    static constexpr char kTrafficLightScene[] = "TrafficLight";

    std::vector<Ref<MainParker>> allParkings;  ///< In order; at least one.
    Traffic::TrafficType trafficType = Traffic::TrafficType::NONE;
    bool isTrafficSignalEnable = false;
    std::vector<Ref<ObjectDisableForEvents>> objectstodisableEnable;

    void ToggleMarkers(bool on);
    void SetTargetForCheckpointArrow(MainParker& target);
    void LoadTrafficForEvents();
    void AttemptToLoadCityTraffic(bool isOn);
    Routine LoadCityTraffic(std::string sceneName);
    Routine LoadTrafficLight();
    /// The city's traffic, then the signals.
    Routine LoadTrafficWithSignals();
    static void UnloadCityTraffic(const std::string& sceneName);
    /// "VUR" in LA, "Traffic_Washington" in Washington, empty in any other city.
    static std::string CityTrafficScene();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The load of the signals that is under way, shared by every event scene: the scene is loaded once at most.
    static inline std::weak_ptr<SceneOperation> trafficLightLoad;
};
