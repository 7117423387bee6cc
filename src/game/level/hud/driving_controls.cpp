#include "engine/base/log.h"
#include "engine/text/localisation.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/switches.h"
#include "game/core/score_manager.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weather/world/clean_up_controller.h"

using namespace VNLGameConstants;
using hud::Car;
using hud::Level;

namespace {

constexpr float kPressThreshold = 0.01f;
/// Setting off unbelted is not fined up to this lesson.
constexpr int kLastForgivingLesson = 2;

enum SteeringKind { kWheel, kButtons, kTilt };

/// An anchor of the HUD's canvas and the offset from it.
struct Spot {
    Vec2 anchor, offset;
};

void Put(Object& control, const Spot& spot) {
    ui::Frame& frame = control.Require<ui::Frame>();
    frame.SetAnchor(spot.anchor);
    frame.SetPosition(spot.offset);
}

/// The first lessons are driven at half throttle.
float PedalStrength() {
    return GameManager::PlayingLessonUpTo(speedRestrictionLevelNumber) ? 0.5f : 1;
}

}  // namespace

void UIManager::UpdateDrive() {
    const bool wheelOnRight = hud_prefs::drive == hud_prefs::kWheelOnRight;
    if (!Level() || !Level()->isTimetrial) timer->Self().Parent()->SetActive(false);
    manualGearButton->SetActive(IsManualTransmission);
    if (Car()) Car()->UpdateManualDrive();
    if (Level())
        Level()->currentDrive = wheelOnRight ? GameManager::allDrives::RIGHT_HAND : GameManager::allDrives::LEFT_HAND;
    if (nightTutorial) nightTutorial->SwitchPanel();
    PlaceControls(wheelOnRight);
    ShowSteering(wheelOnRight);
    brakeButton->sprite = IsManualTransmission ? hud_art::ManualBrakeSprite : hud_art::AutomaticBrakeSprite;
}

void UIManager::PlaceControls(bool wheelOnRight) {
    using namespace ui;
    const struct {
        Ref<Object> control;
        Spot wheelLeft, wheelRight;
    } places[] = {
        {steeringWheel, {kBottomLeft, {137, 137}}, {kBottomRight, {-137, 137}}},
        {acc, {kBottomRight, {-66.9f, 99}}, {kBottomLeft, {65, 99}}},
        {brakes, {kBottomRight, {-190, 84.3f}}, {kBottomLeft, {188, 84.3f}}},
        {leftBlinkerButton, {kTopLeft, {50.8f, -251.2f}}, {kTopRight, {-108.4f, -251.2f}}},
        {rightBlinkerButton, {kTopLeft, {119.8f, -251.2f}}, {kTopRight, {-37.5f, -251.2f}}},
        {camButton, {kTopRight, {-108.4f, -251.2f}}, {kTopLeft, {48, -251.2f}}},
        {camButton2, {kTopRight, {-39.4f, -251.2f}}, {kTopLeft, {121.4f, -251.2f}}},
        {wiperBtn, {kTopRight, {-66, -250}}, {kTopLeft, {70, -250}}},
        // Beside the gear lever; with the wheel on the right it would stand on the wheel, so there it joins the beam
        // button on the left.
        {headlightButton, {ui::kRight, {-179, -48}}, {kTopLeft, {190.4f, -107.7f}}},
        {manualGearButton, {ui::kRight, {-118, -48}}, {kTopLeft, {52, -340.4f}}},
        {seatBeltWarning, {kTopLeft, {160, -180}}, {kTopLeft, {160, -180}}},
    };
    for (const auto& place : places) Put(*place.control, wheelOnRight ? place.wheelRight : place.wheelLeft);
    // Hidden in every mode; the wheel-right layout leaves it where the other put it.
    if (!wheelOnRight) Put(*coinsPanel, {kTopRight, {61, -42}});
    // The engine hint on the wheel's side; the right one is a mirror image.
    leftStartEngineNotification->SetLocalScale(wheelOnRight ? Vec3(0) : Vec3(1));
    rightStartEngineNotification->SetLocalScale(wheelOnRight ? Vec3(-1, 1, 1) : Vec3(0));
    // In free drive the horn takes the place of the engine button.
    Put(*honkButton, {kTopLeft, {50.801f, hud::IsFreeMode() ? -180 : -107.7002f}});
}

void UIManager::ShowSteering(bool wheelOnRight) {
    const int kind = CurrentControl;
    if (kind < kWheel || kind > kTilt) return;

    steeringWheel->SetActive(kind == kWheel);
    touchButtonsLeft->SetActive(kind == kButtons && !wheelOnRight);
    touchButtonsRight->SetActive(kind == kButtons && wheelOnRight);
    if (Level()) Level()->currentDriveLocal = static_cast<GameManager::allDrivesLocal>(kind);
    if (kind == kTilt) {
        // With no wheel the pedals take the two corners. In the left corner the gas keeps its own height: at the
        // corner's, the tall pedal and its key would run off the bottom edge.
        constexpr float kGasHeight = 99;
        constexpr Spot kRightCorner{ui::kBottomRight, {-58.8f, 91.5f}}, kLeftCorner{ui::kBottomLeft, {67, 79.6f}};
        Put(*brakes, wheelOnRight ? kRightCorner : kLeftCorner);
        Put(*acc, wheelOnRight ? Spot{ui::kBottomLeft, {67, kGasHeight}} : kRightCorner);
    }
}

