/*
 * Runs the mission system from a small JSON document registered as its data asset, and checks
 * progress, claims, rewards and the views that show them. Reports go in through the event tracker
 * and raise counts that are stored under preference keys; a claim goes in through an event, pays
 * the reward and moves the manager on to the next set. The manager tests call Init before they
 * report wins or raise claims. The view tests build a small scene by hand, set the few fields they
 * read, and call the view's own Init or scroll it.
 */
#include "engine/base/json.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/run_state.h"
#include "game/core/mission_buttons_place.h"
#include "game/core/score_manager.h"
#include "game/missions/core/mission_manager.h"
#include "game/missions/core/objective.h"
#include "game/missions/screens/mission_buttons.h"
#include "game/missions/screens/mission_list_prototype.h"
#include "game/missions/screens/mission_system_ui_manager.h"
#include "support/engine_test.h"

namespace {

using namespace MissionSystem;
namespace tracker = MissionEventTracker;
using Status = MissionSet::MissionSetStatus;

/// Two sets: wins then a coin reward; a chapter objective then a car reward with a coin backup.
constexpr char kData[] = R"({
  "version": 2,
  "missionSet": [
    {"keyPrefix": "a", "missions": [
      {"objective": {"kind": "WinLevel", "type": "WinStarCount", "keyPrefix": "stars", "target": 10}},
      {"objective": {"kind": "RoadSign", "type": "StopFollowed", "keyPrefix": "stop", "target": 2}}],
     "reward": {"reward": "Coin", "count": 500}, "backup": {"reward": "Coin", "count": 100}},
    {"keyPrefix": "b", "missions": [
      {"objective": {"kind": "Chapter", "type": "ChapterUnlock", "chapterMode": "SCOLVAR", "keyPrefix": "lessons"}}],
     "reward": {"reward": "Car", "car": "hm_mus_001"}, "backup": {"reward": "Coin", "count": 700}},
    {"keyPrefix": "c", "missions": [
      {"objective": {"kind": "Crate", "type": "CrateVip", "keyPrefix": "crate"}}],
     "reward": {"reward": "Keys", "count": 3}, "backup": {"reward": "Keys", "count": 3}}
  ],
  "missionCarRewardDatas": [{"carName": "hm_mus_001", "missionNumberToUnlock": 2}]
})";

class MissionsTest : public EngineTest {
protected:
    // Which document SetUp registers. A derived fixture points it at its own text in its
    // constructor, which GoogleTest runs before SetUp; a change made in a test body would come too
    // late, because the loader holds a copy of the pointer.
    const char* data = kData;

    void SetUp() override {
        assets::Register<MissionData>(MissionManager::ResourcePath,
                                      [text = data] { return MissionData::FromJson(*Json::Parse(text)); });
    }
    static MissionSet& Set(int i) { return *MissionManager::missionData()->missionSet.at(i); }
    // Plays one chapter level from its start to its win. The stop signs are reported between the
    // two, while the level is running; Win(3, 2) gives three stars and two signs.
    static void Win(int stars, int stops = 0) {
        tracker::LevelStarted(ChapterMode::SCOLVAR, 9, "car", VehicleCategory::POPULAR);
        for (int i = 0; i < stops; ++i) tracker::StopSignFollowed();
        tracker::WinLevel(stars);
    }
    // Raises the claim event with a pointer to the set, its index and the type of claim. The
    // payment is made by the handler, so a caller checks the balance or the stored values
    // afterwards.
    static void Claim(int set, MissionSetClaimData::ClaimRewardType type) {
        MissionEventManager::OnMissionSetClaimEvent.Raise(
            std::make_shared<MissionSetClaimData>(MissionSetClaimData{&Set(set), set, type}));
    }
};

TEST_F(EngineTest, AnObjectivesReportedTypeIsTheSameInEveryLanguage) {
    // Turkish casing would make "NIGHT" "nıght": names for analytics are not words a player reads.
    ChapterUnlockCompleteObjective objective;
    objective.chapterMode = ChapterMode::NIGHT;
    for (const char* language : {"English", "Turkish"}) {
        ASSERT_TRUE(localisation::TrySetLanguage(language));
        EXPECT_EQ(objective.GetObjectiveType(), "unlock_night_chapter") << language;
    }
    localisation::TrySetLanguage(localisation::kEnglish);
}

