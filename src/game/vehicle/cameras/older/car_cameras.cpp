#include "game/vehicle/cameras/older/car_cameras.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/run_state.h"
#include "game/core/game_constants.h"
#include "game/device/audio_manager.h"
#include "game/vehicle/controls/controls_prefs.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/surroundings.h"
#include "game/vehicle/vehicle_control.h"

namespace {

using CamPos = Cars::allCamPos;

/// The values of the stored position.
enum StoredPosition { kChase, kInterior, kBonnet, kChaseAfterToggle, kFacing };

struct Chase {
    float distance, height, pitch;
};

struct ChaseOfType {
    VehicleTypes type;
    Chase normal, far;
};

constexpr Chase kUsualFar{7, 4.3f, -2.5f};
constexpr Chase kVanFar{13, 4.6f, -1.1f};
constexpr Chase kBusFar{15, 8.3f, -4.2f};

constexpr ChaseOfType kChases[] = {
    {VehicleTypes::CAR, {5.7f, 1.3f, -0.5f}, {10, 3.7f, -1.3f}},
    {VehicleTypes::SUV, {7, 2.3f, -1.5f}, {8, 3.5f, -1.6f}},
    {VehicleTypes::BUS, {10, 4.3f, -2.5f}, kBusFar},
    {VehicleTypes::MINI_BUS, {7.5f, 3.3f, -2}, kVanFar},
    {VehicleTypes::NEW_CAR, {5.5f, 2, -1}, {5.5f, 2, -1}},
    {VehicleTypes::NEW_SUV, {6, 2, -1}, {6, 2, -1}},
    {VehicleTypes::MONSTER_CAR, kUsualFar, kUsualFar},
    {VehicleTypes::SUV_01, {6.63f, 1.71f, -0.45f}, kUsualFar},
    {VehicleTypes::SUV_02, {7, 1.71f, -0.45f}, kUsualFar},
    {VehicleTypes::SUV_03, {7, 1.71f, -0.45f}, kUsualFar},
    {VehicleTypes::CAR_01, {6.93f, 1.5f, -0.45f}, kUsualFar},
    {VehicleTypes::BUS_01, {7.5f, 3.45f, -2}, {6, 2, -1}},
    {VehicleTypes::TAXI, {7, 2.2f, -0.45f}, kUsualFar},
    {VehicleTypes::MONSTER_CAR_01, {7.37f, 2.76f, -1.94f}, kBusFar},
    {VehicleTypes::TRUCK, {6.8f, 2.5f, -0.9f}, kVanFar},
    {VehicleTypes::TRUCK_01, {7, 2.3f, -1.5f}, {6.32f, 1.38f, -0.96f}},
    {VehicleTypes::CAR_02, {6.48f, 1.29f, -0.69f}, kUsualFar},
    {VehicleTypes::SEDAN, {6.06f, 2.5f, -1.06f}, kVanFar},
    {VehicleTypes::BUS_02, {8.66f, 3.29f, -2.07f}, kBusFar},
};

/// By stored position.
constexpr std::array kPositions{std::pair(CamPos::normal, "camera_front_normal"),
                                std::pair(CamPos::interior, "camera_front_incar"),
                                std::pair(CamPos::bonet, "camera_front_bonnet")};

void ReportTap(const char* button) {
    AnalyticsEvent("screen_button_tap").Add("source", "ingame_screen").Add("button_name", button).Send();
}

bool IsRaining() {
    const CarLevel::Level* level = CarLevel::current();
    return level && level->IsRainOn();
}

bool IsFoggy() {
    const CarLevel::Level* level = CarLevel::current();
    return level && level->IsFogOn();
}

/// The seasons' fog levels, which hang a fog screen before the camera.
bool InSeasonalFog() {
    return VNLGameConstants::curMode == ChapterMode::SEASONS && VNLGameConstants::curSeason == SeasonsMode::FOG;
}

/// The fly-around: a new point every leg, never further out than its reach, and at a height within its band.
constexpr float kFlightLeg = 5;                          ///< Seconds.
constexpr float kFlightReach = 7;                        ///< Metres from the car, along the ground.
constexpr float kFlightLow = 1, kFlightHigh = 5;         ///< Metres above the car.
constexpr float kFlightTurnMin = 50, kFlightTurn = 110;  ///< Degrees round the car a leg.
constexpr float kFramingMargin = 1.2f;                   ///< Room round the car in the picture.
constexpr float kFlightSlack = 4;                        ///< Degrees that the view may lag behind the car.

/// Where the fly-around stands, around the middle of the car it looks at.
struct FlightSpot {
    float bearing = 0;   ///< Degrees, from the car's middle.
    float distance = 0;  ///< Metres along the ground.
    float height = 0;    ///< Metres above the car's middle.