// A release (0), which the pause, the respawn and the police stop send too, is no start: it neither closes the
// first-run panel, nor starts the engine, nor settles the seat belt. A touch too light to move the car is.
void UIManager::Accelerator(float value) {
    if (value > 0 && !BeginPedalPress(true)) return;
    if (Car()) Car()->CarAccelForward(value > kPressThreshold ? PedalStrength() : 0);
}

void UIManager::Brake(float value) {
    if (!seatBeltRewarded && !seatBeltOn) LogInfo(Format("Brake without the seat belt: {0}", value));
    if (value != 0 && !BeginPedalPress(false)) return;
    if (Car()) Car()->CarAccelBack(value <= -kPressThreshold ? -PedalStrength() : 0);
}

bool UIManager::BeginPedalPress(bool isAccelerator) {
    if (CloseTutorialPanel()) return false;
    MarkEngineStarted();
    if (!std::exchange(seatBeltRewarded, true) && !seatBeltOn) {
        StartSeatBeltWarn();
        PunishUnbeltedStart(isAccelerator);
    }
    return true;
}

void UIManager::PunishUnbeltedStart(bool isAccelerator) {
    const bool forgiving = GameManager::PlayingLessonUpTo(kLastForgivingLesson);
    if (forgiving && !isAccelerator) return;

    const int fine = forgiving ? 0 : PutSeatBeltCoinsPenalty.Get();
    if (!forgiving) ScoreManager::UpdateCoinBalance(-fine, ConsumableChangeType::Penalty);
    ++noOfRulesNotFollowed;
    if (!Level()) return;
    if (isAccelerator) Level()->totalCreditsDeducted += fine;
    if (forgiving || clocks::TimeScale() == 1) Level()->RuleBreak();
}

void UIManager::ResetBackward() {
    if (Car()) Car()->CarAccelBack(0);
}

void UIManager::Turn(float amount) {
    if (Car()) Car()->steer = amount;
}

void UIManager::TurnLeftButton(float value) {
    if (Level()) Level()->buttonSensitivity = value;
}

void UIManager::TurnRightButton(float value) {
    TurnLeftButton(value);
}

void UIManager::SwitchGear() {
    const bool reverse = currentGear == 0;
    currentGear = reverse ? 1 : 0;
    gearOn->SetActive(!reverse);
    gearReverse->SetActive(reverse);
    if (Car()) Car()->reverseGearActive = reverse;
}

void UIManager::Honk() {
    if (hud::CarModel()) hud::CarModel()->Honk();
}

// A lesson of several cars has the older lesson camera on its main camera instead of a rig on each car.
void UIManager::BackCam() {
    if (MyCarCamera::instance) {
        MyCarCamera::instance->BackCam();
    } else if (CarCameras::instance) {
        CarCameras::instance->BackCam();
    }
}

void UIManager::NormalCam() {
    if (MyCarCamera::instance) {
        MyCarCamera::instance->NormalCam();
    } else if (CarCameras::instance) {
        CarCameras::instance->NormalCam();
    }
}

void UIManager::ToggleWiper() {
    if (!CleanUpController::toggleWiperEvent.HasListeners()) return;
    wiperCount = 1 - wiperCount;
    wiperBtnImage->sprite = hud_art::wiperBtnSprites[wiperCount];
    CleanUpController::toggleWiperEvent();
}

void UIManager::ShowRainControls(bool raining) {
    // A level authored with rain keeps the wiper whatever the weather does.
    const bool rains = raining || (Level() && Level()->isRainOn);
    camButton->SetActive(!rains);
    camButton2->SetActive(!rains);
    wiperBtn->SetActive(rains);
}

void UIManager::UpdateSpeed(float value) {
    constexpr float kHeadroom = 1.3f;
    const int speed = value * kHeadroom <= INT16_MIN   ? INT16_MIN
                      : value * kHeadroom >= INT16_MAX ? INT16_MAX
                                                       : RoundToInt(value);
    const bool sameLanguage = speedLanguage == localisation::Language();
    if (std::exchange(shownSpeed, speed) == speed && sameLanguage) return;
    speedText->text = Tr("HUD.Speed", speed);
    if (!sameLanguage) speedLanguage = localisation::Language();
}

void UIManager::SetEventTriggerStatus(bool enabled) {
    for (const Ref<ui::Control>& control : eventTriggers) control->SetEnabled(enabled);
}
