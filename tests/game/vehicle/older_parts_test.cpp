/*
 * Puts cars, lamps, cameras, gauges and display stands into small scenes, runs them for a while
 * and checks what can then be observed. The tests share the ProvingGround fixture, whose car
 * member is filled either by SpawnSettled or by Instantiate with a callback that prepares the root
 * object. The usual path is to attach the component under test, wire its references by hand,
 * advance the world with RunFrames or RunFor, and only then read results. Some tests also write
 * state that lies outside their scene, such as the developer switch,
 * NightTutorial::nightTutorialDone, BaseGarage::_inst and logging, so they set it just before the
 * step that depends on it.
 */
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/links/vehicle_link.h"
#include "game/cars/register.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/vehicle/cameras/older/vehicle_camera.h"
#include "game/vehicle/controls/vehicle_gui.h"
#include "game/vehicle/lights/headlight.h"
#include "game/vehicle/lights/image_projector.h"
#include "game/vehicle/spawning/display_parts.h"
#include "game/vehicle/spawning/instantiate_vehicle.h"
#include "game/vehicle/spawning/player_car_integration.h"
#include "proving_ground.h"
#include "world/cars/car_model.h"

namespace {

using OlderPartsTest = ProvingGround;

/// A second model laid out as the integration expects: lamps and blinkers named inside its body.
Object& DonorModel(const std::string& id) {
    Object& donor = Object::Create("Donor");
    BuildCarModel(donor, *fleet::Find(id));
    // The result is dereferenced at once, so the model built for this id must already have a child
    // named Body.
    Object& body = *donor.FindChild("Body");
    body.AddChild("Reverse_Lights");
    body.AddChild("Tail_Lights");
    Object& blinkers = body.AddChild("Blinkers");
    // The sides are deliberately uneven, two names on the left and one on the right, so a swap of
    // sides would show up in the blinker counts of 2 and 1.
    for (const char* name : {"left_front", "right_front", "left_rear"}) blinkers.AddChild(name);
    return donor;
}

TEST_F(OlderPartsTest, AnIntegratedCarWearsTheOtherBodyAndDrivesOnItsWheels) {
    Object& donor = DonorModel("ts_suv_003");
    // Body and wheel are looked up before the car exists, while they still hang under the donor.
    // Comparing against these references later proves that the car took over these very objects
    // and not copies of them.
    Ref<MeshRenderer> donorBody = donor.FindChild("Body")->Get<MeshRenderer>();
    const Ref<Object> donorWheel = donor.FindChild("Wheels/FrontLeft");
    // The donor is handed over inside the Instantiate callback, together with the drop height, so
    // both are in place before the first simulated second.
    const auto withDonor = [&](Object& root) {
        root.SetPosition(kUp * kDrop);
        root.Add<PlayerCarIntegration>().newCar = donor;
    };
    car = Instantiate(CarTemplatePath("Ford_Mustang"), nullptr, withDonor)->Get<MyCarControl>();
    RunFor(2);

    EXPECT_EQ(car->Self().Require<Cars>().body, donorBody);
    EXPECT_TRUE(donorBody->Self().IsUnder(car->Self()));
    EXPECT_EQ(car->carWheels.wheels.frontLeft, donorWheel);
    EXPECT_EQ(car->leftBlinker.size(), 2u);
    EXPECT_EQ(car->rightBlinker.size(), 1u);
    // The integration component is gone once its work is done; the car keeps the donor's parts
    // without it.
    EXPECT_EQ(car->Self().Get<PlayerCarIntegration>(), nullptr);
    Pedals(1, 0);
    RunFor(3);
    EXPECT_GT(Pace(), 5);
    // An up vector with y above 0.99 means a tilt of less than about 8 degrees, so the car is
    // still upright after three seconds of full throttle.
    EXPECT_GT(car->Self().Up().y, 0.99f);
}

TEST_F(OlderPartsTest, TheOlderHeadlightRigLightsOneBeamAtATime) {
    Object& rig = Object::Create("Headlight");
    Headlight& headlight = rig.Add<Headlight>();
    // Builds one beam as a group whose Projector child carries both a camera and an image
    // projector. The checks below look at the active flag of the group, not of the projector.
    const auto beam = [&](std::string_view name) {
        Object& group = rig.AddChild(name);
        group.AddChild("Projector").Add<Camera>();
        group.FindChild("Projector")->Add<ImageProjector>();
        return Ref<Object>(group);
    };
    headlight.common = rig.AddChild("Common");
    headlight.projector_NEW = {beam("NewDim"), beam("NewHigh")};
    headlight.projector_OLD = {beam("OldDim"), beam("OldHigh")};
    RunFrames();

    using State = Headlight::State;
    struct Case {
        State state;
        bool common, dim, high;
    };
    // The cases run on one rig, so each state must also undo the one before: High has to put out
    // the dim beam that Dim lit, and Off has to put out the high beam and the common part.
    for (const Case& expected : {Case{State::Dim, true, true, false}, Case{State::High, true, false, true},
                                 Case{State::Off, false, false, false}}) {
        headlight.Set(expected.state);
        EXPECT_EQ(headlight.common->IsActiveSelf(), expected.common);
        EXPECT_EQ(headlight.projector_NEW.dim->IsActiveSelf(), expected.dim);
        EXPECT_EQ(headlight.projector_NEW.high->IsActiveSelf(), expected.high);
        // The rig has both projector sets, yet the old pair must stay dark in all three states.
        EXPECT_FALSE(headlight.projector_OLD.dim->IsActiveSelf() || headlight.projector_OLD.high->IsActiveSelf());
    }
}

TEST_F(OlderPartsTest, TheStandAloneChaseCameraSitsBehindAndWidensWithSpeed) {
    SpawnSettled();
    Object& eye = Object::Create("Eye");
    eye.Add<Camera>();
    eye.Add<VehicleCamera>().target = car->Self();
    RunFor(1);
    // Measured in the car's own space, so the heading of the car does not matter: negative z is
    // behind it and positive y above it.
    const Vec3 behind = car->Self().PointToLocal(eye.Position());
    EXPECT_LT(behind.z, -3);
    EXPECT_GT(behind.y, 1);
    // The car is at rest here, which makes 60 the starting value that the check at speed is
    // compared with.
    EXPECT_EQ(eye.Require<Camera>().fieldOfView, 60);

    Pedals(1, 0);
    // A fatal assertion, because the wider view checked next means nothing if the car never passes
    // a speed of 100.
    ASSERT_TRUE(RunUntil([&] { return car->speed > 100; }));
    EXPECT_GT(eye.Require<Camera>().fieldOfView, 69);
    EXPECT_LT(car->Self().PointToLocal(eye.Position()).z, -3);
}

// Only the reload key R is kept to developer builds; C, the viewpoint key, is the player's own.
TEST_F(OlderPartsTest, TheChaseCamerasViewpointKeyWorksInEveryBuild) {
    SpawnSettled();
    Object& eye = Object::Create("Eye");
    eye.Add<Camera>();
    VehicleCamera& chase = eye.Add<VehicleCamera>();
    chase.target = car->Self();
    for (const char* name : {"Gate", "Tower"}) chase.cameraSwitchView.emplace_back(Object::Create(name));
    for (const bool developer : {false, true}) {
        platform::SetDeveloper(developer);
        // Back to 0 for each build, so that a single key press must give 1 both times. Switch
        // counts from 1 for the listed viewpoints: the value 1 stands for index 0 of
        // cameraSwitchView.
        chase.Switch = 0;
        input::PostKey(Key::C, true);
        // The release is posted as well, so the key is not left held down when the second pass
        // presses it again.
        input::PostKey(Key::C, false);
        RunFrames(2);
        EXPECT_EQ(chase.Switch, 1) << developer;
        EXPECT_EQ(eye.Position(), chase.cameraSwitchView[0]->Position()) << "at the first viewpoint";
    }
}

TEST_F(OlderPartsTest, TheGaugeClusterShowsNeutralAtRestAndReverseInRed) {
    SpawnSettled();
    Object& cluster = Object::Create("Cluster");
    VehicleGUI& gauges = car->Self().Add<VehicleGUI>();
    gauges.speedText = cluster.AddChild("Speed").Add<ui::Text>();
    gauges.GearText = cluster.AddChild("Gear").Add<ui::Text>();
    gauges.tachometerNeedle = cluster.AddChild("Needle");
    gauges.barShiftGUI = cluster.AddChild("Boost");
    struct Case {
        float gas, back;
        const char* gear;
        Color color;
    };
    for (const Case& expected :
         {Case{0, 0, "N", {1, 1, 1, 1}}, Case{1, 0, "1", {0, 1, 0, 1}}, Case{0, -1, "R", {1, 0, 0, 1}}}) {
        Pedals(expected.gas, expected.back);
        // The sum is 0 only for the case without pedals, which needs one second; throttle gives 1
        // and reverse gives -1, and both get 2.5 seconds.
        RunFor(expected.gas + expected.back == 0 ? 1 : 2.5f);
        if (expected.back != 0) {
            // Reverse is read only once the car really rolls backwards, with 10 as the limit for
            // the wait.
            ASSERT_TRUE(RunUntil([&] { return Pace() < -1; }, 10));
        }
        RunFrames();
        EXPECT_EQ(gauges.GearText->text, expected.gear);
        EXPECT_EQ(gauges.GearText->color, expected.color) << expected.gear;
        EXPECT_EQ(gauges.speedText->text, std::to_string(static_cast<int>(car->speed)));
        // Worked through: 1000 rpm gives 50 - 175 = -125, so the needle stands at 125 degrees;
        // 3500 rpm gives 0; from 5300 rpm upwards the clamp holds it at -90.
        const float needle = -Clamp(car->motorRPM / 20 - 175, -180, 90);
        // Compared as a difference between angles, since the same needle position can be read as
        // -90 or as 270 degrees.
        EXPECT_NEAR(DeltaAngle(needle, gauges.tachometerNeedle->LocalEuler().z), 0, 0.01f);
        Pedals(0, 0);
        // Three seconds off the pedals let the car slow down before the next case, which uses the
        // same car.
        RunFor(3);
    }
    // Boost is drawn as the bar's x scale, a fraction of 100: a powerShift of 50 gives half the
    // length.
    EXPECT_EQ(gauges.barShiftGUI->LocalScale().x, car->powerShift / 100);
}

TEST_F(OlderPartsTest, ANightStartsOnHighBeamOnlyOnceTheNightLessonIsDone) {
    SpawnSettled();
    struct Case {
        bool tutorialDone, upsell;
        int position;
        bool highBeam;
    };
    // Only a finished lesson on a car that is not for upsell reaches position 2 with the lamp lit.
    // The other two cases must keep the 0 and the dark lamp set up below, so each condition is
    // shown to block the high beam alone.
    for (const Case& expected :
         {Case{true, false, 2, true}, Case{false, false, 0, false}, Case{true, true, 0, false}}) {
        NightTutorial::nightTutorialDone = expected.tutorialDone;
        car->isForUpsell = expected.upsell;
        car->isnightScene = true;
        // Lights and position are cleared for each case; otherwise the high beam of the first
        // would still be there when the later ones are checked.
        car->SetHeadLights(VehicleControl::HeadlightStatus::Off);
        car->isUpperHeadlight = 0;
        car->SetHeadlightsForNightScene();
        EXPECT_EQ(car->isUpperHeadlight, expected.position) << expected.tutorialDone << expected.upsell;
        EXPECT_EQ(car->headLights.front()->IsActiveSelf(), expected.highBeam);
    }
}

TEST_F(OlderPartsTest, ADisplayStandEnlargesMostCarsButNotTheLongestAndMakesNothingOfAnUnknownName) {
    // The services are added and given two frames first, because the catalogue must be filled
    // before the stand is asked for cars by name.
    AddCarsServices(Object::Create("Services"));
    RunFrames(2);
    ASSERT_TRUE(CarDynamicData::Find("ts_bus_010")) << "the catalogue is up";
    InstantiateVehicle& stand = Object::Create("Stand").Add<InstantiateVehicle>();
    std::vector<Ref<Object>> shown;
    const auto show = [&](const std::string& name) {
        // The callback collects each car that arrives, so the length of shown tells whether a
        // request produced anything.
        stand.InstantiateVehiclePrefab(name, {stand, [&](Object& car) { shown.emplace_back(car); }});
        RunFrames();
    };
    struct Case {
        const char* name;
        float scale;
    };
    // The bus comes up again after the Mustang to show that the stand goes back from 1.8 to 1 and
    // does not keep the previous car's scale.
    for (const Case& expected : {Case{"ts_bus_010", 1}, Case{"Ford_Mustang", 1.8f}, Case{"ts_bus_010", 1}}) {
        show(expected.name);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back()->Parent(), &stand.Self());
        EXPECT_EQ(stand.Self().LocalScale(), Vec3(expected.scale)) << expected.name;
    }
    const size_t before = shown.size();
    show("no_such_car");
    EXPECT_EQ(shown.size(), before);

