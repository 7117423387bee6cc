/*
 * Lets traffic and the rule zones read and change the level and its display without holding
 * either. JoinLevel covers the controller's state, such as health, coin totals and the lost state,
 * and JoinHud covers notices and other things on screen. Most listeners go through OnLevel or
 * OnHud, which drop a signal when their target is absent. Changing a value on the level does not
 * redraw it here: the display has signals of its own for that.
 */
#include "game/level/links/traffic_link.h"

#include "game/chapters/tutorials/night_tutorial.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/town/parked_cars.h"
#include "game/traffic/level_link.h"
#include "game/vehicle/my_car_control.h"

namespace {

GameManager* Level() {
    return GameManager::Current();
}

/// Calls `act` on the level being played, if there is one.
template <class... Args>
auto OnLevel(void (*act)(GameManager&, Args...)) {
    // Only the function pointer is captured and the level is looked up per signal, so a lasting
    // listener does not cling to a level that has ended. The plus sign before the lambdas passed
    // in turns them into function pointers, which the compiler needs to deduce Args.
    return [act](Args... args) {
        if (GameManager* level = Level()) act(*level, args...);
    };
}

/// Calls `act` on the display, if one is up.
template <class... Args>
auto OnHud(void (*act)(UIManager&, Args...)) {
    return [act](Args... args) {
        if (const Ref<UIManager> hud = UIManager::ui()) act(*hud, args...);
    };
}

void JoinLevel() {
    using namespace TrafficLevel;
    number.Join(GameManager::CurrentNumber);
    isFreeDrive.Join([] { return Level() && Level()->isFreeMode; });
    car.Join([]() -> VehicleControl* { return Level() ? Level()->myCar.Get() : nullptr; });
    carModel.Join([]() -> Cars* { return Level() ? Level()->curCar.Get() : nullptr; });
    carBody.Join([]() -> Body* { return Level() ? Level()->myCarRigidbody.Get() : nullptr; });
    // Health is kept in currentDamage, with maxDamage as the full amount, so despite the name a
    // higher value means a healthier car.
    health.Join([] { return Level() ? Level()->currentDamage : 0; });
    fullHealth.Join([] { return Level() ? Level()->maxDamage : 0; });
    firstWording.Join([] { return Level() && Level()->CompanionSelect.justin; });

    newDriverName.Join([] {
        GameManager* level = Level();
        if (!level) return std::optional<DriverName>();
        // The index travels with the name because driverNameFreed needs it to give the name back
        // through ResetAINameIndex.
        const Vec2 index = level->GetNewAINameIndex();
        return std::optional<DriverName>({index, level->GetAINameFromIndex(index)});
    });
    driverNameFreed.Add(Forever(), OnLevel(+[](GameManager& level, Vec2 index) { level.ResetAINameIndex(index); }));

    healthSet.Add(Forever(), OnLevel(+[](GameManager& level, int health) { level.currentDamage = health; }));
    ruleIgnored.Add(Forever(), OnLevel(+[](GameManager& level) { level.ignoredRule = true; }));
    ruleBroken.Add(Forever(), OnLevel(+[](GameManager& level) { level.RuleBreak(); }));
    // Earnings and fines are summed apart: starting from zero, 50 earned and 20 fined leave 50 in
    // one total and 20 in the other, not 30.
    coinsEarned.Add(Forever(), OnLevel(+[](GameManager& level, int coins) { level.totalCreditsEarned += coins; }));
    coinsFined.Add(Forever(), OnLevel(+[](GameManager& level, int coins) { level.totalCreditsDeducted += coins; }));
    noticeTimeSet.Add(Forever(), OnLevel(+[](GameManager& level, int seconds) { level.notificationTime = seconds; }));
    lost.Add(Forever(),
             OnLevel(+[](GameManager& level) { level.currentGameState = GameManager::AllGameStates::GAMELOSE; }));

    parkingKeptClear.Add(Forever(), parked_cars::KeepClear);
}

void JoinHud() {
    using namespace TrafficHud;
    shown.Join([] { return static_cast<bool>(UIManager::ui()); });
    // A penalty selects the coloured panel, and the fixed false after it keeps that panel off its
    // green side. A verbatim notice is shown as written; otherwise its text is taken as a key.
    noticeShown.Add(Forever(), OnHud(+[](UIManager& hud, const Notice& notice) {
                        hud.ShowNotificationPanel(notice.text, notice.important, notice.penalty, false, notice.verbatim,
                                                  false, notice.type);
                    }));
    amountShown.Add(Forever(), OnHud(+[](UIManager& hud, int coins, const std::string& key) {
                        hud.ShowRewardPenaltyNotification(coins, key);
                    }));
    faceShown.Add(Forever(), OnHud(+[](UIManager& hud, bool happy) {
                      hud.instructorFace->sprite = happy ? hud.happyFace : hud.angryFace;
                  }));
    // Only the text is written; the balance itself is not changed. A HUD without a coin text
    // ignores the signal.
    balanceShown.Add(Forever(), OnHud(+[](UIManager& hud, int balance) {
                         if (hud.coinsText) hud.coinsText->text = std::to_string(balance);
                     }));
    healthShown.Add(Forever(), OnHud(+[](UIManager& hud) { hud.UpdateDamage(); }));
    headlightsButtonBlinked.Add(Forever(), OnHud(+[](UIManager& hud) { hud.BlinkHeadlightsButton(); }));
    blinkersExplained.Add(Forever(), OnHud(+[](UIManager& hud) { hud.ShowBlinkersNotification(); }));
    // This one bypasses OnHud because the popup belongs to the night tutorial, which is searched
    // for when the signal comes.
    headlightsReminded.Add(Forever(), [] {
        if (auto* tutorial = FindComponent<NightTutorial>()) tutorial->HidePopUp();
    });
}

}  // namespace

void JoinLevelToTraffic() {
    // The listeners are added once, however often the game registers.
    [[maybe_unused]] static const bool joined = (JoinLevel(), JoinHud(), true);
}
