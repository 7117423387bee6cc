#include "engine/net/network.h"
#include "engine/platform/platform.h"
#include "engine/scene/life_cycle.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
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
    // GoogleTest builds a new fixture object for each test, so Prepare runs before SetUp and
    // before the test body.
    PromotionServicesTest() { Prepare(); }
};

// Walks one achievement through three states: refused while signed out, marked and then unmarked
// by a failing service, and marked for good once the service accepts it.
TEST_F(PromotionServicesTest, AnAchievementIsMarkedOnceAskedAndForgottenWhenTheServiceFails) {
    GameServicesHelper::UnlockAchievements(ACH_Pro_Driver);
    EXPECT_FALSE(prefs::Has(ACH_Pro_Driver)) << "signed out, nothing is asked or marked";

    GameServicesHelper::authenticate();
    RunFrames();
    // An ASSERT, because every later step needs the sign-in; going on without it would only give
    // misleading failures.
    ASSERT_TRUE(GameServicesHelper::isAuthenticated());

    services::Games().SetFailing(true);
    GameServicesHelper::UnlockAchievements(ACH_Pro_Driver);
    // Checked before any frame runs: the mark is written by the call itself, and the service's
    // refusal, handled during RunFrames, takes it away again.
    EXPECT_TRUE(prefs::Has(ACH_Pro_Driver)) << "the mark comes before the answer";
    RunFrames();
    EXPECT_FALSE(prefs::Has(ACH_Pro_Driver));

    services::Games().SetFailing(false);
    // The same call as before now has to leave the mark in place, so an earlier failure must not
    // block a later unlock.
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
    // Three losses and returns of focus. If each return added another listener, one delivery would
    // be heard several times and the exact lists compared below would be too long.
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
    // Compares the whole list, so a wrong tab, a missing call and a repeated call all fail.
    EXPECT_EQ(tabs, std::vector<StorePreference>{StorePreference::KEYS});

    for (const char* address : {"https://example.org/news", "https://example.org/second"})
        services::Push().Deliver({.data = {{"open_url", address}}, .openedFromMessage = true});
    // One address is expected after three messages carrying one: the unopened message adds no
    // entry of its own, and the second opened message adds none either.
    EXPECT_EQ(platform::OpenedAddresses(), std::vector<std::string>{"https://example.org/news"});
}

TEST_F(PromotionServicesTest, AStoreMessageWhileTheStoreIsOpenLaysNoSecondStoreOverIt) {
    VNLFirebaseInitialize::IsFirebaseInited = true;
    Object::Create("push").Add<VNLPNSAndroid>();
    RunFrames();
    // Two different tabs, with frames between them, so the second message arrives when the first
    // has already been acted on and is not merely a repeat of it.
    for (const char* tab : {"2", "1"}) {
        services::Push().Deliver({.data = {{"store", tab}}, .openedFromMessage = true});
        RunFrames();
    }
    const std::vector<Object*> roots = SceneRoots();
    // Counts by exact name among the scene's roots, where a second store laid over the first would
    // raise the number to 2.
    EXPECT_EQ(std::ranges::count_if(roots, [](const Object* root) { return root->name == "Store"; }), 1);
}

TEST_F(PromotionServicesTest, TheFeedbackFilterKeepsSymbolsAndEmojiOut) {
    // Each pair is a code point and whether it may stay. char32_t holds a character beyond 16
    // bits, such as the emoji, in a single value.
    const std::pair<char32_t, bool> kCases[] = {
        {U'a', true},           {U'\u00e9', true}, {U'\u0416', true},
        {U'?', true},           {U' ', true},      {U'\u0301', false},  // a combining accent
        {U'^', false},                                                  // a modifier symbol
        {U'\u00a9', false},                                             // a symbol
        {U'\U0001F600', false},
    };
    for (const auto& [character, kept] : kCases) {
        // The validator answers 0 for a refused character. The cast makes a failure print the code
        // point as a number.
        EXPECT_EQ(FeedbackScript::OnValidateInput("", 0, character) != 0, kept) << static_cast<uint32_t>(character);
    }
}