    Vec3 From(Vec3 centre) const { return centre + Euler(0, bearing, 0) * kForward * distance + kUp * height; }
    static FlightSpot Of(Vec3 place, Vec3 centre) {
        const Vec3 apart = place - centre;
        return {Degrees(std::atan2(apart.x, apart.z)), glm::length(Vec2(apart.x, apart.z)), apart.y};
    }
};

/// The box round everything the car shows, in the car's own space.
Bounds BodyBounds(const Object& car) {
    const Mat4 toCar = glm::inverse(car.WorldMatrix());
    Bounds bounds;
    for (const MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>()) {
        if (renderer->mesh)
            bounds.Include(renderer->mesh->LocalBounds().Transformed(toCar * renderer->Self().WorldMatrix()));
    }
    if (bounds.IsEmpty()) bounds.Include(Vec3(0));
    return bounds;
}

/// The next point: further round the car, and as far out as the whole body needs to fit in the picture.
FlightSpot NextFlightSpot(const FlightSpot& from, const Bounds& body, float fieldOfView) {
    Random& random = Rng();
    const float radius = glm::length(body.Size()) * 0.5f;
    const float needed = radius * kFramingMargin / std::sin(Radians(fieldOfView) * 0.5f);
    FlightSpot to;
    to.bearing = from.bearing + random.Range(kFlightTurnMin, kFlightTurn);
    to.height = random.Range(kFlightLow, kFlightHigh);
    const float close = std::sqrt(std::max(0.f, needed * needed - to.height * to.height));
    to.distance = std::min(close + random.Range(0.f, 1.f), kFlightReach);
    return to;
}

/// Turns towards the look at `rate`, but never lets the middle of the car stray further than `slack` off the view's.
Quat Turned(Quat from, Quat to, float rate, float slack) {
    const Quat turned = Slerp(from, to, rate);
    const float off = Degrees(glm::angle(glm::normalize(glm::inverse(to) * turned)));
    return off <= slack ? turned : Slerp(to, turned, slack / off);
}

}  // namespace

void CarCameras::OnCreate() {
    instance = this;
    for (VehicleControl* car : FindComponents<VehicleControl>()) {
        if (!car->IsEnabled()) Destroy(*car);
    }
}

void CarCameras::OnStart() {
    if (fog) {
        fog->SetEnabled(false);
        fog->SetEnabled(true);
        LogInfo(Format("Memory size {0}", platform::Device().memoryMegabytes));
    }
    Camera& lens = Self().Require<Camera>();
    lens.farPlane = CameraSettings::FarClipDistance;
    lens.nearPlane = 0.1f;
    if (IsRaining()) GameConstants::camCounter = kInterior;
    if (const CarRecord car = CarDynamicData::Find(VNLGameConstants::CurrentCar.Get())) curVehicleType = car->_CarType;
    // Behind a loading screen the level is not yet shown, and the screen's own hand-over starts play.
    if (VNLGameConstants::curMode == ChapterMode::CHALLENGES && !vehicle::loadingTipsShown()) StartCam();
    distance = 6;
    isBackCam = true;
    canUseFrontCamera = false;
    After(1, &CarCameras::SetCamPos);
    After(0.2f, &CarCameras::TurnOnOffFogForReflectProperly);
}

void CarCameras::TurnOnOffFogForReflectProperly() {
    if (!fog || !IsFoggy()) return;
    fog->SetEnabled(false);
    fog->SetEnabled(true);
}

void CarCameras::StartCam() {
    isCamReady = false;
    yawAngle = 180;
    if (IsRaining()) {
        CamReady();
    } else {
        After(1, &CarCameras::CamReady);
    }
    scenes::Load("HUD", scenes::Mode::Additive);
    if (CarHud::Hud* hud = CarHud::current()) hud->ShowControls(false);
}

