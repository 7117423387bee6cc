/*
 * Holds small, mostly independent test components: clock offsets, a trial of the car offer, a
 * four-finger colour change, a swinging door, and helpers that move, align or log. The clock and
 * the offer's level count live in shared managers, so changes to them reach beyond the component,
 * while the coin balance stays local. The components that animate or wait for input do so in
 * Update, using flags to remember what has already been handled.
 */
#include "game/debug/utilities/small_tools.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text_field.h"
#include "game/core/lib/server_time_manager.h"
#include "game/debug/cheats/cheat_buttons.h"
#include "game/upsell/car_upsell_manager.h"
#include "game/upsell/car_upsell_popup.h"

using namespace VNL::CarUpsellDecisionTree;

namespace {

constexpr int kCoinStep = 100;
constexpr int kFingersToChange = 4;
constexpr char kPopup[] = "CarUpsell/Popup/CarUpsellCanvas";

/// Turns `from` towards `to` by the share `t` of the angle between them, its length going the same share of the way:
/// the door's angles swing as a vector.
Vec3 SlerpVectors(Vec3 from, Vec3 to, float t) {
    // A long frame can ask for more than the whole way; the clamp makes it land on the target
    // instead of passing it.
    t = Clamp(t, 0, 1);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    // A zero vector has no direction to turn from or to, as with a door closed at angles (0, 0,
    // 0), so the values are blended straight.
    if (fromLength < 1e-6f || toLength < 1e-6f) return Lerp(from, to, t);
    const Vec3 a = from / fromLength, b = to / toLength;
    const float cosine = Clamp(glm::dot(a, b), -1, 1);
    // The part of `b` at right angles to `a`. It vanishes when the two point the same or opposite
    // ways, leaving no plane to turn in, hence the straight blend.
    const Vec3 across = b - a * cosine;
    if (glm::length(across) < 1e-6f) return Lerp(from, to, t);
    const float angle = std::acos(cosine) * t;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the turn is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    return (a * std::cos(angle) + glm::normalize(across) * std::sin(angle)) * Lerp(fromLength, toLength, t);
}

}  // namespace

void FastForwardTime::ForwardTimeByDay() {
    ServerTimeManager::OffsetTimeByDay(1);
}

void FastForwardTime::ResetTime() {
    ServerTimeManager::ResetOffSet();
}

void TempUITest::AddCoins() {
    coinBalance += kCoinStep;
    ShowBalance();
}

void TempUITest::ReduceCoins() {
    coinBalance -= kCoinStep;  // It may go below nothing: it is a test balance.
    ShowBalance();
}

// Raises the level count before asking for the offer, so the question is put with the new level in
// place.
void TempUITest::levelCountIncrease() {
    CarUpsellManager::IncreaseTheCurrentLevelCount(1);
    ShowBalance();
    ShowCarUpsellPopupIfPossible();
}

void TempUITest::ShowCarUpsellPopupIfPossible() {
    const CarsSelectedResult result = CarUpsellManager::CanShowPopup(coinBalance);
    if (!result.IsSelected()) return;
    Object* popup = Instantiate(kPopup);
    if (auto* handler = popup ? popup->Get<CarUpsellPopupUIHandler>() : nullptr) handler->Init(result, coinBalance);
}

void TempUITest::ShowBalance() {
    if (coinText) coinText->text = std::to_string(coinBalance);
    if (levelText) levelText->text = std::to_string(CarUpsellManager::LevelCurrentCount());
}

// colorChanged holds until all fingers are lifted, so dropping to three and back to four changes
// nothing. curColor is the index of the next colour, not the one showing, and wraps: 0, 1, 2, 0
// with three colours. It must start within the list, or `at` throws.
void ColorChanger::Update() {
    const size_t fingers = input::Pointers().size();
    if (fingers == 0) colorChanged = false;
    if (fingers < kFingersToChange || colorChanged || myColors.empty()) return;
    if (myMaterial) myMaterial->SetColor("_Color", myColors.at(static_cast<size_t>(curColor)));
    curColor = (curColor + 1) % static_cast<int>(myColors.size());
    colorChanged = true;
}

// Takes the angles at start as the closed pose: closed at (0, 30, 0) with a 90 degree opening
// gives (0, 120, 0) for open.
void Door::OnStart() {
    defaulRot = Self().EulerAngles();
    openRot = defaulRot + Vec3(0, DoorOpenAngle, 0);
}

void Door::Update() {
    const Vec3 from = Self().EulerAngles();
    const Vec3 to = open ? openRot : defaulRot;
    // A share of the way still left, so the door slows as it nears its target: at 2 and a 0.02 s
    // frame it covers 4% of the rest. The swing goes on when the player has left the trigger; only
    // the key and the text need them inside.
    const float t = smooth * clocks::DeltaTime();
    Self().SetEulerAngles(SlerpVectors(from, to, t));
    if (!trig) return;
    if (input::KeyDown(Key::E)) open = !open;
    if (txt) txt->text = open ? "Close E" : "Open E";
}

void Door::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) trig = true;
}

void Door::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Player")) return;
    trig = false;
    if (txt) txt->text = " ";
}

// Gives a ratio, not seconds. A best time of 25 out of 100 with damage 3 gives (1 - 0.5) / 1 =
// 0.5; damage 1 gives 0.5 / 1.7, about 0.29. The time limit must be above zero.
float Caltime::IdealTime(int besttime, int maxTimeInSeconds, int currentDamage) {
    return (1 - std::sqrt(static_cast<float>(besttime) / static_cast<float>(maxTimeInSeconds))) /
           (1 + static_cast<float>(3 - currentDamage) * 0.35f);
}

void Caltime::OnStart() {
    LogInfo(Format("ideal time:{0}", IdealTime(besttime, maxTimeInSeconds, currentDamage)));
}

void TestSpecialOfferTimer::OnStart() {
    if (inputField) inputField->SetValue(prefs::GetString(kEndTimeKey, ""));
}

void MovenmentTest::Update() {
    Self().SetPosition(Self().Position() + Self().Forward() * Speed * clocks::DeltaTime());
}

Routine ToggleNavigationDebug::RefreshUI() {
    co_await Seconds(1);
}

void AlignInEditor::Update() {
    if (align) {
        if (const std::optional<RayHit> hit = physics::Raycast(Self().Position(), -kUp)) {
            Self().SetPosition(hit->point);
            LogInfo(Self().name + " aligned.");
        } else {
            LogInfo("No surface found for " + Self().name);
        }
        // Cleared whether or not a surface was found, so each request casts one ray.
        align = false;
    }
}
