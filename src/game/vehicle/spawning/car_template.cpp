/*
 * Builds a complete drivable car under one root object from its description. BuildCar makes the
 * visible model first, derives the tuning from its dimensions, and then lets the Add functions
 * hang physics, controller, lights, sounds and cameras on the root. They pass work on through the
 * model and the root's components, so order counts: lights and sounds fill in the controller, and
 * AddOccupants needs the Cars component that AddModel adds. Fittings joined from elsewhere run
 * last, on the finished car.
 */
#include "game/vehicle/spawning/car_template.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/cars/car_dynamic_data.h"
#include "game/vehicle/cameras/camera_rigs.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/controls/speed.h"
#include "game/vehicle/damage/custom_player_controller.h"
#include "game/vehicle/damage/vehicle_damage.h"
#include "game/vehicle/driving/car_sound_settings.h"
#include "game/vehicle/effects/car_effects.h"
#include "game/vehicle/effects/car_shadow.h"
#include "game/vehicle/lights/image_projector.h"
#include "game/vehicle/lights/running_lights.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_tuning.h"
#include "game/vehicle/spawning/display_parts.h"
#include "world/cars/car_model.h"
#include "world/figures/figure.h"
#include "world/sounds/sounds.h"

using sounds::Clip;

namespace {

struct Beam {
    const char* name;
    float fieldOfView;  ///< Degrees.
    float dip;          ///< Degrees.
    float reach;        ///< Metres.
    Color color;
};
// The dip sets where the middle of a beam meets a level road: from 1 m up, 3 degrees gives 1 / tan
// 3° = 19 m, and the 12 degrees of the dipped beam about 4.7 m.
constexpr Beam kHighBeam{"Headlights", 62, 3, 95, {1, 0.98f, 0.92f, 1}};
constexpr Beam kDippedBeam{"dipper headlights", 72, 12, 42, {1, 0.93f, 0.78f, 1}};

/// The family of engine sounds that suits a car.
std::string EngineOf(const CarDescription& car) {
    // The first match wins, so the order matters: at 5000 kg and 90 power a car is a diesel
    // whatever its body. The grille counts only from 200 power up, where a mass above 1900 also
    // gives the muscle sound.
    if (car.mass > 4000) return "EngineDiesel";
    if (car.power < 100 && !car.body.fenders.empty()) return "EngineVintage";
    if (car.power < 200) return "EngineCompact";
    return car.grille == "full" || car.mass > 1900 ? "EngineMuscle" : "EngineSport";
}

float TopSpeedOf(const CarDescription& car) {
    const CarRecord record = CarDynamicData::Find(car.id);
    // With no record, or a speed of 0 in it, the default limit stands in, so a limit of 0 does not
    // reach the tuning.
    return record && record->_Speed > 0 ? static_cast<float>(record->_Speed) : CarSetting().LimitForwardSpeed;
}

// Rule zones count on exactly one collider tagged "Car", two levels below the controller.
void AddHull(Object& root, const CarDimensions& measures, float bottom) {
    Object& hull = root.AddChild("Colliders").AddChild("Hull");
    hull.tag = "Car";
    // The box loses at the bottom what the clearance takes and keeps its top: a car 1.5 m high
    // with a bottom of 0.34 gets a box 1.16 m high, centred at 0.34 + 0.58 = 0.92.
    const Vec3 size = measures.size - kUp * bottom;
    hull.Add<BoxCollider>(size, kUp * (bottom + size.y / 2));
}

MyCarControl& AddController(Object& root, const CarModel& model, const CarTuning& tuning) {
    MyCarControl& control = root.Add<MyCarControl>();
    control.carWheels = {{.frontRight = model.frontRight,
                          .frontLeft = model.frontLeft,
                          .backRight = model.backRight,
                          .backLeft = model.backLeft},
                         tuning.wheels};
    control.secondaryWheels = model.secondaryWheels;
    // Assigned before the two lines below, because it replaces the whole setting and would wipe
    // out a steering wheel or ground list filled in earlier.
    control.carSetting = tuning.setting;
    control.carSetting.carSteer = model.steeringWheel;
    control.carSetting.hitGround = {
        {.tag = "Street", .brakeSound = Clip("Skid"), .brakeColor = {0.9f, 0.9f, 0.92f, 0.4f}},
        {"Info", true, Clip("RoughGround"), Clip("RoughGround"), {0.66f, 0.56f, 0.4f, 0.5f}},
    };
    control.carParticles.brakeParticlePerfab = BuildWheelDust;
    return control;
}

Object& AddBeam(Object& root, const CarModel& model, const Beam& beam) {
    // From above and behind the lamps, the pool of light begins right at the bumper and is not razor flat.
    Object& group = root.AddChild(beam.name, model.beamAnchor->LocalPosition() + Vec3(0, 0.6f, -0.6f));
    Object& lamp = group.AddChild("Projector", {}, {beam.dip, 0, 0});
    Camera& frustum = lamp.Add<Camera>();
    // The camera only lends its field of view and range to the beam; switched on, it would render
    // a view of its own.
    frustum.SetEnabled(false);
    frustum.fieldOfView = beam.fieldOfView;
    frustum.farPlane = beam.reach;
    ImageProjector& projector = lamp.Add<ImageProjector>();
    projector.ProjectionTexture = Texture::Load("vehicle/headlight_pattern");
    projector.HeadlightC = beam.color;
    projector.Distance = beam.reach;
    // A beam starts dark; whoever holds the returned group lights it by making it active.
    return group.SetActive(false);
}

void AddLights(Object& root, const CarModel& model, VehicleLights& lights) {
    lights.headLights = {AddBeam(root, model, kHighBeam)};
    lights.dipperLights = AddBeam(root, model, kDippedBeam);
    lights.brakeLightsObj = {model.brakeLights};
    lights.reverseLights = {model.reverseLights};
    lights.leftBlinker = model.leftBlinkers;
    lights.rightBlinker = model.rightBlinkers;
    for (const auto& side : {model.leftBlinkers, model.rightBlinkers}) {
        for (const Ref<Object>& lens : side) MakeFlash(*lens);
    }
    root.Add<RunningLights>().lenses = {model.headLights, model.tailLights};
}

AudioSource& AddSound(Object& parent, std::string_view name, bool loops) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    source.clip = Clip(name);
    // A loop runs from the start but unheard, at volume 0, until its volume is raised. A one-shot
    // waits to be played, at full volume.
    source.loop = source.playOnEnable = loops;
    source.volume = loops ? 0 : 1;
    return source;
}