void CarCameras::CamReady() {
    yawAngle = 0;
    isCamReady = true;
    After(1, &CarCameras::LoadingHUD_button);
    if (AudioManager::aud) AudioManager::aud->AudioDefaultValuesSetForFadeInSFX();
}

void CarCameras::LoadingHUD_button() {
    CarHud::Hud* hud = CarHud::current();
    CarLevel::Level* level = CarLevel::current();
    if (!hud || !level) return;
    const bool teaches = (level->Number() == 1 || level->IsFreeMode()) && !hud_prefs::tutorialPanelShown;
    if (teaches) {
        hud_prefs::tutorialPanelShown = true;
        VNLAdHelper::ToggleBanner(false);
    }
    hud->ShowTutorial(teaches);
    hud->ShowControls(true);
    LogInfo("LoadingHUD_button called");
    level->CarCameraSet();
}

Object* CarCameras::Target() {
    if (!target) {
        if (const Cars* model = Cars::Player()) target = model->Self();
    }
    return target.Get();
}

Cars* CarCameras::car() const {
    Cars* model = Cars::Player();
    if (!model) LogInfo("Car is null");
    return model;
}

void CarCameras::LateUpdate() {
    Object* followed = Target();
    const Cars* model = Cars::Player();
    // The cabin seat and the fly-around place the camera themselves; chasing on would undo them every frame.
    if (!followed || mycamera != Cameras::SmoothLookAt) return;
    if (model && model->currentCamPos() == CamPos::bonet) return;
    // A car with a cabin model but no driver's seat is shown from the chase in the interior position, so it is the
    // seat, not the cabin, that hands the camera over: standing aside for the cabin would leave the camera still.
    if (model && model->currentCamPos() == CamPos::interior && model->interiorPoint) return;
    if (fog) fog->SetEnabled(IsFoggy());

    const float seconds = clocks::DeltaTime();
    const Vec3 centre = followed->Position();
    const float yaw =
        LerpAngle(Self().EulerAngles().y, followed->EulerAngles().y + yawAngle, rotationDamping * seconds);
    const float level = Lerp(Self().Position().y, centre.y + height, heightDamping * seconds);
    if (!stopCameraUpdate) ChooseChase();

    Vec3 place = centre - Euler(0, yaw, 0) * kForward * (distance + (model ? model->CameraDistanceOffset : 0));
    place.y = level;
    Self().SetPosition(place).LookAt(centre + kUp * (height + pitchAngle));
}

void CarCameras::ChooseChase() {
    const auto row = std::ranges::find(kChases, curVehicleType, &ChaseOfType::type);
    if (row != std::end(kChases)) {
        const Chase& chase = isFarCam ? row->far : row->normal;
        distance = chase.distance;
        height = chase.height;
        pitchAngle = chase.pitch;
    }
    if (isCamReady) return;
    yawAngle = 160;
    height = isBigVehicle ? 2.5f : 1.5f;
    pitchAngle = isBigVehicle ? -2.3f : -1.3f;
}

void CarCameras::SetCamPos() {
    Cars* model = car();
    if (!model) {
        if (Cars::instance) Cars::instance->OnCamPosSet();
        return;
    }
    const int stored = GameConstants::camCounter;
    if (stored >= kChase && stored <= kFacing) {
        model->SetCurrentCamPos(stored > kBonnet ? CamPos::normal : kPositions[stored].first);
        if (stored != kBonnet) isBackCam = stored == kChase || stored == kChaseAfterToggle;
    }
    model->OnCamPosSet();
}

void CarCameras::NormalCam() {
    saveFrontCamPos = true;
    GameConstants::camCounter = kChaseAfterToggle;
    SetCamPos();
    isBackCam = std::exchange(isForcedBackCam, !isForcedBackCam);
    ReportTap(isBackCam ? "camera_thrid_person_view" : "camera_rear");
    LogInfo(Format("cam state {0}", GameConstants::camCounter.Get()));
    if (!isBackCam) return FaceTheCar();
    yawAngle = 0;
    GameConstants::camCounter = kChase;
}

