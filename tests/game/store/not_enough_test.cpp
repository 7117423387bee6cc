/*
 * Drives the shop's popup for a purchase the wallet cannot cover, from the request that opens it
 * to the payment or video that closes it. Tests hand a request to `NotEnoughUIHandler`, read the
 * topmost popup's row and text, then act through the tiles' own buttons or reward calls and check
 * balances, messages and logged events. The fixture pins the wallet at 300 coins, so the expected
 * shortages can be worked out by hand. The wallet, the event log, the clock and several static
 * instances are shared state, so the order of giving, refreshing and running frames matters
 * throughout.
 */
#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/customisation_link.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/packs.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/store/free_video_reward_pack.h"
#include "game/store/not_enough_popup.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/offers/offer_cells.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/store/pack_buttons.h"
#include "game/store/special_offers.h"
#include "game/store/store_names.h"
#include "game/store/video_handler.h"
#include "game/store/vnl_iap_helper.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "services/backends/analytics_log.h"
#include "services/backends/purchases.h"
#include "services/services.h"
#include "support/game_test.h"

namespace {

using Data = NotEnoughPopup::NotEnoughPopupData;
using Target = NotEnoughPopup::OfferTarget;
using VNLGameConstants::ChapterMode;

/// The game's services over a screen of its own that shows popups, as the garage and the hub do.
class NotEnoughTest : public GameTest {
protected:
    /// The parameters of the last event of that name, as "name='value' ...".
    static std::string LastSent(std::string_view event) {
        // The log keeps earlier events too, so the last entry is the one that belongs to the step
        // just taken, provided that step sent one.
        const std::vector<services::LoggedEvent> sent = services::Analytics().Sent(event);
        // A readable word instead of an empty text: a later search in it fails, and the failure
        // message then says why.
        if (sent.empty()) return "never sent";
        std::string words;
        for (const auto& [name, value] : sent.back().parameters) {
            // The variant's value goes through JSON whatever type it holds, so text arrives in
            // double quotes and a number bare.
            const std::string shown = std::visit([](const auto& held) { return Json(held).Dump(); }, value);
            // The double quotes are swapped for single ones by cutting the first and last
            // character, so the text 2 reads as '2' and the number 2 as 2. That lets a test tell
            // the two types apart.
            words +=
                name + "=" + (shown.starts_with('"') ? "'" + shown.substr(1, shown.size() - 2) + "'" : shown) + " ";
        }
        return words;
    }

    // The popup canvas has to be in the scene before a request is made, and the wallet has to have
    // arrived before it is corrected.
    void SetUp() override {
        Launch();
        LoadScene([](Object& root) { root.AddChild("popups").Add<PopupCanvas>("Test"); });
        RunFor(1);  // The new player's wallet arrives.
        // The call takes a change, not a total: a wallet of 1,000 gets 300 - 1,000 = -700.
        // Whatever the new player is given, the tests start from exactly 300 coins.
        ScoreManager::UpdateCoinBalance(300 - ScoreManager::GetCoinBalance(), ConsumableChangeType::Spent);
    }

    // Returns a bare pointer, or null when no popup opened. A test that expects the popup to close
    // itself keeps the result in a `Ref`, which turns false once the popup is gone.
    static NotEnoughPopup* Show(Data data) {
        // The request is moved into an object of its own, so a caller that must change it after
        // the show has to call the handler itself instead of using this helper.
        auto request = std::make_shared<Data>(std::move(data));
        NotEnoughUIHandler::ShowNotEnoughPopup(request);
        RunFrames(2);
        return Topmost();
    }

    // The newest popup is the last in the handler's list. Tests that show several therefore close
    // one and run frames before they show the next.
    static NotEnoughPopup* Topmost() {
        const auto& open = NotEnoughUIHandler::Instance->popups;
        return open.empty() ? nullptr : open.back().Get();
    }

    // Reads the text on display, not the key it was made from, so it is current only after the
    // popup has been refreshed.
    static std::string Message(const NotEnoughPopup& popup) { return popup.description->text; }

    // Adds to the balance and leaves an open popup's message as it was; tests follow it with
    // `Refresh` or another event that refreshes.
    static void GiveCoins(int coins) { ScoreManager::UpdateCoinBalance(coins, ConsumableChangeType::Bought); }