TEST_F(MissionsTest, CountsClampCompleteAndIgnoreLaterReports) {
    MissionManager::Init();
    MissionManager::StartTheFirstMissionSet(false);
    Objective& stars = *Set(0).missions[0].objective;
    // The target is 10 stars: the wins give 3, 6 and 8, then 8 + 3 is held at 10, and a further
    // win leaves it there.
    for (const auto& [won, count] : std::vector<std::pair<int, int>>{{3, 3}, {3, 6}, {2, 8}, {3, 10}, {3, 10}}) {
        Win(won);
        EXPECT_EQ(stars.GetObjectiveCompleteCount(), count);
    }
    EXPECT_TRUE(stars.IsCompleted());
    // A drive in free drive counts its signs but never its win.
    tracker::LevelStarted(ChapterMode::FREE, 0, "car", VehicleCategory::POPULAR);
    VNLGameConstants::curMode = ChapterMode::FREE;
    tracker::StopSignFollowed();
    tracker::StopSignFollowed();
    tracker::StopSignFollowed();
    tracker::EndLevelForFreeDrive();
    // Three signs were followed against a target of 2, so the stored count stops at 2. The key
    // joins the set's prefix, the objective's prefix and the word count.
    EXPECT_EQ(prefs::GetInt("a_stop_count"), 2);
    EXPECT_EQ(Set(0).missionSetStatus(), Status::CompleteButNotClaim);
}

TEST_F(MissionsTest, ClaimPaysOnceDoublesAndStartsTheNextSet) {
    MissionManager::Init();
    MissionManager::StartTheFirstMissionSet(false);
    // Four wins of 3 stars reach 12, held at the target of 10, and the first win also brings the 2
    // stop signs, so both objectives are complete.
    for (const int stops : {2, 0, 0, 0}) Win(3, stops);
    ASSERT_EQ(Set(0).missionSetStatus(), Status::CompleteButNotClaim);
    const int before = ScoreManager::GetCoinBalance();
    Claim(0, MissionSetClaimData::ClaimRewardType::DoubleIt);
    Claim(0, MissionSetClaimData::ClaimRewardType::DoubleIt);  // A second tap pays nothing.
    // The reward is 500 coins; doubled once it is 1000. Paying the second claim too would give
    // 2000.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 1000);
    // 1 records that the main reward was paid; a set that pays its backup records 2.
    EXPECT_EQ(prefs::GetInt("missionRewarded_a"), 1);
    EXPECT_EQ(Set(0).missionSetStatus(), Status::Claimed);
    // The next set's chapter objective is met the moment it listens: it waits for its claim.
    EXPECT_EQ(Set(1).missionSetStatus(), Status::CompleteButNotClaim);
    Claim(1, MissionSetClaimData::ClaimRewardType::CarCollect);
    EXPECT_TRUE(VNLGameConstants::IsCarUnlocked("hm_mus_001"));
    EXPECT_EQ(MissionManager::GetUnlockByMissionNumberForThisCar("hm_mus_001"), 2);
    // A crate objective isn't met by listening alone, so the third set stays at Started where the
    // second went straight on to waiting for its claim.
    EXPECT_EQ(Set(2).missionSetStatus(), Status::Started);
}

TEST_F(MissionsTest, OwnedCarPaysTheBackup) {
    VNLGameConstants::UnlockCar("hm_mus_001");
    // Written before Init, which takes the stored status as its starting point: set b resumes as
    // the active set, and its chapter objective, already met, completes it during Init.
    prefs::SetInt("missionSetStatus_b", static_cast<int>(Status::Started));
    MissionManager::Init();
    ASSERT_EQ(Set(1).missionSetStatus(), Status::CompleteButNotClaim);
    const int before = ScoreManager::GetCoinBalance();
    Claim(1, MissionSetClaimData::ClaimRewardType::NormalItemCollect);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 700);
    // 2 records the backup. From then on the set names its backup as its reward, which the next
    // line checks by address.
    EXPECT_EQ(prefs::GetInt("missionRewarded_b"), 2);
    EXPECT_EQ(Set(1).GetMissionRewardData(), &Set(1).missionRewardBackup);
}