void CarCameras::FaceTheCar() {
    using Modes = GameConstants::Modes;
    yawAngle = 180;
    if (!stopCameraUpdate) return;
    const Modes mode = GameConstants::constants ? GameConstants::constants->currentMode : Modes::Licence_test;
    LerpDistance(0.67f, mode >= Modes::City_test && mode <= Modes::Rain ? 7 : 5);
    pitchAngle = -0.5f;
    height = 1.8f;
}

void CarCameras::BackCam() {
    Cars* model = car();
    isFarCam = false;
    if (!fogScreen) fogScreen = FindWithTag("Fog");
    if (mycamera == Cameras::Interior || mycamera == Cameras::Temp) {
        Stop(&CarCameras::FlyAround);
        Self().SetParent(nullptr);
        mycamera = Cameras::SmoothLookAt;
    }
    // Without a car there is no position to step to, but whoever waits for the camera to settle still hears it.
    if (!model) {
        if (Cars::instance) Cars::instance->OnCamPosSet();
        return;
    }
    if (canUseFrontCamera) {
        StepFrontCamera();
    } else {
        StepPosition(*model);
    }
    if (isBackCam) {
        yawAngle = 0;
    } else if (model->interior) {
        FaceTheCar();
    }
    model->OnCamPosSet();
}

void CarCameras::StepFrontCamera() {
    if (curPos == CameraPoses::back) {
        curPos = CameraPoses::reverse;
        isBackCam = true;
        Self().SetParent(nullptr);
        ReportTap("camera_front_dashview");
    } else if (curPos == CameraPoses::reverse) {
        curPos = CameraPoses::front;
        if (Object* mount = FindObject("Front view")) Self().SetPose(mount->WorldPose()).SetParent(mount);
        ReportTap("camera_front_incar");
    } else {
        curPos = CameraPoses::back;
        isBackCam = false;
        ReportTap("camera_rear");
    }
}

void CarCameras::StepPosition(Cars& model) {
    isForcedBackCam = false;
    const int stored = GameConstants::camCounter;
    if (stored < kChase || stored > kChaseAfterToggle) return;
    // The first press after a swing goes back to where the camera was, instead of on to the next position.
    const bool returns = std::exchange(saveFrontCamPos, false) && model.interiorPoint && stored != kChase;
    const int from = stored != kChaseAfterToggle ? stored : model.interiorPoint ? kChase : kBonnet;
    const int next = returns ? from : (from + 1) % static_cast<int>(kPositions.size());

    GameConstants::camCounter = next;
    model.SetCurrentCamPos(kPositions[next].first);
    // Without a driver's seat the interior position is a chase, and it looks at the car from a little aside.
    if (!model.interiorPoint && from == kChase) yawAngle = 30;
    // Back in the chase, the camera is behind the car again. Left facing it, the next press of the look-back button
    // would only face it once more, and do nothing the player could see.
    if (next == kChase) isBackCam = true;
    ReportTap(kPositions[next].second);
    // The fog screen hangs before the chase: from the seat or the bonnet it would cover the windscreen. Outside the
    // seasons' fog levels the button leaves a fog object as the level set it.
    if (model.interiorPoint && !returns && InSeasonalFog()) vehicle::Show(fogScreen, next == kChase);
}

RoutineHandle& CarCameras::RampOf(float CarCameras::*value) {
    return ramps.at(value == &CarCameras::distance ? 0u : value == &CarCameras::height ? 1u : 2u);
}

void CarCameras::Ramp(float CarCameras::*value, float from, float to, float secondsPerStep) {
    RampOf(value).Stop();
    RampOf(value) = Start(RunRamp(value, from, to, secondsPerStep));
}

void CarCameras::SetAtOnce(float CarCameras::*value, float to) {
    RampOf(value).Stop();
    this->*value = to;
}

Routine CarCameras::RunRamp(float CarCameras::*value, float from, float to, float secondsPerStep) {
    // Ten equal steps that count themselves: the chase may write the same length in between, and a ramp that
    // watched the length for its end would then never end. The last step lands on the end exactly.
    constexpr int kSteps = 10;
    const float step = (to - from) / kSteps;
    for (int done = 1; done <= kSteps && from != to; ++done) {
        this->*value = done == kSteps ? to : from + step * static_cast<float>(done);
        co_await Seconds(secondsPerStep);
    }
}