    /// The tiles of a popup's row, left to right.
    static std::vector<Object*> Row(const NotEnoughPopup& popup) { return popup.packContainer->Children(); }

    /// Pays for the purchase that waits.
    static void Pay() {
        // The click's request needs frames to become the waiting purchase before it is confirmed,
        // and the result needs frames to reach the wallet and the popup. Confirming does not by
        // itself mean success: the answer set on the purchase service decides that.
        RunFrames(2);
        services::Purchasing().Confirm(true);
        RunFrames(3);
    }
};

// Asks `MessageKey` and `SourceLabel` directly on bare popup components. No frame runs in between,
// so the answers come from the request's data and not from a laid-out row.
TEST_F(NotEnoughTest, EachRequestGetsItsMessageAndTheSourceLabelItsOffersReport) {
    struct Case {
        Data data;
        std::string key, label;
    };
    // Fields left out keep their defaults. The cases without a `storePreference` expect coin
    // messages, so coins are the default shortage. The item number matters as well as the kind:
    // neons with number 4 are reported as the neon spectrum.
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
        // The popup takes its request inside a `Carried` wrapper, which is what the handler
        // otherwise supplies. Each round has its own popup and its own copy of the data.
        popup.popupData = std::make_shared<NotEnoughPopup::Carried>(std::make_shared<Data>(each.data));
        // Both checks print the other half of the pair, which identifies the case when one fails.
        EXPECT_EQ(popup.MessageKey(), each.key) << each.label;
        EXPECT_EQ(popup.SourceLabel(), each.label) << each.key;
    }
}