TEST_F(PromotionServicesTest, TheFeedbackPostCarriesItsSixFieldsInOrder) {
    Object& panel = Object::Create("form");
    auto& form = panel.Add<FeedbackScript>();
    VNLGameConstants::ApplicationVersion = 1.9f;
    platform::Device().model = "Phone 7";
    // The ampersand in the message has to become %26, or it would end the feedback field and start
    // another. No dropdowns are attached yet, which is why age and gender read NONE and X.
    EXPECT_EQ(form.FormBody("Lane & sign", FeedbackScript::kGameId),
              "game_id=murtavel_android&feedback=Lane+%26+sign&age_group=NONE&gender=X&v=1.9&device=Phone+7");

    form.age = ui::Box(panel, "age")->Add<ui::Dropdown>();
    form.gender = ui::Box(panel, "gender")->Add<ui::Dropdown>();
    form.age->SetOptions({"", "", "", "", ""});
    // Gender has three options but the loop below chooses up to 4, so choices 3 and 4 lie past the
    // end and must still read as M, like choice 2.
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
    // The connection is cut only after the form has run its first frames, so the refusal comes
    // from pressing send and not from starting offline.
    network::SetConnected(false);
    form.feedback();
    EXPECT_TRUE(ui::IsAlertShown());
    EXPECT_FALSE(form.IsSending());
    // The words and the open panel must both survive the refusal, so that the player can send
    // again without retyping.
    EXPECT_EQ(form.feedbackText->Value(), "The bus brakes too late");
    EXPECT_TRUE(panel.IsActiveSelf());
}

// The number after the comma can decide the name: iPad2,4 is an "ipad 2" while iPad2,5 is an "ipad
// mini". A match on the part before the comma would mix them up.
TEST_F(PromotionServicesTest, TheDeviceNameIsFoundOnlyForAnExactModel) {
    const std::pair<const char*, const char*> kCases[] = {
        {"iPad1,1", "ipad 1"},
        {"iPad2,4", "ipad 2"},
        {"iPad2,5", "ipad mini"},
        {"iPad3,3", "ipad 3"},
        {"iPad3,4", "ipad 4"},
        {"iPad4,3", "ipad air"},
        {"iPad4,6", "ipad mini 2"},
        {"iPad4,9", "ipad mini 3"},
        {"iPad5,2", "ipad mini 4"},
        {"iPad5,3", "ipad air 2"},
        {"iPad6,3", "ipad pro 9.7inch"},
        {"iPad6,8", "ipad pro 12.9inch"},
        {"iPhone1,1", "iphone"},
        {"iPhone1,2", "iphone 3g"},
        {"iPhone2,1", "iphone 3gs"},
        {"iPhone3,3", "iphone 4"},
        {"iPhone4,1", "iphone 4s"},
        {"iPhone5,2", "iphone 5"},
        {"iPhone5,3", "iphone 5c"},
        {"iPhone6,2", "iphone 5s"},
        {"iPhone7,1", "iphone 6 plus"},
        {"iPhone7,2", "iphone 6"},
        {"iPhone8,1", "iphone 6s"},
        {"iPhone8,2", "iphone 6s plus"},
        {"iPhone8,4", "iphone se"},
        {"iPod1,1", "ipod touch"},
        {"iPod5,1", "ipod touch 5g"},
        {"iPod7,1", "ipod touch 6g"},
        // Only the whole identifier counts: no neighbour, prefix, case change or blank.
        {"iPad2,8", "unknown"},
        {"iPhone8,3", "unknown"},
        {"iPod6,1", "unknown"},
        {"ipad1,1", "unknown"},
        {"iPad1,1 ", "unknown"},
        {"iPad1", "unknown"},
        {"", "unknown"},
        {"Generic", "unknown"},
    };
    for (const auto& [model, name] : kCases) {
        // The model changes before each call, so a name remembered from the first row would fail
        // on the second.
        platform::Device().model = model;
        EXPECT_EQ(FeedbackScript::GetSimplifiedDeviceName(), name) << model;
    }
}

/// The alert showing now, if any.
ui::Dialog* ShownDialog() {
    // Gives the first shown dialog found, or null when none is shown; callers that go on to use
    // the result need one to be up.
    for (ui::Dialog* dialog : FindComponents<ui::Dialog>()) {
        if (dialog->IsShown()) return dialog;
    }
    return nullptr;
}

