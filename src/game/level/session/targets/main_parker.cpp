#include "game/level/session/targets/main_parker.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/text/localisation.h"
#include "game/core/constants/level_results.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/auto_parking.h"
#include "game/level/session/targets/markers.h"
#include "game/level/session/targets/park_check.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/cameras/older/small_cameras.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr float kStandingSpeed = 0.4f;  ///< Metres a second below which the car counts as stopped.
constexpr float kFacingTurn = 500;      ///< Per second; saturates, so the marker snaps round.
constexpr int kBayTriggers = 4;
constexpr Vec3 kBayTriggerPosition{0, 1, 0};
constexpr Vec3 kBayTriggerScale{1, 2, 0.75f};

}  // namespace

bool IsReverseHeadingRight(float carYaw, float targetYaw) {
    // Yaws read back in 0..360, so the difference is taken round the circle: a bay at 300 degrees wants 0..60.
    const float turn = Repeat(carYaw - targetYaw, 360);
    return turn > 60 && turn < 120;
}

std::string MainParker::notificationText() const {
    return NotificationMessage.empty() ? std::string() : text::Upper(Tr(NotificationMessage));
}

void MainParker::OnCreate() {
    hadBlinkAnimation = static_cast<bool>(cameraBtn);
    if (Object* marker = Self().FindChild("CheckPoint")) {
        myCheckPoint = *marker;
        if (Animator* animator = marker->Get<Animator>(); animator && _checkpoint) animator->SetEnabled(false);
    }
}

void MainParker::OnEnable() {
    if (_checkpoint) return;
    // The bay's corner triggers become one large trigger. Only this bay's own: another target of the level may be
    // active at this moment, and its triggers are none of our business.
    ParkObj.clear();
    int corners = 0;
    for (ParkCheck* corner : Self().GetAllInChildren<ParkCheck>()) {
        Object& trigger = corner->Self();
        if (!trigger.HasTag(ParkCheck::kBayTag)) continue;
        ParkObj.push_back(trigger);
        if (corners == kBayTriggers) continue;
        if (corners++ == 0) {
            trigger.SetLocalPosition(kBayTriggerPosition).SetLocalScale(kBayTriggerScale);
        } else {
            trigger.SetActive(false);
            corner->SetEnabled(false);
        }
    }
}

void MainParker::OnStart() {
    Object* holder = FindObject(GameManager::kObjectName);
    GameManager* level = holder ? holder->Get<GameManager>() : nullptr;
    if (!level) return LogError("Main Parker cannot find the Game Manager.");
    gm = *level;
}

void MainParker::Update() {
    if (!targetCamera) {
        if (Camera* main = Camera::Main()) targetCamera = main->Self();
    }
    if (_checkpoint && myCheckPoint && targetCamera) {
        Vec3 look = targetCamera->Position() - Self().Position();
        look.y = 0;
        if (glm::length(look) > 0) {
            const float share = Clamp01(clocks::DeltaTime() * kFacingTurn);
            myCheckPoint->SetRotation(Slerp(Self().Rotation(), LookRotation(look), share));
        }
    }
    if (hadBlinkAnimation && !cameraBtn) {
        if (const auto hud = UIManager::ui()) cameraBtn = hud->camButton2;
    }
}

void MainParker::SingleColliderPark() {
    if (IsHeldByPolice()) return;
    const bool headingRight = IsHeadingRight();
    if (headingRight && IsCarStanding()) {
        Report();
    } else if (!headingRight) {
        TellToReverse();
    }
    HintAtCameraButton("reverse cam anim");
}

void MainParker::TellToReverse() {
    // Shown afresh on every step, the notice would restart its entrance each time and never be read: it is shown
    // again only once the HUD has put it away.
    const double now = clocks::Time();
    const double hold = std::max(1, gm ? gm->notificationTime : 1);
    if (now - reverseNoticeShownAt < hold) return;
    const auto hud = UIManager::ui();
    if (!hud) return;
    hud->ShowNotificationPanel("Notification.ReverseOnly.Text", true);
    reverseNoticeShownAt = now;
}

void MainParker::AIwin() {
    if (GameManager::levelEnd || !gm) return;
    gm->currentGameState = GameManager::AllGameStates::GAMELOSE;
}

Routine MainParker::WatchCheckpoint() {
    // Runs at the first touch, then every 0.1 s while the end spot waits for the car to stand still.
    while (checks == 1) {
        if (!isEndSpot) {
            if (tickMark) {
                tickMark->Self().SetActive(true);
                tickMark->showTickMark();
            }
            if (cameraBtn) LogInfo("forced back cam from here");
            HintAtCameraButton("pingpong2");
            if (!IsHeldByPolice()) Report();
            co_await NextFrame();
            co_return;
        }
        if (IsCarStanding()) {
            LogInfo("touch down");
            if (!IsHeldByPolice()) Report();
        }
        co_await Seconds(0.1f);
    }
}

bool MainParker::IsCarStanding() const {
    return gm && gm->myCarRigidbody && glm::length(gm->myCarRigidbody->Velocity()) < kStandingSpeed;
}

bool MainParker::IsHeadingRight() const {
    if (!reverseDirection) return true;
    if (!gm || !gm->myCar) return false;
    const float carYaw = gm->myCar->Self().EulerAngles().y;
    const float targetYaw = Self().EulerAngles().y;
    LogInfo(Format("car yaw {0}, bay yaw {1}", carYaw, targetYaw));
    return IsReverseHeadingRight(carYaw, targetYaw);
}

bool MainParker::IsHeldByPolice() const {
    return VNLGameConstants::isCopBustingStarted && Self().Get<AutoParking>();
}

void MainParker::Report() {
    if (!gm) return;
    gm->notificationTime = notificationTimer;
    gm->Parked(myParkingNumber, notificationText(), true);
}

void MainParker::HintAtCameraButton(std::string_view animation) {
    if (!cameraBtn) return;
    if (!changedCam) {
        Camera* main = Camera::Main();
        if (CarCameras* lesson = main ? main->Self().Get<CarCameras>() : nullptr) lesson->NormalCam();
        changedCam = true;
    }
    if (Animator* animator = cameraBtn->Get<Animator>()) {
        animator->SetEnabled(true);
        animator->Play(animation);
    }
    if (CamAutoStop* stop = cameraBtn->Get<CamAutoStop>()) stop->StartIenumeratoe();
}
