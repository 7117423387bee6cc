/*
 * Shows the car the level controller and the HUD through two narrow interfaces, so that vehicle
 * code need not know either class. The adapters hold no state: each call is forwarded to whatever
 * GameManager or UIManager is current. JoinLevelToVehicle hands out an adapter only while its
 * target exists, and callers must check for null before using it.
 */
#include "game/level/links/vehicle_link.h"

#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/controls/steering.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

namespace {

/// The level controller, as its car sees it.
class ControllerForCar final : public CarLevel::Level {
public:
    MyCarControl* PlayerCar() const override { return Held().myCar.Get(); }
    Cars* CurrentCar() const override { return Held().curCar.Get(); }
    // The wheel is given only while steering by wheel is the chosen control; in other modes the
    // answer is null even if a wheel exists.
    const Steering* SteeringWheel() const override {
        const GameManager& level = Held();
        return level.currentDriveLocal == GameManager::allDrivesLocal::STEERING ? level.steer.Get() : nullptr;
    }
    int Number() const override { return Held().thisLevelNumber; }
    bool IsFreeMode() const override { return Held().isFreeMode; }
    bool IsLessonUpTo(int last) const override { return Held().IsLessonUpTo(last); }
    bool IsRainOn() const override { return Held().isRainOn; }
    bool IsFogOn() const override { return Held().isFogOn; }
    bool FirstWording() const override { return Held().CompanionSelect.justin; }
    int CurrentParkingNumber() const override { return Held().currentParkingNumber; }
    // Numbers count from 0: with three targets, 0 to 2 are valid, while -1 and 3 give no position.
    // An empty slot in the list gives none either. The signed size keeps the comparison with an
    // int free of conversion surprises.
    std::optional<Vec3> TargetPosition(int number) const override {
        const std::vector<Ref<MainParker>>& targets = Held().allParkings;
        if (number < 0 || number >= std::ssize(targets) || !targets[number]) return std::nullopt;
        return targets[number]->Self().Position();
    }
    bool IsInGame() const override { return Held().currentGameState == GameManager::AllGameStates::INGAME; }
    int MaxDamage() const override { return Held().maxDamage; }
    int CurrentDamage() const override { return Held().currentDamage; }

    void SetCurrentDamage(int lives) override { Held().currentDamage = lives; }
    void SetGameLost() override { Held().currentGameState = GameManager::AllGameStates::GAMELOSE; }
    void SetNotificationTime(int seconds) override { Held().notificationTime = seconds; }
    void SetGotHitWithAi() override { Held().gotHitwithAi = true; }
    // This is the counterpart of the traffic signal ruleIgnored, which sets the same flag to true.
    void ClearIgnoredRule() override { Held().ignoredRule = false; }
    void SetTimeToStartGame(int seconds) override { Held().timeToStartGame = seconds; }

    void CarCameraSet() override { Held().CarCameraSet(); }
    void CheckParkingSpotType(int parkingNumber) override { Held().CheckParkingSpotType(parkingNumber); }
    void LoadTrafficForEvents() override { Held().LoadTrafficForEvents(); }

private:
    // There is no null check here, so the methods above may be called only while a level exists,
    // which a non-null CarLevel::current has just confirmed.
    static GameManager& Held() { return *GameManager::gameManager; }
};

/// The HUD, as the car sees it.
class HudForCar final : public CarHud::Hud {
public:
    void ShowControls(bool shown) override { vehicle::Show(Up().onScreenUIPanel, shown); }
    void ShowTutorial(bool shown) override { vehicle::Show(Up().tutorialPanel, shown); }
    void ShowBrakes() override { vehicle::Show(Up().brakes, true); }
    void ShowOnScreenUI() override { Up().ShowOnScreenUI(); }
    void HideOnScreenUI() override { Up().HideOnScreenUI(); }
    bool EngineStarted() const override { return Up().engineStarted; }
    // Zero is the release value for both pedals, so this ends a press on either, whichever was
    // held.
    void ReleasePedals() override {
        UIManager& hud = Up();
        hud.Accelerator(0);
        hud.Brake(0);
    }
    void ResetBackward() override { Up().ResetBackward(); }
    // The wheel may be absent, but both turn buttons are released in any case, so no steering
    // input stays held whichever control was in use.
    void ReleaseSteering() override {
        UIManager& hud = Up();
        if (hud.steering) hud.steering->ResetSteeringWheel();
        hud.TurnLeftButton(0);
        hud.TurnRightButton(0);
    }
    void UpdateHeadlightButton(int state) override { Up().UpdateHeadlightButton(state); }
    void UpdateUpperDipperButtonForNight(bool night) override { Up().UpdateUpperDipperButtonForNight(night); }
    void UpdateDamage() override { Up().UpdateDamage(); }
    void UpdateCharacter() override { Up().UpdateCharacter(); }
    // The key is looked up as text, and the notice is plain: not important, without the coloured
    // panel, and not let through during a police stop.
    void ShowCrashWarning(const std::string& key) override {
        Up().ShowNotificationPanel(key, false, false, false, false, false, InGameNotificationType::CrashWarning);
    }

private:
    // As with the controller, a HUD must be up; CarHud::current answers null otherwise.
    static UIManager& Up() { return *UIManager::ui(); }
};

}  // namespace

void JoinLevelToVehicle() {
    // The static adapter outlives every level, so the pointer stays valid but its target may not.
    // Callers should ask again rather than keep it, since the null answer is what tells them that
    // the level is gone.
    CarLevel::current.Join([]() -> CarLevel::Level* {
        static ControllerForCar controller;
        return GameManager::gameManager ? &controller : nullptr;
    });
    CarHud::current.Join([]() -> CarHud::Hud* {
        static HudForCar hud;
        return UIManager::ui() ? &hud : nullptr;
    });
}