    Object& spot = Object::Create("Spot");
    stand.spawnpoint = spot;
    // Set by hand to a value the bus would replace with 1 if it were shown on the stand itself.
    // With a spawn point the car hangs under that object instead, and the stand's scale has to
    // survive.
    stand.Self().SetLocalScale(Vec3(1.8f));
    show("ts_bus_010");
    EXPECT_EQ(shown.back()->Parent(), &spot);
    EXPECT_EQ(shown.back()->LocalScale(), Vec3(1)) << "at the template's size";
    EXPECT_EQ(stand.Self().LocalScale(), Vec3(1.8f)) << "the stand keeps its own";
    EXPECT_FALSE(stand.carToDisplay) << "a built-in car shown with a callback is the caller's to keep";

    // Without a callback the car is returned directly, and the stand remembers it in carToDisplay.
    Object* returned = stand.InstantiateVehiclePrefab(std::string("Ford_Mustang"));
    ASSERT_NE(returned, nullptr);
    EXPECT_EQ(stand.carToDisplay.Get(), returned);

    SetLogging(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(stand.InstantiateVehicleObject(""), nullptr);
    EXPECT_NE(stand.InstantiateVehicleObject(CarTemplatePath("Ford_Mustang")), nullptr);
    const std::string logged = testing::internal::GetCapturedStderr();
    SetLogging(false);
    const std::string line = "ASSETBUNDLE-->  InstantiateVehicleObject Car " + CarTemplatePath("Ford_Mustang");
    const size_t first = logged.find("InstantiateVehicleObject");
    // The method name starts 16 characters into the expected line, so its first appearance in the
    // log must lie 16 past the start of that line. With nothing logged, first is npos while the
    // sum wraps round to 15, and the check still fails.
    EXPECT_EQ(first, logged.find(line) + line.find("InstantiateVehicleObject")) << "only the car's, once: " << logged;
    EXPECT_EQ(logged.find("InstantiateVehicleObject", first + 1), std::string::npos) << logged;
}

}  // namespace

