/*
 * Ends levels, leaves the screens that follow, and measures how a target's trigger box sits over
 * the ground, with the verdicts going to the developer console. Both log functions find the
 * trigger with ParkCheckOf, let Measure turn it into a height and a reach, and colour the outcome
 * through Verdict. Nothing is stored here: the state lives in GameManager, VNLGameConstants and
 * the instances of the two end screens, so a call acts on whatever is up at that moment.
 */
#include "game/debug/automation/level_automation.h"

#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/level_results.h"
#include "game/debug/console/dev_console.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/markers.h"
#include "game/level/session/targets/park_check.h"

namespace level_automation {
namespace {

constexpr float kProbeDepth = 100;      ///< Metres below the trigger's origin that its reach is measured against.
constexpr float kLeastHeight = 1;       ///< A checkpoint's trigger stands at least this high.
constexpr float kHighestLabel = 1.18f;  ///< A bay's label stands at most this high.

std::optional<float> GroundBelow(Vec3 from) {
    const std::optional<RayHit> hit = physics::Raycast(from, -kUp);
    return hit ? std::optional(hit->distance) : std::nullopt;
}

// Clamps each axis by itself, so a point already inside the bounds comes back unchanged.
Vec3 ClosestPoint(const Bounds& bounds, Vec3 point) {
    return glm::clamp(point, bounds.min, bounds.max);
}

Object* TowardsCamOf(const MainParker& target) {
    TowardsCam* label = target.Self().GetInChildren<TowardsCam>(true);
    return label ? &label->Self() : nullptr;
}

// The failing text comes before the passing one, so swapped arguments would still compile and turn
// the report round. Callers append the target's index after the closing colour tag.
std::string Verdict(bool good, std::string_view bad, std::string_view fine) {
    return good ? Format("<color=green>{0}</color>", fine) : Format("<color=red>{0}</color>", bad);
}

}  // namespace

void DeclareLevelWon() {
    if (GameManager* level = GameManager::Current()) level->currentGameState = GameManager::AllGameStates::GAMEWIN;
    VNLGameConstants::Level_win_lose = true;
    scenes::Load("GameOver");
}

bool OpenNextLevel() {
    const auto end = GameOver::_inst;
    if (end) end->OpenNextLevel();
    return static_cast<bool>(end);
}

bool LeaveWonScreen() {
    const auto won = InterimScreen::instance;
    if (won) won->NextButtonPressed();
    return static_cast<bool>(won);
}

// The won screen is tried only when the level-end screen is not up, so one call moves on by one
// screen at most.
bool GoOnFromLevelEnd() {
    return OpenNextLevel() || LeaveWonScreen();
}

// Also true while only the won screen is up, which makes it the condition under which
// GoOnFromLevelEnd has a screen to act on.
bool AtLevelEnd() {
    return GameOver::_inst || InterimScreen::instance;
}

void HideTraffic() {
    if (Object* traffic = FindObject("TrafficCarsContainer")) traffic->SetActive(false);
}

int LevelNumber() {
    return GameManager::CurrentNumber();
}

Object* ParkCheckOf(const MainParker& target) {
    const ParkCheck* check = target.Self().GetInChildren<ParkCheck>(true);
    return check ? &check->Self() : nullptr;
}

// The reach comes from the point of the box nearest to a probe 100 m straight below the origin.
// For a box around the origin whose underside is 2 m down, that point is 98 m from the probe, so
// the reach is 100 - 98 = 2. A box off to one side gives a longer distance and so a smaller reach.
// Without a box collider the reach stays 0.
ColliderHeights Measure(const Object& parkCheck) {
    ColliderHeights heights;
    const Vec3 origin = parkCheck.Position();
    const Vec3 below = origin - kUp * kProbeDepth;
    if (const Collider* box = parkCheck.Get<BoxCollider>()) {
        heights.reach = kProbeDepth - glm::distance(ClosestPoint(box->WorldBounds(), below), below);
    }
    // A miss leaves the height at 0, the same as a trigger lying on the ground; only `hit` tells
    // the two apart.
    if (const std::optional<float> ground = GroundBelow(origin)) {
        heights.hit = true;
        heights.height = *ground;
    }
    return heights;
}

// With a height of 1.2 and a reach of 1.5, both verdicts are green and the difference is 0.3: the
// box goes 0.3 m into the ground. A target without a trigger logs nothing.
void LogColliderCheck(const MainParker& target, int index) {
    const Object* check = ParkCheckOf(target);
    if (!check) return;
    const ColliderHeights at = Measure(*check);
    DevConsole::Log(Verdict(at.hit && at.height >= kLeastHeight, "--- Collider is not placed high enough : ",
                            "--- Collider is placed sufficiently high : ") +
                    std::to_string(index));
    DevConsole::Log(Format("difference between height and collider : {0}", at.reach - at.height));
    DevConsole::Log(Verdict(at.reach > at.height, "--- Collider is smaller than distance from ground : ",
                            "--- Collider is bigger than distance from ground : ") +
                    std::to_string(index));
}

Object* LogAutoColliderCheck(const MainParker& target, int index) {
    // Null is also the answer for a checkpoint, so the caller cannot tell a missing trigger from
    // one by the result.
    const Object* check = ParkCheckOf(target);
    if (!check) return nullptr;
    const ColliderHeights at = Measure(*check);
    if (at.hit) DevConsole::Log(Format("Checkpoint {0} - distance: {1}", index, at.height));
    // Having a label is what makes a target count as a parking bay; without one it is judged as a
    // checkpoint further down.
    if (Object* label = TowardsCamOf(target)) {
        // The label's own height falls back on the trigger's when nothing lies below it; its distance to the ground,
        // which the other two lines compare the reach with, is then 0.
        const std::optional<float> ground = GroundBelow(label->Position());
        const float labelHeight = ground.value_or(at.height);
        const float labelGround = ground.value_or(0);
        const std::string kind = std::to_string(index) + " parking";
        DevConsole::Log(Verdict(labelHeight <= kHighestLabel,
                                "---AutoLevel Parking Collider is not placed high enough : ",
                                "---AutoLevel Parking Collider is placed sufficiently high : ") +
                        kind);
        DevConsole::Log(Format("difference between Parking  Height and Collider : {0}", at.reach - labelGround));
        DevConsole::Log(Verdict(at.reach > labelGround,
                                "---AutoLevel Parking Collider is smaller than distance from ground : ",
                                "---AutoLevel Parking Collider is bigger than distance from ground : ") +
                        kind);
        return label;
    }
    const std::string kind = std::to_string(index) + " checkpoint";
    // Needs no test of `hit`: a miss leaves the height at 0, which is below the least height and
    // so fails.
    DevConsole::Log(Verdict(at.height >= kLeastHeight, "---AutoLevel Checkpoint Collider is not placed high enough : ",
                            "---AutoLevel Checkpoint Collider is placed sufficiently high : ") +
                    kind);
    DevConsole::Log(Format("difference between Checkpoint Height and Collider : {0}", at.reach - at.height));
    DevConsole::Log(Verdict(at.reach > at.height,
                            "---AutoLevel Checkpoint Collider is smaller than distance from ground : ",
                            "---AutoLevel Checkpoint Collider is bigger than distance from ground : ") +
                    kind);
    return nullptr;
}

}  // namespace level_automation
