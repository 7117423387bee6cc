#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/store/free_video_reward_pack.h"
#include "game/store/not_enough_popup.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/video_handler.h"
#include "support/game_test.h"

namespace {

using Data = NotEnoughPopup::NotEnoughPopupData;
using Target = NotEnoughPopup::OfferTarget;
using VNLGameConstants::ChapterMode;

/// The game's services over a screen of its own that shows popups, as the garage and the hub do.
class NotEnoughTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        LoadScene([](Object& root) { root.AddChild("popups").Add<PopupCanvas>("Test"); });
        RunFor(1);  // The new player's wallet arrives.
        ScoreManager::UpdateCoinBalance(300 - ScoreManager::GetCoinBalance(), ConsumableChangeType::Spent);
    }

    static NotEnoughPopup* Show(Data data) {
        auto request = std::make_shared<Data>(std::move(data));
        NotEnoughUIHandler::ShowNotEnoughPopup(request);
        RunFrames(2);
        return Topmost();
    }

    static NotEnoughPopup* Topmost() {
        const auto& open = NotEnoughUIHandler::Instance->popups;
        return open.empty() ? nullptr : open.back().Get();
    }

    static std::string Message(const NotEnoughPopup& popup) { return popup.description->text; }

    static void GiveCoins(int coins) { ScoreManager::UpdateCoinBalance(coins, ConsumableChangeType::Bought); }
};

TEST_F(NotEnoughTest, EachRequestGetsItsMessageAndTheSourceLabelItsOffersReport) {
    struct Case {
        Data data;
        std::string key, label;
    };
    const Case cases[] = {
        {{.storePreference = StorePreference::KEYS,
          .offerTarget = Target::ITEM,
          .customiseOptions = CustomiseOptions::RIMS},
         "NotEnoughKeys.RimDescription.Text",
         "not_enough_keys_popup_rim"},
        {{.storePreference = StorePreference::BLUEPRINTS, .offerTarget = Target::ITEM},
         "NotEnoughBlueprint.CarDescription.Text",
         "not_enough_bp_popup_car"},
        {{.offerTarget = Target::ITEM, .itemNumber = 4, .customiseOptions = CustomiseOptions::NEONS},
         "NotEnoughCoins.NeonSpectrumDescription.Text",
         "not_enough_coins_popup_neonspectrum"},
        {{.offerTarget = Target::CONTENT, .chapterMode = ChapterMode::FREE},
         "NotEnoughCoins.ChapterDescription.Text",
         "not_enough_coins_popup_chapter"},
        {{.offerTarget = Target::CURRENCY, .targetCurrency = StorePreference::BLUEPRINTS},
         "NotEnoughCoins.bpPackDescription.Text",
         "not_enough_coins_popup_bp"},
        {{.offerTarget = Target::CURRENCY}, "", ""},
        {{.offerTarget = Target::COPBUSTING},
         "NotEnoughCoins.CopBustingDescription.Text",
         "not_enough_coins_popup_cop_busting"},
        {{.storePreference = StorePreference::COINS, .offerTarget = Target::SPINWHEEL}, "", ""},
        {{.offerTarget = Target::ENTRYPASS, .chapterMode = ChapterMode::FREE},
         "NotEnoughCoins.ChapterEntryPassDescription.Text",
         "not_enough_coins_popup_entry_pass"},
        {{.offerTarget = Target::PROPERTY}, "PI.NotEnough.Text", "no_coins"},
    };
    Object& holder = *FindObject("popups");
    for (const Case& each : cases) {
        NotEnoughPopup& popup = holder.AddChild("popup").Add<NotEnoughPopup>();
        popup.popupData = std::make_shared<NotEnoughPopup::Carried>(std::make_shared<Data>(each.data));
        EXPECT_EQ(popup.MessageKey(), each.key) << each.label;
        EXPECT_EQ(popup.SourceLabel(), each.label) << each.key;
    }
}

