/*
 * Keeps collectable stars near the moving car and pays for those it drives through. The rig is put
 * on the car each frame, so its trigger volume keeps the list of nearby anchors current, and a
 * repeating timer builds a star at one of them if a slot is free. The star then runs by itself:
 * StarObj lowers and shows it, and StarPickup destroys it on a pickup or a timeout.
 */
#include "game/freedrive/stars/star_spawner.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "game/core/constants/consumable_change.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/switches.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "game/freedrive/objects/free_drive_coin.h"
#include "game/level/session/game_manager.h"
#include "game/traffic/player_car.h"

using namespace VNLGameConstants;

// The spawner.

Object& StarSpawner::Rig() const {
    Object* rig = Self().Parent();
    return rig ? *rig : Self();
}

void StarSpawner::OnStart() {
    const auto every = static_cast<float>(starRespawnTime.Get());
    Every(every, every, &StarSpawner::SpawnRandomStar);
}

void StarSpawner::Update() {
    if (!target) {
        if (Object* car = player_car::FindObject()) target = car;
        if (!target) return;
    }
    Object& rig = Rig();
    rig.SetPosition(target->Position());
    const Vec3 angles = target->EulerAngles();
    // The volume's offset runs along the rig's X, so the rig is yawed 90 degrees less than the
    // car: a car at yaw 90 gives a rig at yaw 0, whose X points where the car faces.
    rig.SetEulerAngles({angles.x, angles.y - 90, angles.z});
}

void StarSpawner::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Star")) stars.emplace_back(other.Self());
}

void StarSpawner::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Star")) return;
    const auto found = std::ranges::find(stars, &other.Self());
    if (found != stars.end()) stars.erase(found);
}

void StarSpawner::SpawnRandomStar() {
    // An anchor destroyed inside the volume leaves an empty reference; these go first, so that the
    // count and the dereference below meet live anchors only.
    std::erase_if(stars, [](const Ref<Object>& anchor) { return !anchor; });
    const int count = static_cast<int>(stars.size());
    const int picked = count > 0 ? Rng().Range(0, count) : 0;
    if (count == 0) return;
    Object& anchor = *stars.at(picked);
    // The same anchor twice in a row is a missed turn: a lone anchor gets a star every second attempt at most.
    if (lastStarSpawner && &*lastStarSpawner == &anchor) return;
    lastStarSpawner = anchor;
    // No code here clears a slot: its reference turns empty once the star is destroyed. With three
    // stars alive the attempt is dropped, not queued.
    const auto slot = std::ranges::find_if(spawnedStars, [](const Ref<Object>& star) { return !star; });
    if (slot == spawnedStars.end() || !starToSpawn) return;
    const Vec3 at = anchor.Position();
    const float x = Rng().Range(-range, range);
    const float z = Rng().Range(-range, range);
    Object& star = Instantiate(starToSpawn, "Star", nullptr, [&](Object& made) {
        // An anchor hangs 0.3 m over its lane, so a star starts 1.3 m up; resting at 1 m, it falls
        // about 0.3 m unseen, some 0.3 s at 1 m/s.
        made.SetPosition({at.x + x, at.y + 1, at.z + z});
    });
    *slot = star;
    LogInfo(Format("FREE DRIVE: a star falls at {0} {1}", at.x + x, at.z + z));
}

// The star.

void StarObj::OnCreate() {
    if (myStar) myStar->SetActive(false);
}

void StarObj::PhysicsUpdate() {
    const Vec3 down = -Self().Up();
    const bool rests = physics::Raycast(Self().Position(), down, starSpawnHeightFromGround).has_value();
    if (!rests) Self().SetPosition(Self().Position() + down * (static_cast<float>(moveSpeed) * clocks::DeltaTime()));
    if (myStar && myStar->IsActiveSelf() != rests) myStar->SetActive(rests);
}

void StarObj::DestroyThisStar() {
    Destroy(Self());
}

// The pickup.

void StarPickup::OnStart() {
    // The timer is set on the parent, the star's root: destroying the pickup alone would leave the
    // star standing and its slot taken.
    if (Object* star = Self().Parent()) Destroy(*star, static_cast<float>(starSelfDestructTime.Get()));
}

void StarPickup::OnTriggerEnter(Collider& other) {
    if (taken || !other.HasTag("Car")) return;
    taken = true;
    GameManager* level = GameManager::Current();
    if (level) level->starCollectedInFreeDrive += 1;
    GameConstants::collectedStars = GameConstants::collectedStars.Get() + 1;
    Object* root = Self().Parent();
    if (StarObj* star = root ? root->Get<StarObj>() : nullptr) star->DestroyThisStar();
    const int coins = Rng().Range(freeDriveStartCoins.Get(), freeDriveEndCoins.Get());
    FreeDriveCoinValue = coins;
    if (root) root->SetActive(false);
    ScoreManager::UpdateCoinBalance(coins, ConsumableChangeType::EarnedInLevelCoinCollect);
    if (FreeDriveCoin::instance) FreeDriveCoin::instance->PlayCoinAnimation();
    if (level) level->totalCoinEarned += coins;
    LogInfo(Format("FREE DRIVE: star collected for {0} coins", coins));
}
