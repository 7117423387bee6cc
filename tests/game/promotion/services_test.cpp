#include "engine/net/network.h"
#include "engine/platform/platform.h"
#include "engine/scene/life_cycle.h"
#include "engine/storage/prefs.h"
#include "engine/ui/dialog.h"
#include "engine/ui/node.h"
#include "engine/ui/text_field.h"
#include "game/analytics/vnl_firebase_initialize.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/promotion/feedback_script.h"
#include "game/promotion/game_services_helper.h"
#include "game/promotion/instagram_share.h"
#include "game/promotion/push_messages.h"
#include "services/backends/game_services.h"
#include "services/backends/push_messages.h"
#include "support/game_test.h"

namespace {

using VNLGameConstants::ACH_Pro_Driver;

class PromotionServicesTest : public GameTest {
protected:
    PromotionServicesTest() { Prepare(); }
};

TEST_F(PromotionServicesTest, AnAchievementIsMarkedOnceAskedAndForgottenWhenTheServiceFails) {
    GameServicesHelper::UnlockAchievements(ACH_Pro_Driver);
    EXPECT_FALSE(prefs::Has(ACH_Pro_Driver)) << "signed out, nothing is asked or marked";

    GameServicesHelper::authenticate();
    RunFrames();
    ASSERT_TRUE(GameServicesHelper::isAuthenticated());

    services::Games().SetFailing(true);
    GameServicesHelper::UnlockAchievements(ACH_Pro_Driver);
    EXPECT_TRUE(prefs::Has(ACH_Pro_Driver)) << "the mark comes before the answer";
    RunFrames();
    EXPECT_FALSE(prefs::Has(ACH_Pro_Driver));

    services::Games().SetFailing(false);
    GameServicesHelper::UnlockAchievements(ACH_Pro_Driver);
    RunFrames();
    EXPECT_TRUE(prefs::Has(ACH_Pro_Driver));
    EXPECT_TRUE(GameServicesHelper::IsUnlockedOnService(ACH_Pro_Driver));

    // The data folder keeps the sign-in and the achievement for the next run.
    services::GameServices nextRun;
    nextRun.Activate();
    EXPECT_TRUE(nextRun.IsSignedIn());
    EXPECT_EQ(nextRun.Achievements(), std::vector<std::string>{ACH_Pro_Driver});
}

TEST_F(PromotionServicesTest, APushMessageIsHeardOnceHoweverOftenTheFocusGoes) {
    VNLFirebaseInitialize::IsFirebaseInited = true;
    Object::Create("push").Add<VNLPNSAndroid>();
    RunFrames();
    for (int i = 0; i < 3; ++i) {
        platform::SetFocus(false);
        RunFrames();
        platform::SetFocus(true);
        RunFrames();
    }
    std::vector<StorePreference> tabs;
    VNLPNSAndroid::setStoreTab = [&tabs](StorePreference tab) { tabs.push_back(tab); };

    // Not opened from the message: the address waits, the store does not.
    services::Push().Deliver({.data = {{"open_url", "https://example.org/news"}}, .openedFromMessage = false});
    EXPECT_TRUE(platform::OpenedAddresses().empty());
    services::Push().Deliver({.data = {{"store", "1"}}, .openedFromMessage = false});
    EXPECT_EQ(tabs, std::vector<StorePreference>{StorePreference::KEYS});

    for (const char* address : {"https://example.org/news", "https://example.org/second"})
        services::Push().Deliver({.data = {{"open_url", address}}, .openedFromMessage = true});
    EXPECT_EQ(platform::OpenedAddresses(), std::vector<std::string>{"https://example.org/news"});
}

TEST_F(PromotionServicesTest, AStoreMessageWhileTheStoreIsOpenLaysNoSecondStoreOverIt) {
    VNLFirebaseInitialize::IsFirebaseInited = true;
    Object::Create("push").Add<VNLPNSAndroid>();
    RunFrames();
    for (const char* tab : {"2", "1"}) {
        services::Push().Deliver({.data = {{"store", tab}}, .openedFromMessage = true});
        RunFrames();
    }
    const std::vector<Object*> roots = SceneRoots();
    EXPECT_EQ(std::ranges::count_if(roots, [](const Object* root) { return root->name == "Store"; }), 1);
}

TEST_F(PromotionServicesTest, TheFeedbackFilterKeepsSymbolsAndEmojiOut) {
    const std::pair<char32_t, bool> kCases[] = {
        {U'a', true},           {U'\u00e9', true}, {U'\u0416', true},
        {U'?', true},           {U' ', true},      {U'\u0301', false},  // a combining accent
        {U'^', false},                                                  // a modifier symbol
        {U'\u00a9', false},                                             // a symbol
        {U'\U0001F600', false},
    };
    for (const auto& [character, kept] : kCases) {
        EXPECT_EQ(FeedbackScript::OnValidateInput("", 0, character) != 0, kept) << static_cast<uint32_t>(character);
    }
}

TEST_F(PromotionServicesTest, TheFeedbackPostCarriesItsSixFieldsInOrder) {
    Object& panel = Object::Create("form");
    auto& form = panel.Add<FeedbackScript>();
    VNLGameConstants::ApplicationVersion = 1.9f;
    platform::Device().model = "Phone 7";
    EXPECT_EQ(form.FormBody("Lane & sign", FeedbackScript::kGameId),
              "game_id=murtavel_android&feedback=Lane+%26+sign&age_group=NONE&gender=X&v=1.9&device=Phone+7");

    form.age = ui::Box(panel, "age")->Add<ui::Dropdown>();
    form.gender = ui::Box(panel, "gender")->Add<ui::Dropdown>();
    form.age->SetOptions({"", "", "", "", ""});
    form.gender->SetOptions({"", "", ""});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"NONE", "X"}, {"Below13", "F"}, {"13-16", "M"}, {"17-20", "M"}, {"Above21", "M"}};
    for (int choice = 0; choice < 5; ++choice) {
        form.age->SetValue(choice);
        form.gender->SetValue(choice);
        EXPECT_EQ(std::make_pair(form.GetAge(), form.GetGender()), expected[choice]) << choice;
    }
}