TEST_F(NotEnoughTest, TheCoveringPackIsTheSmallestThatCoversThePriceElseTheLargest) {
    // The built-in amounts of packs 2, 3 and 4: 20,000, 200,000 and 75,000.
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(50'000), "com.vornel.qmrt.pack04");
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(20'000), "com.vornel.qmrt.pack2");
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(75'001), "com.vornel.qmrt.pack3");
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(900'000), "com.vornel.qmrt.pack3");
}

// Over the stopped clock of the revive screen the popup still states each new shortage, and closes a tenth of a
// second after the price is covered; the caller's closing callback, set after the show, runs then.
TEST_F(NotEnoughTest, ThePopupFollowsTheBalanceAndClosesItselfOnAStoppedClock) {
    auto request = std::make_shared<Data>(Data{.priceValue = 1000, .offerTarget = Target::COPBUSTING});
    NotEnoughUIHandler::ShowNotEnoughPopup(request);
    bool closed = false;
    request->PopupClosedEvent = [&closed] { closed = true; };
    clocks::SetTimeScale(0);
    RunFrames(2);
    const Ref<NotEnoughPopup> popup = Topmost();
    ASSERT_TRUE(popup);
    EXPECT_NE(Message(*popup).find("700"), std::string::npos) << Message(*popup);

    GiveCoins(500);
    NotEnoughUIHandler::Refresh();
    EXPECT_NE(Message(*popup).find("200"), std::string::npos) << Message(*popup);
    GiveCoins(200);
    NotEnoughUIHandler::Refresh();
    RunFrames(1);
    EXPECT_TRUE(popup);
    RunFor(0.2f);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(NotEnoughUIHandler::Instance->popups.empty());
}

TEST_F(NotEnoughTest, AnOptionIsOfferedVideosOnlyWhenItsScreenCountsThem) {
    const Data option{.priceValue = 5000,
                      .offerTarget = Target::ITEM,
                      .itemNumber = 1,
                      .customiseOptions = CustomiseOptions::RIMS,
                      .customisationVideosOwed = [] { return 2; }};
    NotEnoughPopup* uncounted = Show(option);
    ASSERT_TRUE(uncounted);
    EXPECT_FALSE(uncounted->videoHandlerRef);
    uncounted->Close();
    RunFrames(2);

    int owed = 2, counted = 0;
    Data counting = option;
    counting.customisationVideosOwed = [&owed] { return owed; };
    counting.customisationVideoWatchSucessEvent = [&] { ++counted, --owed; };
    const Ref<NotEnoughPopup> popup = Show(counting);
    ASSERT_TRUE(popup && popup->videoHandlerRef);
    EXPECT_EQ(popup->videoHandlerRef->videoText->text, "2 VIDEOS");

    // A handler that another screen left behind is not paid for this video.
    bool strayPaid = false;
    VNLAdHelper::OnRewardedVideoWatched.Add(Forever(), [&strayPaid](AdType) { strayPaid = true; });
    popup->WatchVideoButtonPressed();
    VNLAdHelper::OnRewardedVideoWatched.Raise(AdType::Rewarded_Video);
    EXPECT_FALSE(strayPaid);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(popup->videoHandlerRef->videoText->text, "1 VIDEO");
    EXPECT_TRUE(popup);

    popup->WatchVideoButtonPressed();
    VNLAdHelper::OnRewardedVideoWatched.Raise(AdType::Rewarded_Video);
    RunFrames(2);
    EXPECT_EQ(counted, 2);
    EXPECT_FALSE(popup);
}

TEST_F(NotEnoughTest, TheFreeVideoAsksForANamedPlacementWhereNoScreenGivesOne) {
    const std::pair<CustomiseOptions, std::string> cases[] = {
        {static_cast<CustomiseOptions>(0), "insufficnt_currency_car"},
        {CustomiseOptions::SPOILERS, "insufficnt_currency_custmztn"},
    };
    for (const auto& [kind, placement] : cases) {
        NotEnoughPopup* popup = Show({.priceValue = 5000, .offerTarget = Target::ITEM, .customiseOptions = kind});
        ASSERT_TRUE(popup);
        const auto* pack = popup->Self().GetInChildren<FreeVideoRewardPack>();
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->placementID, placement);
        popup->Close();
        RunFrames(2);
    }
}

// Keys and blueprints from the free video refresh the popup as coins do: it closes once they cover the price, and
// else states the smaller shortage.
TEST_F(NotEnoughTest, KeyAndBlueprintVideoRewardsRefreshThePopup) {
    const int keysHeld = ScoreManager::GetKeysBalance();
    const Ref<NotEnoughPopup> keys =
        Show({.priceValue = keysHeld + 2, .storePreference = StorePreference::KEYS, .offerTarget = Target::ITEM});
    ASSERT_TRUE(keys);
    keys->Self().GetInChildren<FreeVideoRewardPack>()->UpdateReward();
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keysHeld + 3);
    RunFor(0.2f);
    EXPECT_FALSE(keys);

    const int blueprintsHeld = ScoreManager::GetBluePrintsBalance();
    const Ref<NotEnoughPopup> blueprints = Show({.priceValue = blueprintsHeld + 12,
                                                 .storePreference = StorePreference::BLUEPRINTS,
                                                 .offerTarget = Target::ITEM});
    ASSERT_TRUE(blueprints);
    blueprints->Self().GetInChildren<FreeVideoRewardPack>()->UpdateReward();
    RunFor(0.2f);
    ASSERT_TRUE(blueprints);
    EXPECT_NE(Message(*blueprints).find("7 MORE BLUEPRINTS"), std::string::npos) << Message(*blueprints);
}

}  // namespace
