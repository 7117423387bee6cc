/*
 * Contacts of the player car run from OnCollisionEnter through OpensHit, HitPedestrian and
 * LoseLife; once no life is left, the loss goes to the running event or marks the level lost.
 * Triggers take a path of their own, to slow zones, turning platforms and the first drive's
 * pedestrian check. The gates canTakeDamage and readyToCollide close on a contact or a hit and are
 * reopened by timers, so a burst of contacts counts once. noDamage carries over from one hit to
 * the next and decides which is absorbed. The lives are kept by the level, not here.
 */
#include "game/vehicle/damage/custom_player_controller.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/text_keys.h"
#include "game/core/game_constants.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/open_world_variables.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/controls/driving_buttons.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

namespace {

constexpr int kLastHarmlessLesson = 3;
constexpr int kLastSlowLesson = 4;
constexpr float kGraceAfterContact = 0.7f;  ///< Seconds.
constexpr float kGraceAfterHit = 1;
constexpr char kPlatformTag[] = "stunt_rotation_platform";
/// The long buses, which the log names apart when they run someone over.
constexpr std::array<std::string_view, 3> kLongBuses{"Minibird_Bus(Clone)", "Topsy_Turvy_Bus(Clone)",
                                                     "Monster_Bus(Clone)"};

void EndRunByPedestrian(CarLevel::Level& level) {
    level.SetCurrentDamage(0);
    VNLGameConstants::gameOverByPedestrian = true;
}

/// Whether a running event has dealt with the loss of the last life.
bool EventTakesTheLoss() {
    // A speed control event claims the loss without being told of it here, while parking and stunt
    // events are failed through the registered handler.
    if (EventHandler::Running<SpeedControlEvent>()) return true;
    if (!EventHandler::Running<ValetParkingEvent>() && !EventHandler::Running<StuntEvent>()) return false;
    EventHandler::Registered()->Failed();
    return true;
}

}  // namespace

bool CustomPlayerController::IsPlayer() const {
    const MyCarControl* player = vehicle::PlayerCar();
    return player && &player->Self() == &Self();
}

void CustomPlayerController::OnStart() {
    myVehicle = Self().Get<VehicleControl>();
    const CarLevel::Level* level = CarLevel::current();
    if (!level) return;
    // The limit is scaled in place, so a second run would shrink it again: 220 * 0.33 = 72.6.
    if (myVehicle && level->IsLessonUpTo(kLastSlowLesson)) myVehicle->carSetting.LimitForwardSpeed *= SpeedReduction;
    UpdateTextAfterLocalization();
}

void CustomPlayerController::UpdateTextAfterLocalization() {
    const CarLevel::Level* level = CarLevel::current();
    if (!level) return;
    const bool firstWording = level->FirstWording();
    msg1 = firstWording ? "FirstHealthDamage.Text" : VNLGameConstants::GetLocaliseTextKeyForTheCarDamage[0];
    msg2 = firstWording ? "LastHealthDamage.Text" : "HealthDamage.Text";
}

void CustomPlayerController::Update() {
    if (!platform::IsDeveloper() || !input::KeyDown(Key::O) || !IsPlayer()) return;
    // A level in the making may not have its targets yet.
    const CarLevel::Level& level = CarLevel::Current();
    if (const std::optional<Vec3> target = level.TargetPosition(level.CurrentParkingNumber()))
        Self().SetPosition(*target);
}

void CustomPlayerController::OnTriggerEnter(Collider& other) {
    if (!IsPlayer()) return;
    RideThePlatform(other);
    if (other.HasTag("slow") && myVehicle) myVehicle->speedMultiplier = 0.45f;
    // Slow zones and platforms work on any drive; what follows is for the first drive alone.
    if (!DrivingButtons::IsFirstDrive()) return;

    if (CarHud::Hud* hud = CarHud::current()) hud->ShowBrakes();
    blinked = true;
    if (!other.HasTag("Pedestrian")) return;
    CarLevel::Level& level = CarLevel::Current();
    EndRunByPedestrian(level);
    if (level.CurrentParkingNumber() >= 1) ReportRunOver();
    Halt();
}

void CustomPlayerController::ReportRunOver() const {
    const bool longBus = std::ranges::find(kLongBuses, Self().name) != kLongBuses.end();
    LogInfo(Format("{0}{1}", longBus ? "if Vehicle is : " : "Vehicle is : ", Self().name));
}

void CustomPlayerController::OnTriggerStay(Collider& other) {
    if (IsPlayer()) RideThePlatform(other);
}

void CustomPlayerController::RideThePlatform(Collider& other) {
    if (!other.HasTag(kPlatformTag)) return;
    if (MyCarCamera::instance) MyCarCamera::instance->SetDampingValues();
    // OnTriggerStay repeats this call, so the parents are compared first and the car is moved only
    // when they differ. It becomes a sibling of the trigger, under the part that turns.
    if (Self().Parent() != other.Self().Parent()) Self().SetParent(other.Self().Parent());
}

