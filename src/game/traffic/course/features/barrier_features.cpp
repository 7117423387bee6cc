/*
 * Builds road hazards that make a driver halt or slow down: a level crossing, a toll, a lifting
 * bridge, a rockfall and a gated entrance. The builders place props and zones at distances taken
 * from the stage's stretch, then hand the animators of the moving parts to a trigger zone. Outside
 * the gated entrance those animators are built disabled, so nothing moves until they are enabled.
 * A timed barrier's arm, lights, fine zone and driver's wait all follow one state clock, and the
 * train's and bridge leaves' key times are matched to it, so a change to one timeline means
 * checking the others.
 */
#include "engine/animation/animator.h"
#include "game/traffic/course/features/features.h"
#include "game/traffic/course/features/toll_layout.h"
#include "game/traffic/scenery/hazard_props.h"
#include "game/traffic/scenery/train.h"
#include "game/traffic/zones/gates.h"
#include "game/traffic/zones/lane_zones.h"
#include "game/traffic/zones/scenery_triggers.h"
#include "world/signs/sign_post.h"

namespace features {
namespace {

// A barrier arm's angles, and the seconds between them.
constexpr Vec3 kLowered{0, 0, 0};
constexpr Vec3 kRaised{0, 0, -82};
// This also sets when the fine zone of a timed barrier comes on and when the wait at the toll
// ends, not only how fast an arm moves.
constexpr float kSwingTime = 1.4f;

constexpr float kCautiousMph = 12;

/// A barrier on the kerb whose arm reaches across the carriageway.
hazard_props::Barrier AddBarrier(const LaneStage& stage, float distance) {
    // The post stands 0.4 outside the road's right edge and the arm ends 0.3 short of the
    // carriageway's left edge. With a right edge at 5 and a left edge at -2, the post is at 5.4
    // and the arm is 5.4 + 2 - 0.3 = 7.1 long.
    const float post = stage.WholeRoad().right + 0.4f;
    stage.ClearParking({distance - 12, distance + 4}, stage.Strip());
    return hazard_props::BuildBarrier(stage.Place("Barrier", distance, post), post - stage.Carriageway().left - 0.3f);
}

/// Fines a car that passes a barrier. Its parent is its own, because a missed stop switches that off.
OneWay& AddBarrierZone(const LaneStage& stage, float distance) {
    // The separate "Closed" parent lets Toll switch the zone off through Parent() without touching
    // anything else on the stage.
    OneWay& zone = stage.AddZone<OneWay>("Barrier zone", {distance, distance + 1}, stage.WholeRoad(),
                                         &stage.root.AddChild("Closed"));
    zone.isStopSign = true;
    return zone;
}

Animator& AddIdleAnimator(Object& object) {
    Animator& animator = object.Add<Animator>();
    animator.SetEnabled(false);
    return animator;
}

/// Once its animator is enabled, a barrier shuts the road at `line` for that many seconds, and the driver must wait.
Animator& AddTimedBarrier(const FeatureBuilder& stage, float line, float seconds, OneWay& zone) {
    const hazard_props::Barrier barrier = AddBarrier(stage, line + 2);
    // The state's first key has no effect while the animator is disabled, so the arm is raised by
    // hand, and the fine zone is switched off by hand for the same reason.
    barrier.arm.SetLocalEuler(kRaised);
    zone.Self().SetActive(false);

    Animator& animator = AddIdleAnimator(barrier.arm);
    // With seconds = 9.5 the arm is down at 1.4, starts up at 9.5 and is raised at 10.9, which is
    // the state's whole length.
    animator.AddState("closing", seconds + kSwingTime)
        .Rotation(barrier.arm,
                  {{0, kRaised}, {kSwingTime, kLowered}, {seconds, kLowered}, {seconds + kSwingTime, kRaised}})
        .Sample([lights = Ref(barrier.lights), zone = Ref(zone.Self()), seconds](float time) {
            // The lights show as soon as the clock runs, but the fine waits until the arm is
            // halfway down, at 0.7 s, so that a car already passing under it is spared. Both end
            // when the arm starts to rise.
            lights->SetActive(time > 0 && time < seconds);
            zone->SetActive(time > kSwingTime / 2 && time < seconds);
        });
    // The wait ends one second into the rise, which is within the state's length because the swing
    // takes 1.4 s. An animator that no longer exists counts as finished, so the driver is not held
    // for ever.
    stage.AskToWait(line,
                    [animator = Ref(animator), seconds] { return !animator || animator->StateTime() > seconds + 1; });
    return animator;
}

Stretch TriggerBefore(float line) {
    // A strip one metre deep, 40 m ahead of the line: a line at 50 gives 10 to 11.
    return {line - 40, line - 39};
}

void AddSwingGates(const FeatureBuilder& stage, float distance) {
    const Band across = stage.Carriageway();
    ToggleGates& toggle = stage.AddZone<ToggleGates>("Gates open", {distance - 14, distance - 13}, stage.WholeRoad());
    for (const bool isRight : {false, true}) {
        Object& hinge =
            stage.Place("Gate", distance, isRight ? across.right + 0.3f : across.left - 0.3f, isRight ? 180 : 0);
        // The hinges stand 0.3 outside the carriageway, so a 6 m carriageway has them 6.6 apart.
        // Two leaves of 3.25 fill 6.5 of that and leave a gap of 0.1 in the middle.
        Object& leaf = hazard_props::BuildGateLeaf(hinge, across.Width() / 2 + 0.25f);
        // The right hinge is itself turned by 180, and 180 + 90 is the same heading as -90, so
        // both leaves swing to the same side.
        const Vec3 open{0, isRight ? 90 : -90, 0};
        Animator& animator = leaf.Add<Animator>();
        animator.AddState(isRight ? "close" : "closeleft").Rotation(leaf, {{0, Vec3(0)}});
        animator.AddState(isRight ? "openright" : "openleft").Rotation(leaf, {{0, Vec3(0)}, {kSwingTime, open}});
        Gateentry& gate = leaf.Add<Gateentry>();
        gate.isRight = isRight;
        toggle.gates.emplace_back(gate);
    }
}

}  // namespace

void RailCrossing(FeatureBuilder& stage) {
    constexpr float kRun = 66;  // Metres on each side of the road; the next crossing is twice as far.
    stage.CloseRoad();
    const float line = stage.stretch.from - 6;
    OneWay& zone = AddBarrierZone(stage, line + 2.5f);
    zone.isDontDriveonTracks = true;

    const Path& railway = stage.network.railway;
    // The railway is searched for its point nearest to the road 5 m into the stretch. The track
    // takes its pose there, so the train's local z runs along the rails and zero is at the road.
    const PathPose crossing = railway.PoseAt(railway.Project(stage.PoseAt(stage.stretch.from + 5).position).distance);
    Object& track = stage.root.AddChild("Track").SetPose({crossing.position, LookRotation(crossing.forward)});
    Object& train = track.AddChild("Train", {0, 0, -kRun});
    BuildTrain(train);
    Animator& run = AddIdleAnimator(train);
    // The train covers 132 m in 11.5 s. At an even pace it reaches the road at about 6.25 s, well
    // inside the time from 1.4 to 9.5 s when the arm is down.
    run.AddState("passing").Position(train, {{0.5f, {0, 0, -kRun}}, {12, {0, 0, kRun}}});

    auto& trigger = stage.AddZone<Train_Trigger>("Train trigger", TriggerBefore(line), stage.WholeRoad());
    // One trigger holds both animators, so that the train and the barrier start on the same clock.
    trigger.allTrainAnimators = {run, AddTimedBarrier(stage, line, 9.5f, zone)};
}

void Toll(FeatureBuilder& stage) {
    stage.CloseCarriageway();
    // The arm ends up in the middle of the stretch: from 100 to 108 gives a line at 102, the arm
    // at 104 and the fine zone from 104.5 to 105.5.
    const float line = (stage.stretch.from + stage.stretch.to) / 2 - 2;
    Object& arm = AddBarrier(stage, line + 2).arm;
    Object& closed = *AddBarrierZone(stage, line + 2.5f).Self().Parent();
    Animator& lifting = AddIdleAnimator(arm);
    lifting.AddState("paid").Rotation(arm, {{0, kLowered}, {kSwingTime, kRaised}});

    CarSensor& booth = stage.AddZone<CarSensor>("Booth", {line - 14, line + 1}, stage.WholeRoad());
    TollBooth_Trigger& toll = booth.Self().Add<TollBooth_Trigger>();
    toll.allTollBoothAnimators = {lifting};
    Object& prompt = BuildTollPrompt(booth.Self(), {toll, [&toll, &closed] {
                                                        toll.OKButton();
                                                        // Paying lifts the fine along with the arm. The toll
                                                        // component sits on the booth's own object, so the
                                                        // next line turns off the car sensor as well and the
                                                        // prompt is not raised again.
                                                        closed.SetActive(false);
                                                        toll.Self().SetActive(false);
                                                    }});
    booth.entered.Bind(prompt, [&prompt] { prompt.SetActive(true); });
    booth.left.Bind(prompt, [&prompt] { prompt.SetActive(false); });

    stage.Sign(line - 6, {"Stop"});
    stage.Ask(RoadDemand::Kind::Tap, {line - 8, line}).control = "pay_toll";
    // Here the driver waits for the full swing, as the arm stays up afterwards and there is no
    // closing time to count.
    stage.AskToWait(line, [lifting = Ref(lifting)] { return !lifting || lifting->StateTime() > kSwingTime; });
}

void OpenBridge(FeatureBuilder& stage) {
    constexpr float kLeafLength = 9;  // Metres.
    stage.CloseRoad();
    const float middle = (stage.stretch.from + stage.stretch.to) / 2;
    const float line = middle - kLeafLength + 4;
    // The near hinge comes 7 m past the line and the leaves meet one leaf length further on. For a
    // middle of 60 the line is 55, the barrier 57, the hinges 62 and 80, and the gap 71.
    const float gap = line + 7 + kLeafLength;
    stage.Sign(stage.stretch.from + 6, {"DrawBridge"});
    const Band deck = stage.WholeRoad();
    stage.ClearParking(stage.stretch, deck);
    stage.Paint({gap - kLeafLength, gap + kLeafLength}, deck, Color::Hex(0x16394f));

    auto& trigger = stage.AddZone<OpenBridge_Trigger>("Bridge trigger", TriggerBefore(line), deck);
    // This assignment replaces the list, so it has to come before the loop that appends the two
    // leaves.
    trigger.allBridgeAnimators = {AddTimedBarrier(stage, line, 11, AddBarrierZone(stage, line + 2.5f))};
    for (const float side : {-1.0f, 1.0f}) {
        Object& hinge = stage.Place("Hinge", gap + side * kLeafLength, deck.Middle(), side < 0 ? 0 : 180);
        Object& leaf = hazard_props::BuildBridgeLeaf(hinge, deck.Width(), kLeafLength);
        Animator& lifting = AddIdleAnimator(leaf);
        const Vec3 up{-50, 0, 0};
        // The leaves start up at 1.5 s, just after the arm is down at 1.4, and lie flat again at
        // 11 s, the moment the arm begins to rise. The far hinge is turned by 180, so the same
        // angle lifts both.
        lifting.AddState("lifting").Rotation(leaf, {{1.5f, Vec3(0)}, {5.5f, up}, {7, up}, {11, Vec3(0)}});
        trigger.allBridgeAnimators.emplace_back(lifting);
    }
}

void FallingRocks(FeatureBuilder& stage) {
    stage.CloseRoad();
    const auto [from, to] = stage.stretch;
    stage.AskAtMost(kCautiousMph + 5, stage.stretch);
    auto& trigger = stage.AddZone<FallingRocks_Trigger>("Rock trigger", {from - 6, from - 5}, stage.WholeRoad());

    // They come down the cliff and settle in the other lane, so they frighten more than they hurt.
    const auto isCliff = [&](const LaneSite& part) {
        return stage.network.sites[part.site].kind == SiteKind::FallingRocks;
    };
    // The lane must have a rockfall site, which the feature table asks for, because the search
    // result is used without a test.
    const Site& cliff = stage.network.sites[std::ranges::find_if(stage.lane.sites, isCliff)->site];
    const float side = Sign(cliff.side) * (stage.lane.forward ? 1.0f : -1.0f);
    // Seeding with the lane's id gives a lane the same rocks each time. The order of the draws
    // matters too: an extra one changes the rocks after it.
    Random random(stage.lane.id);
    for (int index = 0; index < 7; ++index) {
        const float radius = random.Range(0.45f, 0.95f);
        const float rest = stage.Oncoming().Middle() - random.Range(0.0f, 1.6f);
        Object& place = stage.Place("Rock fall", Lerp(from + 26, to - 4, static_cast<float>(index) / 6), rest);
        const Vec3 top{side * 14, 13, 0};
        Object& rock = place.AddChild("Rock", top).SetLocalScale(Vec3(0));
        hazard_props::BuildRock(rock, radius, random);

        const float start = random.Range(0.0f, 0.8f);
        Animator& falling = AddIdleAnimator(rock);
        // With start = 0.5 a rock appears at 0.5, lands at 1.5, bounces to a metre above its
        // landing height at 1.8, touches down at 2.1 and rests at 2.5, sunk to 0.7 of its radius.
        // Until then its zero scale hides it.
        falling.AddState("falling")
            .Scale(rock, {{start, Vec3(0)}, {start + 0.2f, Vec3(1)}})
            .Rotation(rock, {{start, Vec3(0)}, {start + 2, {40, 0, side * 600}, Ease::OutQuad}})
            .Position(rock, {{start, top},
                             {start + 1, {side * 4, radius, 0}, Ease::InQuad},
                             {start + 1.3f, {side * 2.4f, radius + 1, 0}, Ease::OutSine},
                             {start + 1.6f, {side, radius * 0.8f, 0}, Ease::InSine},
                             {start + 2, {0, radius * 0.7f, 0}, Ease::OutQuad}});
        trigger.allFallingRocksAnimators.emplace_back(falling);
    }
}

void Gate(FeatureBuilder& stage) {
    stage.Announce({signs::SpeedLimitFace(10)});
    stage.CloseRoad();
    const auto [from, to] = stage.stretch;
    stage.AskAtMost(10, {from - 8, to});

    Object& arm = AddBarrier(stage, from + 4).arm;
    Animator& animator = arm.Add<Animator>();
    for (const char* state : {"idel", "idel2"}) animator.AddState(state).Rotation(arm, {{0, kLowered}});
    for (const char* state : {"Entry_Stoper_Animation", "Exit_Stoper_Animation"}) {
        animator.AddState(state).Rotation(arm, {{0, kLowered}, {kSwingTime, kRaised}});
    }
    // The zone reaches from 10 m before the stretch to 10 m beyond the arm at from + 4, so a car
    // is still inside it while passing under.
    auto& pass = stage.AddZone<GatePassScript>("Barrier opens", {from - 10, from + 14}, stage.WholeRoad());
    pass.exitpass = arm;
    pass.autoOpen = true;
    pass.isEntryStopper = true;
    AddSwingGates(stage, to - 3);
}

}  // namespace features