std::string ButtonText(const Ref<Object>& button) {
    // A missing button reads as an empty text, so a comparison fails with a message instead of
    // following a null reference.
    return button ? button->GetInChildren<ui::Text>(true)->text : "";
}

TEST_F(PromotionServicesTest, OfflineSignInAndSignOutOfferARetryThatWorksOnceOnline) {
    using namespace GameServicesHelper;
    network::SetConnected(false);
    SignIn(true);
    ui::Dialog* alert = ShownDialog();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text->text, "Unable to Connect to the Internet");
    EXPECT_EQ(ButtonText(alert->okButton), "Retry");
    EXPECT_EQ(ButtonText(alert->cancelButton), Tr("Button.Ok"));
    EXPECT_FALSE(shouldShowAchievement) << "offline, the wish to see the achievements is not taken";

    // The neutral button only closes; the positive one retries, here still offline, so the alert comes back.
    alert->Finish(ui::DialogResult::Cancel);
    RunFrames();
    EXPECT_FALSE(ShownDialog());
    SignIn(true);
    // The dialog is looked up anew for each answer, since the one held in alert has already been
    // finished.
    ShownDialog()->Finish(ui::DialogResult::Ok);
    RunFrames();
    ASSERT_TRUE(ShownDialog());
    EXPECT_FALSE(isAuthenticated());

    // The connection returns while the alert is still up, so this press of the same Retry button
    // is the one that signs in.
    network::SetConnected(true);
    ShownDialog()->Finish(ui::DialogResult::Ok);
    RunFrames();
    EXPECT_FALSE(ShownDialog());
    EXPECT_TRUE(isAuthenticated());

    network::SetConnected(false);
    SignOut();
    ASSERT_TRUE(ShownDialog());
    // Signing out offline changes nothing yet; the player stays signed in until the retry succeeds
    // online.
    EXPECT_TRUE(isAuthenticated());
    network::SetConnected(true);
    ShownDialog()->Finish(ui::DialogResult::Ok);
    RunFrames();
    EXPECT_FALSE(isAuthenticated());
}

TEST_F(PromotionServicesTest, TheSignInHandlersAnswerOnlyTheirOwnButtons) {
    using namespace GameServicesHelper;
    // These answers must start no sign-in. The two texts after them check the text handler the
    // same way: "retry" differs from the button's "Retry" in its first letter, so case counts.
    for (const int answer : {kNeutralAnswer, -2, 0}) SignInHandlerNew(answer);
    SignInHandler("OK!");
    SignInHandler("retry");
    RunFrames();
    EXPECT_FALSE(isAuthenticated());
    EXPECT_TRUE(platform::OpenedAddresses().empty());

    SignInHandler("Update Now");
    EXPECT_EQ(platform::OpenedAddresses(),
              std::vector<std::string>{std::string("market://details?id=") + kServicesPackage});
    // Nothing has signed in up to here, so the sign-in seen after the frames comes from the
    // positive answer.
    SignInHandlerNew(kPositiveAnswer);
    RunFrames();
    EXPECT_TRUE(isAuthenticated());
}

TEST_F(PromotionServicesTest, OnlyTheTwoSpecialSignInFailuresDoMoreThanLog) {
    using namespace GameServicesHelper;
    // Each row gives an error, the StopAutoSignIn value it must leave and whether an alert
    // follows. "Canceled" counts only as the whole text, while the update code is recognised
    // inside a longer one.
    const struct {
        const char* error;
        int stopAutoSignIn;
        bool updateAlert;
    } kCases[] = {
        {"error", 0, false},
        {"canceled", 0, false},
        {"Canceled by the player", 0, false},
        {"Canceled", 1, false},
        {"code 2: SERVICE_VERSION_UPDATE_REQUIRED", 0, true},
    };
    for (const auto& [error, stop, alert] : kCases) {
        // The value outlives each call, so without this reset the 1 left by "Canceled" would carry
        // into the next row, which expects 0.
        StopAutoSignIn = 0;
        authenticationFailedEvent(error);
        EXPECT_EQ(StopAutoSignIn, stop) << error;
        EXPECT_EQ(ui::IsAlertShown(), alert) << error;
        if (ui::Dialog* shown = ShownDialog()) {
            EXPECT_EQ(ButtonText(shown->okButton), "Update Now");
            // Closes the alert and lets frames pass, so that it cannot be taken for the answer to
            // a following row.
            shown->Finish(ui::DialogResult::Ok);
        }
        RunFrames(2);
    }
}