// Display cars switch the whole object off, and are silent.
void AddEngine(Object& root, const CarDescription& car, VehicleControl& control) {
    Object& holder = root.AddChild("EngineSound");
    CarSoundSettings& engine = holder.Add<CarSoundSettings>();
    engine.Idle = AddSound(holder, EngineOf(car) + "Idle", true);
    engine.Low = AddSound(holder, EngineOf(car) + "Low", true);
    engine.High = AddSound(holder, EngineOf(car) + "High", true);
    engine.Gear = AddSound(holder, "Gear", false);
    engine.Crash = AddSound(holder, "Crash", false);
    // Taken from the controller, whose ratios the tuning has already scaled to the tyres, so
    // AddController has to come first.
    engine.Gears = control.carSetting.gears;
    // Heavier cars sound deeper: 1.2 at 1000 kg, 1.05 at 7000 kg, and halfway, at 4000 kg, 1.125.
    engine.initialPitch = Lerp(1.2f, 1.05f, InverseLerp(1000, 7000, car.mass));
    control.carSounds = {engine.Idle, engine.Low, engine.High, engine.Gear, engine.Crash};
}

void AddModel(Object& root, const CarDescription& car, const CarModel& model) {
    Cars& cars = root.Add<Cars>();
    cars.carName = car.id;
    cars.body = model.body;
    cars.leftDoor = model.leftDoor;
    cars.rightDoor = model.rightDoor;
    cars.originalMaterials = model.body->materials;
    cars.interior = model.interior;
    cars.interiorPoint = model.eyePoint;
    cars.interiorPoint2 = model.bonnetPoint;
    cars.steeringWheel = model.steeringWheel;
    cars.speedometer = model.speedNeedle;
    cars.tacometer = model.revNeedle;
    cars.ToHide = model.hiddenFromInside;
    cars.policeLightHideInInterior = model.policeLightAnchor;
    cars.gameCameraRig = CameraRigFor(model);
    cars.OnCamPosSet.Bind(cars, &Cars::ChangeCamera);
}