namespace {

TEST_F(OlderPartsTest, ADemoCarShiftsEarlyOnASecondSetOfWheelsThatJoinsNoLayer) {
    const auto demo = [](Object& root) {
        root.SetPosition(kUp * kDrop);
        // The whole car is moved to a named layer before the demonstration part is added, which
        // gives the layer checks below two different expectations: 0 for the shown wheels, the
        // car's layer for the driven ones.
        root.SetLayer(LayerNamed("CopBusting"), true);
        root.Add<SetWheelCarForDemo>();
    };
    car = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, demo)->Get<MyCarControl>();
    const SetWheelCarForDemo& parts = car->Self().Require<SetWheelCarForDemo>();
    EXPECT_EQ(car->carSetting.shiftUpRPM, 1000);
    EXPECT_EQ(car->carSetting.shiftDownRPM, 500);
    EXPECT_EQ(car->carSetting.carPower, 150);
    EXPECT_EQ(car->carSetting.shiftPower, 500);
    for (size_t i = 0; i < parts.wheels.size(); ++i) {
        // The two sets are matched by index: a shown wheel is a separate object with the name,
        // steering limit and spring of its driven counterpart.
        const WheelComponent& shown = parts.wheels[i];
        const WheelComponent& driven = car->wheels[i];
        EXPECT_NE(&shown.collider->Self(), &driven.collider->Self());
        EXPECT_EQ(shown.collider->Self().name, driven.collider->Self().name);
        EXPECT_EQ(shown.maxSteer, driven.maxSteer);
        EXPECT_EQ(shown.collider->spring, driven.collider->spring);
        EXPECT_EQ(shown.collider->Self().Layer(), 0);
        EXPECT_EQ(driven.collider->Self().Layer(), car->Self().Layer());
        EXPECT_LT(glm::distance(shown.collider->Self().Position(), shown.wheel->Position()), 1e-4f)
            << i << ": at its visible wheel";
        EXPECT_EQ(shown.startPos, shown.collider->Self().LocalPosition()) << i;
        // Every demonstration wheel has the same tyres: the extra rear grip is for a car that is driven.
        const FrictionCurve& sideways = shown.collider->sidewaysFriction;
        // The peak value stays at the FrictionCurve default, while the two asymptote figures
        // checked next are set for the demonstration.
        EXPECT_EQ(sideways.extremumValue, FrictionCurve().extremumValue) << i;
        EXPECT_EQ(sideways.asymptoteValue, 7500) << i;
        EXPECT_EQ(sideways.asymptoteSlip, 2) << i;
    }
}

}  // namespace