TEST_F(PromotionServicesTest, TheLeaderboardsOpenOnlyWhileSignedIn) {
    using namespace GameServicesHelper;
    showLeaderboard("any");
    EXPECT_EQ(services::Games().LeaderboardsShown(), 0);
    authenticate();
    RunFrames();
    showLeaderboard("");
    // The total is 1 and not 2, which also shows that the call made while signed out was dropped
    // and not held back until the sign-in.
    EXPECT_EQ(services::Games().LeaderboardsShown(), 1);
}

TEST_F(PromotionServicesTest, TheLevelsPushHandlingIsKeptOnceARun) {
    Object& first = Object::Create("level push");
    auto& kept = first.Add<LevelPNS>();
    Object::Create("again").Add<LevelPNS>();
    RunFrames();
    EXPECT_EQ(LevelPNS::instance.Get(), &kept);
    // The later duplicate loses its whole object, not just the component, while the first object
    // and the instance pointing to it stay.
    EXPECT_FALSE(FindObject("again"));
    EXPECT_TRUE(FindObject("level push"));
}

/// The hub's follow button with a page address of the caller's.
class FollowButton : public InstagramShare {
public:
    std::string page;
    // Returning a field lets one button meet a refused page and then a good one, with its sharing
    // state kept between presses.
    std::string socialURL() const override { return page; }
};

TEST_F(PromotionServicesTest, TheFollowRewardIsPaidOnlyWhenThePageOpens) {
    Object& button = Object::Create("social");
    auto& follow = button.Add<FollowButton>();
    follow.rewardPanel = button.AddChild("reward");
    RunFrames();
    // The balance is taken as a baseline, so the checks hold whatever amount the player starts
    // with.
    const int coins = ScoreManager::GetCoinBalance();

    // A page setting that is no web address opens nothing and pays nothing; the badge keeps offering the reward.
    follow.page = "file:///etc/passwd";
    follow.OnShareButtonPress();
    EXPECT_TRUE(platform::OpenedAddresses().empty());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    // A refused page must not count as shared, or the valid press below could no longer earn the
    // reward.
    EXPECT_FALSE(follow.IsSharingDone());
    EXPECT_TRUE(follow.rewardPanel->IsActiveSelf());

    follow.page = "https://example.org/pardovix";
    follow.OnShareButtonPress();
    // A second press opens the page again but pays nothing more: with a reward of 500 the balance
    // ends at coins + 500, not coins + 1000.
    follow.OnShareButtonPress();
    EXPECT_EQ(platform::OpenedAddresses().size(), 2u);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + InstagramShare::rewardAmount);
    EXPECT_TRUE(follow.IsSharingDone());
    EXPECT_FALSE(follow.rewardPanel->IsActiveSelf());
}

/// A reward changed remotely shows on the badge, as the number it is, the next time the button starts.
TEST_F(PromotionServicesTest, TheBadgeShowsTheRewardAsItStands) {
    // Set before the button exists, because the badge takes the amount when the button starts in
    // RunFrames.
    InstagramShare::rewardAmount = 500;
    Object& button = Object::Create("social");
    auto& follow = button.Add<FollowButton>();
    follow.rewardPanel = button.AddChild("reward");
    follow.rewardText = &follow.rewardPanel->Add<ui::Text>();
    RunFrames();
    EXPECT_TRUE(follow.rewardPanel->IsActiveSelf());
    // rfind with position 0 can match only at the very start, so the text must begin with the
    // plain number and may carry more after it.
    EXPECT_EQ(follow.rewardText->text.rfind("500", 0), 0u) << follow.rewardText->text;
}

}  // namespace