TEST_F(MissionsTest, NewPlayerStartsAtTheLevelEndAndNewerDataRestartsTheActiveSet) {
    // Marks the first set as waiting before Init, so Init leaves no set active; the level end
    // below is what starts it.
    MissionManager::MissionSetNotStarted();
    MissionManager::Init();
    EXPECT_EQ(MissionManager::GetActiveMissionSet(), nullptr);
    MissionManager::ShowMissionScreenFromGameOver();
    EXPECT_EQ(Set(0).missionSetStatus(), Status::InProgress);
    EXPECT_EQ(MissionManager::kFirstSetState.Get(), 2);
    MissionManager::StartTheFirstMissionSet(true);  // A later boot changes nothing.
    EXPECT_EQ(Set(0).missionSetStatus(), Status::InProgress);
    EXPECT_FLOAT_EQ(prefs::GetFloat("MissionSystemVersion"), 2.f);
    Win(3);
    EXPECT_EQ(prefs::GetInt("a_stars_count"), 3);
    // The win moves the stars from 0 to 3 and no stop sign is reported, so exactly one objective
    // differs from the values last seen.
    EXPECT_FALSE(MissionManager::IsMissionSetValuesSameFromOldValue());
    EXPECT_EQ(MissionManager::GetChangedMissionsArray().size(), 1u);
}

/// A first set that is met the moment it listens: the lessons are always open.
class MetAtStartTest : public MissionsTest {
protected:
    MetAtStartTest() {
        data = R"({"version": 1, "missionSet": [
          {"keyPrefix": "a", "missions": [
            {"objective": {"kind": "Chapter", "type": "ChapterUnlock", "chapterMode": "SCOLVAR", "keyPrefix": "open"}}],
           "reward": {"reward": "Coin", "count": 50}, "backup": {"reward": "Coin", "count": 50}}]})";
    }
};

TEST_F(MetAtStartTest, AFirstSetDoneAsItStartsIsOfferedForItsClaim) {
    MissionManager::MissionSetNotStarted();
    MissionManager::Init();
    // One call starts the set, lets its objective find the chapter open and completes it, so the
    // status is already past InProgress when it returns.
    MissionManager::ShowMissionScreenFromGameOver();
    EXPECT_EQ(Set(0).missionSetStatus(), Status::CompleteButNotClaim);
    const int before = ScoreManager::GetCoinBalance();
    Claim(0, MissionSetClaimData::ClaimRewardType::NormalItemCollect);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 50);
    EXPECT_EQ(MissionManager::GetActiveMissionSet(), nullptr);
}

}  // namespace

TEST_F(MissionsTest, TheNoticeBarShowsEachMovedObjectiveInTurnAndThenMarksThemSeen) {
    MissionManager::Init();
    MissionManager::StartTheFirstMissionSet(false);
    Win(3, 2);  // both objectives of the first set move
    JoinMissionButtons();
    Object* button = nullptr;
    LoadScene([&](Object& root) {
        Object& row = root.AddChild("screen").AddChild("row");
        button = MissionButtonsPlace::add(row, MissionButtonsPlace::Screen::end_screen);
    });
    ASSERT_NE(button, nullptr);
    MissionButton& mission = button->Require<MissionButton>();
    ASSERT_TRUE(mission.anim && mission.objectiveUIHandler);
    Object& bar = *mission.objectiveUIHandler->Self().Parent();
    const auto shown = [&] { return mission.objectiveUIHandler->objective; };

    // The times in the comments run from the loaded scene: 1.3, 1.7, 6.2, 6.7 and 10.5 s. The
    // checks stand on either side of each change, at the bar's appearance, the swap of objectives
    // and the end, so that the length of a frame doesn't decide the result.
    RunFor(1.3f);
    EXPECT_FALSE(bar.IsActive());
    RunFor(0.4f);  // 1.7 s
    EXPECT_TRUE(bar.IsActive());
    EXPECT_EQ(shown(), Set(0).missions[0].objective.get());
    RunFor(4.5f);  // 6.2 s: the change has begun, the first objective still in words
    // The change animation starts before the words are swapped, so state and objective are checked
    // apart: here the state is already Change while the first objective is still shown.
    EXPECT_EQ(mission.anim->StateName(), "Change");
    EXPECT_EQ(shown(), Set(0).missions[0].objective.get());
    RunFor(0.5f);  // 6.7 s
    EXPECT_EQ(shown(), Set(0).missions[1].objective.get());
    EXPECT_FALSE(MissionManager::IsMissionSetValuesSameFromOldValue());
    RunFor(3.8f);  // 10.5 s
    EXPECT_FALSE(bar.IsActive());
    EXPECT_TRUE(MissionManager::IsMissionSetValuesSameFromOldValue());
}