namespace {

TEST_F(OlderPartsTest, CalipersShowBehindTheSpokesInTheGarageOnly) {
    const auto calipersOf = [](const Object& model) -> const Object* { return model.FindChild("Calipers"); };
    const Ref<Object> driven = Instantiate(CarTemplatePath("Ford_Mustang"));
    ASSERT_TRUE(calipersOf(*driven));
    EXPECT_FALSE(calipersOf(*driven)->IsActiveSelf()) << "out on the road";
    // Counted while the group is inactive: the four renderers exist on the road too and are merely
    // hidden.
    EXPECT_EQ(calipersOf(*driven)->GetAllInChildren<MeshRenderer>(true).size(), 4u);

    // The garage's controller is all that tells a showroom from a road; its start-up is not needed here.
    Object& garage = Object::Create("Garage").SetActive(false);
    // The instance is assigned by hand and must be in place before the next car is instantiated,
    // as that car decides by it whether to show its calipers.
    BaseGarage::_inst = garage.Add<BaseGarage>();
    const Ref<Object> shown = Instantiate(CarTemplatePath("Ford_Mustang"));
    EXPECT_TRUE(calipersOf(*shown)->IsActiveSelf()) << "on show";
    Destroy(garage);
    RunFrames();
    shown->SetActive(false);
    // Switching the car off and on makes it decide afresh. The frame run before it lets the
    // destruction of the garage take effect.
    shown->SetActive(true);
    EXPECT_FALSE(calipersOf(*shown)->IsActiveSelf()) << "a car shown again after the garage has gone";
}

}  // namespace

