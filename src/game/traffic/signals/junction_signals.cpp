#include "game/traffic/signals/junction_signals.h"

#include "game/traffic/course/lane_stage.h"
#include "game/traffic/player_car.h"
#include "game/traffic/signals/signal_cycle.h"
#include "game/traffic/zones/signal_zones.h"
#include "world/signs/signal_head.h"

namespace {

using signal_cycle::Light;

/// Metres past the stop line, so that a car that pulls up a little late is let off.
constexpr float kZoneSetBack = 2;

SignalHead::Aspect AspectOf(Light light) {
    if (light == Light::Green) return SignalHead::Aspect::Green;
    return light == Light::Amber ? SignalHead::Aspect::Amber : SignalHead::Aspect::Red;
}

/// Runs the signals of a whole town.
class SignalController : public Component {
public:
    struct Approach {
        const Junction* junction;
        int arm;
        std::vector<SignalHead*> heads;  ///< Like the zone, they live under this component's object.
        TrafficDetector* zone;
        std::optional<Light> shown;
    };

    std::vector<Approach> approaches;

    void Update() override {
        const Object* car = player_car::FindObject();
        for (Approach& approach : approaches) {
            const Light light = signal_cycle::LightAt(*approach.junction, approach.arm, clocks::TimeSinceSceneLoad());
            if (std::exchange(approach.shown, light) != light) {
                for (SignalHead* head : approach.heads) head->Show(AspectOf(light));
            }
            // A car that is leaving by this arm may swing over the zone, and the light is not meant for it.
            const Vec3 outwards = approach.junction->arms[approach.arm].mouth.forward;
            approach.zone->isRed = light == Light::Red && car && glm::dot(car->Forward(), outwards) < -0.5f;
        }
    }
};

}  // namespace

void BuildJunctionSignals(Object& root, const RoadNetwork& network) {
    Object& town = root.AddChild("Signals");
    SignalController& controller = town.Add<SignalController>();
    for (const Junction& junction : network.junctions) {
        if (junction.control != JunctionControl::Signals) continue;
        Object& lights = town.AddChild(junction.name);
        lights.Add<TrafficContrll>();
        for (int arm = 0; arm < std::ssize(junction.arms); ++arm) {
            if (junction.arms[arm].lanesIn.empty()) continue;
            const LaneStage stage(lights, network, junction.arms[arm].lanesIn.front());
            const float line = stage.lane.Length() + kZoneSetBack;
            auto& zone = stage.AddZone<TrafficDetector>("Red light", {line, line + 0.5f}, stage.WholeRoad());
            controller.approaches.push_back({&junction, arm, signs::AddSignals(lights, network, junction, arm), &zone});
        }
    }
}