void CarCameras::InteriorCam() {
    Object* followed = Target();
    if (!followed) return;
    Self().SetParent(followed);
    Self().SetLocalPosition({-0.299f, 0.5655f, -0.199f});
    Self().SetLocalEuler({-1.081f, 0, 0});
    mycamera = Cameras::Interior;
}

void CarCameras::stopAnim(Object& animated) {
    if (Animator* animator = animated.Get<Animator>()) animator->Play("Empty");
}

void CarCameras::RotateCamAround() {
    if (!Target()) return;
    Self().SetParent(nullptr);
    Stop(&CarCameras::FlyAround);
    Start(&CarCameras::FlyAround);
}

Routine CarCameras::FlyAround() {
    mycamera = Cameras::Temp;
    const Camera* lens = Self().Get<Camera>();
    const float fieldOfView = lens ? lens->fieldOfView : 60;
    const Bounds body = BodyBounds(*target);
    // It flies round the car's middle rather than straight from point to point. Points taken at random in the box
    // round the car and reached in a straight line put the camera inside the body now and then (on about one leg in
    // forty with the usual car), and a view that turns no faster than it drifts loses the car.
    FlightSpot spot = FlightSpot::Of(Self().Position(), target->PointToWorld(body.Centre()));
    FlightSpot goal = NextFlightSpot(spot, body, fieldOfView);
    float legEnds = clocks::TimeSinceSceneLoad() + kFlightLeg;
    while (target) {
        const Vec3 centre = target->PointToWorld(body.Centre());
        if (clocks::TimeSinceSceneLoad() < 2) {
            Self().LookAt(centre);
        } else {
            const float rate = 0.5f * clocks::DeltaTime();
            spot = {LerpAngle(spot.bearing, goal.bearing, rate), Lerp(spot.distance, goal.distance, rate),
                    Lerp(spot.height, goal.height, rate)};
            Self().SetPosition(spot.From(centre));
            Self().SetRotation(Turned(Self().Rotation(), LookRotation(centre - Self().Position()), rate, kFlightSlack));
        }
        if (clocks::TimeSinceSceneLoad() >= legEnds) {
            goal = NextFlightSpot(goal, body, fieldOfView);
            legEnds += kFlightLeg;
        }
        co_await NextFrame();
    }
    mycamera = Cameras::SmoothLookAt;
}

float CarCameras::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void CameraDuck::OnCreate() {
    // Its trigger meets the standing obstacles only on a body, and the camera is placed by code after the physics
    // steps, where a body that showed itself between steps would lag behind.
    Body* body = Self().Get<Body>();
    if (!body) body = &AddKinematicBody(Self());
    body->interpolate = false;
}

void CameraDuck::OnEnable() {
    After(0.05f, &CameraDuck::RampToNormal);
}

void CameraDuck::RampToNormal() {
    if (!cam) cam = CarCameras::instance;
    if (!cam) return;
    cam->Ramp(&CarCameras::distance, cam->distance, normDistance, CarCameras::kQuickStep);
    RampHeightAndPitch(normHeight, normPitch);
}

void CameraDuck::RampHeightAndPitch(float height, float pitch) {
    cam->Ramp(&CarCameras::height, cam->height, height, CarCameras::kQuickStep);
    cam->Ramp(&CarCameras::pitchAngle, cam->pitchAngle, pitch, CarCameras::kQuickStep);
}

void CameraDuck::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Obstacle")) return;
    if (!cam) cam = CarCameras::instance;
    if (!cam) return;
    ++obstructors;
    if (!std::exchange(canChangeCam, false)) return;
    cam->SetAtOnce(&CarCameras::distance, duckDistance);
    RampHeightAndPitch(duckHeight, duckPitch);
    After(1.5f, [this] { canChangeCam = true; });
}

void CameraDuck::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Obstacle")) return;
    if (!cam) cam = CarCameras::instance;
    if (!cam) return;
    obstructors = std::max(obstructors - 1, 0);
    if (obstructors > 0) return;
    cam->SetAtOnce(&CarCameras::distance, normDistance);
    RampHeightAndPitch(normHeight, normPitch);
}
