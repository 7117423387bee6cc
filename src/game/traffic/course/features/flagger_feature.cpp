/*
 * Builds roadworks in the strip with a flagger who holds traffic at a line until a car has waited.
 * Flagger lays the works, then two sensors and one fining zone around the line, and hands them to
 * a FlaggerPost. The post switches the zone on and off at each physics step, watches for its
 * trigger and then turns the paddle. The driver's wait asks the same post, so the paddle and the
 * wait change together.
 */
#include "engine/physics/body.h"
#include "engine/scene/tween.h"
#include "game/traffic/course/features/features.h"
#include "game/traffic/player_car.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/scenery/movers.h"
#include "game/traffic/walkers/walker_figures.h"
#include "game/traffic/zones/timed_zones.h"
#include "world/signs/sign_post.h"

namespace features {
namespace {

/// The flagger's judgement. The zone fines any car that moves in it, so it is switched on only around a car that
/// stands before the line, or one that has run it.
class FlaggerPost : public Component {
public:
    // All of these must be set before the first physics step, which uses them without a test for
    // null.
    Ref<Flaggers_Trigger> zone;
    Ref<CarSensor> approach, pastLine;
    Ref<Object> paddle;

    bool IsWavingOn() const { return wavingOn; }

    void PhysicsUpdate() override {
        if (wavingOn) return;
        // This test comes before the switching below, so a finished wait is acted on at once.
        if (zone->isTriggered) return WaveOn();
        // A car rolling up at 20 mph leaves the zone off and is not fined for its approach. Once
        // it drops below 0.5 mph the zone comes on around it. Past the line the zone is on at any
        // speed.
        const bool waiting = approach->HoldsCar() && player_car::Speed() < kRestingMph;
        zone->Self().SetActive(waiting || pastLine->HoldsCar());
    }

private:
    /// Far enough under the zone's idea of standing that one step cannot take the car over it.
    static constexpr float kRestingMph = 0.5f;

    void WaveOn() {
        // The flag makes later physics steps return early, so the zone stays off and the car can
        // drive away without a fine.
        wavingOn = true;
        zone->Self().SetActive(false);
        TweenLocalRotation(*paddle, Euler(0, 180, 0), 0.5f);
    }

    bool wavingOn = false;
};

/// He paces up and down behind the cones.
void AddWorker(const FeatureBuilder& stage, Stretch beat, float offset) {
    Object& worker = stage.Place("Worker", beat.from + 2, offset);
    walker_figures::BuildWorker(worker, true);
    Body& body = worker.Add<Body>(50.0f);
    body.useGravity = false;
    body.freezeRotation = true;
    body.drag = 2;
    AddTriggerBox(worker, {0.5f, 1.6f, 0.5f}, kUp);

    pedestrianNew& walker = worker.Add<pedestrianNew>();
    // The far end comes first because he starts 2 m from the near one. The names come out as "1"
    // and "2", as each is made before its waypoint is added.
    for (float end : {beat.to, beat.from}) {
        Object& waypoint = stage.Place(std::to_string(walker.waypoints.size() + 1), end, offset);
        waypoint.tag = "way";
        AddTriggerBox(waypoint, {2.5f, 2, 1}, kUp);
        walker.waypoints.emplace_back(waypoint);
    }
}

void AddWorks(const FeatureBuilder& stage, Stretch works) {
    const Band strip = stage.Strip();
    // The end is included: works 22 m long get eight cones, at 0, 3 and so on up to 21.
    for (float at = works.from; at <= works.to; at += 3)
        hazard_props::BuildCone(stage.Place("Cone", at, strip.left + 0.45f));
    stage.Paint({works.from + 3, works.to - 1}, {strip.left + 0.9f, strip.right - 0.1f}, Color::Hex(0x8a6a45));
    hazard_props::BuildBarricade(stage.Place("Barricade", works.from + 1, strip.Middle() + 0.4f), 2);

    Object& drum = hazard_props::BuildMixer(stage.Place("Mixer", works.to - 2, strip.Middle() + 0.4f));
    AxialRotation& turning = drum.Add<AxialRotation>();
    turning.axis = Axis::Y;
    turning.speed = 3;
    // The beat stops 4 m short of the mixer and starts 3 m past the barricade, so he walks into
    // neither.
    AddWorker(stage, {works.from + 4, works.to - 6}, strip.Middle() + 0.4f);
}

}  // namespace

void Flagger(FeatureBuilder& stage) {
    stage.Announce();
    stage.CloseCarriageway();
    const float line = stage.stretch.from + 4;
    AddWorks(stage, {line + 6, stage.stretch.to});

    Object& flagger = stage.Place("Flagger", line + 3, stage.Strip().Middle(), 180);
    walker_figures::BuildWorker(flagger, false);
    Object& pole = flagger.AddChild("Pole", {0.5f, 0, 0.15f}, {0, 180, 0});
    AxialOscillation& waving = pole.Add<AxialOscillation>();
    waving.isConnectedBody = true;
    waving.angle = 4;
    waving.speed = 2;

    FlaggerPost& post = flagger.Add<FlaggerPost>();
    post.paddle = pole.AddChild("Paddle");
    hazard_props::BuildPaddle(*post.paddle);
    // The sensors meet at line + 2, and the zone below spans both, so a car stays in the same zone
    // as it crosses.
    post.approach = stage.AddZone<CarSensor>("Approach", {line - 16, line + 2}, stage.WholeRoad());
    post.pastLine = stage.AddZone<CarSensor>("Past the line", {line + 2, line + 5}, stage.WholeRoad());
    post.zone = stage.AddZone<Flaggers_Trigger>("Flagger zone", {line - 16, line + 5}, stage.WholeRoad());
    post.zone->Self().SetActive(false);
    stage.AskToWait(line, [post = Ref(post)] { return !post || post->IsWavingOn(); });
}

}  // namespace features