namespace {

TEST_F(OlderPartsTest, TheCarOnShowIsADemonstrationCarThatStandsStill) {
    SpawnSettled();
    const Vec3 standing = car->Self().Position();
    // Raising the event is all the test does; the demonstration part and its tuning must come from
    // whatever listens to it.
    CarModels::placedOnShow.Raise(car->Self());
    ASSERT_NE(car->Self().Get<SetWheelCarForDemo>(), nullptr);
    EXPECT_EQ(car->carSetting.shiftUpRPM, 1000);
    EXPECT_EQ(car->carSetting.carPower, 150);
    EXPECT_EQ(car->Self().GetAllInChildren<Wheel>().size(), 8u) << "its own four and the demonstration's";

    // Shown again, as after a return from the customisation: still one set of demonstration wheels.
    CarModels::placedOnShow.Raise(car->Self());
    // A second set added by the repeated event would bring the count to 12.
    EXPECT_EQ(car->Self().GetAllInChildren<Wheel>().size(), 8u);
    RunFor(2);
    // The car now rests on two sets of wheels in the same places, so doubled spring force would
    // show as a change from the position recorded before the event.
    EXPECT_LT(glm::distance(car->Self().Position(), standing), 0.01f) << "the second set of springs lifts nothing";
}

}  // namespace