void CustomPlayerController::OnTriggerExit(Collider& other) {
    if (!IsPlayer()) return;
    if (other.HasTag("slow") && myVehicle) myVehicle->speedMultiplier = 1;
    if (!other.HasTag(kPlatformTag)) return;
    if (MyCarCamera::instance) MyCarCamera::instance->ResetDampingValues();
    // The car ends up without a parent; one it had before the ride is not restored.
    Self().SetParent(nullptr);
}

void CustomPlayerController::Halt() {
    // Before the first parking number the car keeps its motion, even after a pedestrian is hit.
    if (CarLevel::Current().CurrentParkingNumber() < 1) return;
    Body& body = Self().Require<Body>();
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
}

void CustomPlayerController::OnCollisionEnter(const Collision& collision) {
    CarHud::Hud* hud = CarHud::current();
    Object& other = collision.OtherObject();
    if (!hud || !IsPlayer() || collision.other.HasTag("Street") || other.HasTag("Info")) return;
    CarLevel::Level& level = CarLevel::Current();
    // The sound comes before OpensHit, so contacts that cost nothing are heard too.
    if (Cars* model = level.CurrentCar(); model && model->IsEnabled()) model->CollideSoundPlay();
    if (!OpensHit(level, other)) return;

    // A walker's tag may be on the collider or on the body that carries it.
    HitPedestrian(level, collision.other.Self().tag.starts_with("Pedestrian") ? collision.other.Self() : other);
    // With double damage on, the first hit clears the flag and returns, the second costs a life
    // and LoseLife sets the flag again, so the third is absorbed. An absorbed hit leaves
    // readyToCollide true, and just the shorter contact grace follows it.
    if (noDamage && VNLGameConstants::IsInGameDoubleDamageOn == 1) {
        noDamage = false;
        return;
    }
    LogInfo(Format("other Object Name {0}", other.name));
    LoseLife(level, *hud);
    if (level.CurrentDamage() < 1 && !GameConstants::isReviveOn) {
        // This return skips the grace below, so readyToCollide stays true when an event takes the
        // loss.
        if (EventTakesTheLoss()) return;
        level.SetGameLost();
        LogInfo("death from here");
    }
    readyToCollide = false;
    After(kGraceAfterHit, &CustomPlayerController::Collide);
    if (other.HasTag("ai")) level.SetGotHitWithAi();
}

bool CustomPlayerController::OpensHit(CarLevel::Level& level, const Object& other) {
    if (level.IsLessonUpTo(kLastHarmlessLesson) || VNLGameConstants::isCopBustingStarted) return false;
    if (!level.IsInGame()) return false;
    level.ClearIgnoredRule();
    // The first contact closes the gate for 0.7 seconds. After a counted hit at 0, a contact at
    // 0.8 passes here but fails on readyToCollide, which reopens at 1.0; it still closes this gate
    // until 1.5, so a contact at 1.2 is refused as well.
    if (!std::exchange(canTakeDamage, false)) return false;
    alreadydamaged = false;
    After(kGraceAfterContact, &CustomPlayerController::CanTakeDamage);
    if (!readyToCollide) return false;
    LogInfo(Format("collider ============= : {0}", other.name));
    return !OpenWorldVariables::IsOpenWorldInterstitialWatched;
}

void CustomPlayerController::HitPedestrian(CarLevel::Level& level, Object& pedestrian) {
    const bool walks = pedestrian.HasTag("Pedestrian_mobile");
    if (!walks && !pedestrian.HasTag("Pedestrian")) return;
    LogInfo(walks ? "Mobile Pedestrain" : "Normal Pedestrain");
    if (VNLGameConstants::curMode == ChapterMode::FREE && EventHandler::IsEventActive()) {
        // In a free-mode event a mobile walker costs a life here instead of ending the run, and a
        // standing one costs nothing in this method.
        if (walks && !std::exchange(alreadydamaged, true)) level.TakeLife();
    } else {
        EndRunByPedestrian(level);
        // Clearing the flag keeps OnCollisionEnter from absorbing this hit, so it goes on to
        // LoseLife.
        noDamage = false;
        // A mobile walker is switched off two levels above the tagged object; when either parent
        // is missing, the tagged object itself is switched off.
        Object* walker = walks && pedestrian.Parent() ? pedestrian.Parent()->Parent() : nullptr;
        (walker ? *walker : pedestrian).SetActive(false);
    }
    Halt();
}

void CustomPlayerController::LoseLife(CarLevel::Level& level, CarHud::Hud& hud) {
    const int lives = level.TakeLife();
    ++GameConstants::citydamage;
    level.SetNotificationTime(5);
    noDamage = true;

    // The warnings stop once the stored Level5 value reaches 1. Until then a result of 3 or 2 from
    // TakeLife shows msg1 and 1 shows msg2, while a maximum of 4 asks for msg1 at any count.
    if (prefs::GetInt("Level5", 0) < 1) {
        if (lives == 3 || level.MaxDamage() == 4) hud.ShowCrashWarning(msg1);
        if (lives == 2) hud.ShowCrashWarning(msg1);
        if (lives == 1) hud.ShowCrashWarning(msg2);
    }
    hud.UpdateDamage();
    hud.UpdateCharacter();
}