// Each short currency lays out its own offers: the catalogue pack cells, the store pack buttons, the starter pack's
// panel and the free video pack, in that order.
TEST_F(NotEnoughTest, EachShortageLaysOutItsOffersInOrder) {
    // What one pack cell must show: its number, the product it sells, the source it reports and
    // whether its banner is visible.
    struct Cell {
        int id;
        std::string product, source;
        bool banner;
    };
    struct Case {
        Data data;
        std::vector<Cell> cells;  ///< The pack cells, first in the row.
        std::string storePack;    ///< The store pack button's product, after the cells.
        bool starter;
        std::string videoPack;
    };
    // The source label depends on more than the target: the property request appends its property
    // name to the label, giving no_coins_Diner_, while the catalogue request gets the car's label.
    const Case cases[] = {
        {{.priceValue = 9, .storePreference = StorePreference::KEYS, .offerTarget = Target::ITEM},
         {},
         "com.vornel.qmrt.keys1",
         true,
         "IAP_Keys_PackSingle"},
        {{.priceValue = 5000, .offerTarget = Target::ITEM, .sourceForEvent = FirebaseEventSource::catalogue},
         {{1, "com.vornel.qmrt.pack2", "not_enough_coins_popup_car", true}},
         "",
         true,
         "com.vornel.qmrt.pack1"},
        {{.priceValue = 5000,
          .offerTarget = Target::PROPERTY,
          .sourceForEvent = FirebaseEventSource::property_investment,
          .propertyName = "_Diner_"},
         {{0, "com.vornel.qmrt.pack3", "no_coins_Diner_", false},
          {1, "com.vornel.qmrt.pack04", "no_coins_Diner_", false}},
         "",
         false,
         "com.vornel.qmrt.pack1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.videoPack + " " + std::to_string(each.cells.size()));
        NotEnoughPopup* popup = Show(each.data);
        ASSERT_TRUE(popup);
        const std::vector<Object*> row = Row(*popup);
        // The flags count as 0 or 1, and the last 1 is the free video tile, which closes the row
        // in these cases. The keys case has no cells, so it expects 0 + 1 + 1 + 1 = 3 tiles.
        const size_t expected = each.cells.size() + !each.storePack.empty() + each.starter + 1;
        ASSERT_EQ(row.size(), expected);
        // Moves on by one for each tile that is expected, so a tile of the right kind in the wrong
        // place fails too.
        size_t at = 0;
        for (const Cell& cell : each.cells) {
            // The lookup gives null when the tile is of another kind, hence the assertion before
            // its fields are read.
            const OfferHandler* offer = row.at(at++)->Get<OfferHandler>();
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->ID(), cell.id);
            EXPECT_EQ(offer->originalPackID, cell.product);
            EXPECT_EQ(offer->source, cell.source);
            EXPECT_EQ(offer->bannerImage->Self().IsActiveSelf(), cell.banner);
            // The expected price is asked from the purchase helper, so the check does not depend
            // on a fixed price text.
            EXPECT_EQ(offer->IAPPriceText->text, VNLIAPHelper::instance->GetIAPValueOfThisID(cell.product));
        }
        if (!each.storePack.empty()) {
            const StorePack* pack = row.at(at++)->Get<StorePack>();
            ASSERT_TRUE(pack);
            EXPECT_EQ(pack->packID, each.storePack);
        }
        if (each.starter) {
            // The document's first starter pack.
            const StarterPackHandler* starter = row.at(at++)->Get<StarterPackHandler>();
            ASSERT_TRUE(starter);
            const auto& offers = SpecialOfferManager::Instance->DataModel.offers;
            // Searches by the offer's name and takes the first match, since the panel is expected
            // to show that one if the document holds several. The result must be checked against
            // the end before it is read.
            const auto first = std::ranges::find(offers, "starter_pack", &SpecialOfferDataModel::SpecialOffer::name);
            ASSERT_NE(first, offers.end());
            // The panel carries two products, the offer and the original it is compared with, and
            // each button must hold its own id and price. Swapping them would show the right texts
            // over the wrong purchase.
            EXPECT_EQ(starter->offer.offer_iap_id, first->offer_iap_id);
            EXPECT_EQ(starter->iapButton->value->text, first->offer_value);
            EXPECT_EQ(starter->iapButton->productID, first->offer_iap_id);
            EXPECT_EQ(starter->originalIAPButton->productID, first->original_iap_id);
            EXPECT_EQ(starter->originalIAPButton->value->text, first->original_value);
            EXPECT_TRUE(starter->offerFace->IsActiveSelf());
            EXPECT_FALSE(starter->catalogueFace->IsActiveSelf());
        }
        // The index is not moved on here because this is the last tile; the size check above has
        // already ruled out a further one.
        const FreeVideoRewardPack* video = row.at(at)->Get<FreeVideoRewardPack>();
        ASSERT_TRUE(video);
        EXPECT_EQ(video->originalPackID, each.videoPack);
        // Without the close and the frames after it, this popup would still be in the handler's
        // list during the next round.
        popup->Close();
        RunFrames(2);
    }
}