/// The brake calipers behind the spokes, which the garage's close view shows off. They hold still while the wheels
/// spin, so they hang from the car, not from a wheel; a disc or steel rim hides them, so those cars have none.
void AddCalipers(Object& root, const CarDescription& car, const CarModel& model) {
    const WheelShape& wheel = car.wheels;
    if (wheel.rim == "disc" || wheel.rim == "steel") return;
    constexpr float kTrailing = 55;  ///< Degrees from the top of the wheel towards the rear, to the middle.
    constexpr float kSpan = 44;      ///< Degrees of the rim that it covers.
    constexpr int kSteps = 6;
    const float rim = wheel.radius * wheel.rimSize;
    // Measured outwards from the middle of the wheel: a width of 0.22 gives 0.11 - 0.055 = 0.055
    // m.
    const float inset = wheel.width / 2 - 0.055f;  // Between the spokes and the dark barrel behind them.
    const Color paint = car.power >= 200 ? Color::Hex(0xd23a2c) : Color::Hex(0x5b6069);

    // An arc of the rim, seen from the side: x towards the rear, y up. Turned so that it is pushed along the axle.
    MeshBuilder::Outline arc;
    // The outer edge is walked from 33 to 77 degrees and the inner one back again, seven points
    // each, which closes the outline. Walked the same way twice, it would cross itself.
    for (const auto& [radius, from, to] : {std::tuple(0.76f, -0.5f, 0.5f), std::tuple(0.5f, 0.5f, -0.5f)}) {
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = Radians(kTrailing + kSpan * Lerp(from, to, static_cast<float>(i) / kSteps));
            arc.push_back(Vec2(std::sin(angle), std::cos(angle)) * (rim * radius));
        }
    }
    MeshBuilder shape;
    {
        // The turn lasts as long as this guard, so the extrusion has to happen inside the block.
        const auto alongTheAxle = shape.Push(Vec3(0), {0, 90, 0});
        shape.Extrude(arc, -0.025f, 0.025f);
    }
    // One mesh serves all four wheels: it is extruded equally to both sides, so left and right
    // need no mirrored copy.
    const MeshPtr mesh = shape.Build();
    const MaterialPtr material = Material::Lit(paint);

    Object& calipers = root.AddChild("Calipers");
    for (const Ref<Object>& hub : {model.frontRight, model.frontLeft, model.backRight, model.backLeft}) {
        const Vec3 at = hub->LocalPosition();
        // The sign of x tells the side, so that the inset points away from the car on both: with
        // an inset of 0.055, hubs at 0.8 and -0.8 put calipers at 0.855 and -0.855.
        const float side = at.x > 0 ? 1.f : -1.f;
        AddMesh(calipers.AddChild("Caliper", at + kRight * (side * inset)), mesh, material).castsShadows = false;
    }
    root.Add<DisableCaliberInGame>().CaliberObject = calipers;
}

void AddOccupants(Object& root, const CarDescription& car, const CarModel& model) {
    VehicleCharacterSettings& anchor = root.Add<VehicleCharacterSettings>();
    anchor.measures = model.dimensions;
    anchor.isOpenTop = car.cabin.roof == "open";
    // A closed car gets the anchor with its measures but no driver figure of its own.
    if (!anchor.isOpenTop) return;

    Object& driver = root.AddChild("Driver", model.dimensions.driverSeat);
    Figure& figure = BuildFigure(driver, {.hat = FigureLook::Hat::Cap});
    figure.sitting = figure.reaching = 1;
    figure.walks = false;
    Cars& cars = root.Require<Cars>();
    cars.character = driver;
    // Added to the parts hidden from inside, since the cabin camera would otherwise look out
    // through the driver's own figure. AddModel assigns that list, so it must run before this.
    cars.ToHide.push_back(driver);
}

}  // namespace

void BuildCar(Object& root, const CarDescription& car) {
    const CarModel model = BuildCarModel(root, car);
    PlaceSimplerLevels(root, ChaseEyeFor(model));
    const CarTuning tuning(car, model.dimensions, TopSpeedOf(car));
    // The body gets the tuned mass, not the described one: 1400 kg becomes 3600 + 0.5 * 1400 =
    // 4300 kg. The choice of engine sound still goes by the described mass.
    root.Add<Body>(tuning.mass).SetCentreOfMass(tuning.setting.shiftCentre);
    AddHull(root, model.dimensions, tuning.hullBottom);
    MyCarControl& control = AddController(root, model, tuning);
    AddLights(root, model, control);
    AddEngine(root, car, control);
    AddModel(root, car, model);
    AddShowCameras(root, model);
    root.Add<CustomPlayerController>();
    root.Add<VehicleDamage>();
    root.Add<Speed>();
    root.Add<CarShadow>().patch = model.shadow;
    AddOccupants(root, car, model);
    AddCalipers(root, car, model);
    CarModelFittings::Fit(root, model, car);
}

namespace CarModelFittings {
namespace {
std::vector<Fitting>& Joined() {
    // Made on first use, so Join works even from the initialiser of a global in another source
    // file, whatever order those run in.
    static std::vector<Fitting> fittings;
    return fittings;
}
}  // namespace

void Join(Fitting fitting) {
    // Nothing filters duplicates: a fitting that joins twice runs twice on each model.
    Joined().push_back(std::move(fitting));
}

void Fit(Object& root, const CarModel& model, const CarDescription& car) {
    // A fitting must not call Join while it runs, as a growing vector would invalidate this loop.
    for (const Fitting& fitting : Joined()) fitting(root, model, car);
}

}  // namespace CarModelFittings