/// A first set of three objectives that one level moves together.
class ThreeMovedTest : public MissionsTest {
protected:
    ThreeMovedTest() {
        data = R"({"version": 1, "missionSet": [
          {"keyPrefix": "a", "missions": [
            {"objective": {"kind": "WinLevel", "type": "WinLevel", "keyPrefix": "wins", "target": 9}},
            {"objective": {"kind": "RoadSign", "type": "StopFollowed", "keyPrefix": "stop", "target": 9}},
            {"objective": {"kind": "RoadSign", "type": "YieldFollowed", "keyPrefix": "yield", "target": 9}}],
           "reward": {"reward": "Coin", "count": 50}, "backup": {"reward": "Coin", "count": 50}}]})";
    }
};

TEST_F(ThreeMovedTest, AnAdOpenAsATurnOfTheNoticeEndsHoldsItOnlyOnceTheNextObjectiveShows) {
    MissionManager::Init();
    MissionManager::StartTheFirstMissionSet(false);
    tracker::LevelStarted(ChapterMode::SCOLVAR, 9, "car", VehicleCategory::POPULAR);
    tracker::StopSignFollowed();
    tracker::YieldSignFollowed();
    tracker::WinLevel(3);
    JoinMissionButtons();
    Object* button = nullptr;
    LoadScene([&](Object& root) {
        button =
            MissionButtonsPlace::add(root.AddChild("screen").AddChild("row"), MissionButtonsPlace::Screen::end_screen);
    });
    ASSERT_NE(button, nullptr);
    MissionButton& mission = button->Require<MissionButton>();
    ASSERT_TRUE(mission.objectiveUIHandler);
    Object& bar = *mission.objectiveUIHandler->Self().Parent();
    const auto shown = [&] { return mission.objectiveUIHandler->objective; };

    RunFor(8);  // the second objective shows from 6.5 s; its turn ends at 10 s
    ASSERT_EQ(shown(), Set(0).missions[1].objective.get());
    // Opened at 8 s, in the middle of the second objective's turn. The turn isn't frozen: it ends
    // as planned and the third objective comes up, and the hold applies from there.
    VNLAdHelper::OnInterstitialOrRewardedVideoOpen.Raise();
    RunFor(2.8f);  // 10.8 s: the bar changed at 10 s and shows the third, then holds
    EXPECT_EQ(shown(), Set(0).missions[2].objective.get());
    // The second objective had 3.5 s, from 6.5 to 10 s. The third shows by 10.8 s and with an
    // equal turn would be gone by 14.3 s, so the bar still standing at 15.8 s is the hold.
    RunFor(5);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_FALSE(MissionManager::IsMissionSetValuesSameFromOldValue());
    VNLAdHelper::OnInterstitialOrRewardedVideoClose.Raise();
    RunFor(3.8f);  // half a second and three more, then the bar goes and the counts are seen
    EXPECT_FALSE(bar.IsActive());
    EXPECT_TRUE(MissionManager::IsMissionSetValuesSameFromOldValue());
}

/// The list dresses an entry only for a set with a reward to show: a set claimed before its payment was recorded
/// leaves its entry as it was, progress bar too.
TEST_F(MissionsTest, TheListLeavesTheEntryOfASetWithoutARewardAsItWas) {
    // Stored as Claimed with no missionRewarded_a beside it, so the set can't tell which reward
    // was paid and GetMissionRewardData gives null.
    prefs::SetInt("missionSetStatus_a", static_cast<int>(Status::Claimed));
    prefs::SetInt("missionSetStatus_b", static_cast<int>(Status::InProgress));
    MissionManager::Init();
    ASSERT_EQ(Set(0).GetMissionRewardData(), nullptr);
    MissionListPanelPopup* list = nullptr;
    LoadScene([&](Object& root) {
        const ui::Node screen = ui::Box(ui::AddCanvas(root, "canvas", 0), "list");
        list = &screen->Add<MissionListPanelPopup>();
        for (int i = 0; i < 3; ++i) {
            auto& entry = ui::Box(screen, "entry")->Add<MissionSetUIHandlerList>();
            entry.progressBarImage = &ui::Picture(screen, "bar", "").As<ui::Image>();
            // A fill that differs from empty and from full, so that an entry left alone can be
            // told from one the list has written.
            entry.progressBarImage->fillAmount = 0.25f;
            list->missionSetUIHandlers.push_back(&entry);
        }
    });
    std::vector<MissionSet*> sets;
    for (const auto& set : MissionManager::missionData()->missionSet) sets.push_back(set.get());
    list->Init(sets, "test");
    EXPECT_FLOAT_EQ(list->missionSetUIHandlers[0]->progressBarImage->fillAmount, 0.25f);
    // Set b has a single mission and its chapter objective is already met, so its bar is full.
    EXPECT_FLOAT_EQ(list->missionSetUIHandlers[1]->progressBarImage->fillAmount, 1.f);
    EXPECT_EQ(list->missionSetCurrentID, 1);
}