// A pack bought from a cell is granted once, by the pack service; the popup states the smaller shortage or closes once
// there is none. A failed payment grants nothing, and a one-time pack shows as owned on every cell that sells it.
TEST_F(NotEnoughTest, APackBoughtFromACellIsGrantedOnceAndRefreshesThePopup) {
    // With 300 coins held, the price of 50,300 leaves 50,000 to find. The first cell sells pack 2
    // with 20,000 coins, so one purchase shrinks the shortage without ending it, and the popup has
    // to survive.
    const Ref<NotEnoughPopup> popup = Show(
        {.priceValue = 300 + 50'000, .offerTarget = Target::ITEM, .sourceForEvent = FirebaseEventSource::catalogue});
    ASSERT_TRUE(popup);
    OfferHandler& coins = *Row(*popup).at(0)->Get<OfferHandler>();

    // The failing answer comes first, so that the unchanged 300 shows that nothing was granted.
    // The same cell must then still accept a second click.
    services::Purchasing().SetAnswer(services::Purchases::Answer::Fail);
    coins._button->Click();
    Pay();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 300);
    services::Purchasing().SetAnswer(services::Purchases::Answer::Pay);
    coins._button->Click();
    Pay();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 300 + VNLGameConstants::CoinPack_2);
    // Counts over the whole event log, so a second grant or a doubled report of the same product
    // shows up as a higher number.
    const auto boughtOf = [](const std::string& productId) {
        return std::ranges::count_if(services::Analytics().Sent("iap_buy"), [&](const services::LoggedEvent& event) {
            return event.Params()["product_id"].String() == productId;
        });
    };
    EXPECT_EQ(boughtOf("com.vornel.qmrt.pack2"), 1) << "the pack service's; a coin pack's cell sends none of its own";
    // Longer than the tenth of a second the popup waits before it closes itself, so a popup that
    // wrongly thought itself covered would be gone by the next line.
    RunFor(0.2f);
    ASSERT_TRUE(popup) << "20,000 coins leave 30,000 to find";
    // The shortage is the number as it is.
    EXPECT_NE(Message(*popup).find(" 30000 "), std::string::npos) << Message(*popup);

    // The test builds this cell from the popup's own prefab, inside its container. `init` gives it
    // product and source, and adding it to the handler list by hand makes it one of the popup's
    // cells.
    Object& cell = Instantiate(popup->iapPrefab, "all_in_one", popup->packContainer.Get());
    OfferHandler& allInOne = cell.Require<OfferHandler>();
    allInOne.init(2, "com.vornel.qmrt.allinone", "not_enough_coins_popup_car", FirebaseEventSource::catalogue);
    popup->offerHandlerList.push_back(cell);
    allInOne._button->Click();
    Pay();
    EXPECT_TRUE(VNLGameConstants::AllInOnePurchased);
    EXPECT_EQ(allInOne.IAPPriceText->text, Tr("Store.Purchased.Text"));
    // A one-time pack must not be sold twice, so besides the changed price text the button has to
    // stop taking clicks.
    EXPECT_FALSE(allInOne._button->interactable);
    EXPECT_EQ(boughtOf("com.vornel.qmrt.allinone"), 2) << "the pack service's and the cell's";

    // 300 + 20,000 + 30,000 makes 50,300, exactly the price, even without counting anything from
    // the all-in-one pack. The coins alone refresh nothing, so one more purchase follows to
    // trigger the refresh. It also shows that a coin pack can be bought again.
    GiveCoins(30'000);
    coins._button->Click();
    Pay();
    RunFor(0.2f);
    EXPECT_FALSE(popup) << "covered: it closes itself";
}

// The starter pack's panel sells the document's starter pack and refreshes the popup; a document without one leaves
// the catalogue's starter pack in its place, described from its own rewards.
TEST_F(NotEnoughTest, TheStarterPanelSellsTheOfferElseTheCataloguePack) {
    // A shortage of 5,000, which the offer's 10,000 coins cover. The starter panel is the second
    // tile, after the single pack cell.
    const Ref<NotEnoughPopup> popup = Show({.priceValue = 300 + 5000, .offerTarget = Target::ITEM});
    ASSERT_TRUE(popup);
    StarterPackHandler& offer = *Row(*popup).at(1)->Get<StarterPackHandler>();
    offer.iapButton->button->Click();
    Pay();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 300 + 10'000) << "the offer's coins, once";
    RunFor(0.2f);
    EXPECT_FALSE(popup);

    // Must happen before the second popup is shown, as the panel's face is chosen from the offers
    // present when the row is built.
    std::erase_if(SpecialOfferManager::Instance->DataModel.offers,
                  [](const SpecialOfferDataModel::SpecialOffer& each) { return each.name == "starter_pack"; });
    const int coins = ScoreManager::GetCoinBalance();
    // The price is set relative to the current balance, so the shortage is exactly 100,000
    // whatever the first purchase left. That is more than the starter pack gives, so the popup
    // stays open to be read.
    const Ref<NotEnoughPopup> second = Show({.priceValue = coins + 100'000, .offerTarget = Target::ITEM});
    ASSERT_TRUE(second);
    StarterPackHandler& catalogue = *Row(*second).at(1)->Get<StarterPackHandler>();
    EXPECT_FALSE(catalogue.offerFace->IsActiveSelf());
    ASSERT_TRUE(catalogue.catalogueFace->IsActiveSelf());
    RunFrames(2);
    // The expected amounts come from the catalogue pack itself, so the test follows a change in
    // its rewards.
    const IAPPack& pack = *VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::STARTER_PACK);
    auto& button = *catalogue.catalogueFace->Get<IAPSpecialOfferPackButton>();
    // A kind the pack does not contain stays at 0 and is expected as 0 in the description. Should
    // a kind appear twice, the last one counts.
    int packCoins = 0, keys = 0, blueprints = 0;
    for (const IAPPack::IAPReward& reward : pack.rewards) {
        if (reward.rewardOption == IAPRewardOptions::COINS) packCoins = reward.rewardValue;
        if (reward.rewardOption == IAPRewardOptions::KEY) keys = reward.rewardValue;
        if (reward.rewardOption == IAPRewardOptions::BLUEPRINT) blueprints = reward.rewardValue;
    }
    EXPECT_EQ(button._descriptionText->text,
              Tr("Store.StarterPack.Details", VNLGameConstants::ConvertNumber(packCoins), keys, blueprints));
    catalogue.catalogueFace->GetInChildren<ui::Button>()->Click();
    Pay();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + packCoins);
    // The message must state what remains: a pack of 10,000 coins would leave 90,000.
    EXPECT_NE(Message(*second).find(std::to_string(100'000 - packCoins)), std::string::npos) << Message(*second);
}

TEST_F(NotEnoughTest, TheCoveringPackIsTheSmallestThatCoversThePriceElseTheLargest) {
    // The built-in amounts of packs 2, 3 and 4: 20,000, 200,000 and 75,000.
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(50'000), "com.vornel.qmrt.pack04");
    // A pack that matches the shortage exactly counts as covering it, so 20,000 does not move up
    // to the next size.
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(20'000), "com.vornel.qmrt.pack2");
    // One coin above pack 4's 75,000 needs the 200,000 of pack 3. The packs' numbers do not follow
    // their sizes, so taking the first one that covers by number would go wrong for 50,000.
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(75'001), "com.vornel.qmrt.pack3");
    // No pack reaches 900,000; the largest is offered instead of none.
    EXPECT_EQ(NotEnoughPopup::GetAppropiratePack(900'000), "com.vornel.qmrt.pack3");
}

// Over the stopped clock of the revive screen the popup still states each new shortage, and closes a tenth of a
// second after the price is covered; the caller's closing callback, set after the show, runs then.
TEST_F(NotEnoughTest, ThePopupFollowsTheBalanceAndClosesItselfOnAStoppedClock) {
    // Calls the handler directly because the test must keep hold of the request. The popup shares
    // that object, so a callback set on it after the show is still found at closing time.
    auto request = std::make_shared<Data>(Data{.priceValue = 1000, .offerTarget = Target::COPBUSTING});
    NotEnoughUIHandler::ShowNotEnoughPopup(request);
    bool closed = false;
    request->PopupClosedEvent = [&closed] { closed = true; };
    // Stops game time before any frame has run, so opening, refreshing and closing all have to
    // work without it.
    clocks::SetTimeScale(0);
    RunFrames(2);
    const Ref<NotEnoughPopup> popup = Topmost();
    ASSERT_TRUE(popup);
    // 1,000 - 300 leaves 700; the 500 coins given next bring it to 200.
    EXPECT_NE(Message(*popup).find("700"), std::string::npos) << Message(*popup);

    GiveCoins(500);
    NotEnoughUIHandler::Refresh();
    EXPECT_NE(Message(*popup).find("200"), std::string::npos) << Message(*popup);
    // 300 + 500 + 200 is exactly 1,000, so meeting the price without any surplus has to be enough.
    GiveCoins(200);
    NotEnoughUIHandler::Refresh();
    // One frame is shorter than the closing delay, so the popup must still be there; 0.2 seconds
    // is longer, although the clock stands still.
    RunFrames(1);
    EXPECT_TRUE(popup);
    RunFor(0.2f);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(closed);
    // The handler must drop the popup from its list as well, or the topmost one would be looked up
    // among closed popups.
    EXPECT_TRUE(NotEnoughUIHandler::Instance->popups.empty());
}

TEST_F(NotEnoughTest, AnOptionIsOfferedVideosOnlyWhenItsScreenCountsThem) {
    // Says how many videos are owed but has no callback to count a watched one. Videos could then
    // be watched without ever unlocking the option, so the popup must not offer them.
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

    // Both counters are captured by reference: each watched video lowers what is owed and raises
    // the count, and the popup reads the new figure through the same request.
    int owed = 2, counted = 0;
    Data counting = option;
    counting.customisationVideosOwed = [&owed] { return owed; };
    counting.customisationVideoWatchSucessEvent = [&] { ++counted, --owed; };
    counting.customisationVideoPrice = [] { return 3; };
    const Ref<NotEnoughPopup> popup = Show(counting);
    ASSERT_TRUE(popup && popup->videoHandlerRef);
    EXPECT_EQ(popup->videoHandlerRef->videoText->text, "2 VIDEOS");
    // The owed count is 2 and the price 3, chosen to differ so that a mix-up of the two would
    // show.
    EXPECT_EQ(popup->GetVideoCountIfVideoAvailable(), 3) << "what the option costs, not what is still owed";

    // A handler that another screen left behind is not paid for this video.
    bool strayPaid = false;
    // Added before the button is pressed, since it is the press that must keep the coming video's
    // reward away from handlers already waiting.
    VNLAdHelper::OnRewardedVideoWatched.Add(Forever(), [&strayPaid](AdType) { strayPaid = true; });
    popup->WatchVideoButtonPressed();
    // Raising the event by hand stands for a video watched to its end; no advert is needed.
    VNLAdHelper::OnRewardedVideoWatched.Raise(AdType::Rewarded_Video);
    EXPECT_FALSE(strayPaid);
    EXPECT_EQ(counted, 1);
    // One video is still owed, so the label changes to the singular and the popup stays. It closes
    // after the second one, when nothing is owed, although no coins were added.
    EXPECT_EQ(popup->videoHandlerRef->videoText->text, "1 VIDEO");
    EXPECT_TRUE(popup);

    popup->WatchVideoButtonPressed();
    VNLAdHelper::OnRewardedVideoWatched.Raise(AdType::Rewarded_Video);
    RunFrames(2);
    EXPECT_EQ(counted, 2);
    EXPECT_FALSE(popup);
}

// A video that cannot be shown is reported by the screen that asked, under the kind's own name; the popup stays.
TEST_F(NotEnoughTest, AnOptionsMissingVideoIsReportedAsTheKindsUnlockByVideo) {
    // Each refusal is a pointer to the helper's event paired with the name expected in the report,
    // so one body covers both.
    for (const auto& [refuse, popupType] : {std::pair{&VNLAdHelper::OnRewardedVideo_NoAds, "no_ads"},
                                            std::pair{&VNLAdHelper::OnRewardedVideo_NoInternet, "no_internet"}}) {
        std::vector<std::string> reported;
        // The empty success callback is needed: without one, the popup would not offer videos at
        // all and there would be no button to press.
        Data data{.priceValue = 5000,
                  .offerTarget = Target::ITEM,
                  .itemNumber = 3,
                  .customiseOptions = CustomiseOptions::SPOILERS,
                  .customisationVideoWatchSucessEvent = [] {},
                  .customisationVideosOwed = [] { return 2; }};
        data.customisationNoVideoEvent = [&reported](const std::string& price, const std::string& kind,
                                                     const std::string& popup, int option) {
            // All four values are kept as text, so one comparison checks them together with their
            // order; option 3 becomes "3".
            reported = {price, kind, popup, std::to_string(option)};
        };
        // The log still holds events from the earlier round, so the test compares counts. An
        // unchanged count shows that the popup sends no attempt of its own beside the screen's
        // callback.
        const size_t attempts = services::Analytics().Sent("unlock_item_attempt").size();
        const Ref<NotEnoughPopup> popup = Show(data);
        ASSERT_TRUE(popup && popup->videoHandlerRef);
        popup->WatchVideoButtonPressed();
        refuse->Raise();
        EXPECT_EQ(reported, (std::vector<std::string>{"video", "spoilers", popupType, "3"}));
        EXPECT_EQ(services::Analytics().Sent("unlock_item_attempt").size(), attempts);
        ASSERT_TRUE(popup);
        popup->Close();
        RunFrames(2);
    }
}

TEST_F(NotEnoughTest, TheFreeVideoAsksForANamedPlacementWhereNoScreenGivesOne) {
    // The kind of customisation decides the placement: 0 gets the car's, spoilers get the one for
    // customisation.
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

// The free video pack's coins and an offer's reward amounts read as the numbers they are; only the wallet's
// counters group their digits.
TEST_F(NotEnoughTest, TheFreeVideoCoinsAndAnOffersRewardsReadAsPlainNumbers) {
    NotEnoughPopup* popup = Show({.priceValue = 5000, .offerTarget = Target::ITEM});
    ASSERT_TRUE(popup);
    auto* pack = popup->Self().GetInChildren<FreeVideoRewardPack>();
    ASSERT_TRUE(pack);
    Object& item = Object::Create("reward");
    // The text has to be assigned before `Init` is called, because that is where the amount is
    // written.
    RewardItem& reward = item.Add<RewardItem>();
    reward.value = item.AddChild("count").Add<ui::Text>();
    // Four, five and seven digits, each long enough that a grouping separator would show.
    for (const int amount : {1000, 25'000, 1'250'000}) {
        pack->rewardableCoins = amount;
        const std::string description = pack->GetDescription();
        // Compares the first word only. A grouped amount such as 25,000 would differ from 25000
        // and fail.
        EXPECT_EQ(description.substr(0, description.find(' ')), std::to_string(amount)) << description;
        reward.Init(nullptr, amount);
        EXPECT_EQ(reward.value->text, std::to_string(amount));
    }
}

// Over the investment window the free video's tap and reward reports say whether the rentals tab asked, and only the
// rentals tab names the car; over the level end's police livery offer the video is the livery's. Each names the
// option being unlocked.
TEST_F(NotEnoughTest, TheFreeVideoReportsTheWindowOrOfferBehindIt) {
    Object& window = Object::Create("investment");
    window.SetActive(false);
    InvestmentUIManager& investment = window.Add<InvestmentUIManager>();
    Object& rentals = Object::Create("rentals");
    investment.carRentalPanel = rentals;
    Object& levelEnd = Object::Create("level_end");
    levelEnd.SetActive(false);
    CarUpsellInGameOver& upsell = levelEnd.Add<CarUpsellInGameOver>();
    GameOver& gameOver = levelEnd.Add<GameOver>();
    CarsCustomisation::hasCar.Join([] { return true; });  // A car model wears its customisation.
    VNLGameConstants::currentcustomisation = 3;           // Rims.
    // The number is counted from 0 while the report counts from 1, so 1 here must appear as
    // rims_no='2'.
    VNLGameConstants::currentcustomisationnumber = 1;
    const CarRecord car = CarDynamicData::Find("Ford_Mustang");
    ASSERT_TRUE(car);
    // Category, name and number form one text, so the check also fixes the order in which the
    // reward event lists them.
    const std::string named = "item_category='" + ToLower(EnumName(car->_CarCategory)) +
                              "' item_name='Ford_Mustang' item_no='" + std::to_string(car->_CarNumbInGarage) + "'";
    struct Case {
        const char* behind;
        bool rentalsShown, levelEnd;
        std::string tapSource, rewardHas, placement;
        bool namesCar;
    };
    for (const Case& c : {
             Case{"rentals", true, false, "not_eough_popup_car_property_investment",
                  "source='not_eough_popup_car_property_investment' " + named, "insufficnt_currency_car", true},
             Case{"properties", false, false, "not_eough_popup_property_investment",
                  "source='not_eough_popup_property_investment'", "insufficnt_currency_car", false},
             Case{"police livery", false, true, "levelend", "item_type='police_decal'", "insufficnt_currency_custmztn",
                  true},
         }) {
        rentals.SetActive(c.rentalsShown);
        // All three instances are set anew in each round, either to their object or to an empty
        // reference. Otherwise the investment window of the first two rounds would still be found
        // in the police livery round.
        InvestmentUIManager::instance = c.levelEnd ? Ref<InvestmentUIManager>() : Ref<InvestmentUIManager>(investment);
        GameOver::_inst = c.levelEnd ? Ref<GameOver>(gameOver) : Ref<GameOver>();
        CarUpsellInGameOver::_inst = c.levelEnd ? Ref<CarUpsellInGameOver>(upsell) : Ref<CarUpsellInGameOver>();
        upsell.carCustomisationSelectedCarData.customiseOptions = CustomiseOptions::POLICE_DECAL;
        NotEnoughPopup* popup = Show({.priceValue = 5000, .carName = "Ford_Mustang", .offerTarget = Target::ITEM});
        ASSERT_TRUE(popup) << c.behind;
        auto* pack = popup->Self().GetInChildren<FreeVideoRewardPack>();
        ASSERT_TRUE(pack) << c.behind;
        EXPECT_EQ(pack->placementID, c.placement) << c.behind;
        // The tap sends the first report and the finished video the second, so both steps are
        // needed before the log is read.
        pack->WatchVideoToGetReward();
        VNLAdHelper::OnRewardedVideoWatched(AdType::Rewarded_Video);
        const auto tap = services::Analytics().Sent("display_not_enough_popup");
        ASSERT_FALSE(tap.empty()) << c.behind;
        EXPECT_EQ(tap.back().Params()["source"].String(), c.tapSource) << c.behind;
        const std::string reward = LastSent("unlock_item");
        EXPECT_NE(reward.find(c.rewardHas), std::string::npos) << c.behind << ": " << reward;
        // Compares two yes-or-no answers, so a car named where it should not be fails just as a
        // missing name does.
        EXPECT_EQ(reward.find("item_name") != std::string::npos, c.namesCar) << c.behind << ": " << reward;
        EXPECT_NE(reward.find("rims_no='2'"), std::string::npos) << c.behind << ": " << reward;
        popup->Close();
        RunFrames(2);
    }
    // The instances are static and would outlast this test, pointing later popups at its screens.
    InvestmentUIManager::instance = {};
    GameOver::_inst = {};
    CarUpsellInGameOver::_inst = {};
}

// The free video's coins refresh the popup when they land, and the tile refreshes it once more three seconds of game
// time later: over the stopped clock of the revive screen that second refresh waits for the clock.
TEST_F(NotEnoughTest, TheFreeVideosLateRefreshWaitsThreeSecondsOfGameTime) {
    const int held = ScoreManager::GetCoinBalance();
    // Priced from the balance held, so the shortage is exactly 5,000.
    const Ref<NotEnoughPopup> popup = Show({.priceValue = held + 5000, .offerTarget = Target::ITEM});
    ASSERT_TRUE(popup);
    clocks::SetTimeScale(0);
    // Grants the reward without showing a video. The clock is already stopped, so the tile's late
    // refresh is scheduled on game time that does not move yet.
    popup->Self().GetInChildren<FreeVideoRewardPack>()->UpdateReward();
    RunFor(2);
    ASSERT_TRUE(popup);
    // The reward is 1,000 coins, so 5,000 - 1,000 leaves 4,000. This figure comes from the
    // immediate refresh, as no game time has passed for the late one.
    EXPECT_NE(Message(*popup).find("4000"), std::string::npos) << "the landed coins refresh it: " << Message(*popup);

    GiveCoins(4000);  // Covered by other means, which refresh nothing themselves.
    RunFor(3);
    EXPECT_TRUE(popup) << "no game time has passed";
    clocks::SetTimeScale(1);
    // Half a second more than the three the tile waits, which leaves room for the popup's own
    // closing delay.
    RunFor(3.5f);
    EXPECT_FALSE(popup) << "three seconds of game time after the reward, the refresh closes it";
}

// Keys and blueprints from the free video refresh the popup as coins do: it closes once they cover the price, and
// else states the smaller shortage.
TEST_F(NotEnoughTest, KeyAndBlueprintVideoRewardsRefreshThePopup) {
    const int keysHeld = ScoreManager::GetKeysBalance();
    // Two keys short against a reward of three, so a single reward covers the price with one key
    // to spare and the popup must close.
    const Ref<NotEnoughPopup> keys =
        Show({.priceValue = keysHeld + 2, .storePreference = StorePreference::KEYS, .offerTarget = Target::ITEM});
    ASSERT_TRUE(keys);
    keys->Self().GetInChildren<FreeVideoRewardPack>()->UpdateReward();
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keysHeld + 3);
    RunFor(0.2f);
    EXPECT_FALSE(keys);

    const int blueprintsHeld = ScoreManager::GetBluePrintsBalance();
    // Twelve blueprints short against a reward of five leaves 12 - 5 = 7, so here the popup has to
    // stay and state the rest.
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
