/*
 * Checks free drive's stars from spawning to pickup, the coin label that announces the payment,
 * and the list of used stop signs. The spawner fills a fixed set of slots from random anchors; a
 * star settles over the ground, pays when the car touches it, or goes after its lifetime. Payment
 * and label are separate, so coins arrive even where the label may not show. The sign holder
 * collects signs in free drive and empties its list after a delay.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "game/freedrive/objects/free_drive_coin.h"
#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/freedrive/stars/star_spawner.h"
#include "game/level/hud/ui_manager.h"
#include "support/engine_test.h"

namespace {

using namespace VNLGameConstants;

/// A spawner whose anchors are given, and stars that stand where they fall.
class StarSpawnerTest : public EngineTest {
protected:
    StarSpawner* spawner = nullptr;
    std::vector<Object*> anchors;

    void SetUp() override {
        LoadScene([this](Object& root) {
            spawner = &root.AddChild("StarRig").AddChild("StarSpawner").Add<StarSpawner>();
            // The hook furnishes each new star with a bare StarObj, without a look or a pickup.
            spawner->starToSpawn = [](Object& star) { star.Add<StarObj>(); };
            // The anchors are only built here. The spawner's own list stays empty until a test
            // fills it, which the test without anchors relies on.
            for (int i = 0; i < 2; ++i) anchors.push_back(&root.AddChild("Star", {i * 40.f, 0, 0}));
        });
    }

    int Alive() const {
        // A slot whose star was destroyed stays in the list and reads as false, so live entries
        // are counted instead of taking the list's size.
        return static_cast<int>(std::ranges::count_if(spawner->spawnedStars,
                                                      [](const Ref<Object>& star) { return static_cast<bool>(star); }));
    }
};

TEST_F(StarSpawnerTest, ALoneAnchorGetsOneStarOnly) {
    spawner->stars = {anchors[0]};
    std::vector<int> alive;
    for (int attempt = 0; attempt < 4; ++attempt) {
        spawner->SpawnRandomStar();
        alive.push_back(Alive());
    }
    // Drawn again and again, the same anchor is never taken twice in a row.
    EXPECT_EQ(alive, (std::vector<int>{1, 1, 1, 1}));
    // The anchor stands at the origin, so x and z are the star's offset from it, and the star
    // begins 1 m above it.
    const Vec3 at = spawner->spawnedStars[0]->Position();
    EXPECT_NEAR(at.y, 1, 1e-4f);
    EXPECT_LE(std::abs(at.x), spawner->range);
    EXPECT_LE(std::abs(at.z), spawner->range);
}

TEST_F(StarSpawnerTest, NoFourthStarWhileThreeLiveAndAGoneStarFreesItsSlot) {
    spawner->stars = {anchors[0], anchors[1]};
    // An attempt may draw the anchor used last and spawn nothing, so filling three slots takes an
    // unknown number of tries. Two anchors are enough for three stars, since an anchor may be used
    // again after the other.
    for (int attempt = 0; attempt < 30; ++attempt) {
        spawner->SpawnRandomStar();
        ASSERT_LE(Alive(), StarSpawner::kSlots);
    }
    EXPECT_EQ(Alive(), 3);
    Destroy(*spawner->spawnedStars[1]);
    RunFrames(1);
    EXPECT_EQ(Alive(), 2);
    // Stops at the first success. The new star has to appear at index 1, the slot just emptied,
    // and not at the end of the list.
    for (int attempt = 0; attempt < 30 && Alive() < 3; ++attempt) spawner->SpawnRandomStar();
    EXPECT_EQ(Alive(), 3);
    EXPECT_TRUE(spawner->spawnedStars[1]);
}

TEST_F(StarSpawnerTest, WithoutAnchorsNothingFalls) {
    spawner->SpawnRandomStar();
    EXPECT_EQ(Alive(), 0);
}

/// A star over the ground, the coin label, and a car of two colliders that drives into the star.
class StarPickupTest : public EngineTest {
protected:
    Object* star = nullptr;
    Object* car = nullptr;

    void SetUp() override {
        // The upper figure is not drawn, so 5 and 6 make each star pay exactly 5 coins.
        freeDriveStartCoins = 5;
        freeDriveEndCoins = 6;
        LoadScene([this](Object& root) {
            root.AddChild("Ground", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{40, 1, 40});
            // The ground's top is at height 0 and the star starts at 1.5, so it has half a metre
            // to fall before it rests at 1.
            star = &root.AddChild("Star(Clone)", {0, 1.5f, 0});
            StarObj& falling = star->Add<StarObj>();
            falling.myStar = star->AddChild("Look");
            Object& pickup = star->AddChild("Pickup");
            pickup.Add<SphereCollider>(1.5f).SetTrigger();
            pickup.Add<StarPickup>();
            car = &root.AddChild("Car", {0, 1, -10});
            car->tag = "Car";
            AddKinematicBody(*car);
            // The boxes span -1.1 to -0.1 and 0.1 to 1.1, so both reach the pickup's sphere when
            // the car arrives. The star gets two contacts from one car and must pay for one.
            for (const float side : {-0.6f, 0.6f}) {
                Object& part = car->AddChild("Part", {side, 0, 0});
                part.tag = "Car";
                part.Add<BoxCollider>(Vec3{1, 1, 4});
            }
            BuildFreeDriveCoin(root);
            if (!underHud) return;
            // Only the HUD's driving controls, which the end screens, the ride's screens and the pause hide.
            UIManager& hud = root.AddChild("UIManager").Add<UIManager>();
            // The component is disabled, as it is here just to hold the reference to the controls
            // panel.
            hud.SetEnabled(false);
            controls = &hud.Self().AddChild("controls");
            hud.onScreenUIPanel = *controls;
        });
    }

    // Read while the scene is built, so it must be set before SetUp runs.
    bool underHud = false;
    Object* controls = nullptr;
};

class StarPickupUnderHudTest : public StarPickupTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which would otherwise build the scene without a HUD.
        underHud = true;
        StarPickupTest::SetUp();
    }
};

TEST_F(StarPickupUnderHudTest, TheCoinLabelShowsOverTheDrivingControlsOnly) {
    RunFor(1);
    const Ref<ui::Text> label = FreeDriveCoin::instance->myText;
    // Taken while the controls are hidden: paid, but nothing shows, then or once the controls are back.
    controls->SetActive(false);
    const int before = ScoreManager::GetCoinBalance();
    car->SetPosition({0, 1, 0});
    RunFrames(2);
    // The difference is compared because the balance need not start at zero.
    EXPECT_EQ(ScoreManager::GetCoinBalance() - before, 5);
    EXPECT_FALSE(label->IsEnabled()) << "the label showed over a screen without the driving controls";
    controls->SetActive(true);
    // Half a second with the controls back shows that the missed label was dropped, not put off.
    RunFor(0.5f);
    EXPECT_FALSE(label->IsEnabled()) << "the label waited to show later";

    // Shown while driving; it goes with the controls.
    FreeDriveCoin::instance->PlayCoinAnimation();
    RunFrames(2);
    EXPECT_TRUE(label->IsEnabled());
    controls->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(label->IsEnabled());
}

TEST_F(StarPickupTest, AStarRestsOverTheGroundAndPaysOnceWithTheCoinLabel) {
    RunFor(1);
    EXPECT_TRUE(star->Require<StarObj>().myStar->IsActiveSelf()) << "a star shows once it rests";
    EXPECT_NEAR(star->Position().y, 1, 0.05f);
    ASSERT_TRUE(FreeDriveCoin::instance);
    EXPECT_FALSE(FreeDriveCoin::instance->myText->IsEnabled());

    const int before = ScoreManager::GetCoinBalance();
    // Kept as a reference that notices destruction; the plain pointer must not be used once the
    // star is gone.
    const Ref<Object> taken = *star;  // reads as none once the star is destroyed
    car->SetPosition({0, 1, 0});
    RunFrames(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance() - before, 5);
    EXPECT_EQ(FreeDriveCoinValue.Get(), 5);
    EXPECT_EQ(GameConstants::collectedStars.Get(), 1);
    // Either a destroyed or a switched-off star will do, as long as it no longer shows.
    EXPECT_FALSE(taken && taken->IsActive()) << "the star goes at once";
    EXPECT_TRUE(FreeDriveCoin::instance->myText->IsEnabled()) << "the label shows while its animation plays";
    EXPECT_EQ(FreeDriveCoin::instance->myText->text, Tr("OpenWorld.Coins.Text", 5));
    RunFor(3);
    EXPECT_FALSE(FreeDriveCoin::instance->myText->IsEnabled());
    // The car still stands where the star was, and three seconds later nothing more has been paid.
    EXPECT_EQ(ScoreManager::GetCoinBalance() - before, 5);
}

TEST_F(StarPickupTest, AStarNotTakenGoesAfterItsLifetime) {
    // One second short of the lifetime the star is still there, and two seconds later it is one
    // second past it.
    RunFor(static_cast<float>(starSelfDestructTime.Get()) - 1);
    EXPECT_TRUE(star->IsActive());
    RunFor(2);
    EXPECT_EQ(FindObject("Star(Clone)"), nullptr);
}

// An empty component that stands in for a sign's zone, as the holder's list needs only its
// identity.
struct Zone : Component {};

class RoadSignHolderTest : public EngineTest {
protected:
    OpenWorldRoadSignHolder* holder = nullptr;
    Zone* zone = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            holder = &root.AddChild("OpenWorldRoadSignHolder").Add<OpenWorldRoadSignHolder>();
            zone = &root.AddChild("StopSign").Add<Zone>();
        });
    }
};

TEST_F(RoadSignHolderTest, UsedSignsAreListedOnceInFreeDriveAndArmedTogetherLater) {
    curMode = ChapterMode::SCOLVAR;
    holder->AddStopSignToList(*zone);
    EXPECT_TRUE(holder->stopSigns.empty()) << "a lesson lists nothing";

    curMode = ChapterMode::FREE;
    // Repeated calls for one zone, as while a car stays inside it, must leave a single entry.
    for (int frame = 0; frame < 5; ++frame) holder->AddStopSignToList(*zone);
    EXPECT_EQ(holder->stopSigns.size(), 1u);
    // Reset starts a wait and does not empty the list at once. The entry is still there half a
    // second before the delay ends and gone half a second after it; a second Reset changes
    // neither.
    holder->Reset();
    holder->Reset();
    RunFor(OpenWorldRoadSignHolder::kRearmDelay - 0.5f);
    EXPECT_EQ(holder->stopSigns.size(), 1u);
    RunFor(1);
    EXPECT_TRUE(holder->stopSigns.empty());

    // Free drive left before the wait ends: the list stays for the next time.
    holder->AddStopSignToList(*zone);
    holder->Reset();
    // The mode changes after Reset, so the list can survive only if the mode is looked at when the
    // wait ends.
    curMode = ChapterMode::SCOLVAR;
    RunFor(OpenWorldRoadSignHolder::kRearmDelay + 1);
    EXPECT_EQ(holder->stopSigns.size(), 1u);
}

}  // namespace