TEST_F(MissionsTest, TheListScrollsToCentreTheFocusedEntryAndRestsAtItsEnds) {
    // A 300-unit window on five entries of 200 units: the content is 1000 wide, so h = 150 and W - 2h = 700.
    const ui::Node canvas = ui::AddCanvas(Object::Create("root"), "canvas", 0);
    const ui::Scroller list = ui::Scroll(canvas, "sets", ui::ScrollView::Axis::Horizontal);
    ui::ScrollView& view = list.view.Size(300, 100).As<ui::ScrollView>();
    std::vector<Object*> entries;
    for (int i = 0; i < 5; ++i) entries.push_back(&static_cast<Object&>(ui::Box(list.content, "entry").Size(200, 100)));
    RunFrames();
    // Entry i has its centre at 200i + 100, and the fraction that puts it in the middle of the
    // window is (centre - h) / (W - 2h). Entry 2 gives 350 / 700 = 0.5. Entry 0 would give -50 /
    // 700 and entry 4 750 / 700, so both are held at the ends, 0 and 1.
    for (const auto& [entry, fraction] : std::vector<std::pair<int, float>>{
             {0, 0.f}, {1, (300.f - 150) / 700}, {2, (500.f - 150) / 700}, {3, (700.f - 150) / 700}, {4, 1.f}}) {
        SCOPED_TRACE(entry);
        EXPECT_NEAR(ScrollFraction(view, *entries[entry]), fraction, 1e-3f);
    }
    // Scrolled away, the entries' places in the content stay what they were.
    view.SetProgress(1);
    RunFrames();
    EXPECT_NEAR(ScrollFraction(view, *entries[1]), 150.f / 700, 1e-3f);
}

namespace {

TEST_F(EngineTest, AListCardPutsACarsPictureInItsCarPlaceAndEveryOtherPictureWhereItStands) {
    using Reward = MissionSystem::MissionRewardData::MissionReward;
    struct Case {
        Reward kind;
        const char* data;
        bool inCarPlace;
    };
    const Case cases[] = {
        {Reward::Car, "hm_mus_001", true},
        {Reward::Coin, "", false},
        {Reward::Keys, "", false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.kind));
        MissionSystem::MissionSetUIHandlerList* view = nullptr;
        Object* slot = nullptr;
        Object* carPlace = nullptr;
        // Built anew for each case, because a car's picture is moved out of its slot and the next
        // case has to begin with it back there.
        LoadScene([&](Object& root) {
            const ui::Node card = ui::Box(ui::Box(root, "screen"), "card");
            view = &card->Add<MissionSystem::MissionSetUIHandlerList>();
            const ui::Node box = ui::Box(card, "slot");
            slot = &static_cast<Object&>(box);
            view->nonSelectedRewardImage = &ui::Picture(box, "picture", "").As<ui::Image>();
            carPlace = &static_cast<Object&>(ui::Box(card, "car_place"));
            view->nonSelectedCarPositionRectTransform = carPlace;
        });
        MissionSystem::MissionRewardData reward;
        reward.reward = one.kind;
        reward.rewardData = one.data;
        reward.rewardCount = 5;
        view->Init(&reward, 3, MissionSystem::MissionSet::MissionSetStatus::NotStarted, 0);
        EXPECT_EQ(view->nonSelectedRewardImage->Self().Parent(), one.inCarPlace ? carPlace : slot);
    }
}

}  // namespace