TEST_F(PromotionServicesTest, OfflineTheFormSaysSoAndKeepsTheWords) {
    Object& panel = Object::Create("form");
    auto& form = panel.Add<FeedbackScript>();
    form.feedbackText = ui::Box(panel, "text")->Add<ui::TextField>();
    form.feedbackText->SetValue("The bus brakes too late");
    RunFrames();
    network::SetConnected(false);
    form.feedback();
    EXPECT_TRUE(ui::IsAlertShown());
    EXPECT_FALSE(form.IsSending());
    EXPECT_EQ(form.feedbackText->Value(), "The bus brakes too late");
    EXPECT_TRUE(panel.IsActiveSelf());
}

/// The hub's follow button with a page address of the caller's.
class FollowButton : public InstagramShare {
public:
    std::string page;
    std::string socialURL() const override { return page; }
};

TEST_F(PromotionServicesTest, TheFollowRewardIsPaidOnlyWhenThePageOpens) {
    Object& button = Object::Create("social");
    auto& follow = button.Add<FollowButton>();
    follow.rewardPanel = button.AddChild("reward");
    RunFrames();
    const int coins = ScoreManager::GetCoinBalance();

    // A page setting that is no web address opens nothing and pays nothing; the badge keeps offering the reward.
    follow.page = "file:///etc/passwd";
    follow.OnShareButtonPress();
    EXPECT_TRUE(platform::OpenedAddresses().empty());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    EXPECT_FALSE(follow.IsSharingDone());
    EXPECT_TRUE(follow.rewardPanel->IsActiveSelf());

    follow.page = "https://example.org/pardovix";
    follow.OnShareButtonPress();
    follow.OnShareButtonPress();
    EXPECT_EQ(platform::OpenedAddresses().size(), 2u);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + InstagramShare::rewardAmount);
    EXPECT_TRUE(follow.IsSharingDone());
    EXPECT_FALSE(follow.rewardPanel->IsActiveSelf());
}

}  // namespace
