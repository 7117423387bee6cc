#include "game/freedrive/rides/ride_screens.h"
#include "engine/platform/platform.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/upsell.h"
#include "game/core/score_manager.h"
#include "game/rewards/results/star_display.h"
#include "game/theme/palette.h"
#include "support/engine_test.h"

namespace {

using namespace VNLGameConstants;

class RideScreensTest : public EngineTest {
protected:
    MissionUIManager* hub = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) { BuildRideScreens(root); });
        hub = MissionUIManager::instance.Get();
        curMode = ChapterMode::FREE;
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
    }

    /// A ride of `fare` coins on which `rules` rules were broken and the car took no damage.
    MissionRewardsScreen& ShowRide(int fare, int rules) {
        MissionVariables::Init(0, 4);
        MissionVariables::ActualFareAmount = fare;
        noOfRulesNotFollowed = 4 + rules;
        ParkingSpotEnterData data;
        data.ParkedPoint.pointName = "Hotel_Glitz";
        data.TargetPoint.pointName = "Velmont_Theatre";
        data.AttachedCharcter.Name = "Theo";
        MissionRewardsScreen& screen = *hub->missionRewardsScreen;
        screen.Show(data);
        return screen;
    }

    /// The result's stars as they are lit, "*" for won and "-" for missed.
    static std::string Stars(const MissionRewardsScreen& screen) {
        std::string lit;
        for (const Ref<StarIcon>& star : screen.starDisplay->stars)
            lit += star->starImage()->sprite == star->starAchieved ? '*' : '-';
        return lit;
    }
};

TEST_F(RideScreensTest, TheResultShowsCountsAndPenaltiesInTheirColoursAndPaysTheNetFareOnce) {
    const int before = ScoreManager::GetCoinBalance();
    multiplier2X3XToggle = false;
    MissionRewardsScreen& screen = ShowRide(240, 3);
    EXPECT_TRUE(hub->IsMissionRewardScreenActive());
    EXPECT_EQ(screen.titleText->text, "GREAT!");  // Two stars: three broken rules cost one.
    EXPECT_EQ(Stars(screen), "**-");
    EXPECT_EQ(screen.damagesNoText->text, "x 0");
    EXPECT_EQ(screen.damagePenaltyText->text, "0");
    EXPECT_EQ(screen.damagePenaltyText->color, theme::kText);
    EXPECT_EQ(screen.rulesBrokenText->text, "x 3");
    EXPECT_EQ(screen.rulesPenaltyText->text, "-15");
    EXPECT_EQ(screen.rulesPenaltyText->color, screen.penaltyColor);
    EXPECT_EQ(screen.totalEarningstext->text, "225");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 225);
    // The first result offers three times the coins, the next twice.
    EXPECT_EQ(currentMultiplier, 3);
    EXPECT_EQ(screen.result.multipliedEarningsAmount, 450);
    RunFrames(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 225);

    screen.Hide();
    ShowRide(200, 0);
    EXPECT_EQ(currentMultiplier, 2);
    EXPECT_EQ(screen.titleText->text, "SUPERB!");
    EXPECT_EQ(Stars(screen), "***");
    EXPECT_EQ(screen.rulesPenaltyText->text, "0");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 425);
}

// Fares of four figures, as a remote fare multiplier gives them, read as the bare number on the offer and the result.
TEST_F(RideScreensTest, FaresOfFourFiguresShowAsTheNumberItself) {
    MissionVariables::FareMultiplier = 10;
    MissionIntroScreen& intro = *hub->missionIntroScreen;
    intro.UpdateDistanceText();  // No route here: the shortest band, 185 to 200, ten times over.
    EXPECT_EQ(intro.MaximumFareValue->text, std::to_string(MissionVariables::ActualFareAmount));
    EXPECT_GE(MissionVariables::ActualFareAmount, 1850);

    MissionRewardsScreen& screen = ShowRide(1240, 0);
    EXPECT_EQ(screen.totalFaretext->text, "1240");
    EXPECT_EQ(screen.totalEarningstext->text, "1240");
}

TEST_F(RideScreensTest, TheSecondRideInTheCityStartsTheRatingCountAgain) {
    OpenWorldEventsCompleted = 0;
    ShowRide(200, 0);
    EXPECT_EQ(OpenWorldEventsCompleted.Get(), 1);
    hub->missionRewardsScreen->Hide();
    ShowRide(200, 0);
    EXPECT_EQ(OpenWorldEventsCompleted.Get(), 0);
}

// The ride's offer says each of its texts on one line, whole, in every language and at every screen shape: a phone
// held upright, the common 16:9 and a wide 21:9.
TEST_F(RideScreensTest, TheOfferKeepsEachTextOnOneWholeLineInEveryLanguageAndShape) {
    MissionIntroScreen& intro = *hub->missionIntroScreen;
    intro.ThisPanal->SetActive(true);
    intro.passengerText->text = "Mara";
    intro.ChangeIntroText("Lesterfield Waterfront Mall");
    intro.distanceValueText->text = "12.5 mi";
    intro.MaximumFareValue->text = "1290";
    const Vec2 sizes[] = {{1280, 720}, {720, 1560}, {2560, 1080}};
    for (const std::string& language : localisation::AllowedLanguages()) {
        ASSERT_TRUE(localisation::TrySetLanguage(language));
        for (const Vec2& size : sizes) {
            platform::SetScreenSize(size);
            RunFrames(2);
            for (ui::Text* text : intro.ThisPanal->GetAllInChildren<ui::Text>()) {
                if (!text->Self().IsActive() || text->text.empty()) continue;
                SCOPED_TRACE(testing::Message() << language << " " << size.x << "x" << size.y << " " << text->Shown());
                const Vec2 laid = text->Self().Get<ui::Frame>()->LaidOutSize();
                EXPECT_LE(text->HeightAt(laid.x), text->HeightAt(1e5f) + 0.5f);
                EXPECT_FALSE(text->IsCutOff(laid));
            }
        }
    }
    localisation::TrySetLanguage(localisation::kEnglish);
}

}  // namespace