namespace {

ui::Text& Words(ui::Node parent) {
    return ui::Words(parent, "", text::Font::Regular, 20, Color{1, 1, 1, 1}).As<ui::Text>();
}

/// What the reward views write for each kind of reward and status: a car is named as such in both looks of a card and
/// in the reward view, like every other reward, so that a new player knows what a set gives.
TEST_F(EngineTest, TheRewardViewsNameEveryRewardACarToo) {
    using Reward = MissionSystem::MissionRewardData::MissionReward;
    using SetStatus = MissionSystem::MissionSet::MissionSetStatus;
    // Expected words are built from translation keys and upper-cased, so the test follows the
    // language and not one wording. The card and the reward view use different keys for coins,
    // hence the two coin strings.
    const std::string coins = text::Upper(Tr("MissionSystem.RewardCoin.Text", 250));
    const std::string coinsReward = text::Upper(Tr("CoinsReward.Text", 250));
    const std::string car = text::Upper(Tr("MissionSystem.RewardCar.Text"));
    const std::string claimed = text::Upper(Tr("MissionSystem.MissionSetStatus.Text"));
    struct Case {
        Reward kind;
        SetStatus status;
        std::string nonSelected, selected;  ///< The card's two status texts.
        std::string viewText;               ///< The reward view's status text.
        bool viewTextShown;
    };
    // Before a claim all three texts name the reward. Once claimed, the card's unselected look
    // still names it, the selected look goes blank and the reward view says claimed.
    const Case cases[] = {
        {Reward::Coin, SetStatus::InProgress, coins, coins, coinsReward, true},
        {Reward::Coin, SetStatus::Claimed, coins, "", claimed, true},
        {Reward::Car, SetStatus::InProgress, car, car, car, true},
        {Reward::Car, SetStatus::NotStarted, car, car, car, true},
        {Reward::Car, SetStatus::Claimed, car, "", claimed, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(EnumName(one.kind)) + " " + std::string(EnumName(one.status)));
        MissionSystem::MissionSetUIHandlerList* card = nullptr;
        MissionSystem::MissionSetUIHandler* view = nullptr;
        LoadScene([&](Object& root) {
            const ui::Node screen = ui::Box(root, "screen");
            card = &ui::Box(screen, "card")->Add<MissionSystem::MissionSetUIHandlerList>();
            card->nonSelectedMissionStatusText = &Words(screen);
            card->selectedMissionStatusText = &Words(screen);
            view = &ui::Box(screen, "view")->Add<MissionSystem::MissionSetUIHandler>();
            view->missionStatusText = &Words(screen);
        });
        MissionSystem::MissionRewardData reward;
        reward.reward = one.kind;
        // A car is known by its id in rewardData, coins by their count; the 250 has to match the
        // number put into the expected words above.
        reward.rewardData = one.kind == Reward::Car ? "hm_mus_001" : "";
        reward.rewardCount = 250;
        card->Init(&reward, 3, one.status, 1);
        view->Init(&reward, 3, one.status);
        EXPECT_EQ(card->nonSelectedMissionStatusText->text, one.nonSelected);
        EXPECT_EQ(card->selectedMissionStatusText->text, one.selected);
        EXPECT_EQ(view->missionStatusText->Self().IsActiveSelf(), one.viewTextShown);
        if (one.viewTextShown) {
            EXPECT_EQ(view->missionStatusText->text, one.viewText);
        }
    }
}

}  // namespace

namespace {

/// The prototype list hands its seven items to cells whose "scroll" state is held still at their place in the list:
/// the first in the middle at the start, the last there once scrolled to the end.
TEST_F(EngineTest, ThePrototypeListHoldsEachCellsScrollStateAtItsPlace) {
    LoadScene(MissionSystem::BuildMissionListUIScene);
    RunFrames(3);
    auto* list = FindComponent<MissionSystem::MissionListUIScrollView>();
    ASSERT_TRUE(list);
    const std::vector<MissionSystem::MissionListUIScrollViewCell*> cells =
        FindComponents<MissionSystem::MissionListUIScrollViewCell>();
    EXPECT_EQ(list->cellData.size(), 7u);
    ASSERT_EQ(cells.size(), 3u) << "the first three stand within the stage, the rest wait off it";
    // At speed 0 the animation doesn't run on its own, so its normalised time stays where the
    // scroll position puts it.
    for (const auto* cell : cells) EXPECT_EQ(cell->animator->speed, 0.f);
    EXPECT_NEAR(cells.front()->animator->NormalizedTime(), 0.5f, 1e-3f);
    list->scrollPositionController->SetProgress(1);
    RunFrames(3);
    const auto shown = FindComponents<MissionSystem::MissionListUIScrollViewCell>();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown.back()->animator->NormalizedTime(), 0.5f, 1e-3f);
}

}  // namespace
