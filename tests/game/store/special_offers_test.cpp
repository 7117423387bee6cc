/*
 * Serves special-offer documents to the game and checks what SpecialOfferManager makes of them,
 * through to the popup, the panels and the pack buttons. A document arrives as a remote value, is
 * parsed into DataModel, has its pictures fetched, and only then counts as ready. Text that can't
 * be used gives way to a built-in document with version 2, whose offers have ended, so the tests
 * use the version to tell which one is in force. The test documents therefore carry other
 * versions. The rest covers the banner rotation, the summer banner and its time parsing.
 */
#include "game/store/special_offers.h"
#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/documents.h"
#include "game/core/lib/device_size.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/languages/localisation_listener.h"
#include "game/store/offers/offer_cells.h"
#include "game/store/offers/special_offer_entry.h"
#include "game/store/offers/special_offer_panels.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/store/offers/summer_special.h"
#include "game/store/pack_buttons.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"
#include "game/theme/theme.h"
#include "services/backends/analytics_log.h"
#include "services/backends/purchases.h"
#include "services/server/game_server.h"
#include "services/services.h"
#include "support/game_test.h"

namespace {

using Offer = SpecialOfferDataModel::SpecialOffer;

/// A live document of two offers, whose pictures are the served ones; `change` spoils it.
std::string Document(int ver, const std::function<void(std::string&)>& change = {}) {
    // The first offer ends two days before the second, one coin count is quoted and the other is a
    // number, and only the second offer has a car among its rewards. Several tests below depend on
    // these differences.
    std::string text = R"({"is_enabled": 1, "ver": )" + std::to_string(ver) + R"(, "disp_count": 1,
        "asset_url": "/promotion/mq/specialOffers/v3/", "loc_asset": "special_offers",
        "common_assets": [{"ver": 1, "name": "ic_coin", "url": "ic_coin.png"}],
        "offers": [
          {"is_enabled": 1, "ver": 4, "layout": 3, "offer_perc": 30, "name": "starter_pack",
           "end_time": "2030-01-03T23:59", "offer_iap_id": "com.vornel.qmrt.specialoffer1", "offer_value": "$ 4.99",
           "rewards_c": [{"type": 2, "count": "10000", "icon": "ic_coin"}, {"type": 3, "count": 18, "icon": "ic_key"}],
           "images": [{"ver": 1, "name": "starter_pack_main", "url": "starter_main.png"}]},
          {"is_enabled": 1, "ver": 1, "layout": 0, "offer_perc": 50, "name": "road_trip",
           "end_time": "2030-01-05T23:59", "offer_iap_id": "com.vornel.qmrt.specialoffer7", "offer_value": "$ 7.99",
           "rewards_c": [{"type": 2, "count": 20000, "icon": "ic_coin"}], "rewards_nc": [{"type": 1, "name": "hm_spt_006"}],
           "images": [{"ver": 1, "name": "road_trip_main", "url": "road_trip_main.png"}]}]})";
    // Applied to the finished text, so a test can break any part of it, even into something that
    // no longer parses.
    if (change) change(text);
    return text;
}

// Changes the first match only. If the text to replace is missing, std::string::replace throws, so
// a spoiling that no longer fits the document fails its test and does not let it run on an
// unspoilt one.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
}

// The fixture of every test here that runs a game. Offers() may be used only once the manager
// exists, which LaunchWith waits for.
class SpecialOffersTest : public GameTest {
protected:
    static SpecialOfferManager& Offers() { return *SpecialOfferManager::Instance; }

    /// Starts with `document` served, and waits until its pictures have been tried.
    static void LaunchWith(const std::string& document) {
        Launch({.remoteOverrides = {{"special_offer", document}}});
        // Version 2 is the built-in document, so any other version means that the served one has
        // taken its place. A served document must not use version 2, or this wait would never end
        // well.
        ASSERT_TRUE(RunUntil([] { return SpecialOfferManager::Instance && Offers().DataModel.ver != 2; }));
        // Completed means tried and not succeeded: it also comes true for a document whose
        // pictures fail, and IsReady tells the two apart.
        ASSERT_TRUE(RunUntil([] { return Offers().imageLoadingCompleted; }));
        RunFor(2);
    }
};

TEST_F(SpecialOffersTest, ALiveDocumentIsReadWithItsPicturesAndAnswersEveryQuery) {
    LaunchWith(Document(7));
    ASSERT_TRUE(Offers().IsReady);
    const SpecialOfferDataModel& model = Offers().DataModel;
    ASSERT_EQ(model.offers.size(), 2u);
    EXPECT_EQ(model.offers[0].rewards_c.at(0).count, 10000) << "a quoted count";
    // A list missing from the document stays unset, which differs from an empty one.
    EXPECT_FALSE(model.offers[0].rewards_nc.has_value());
    EXPECT_EQ(model.offers[0].GetRewardsString(), "coin_10000,key_18");
    // Cars come before coins in this text, although the document lists the coins first.
    EXPECT_EQ(model.offers[1].GetRewardsString(), "car_hm_spt_006,coin_20000");
    EXPECT_TRUE(Offers().GetTexture("starter_pack_main"));
    // Each picture is kept in the data folder under its name, and its version is stored beside it,
    // so the name becomes part of a path.
    EXPECT_TRUE(files::Exists(files::DataPath("SpecialOffer/road_trip_main.offer")));
    EXPECT_EQ(prefs::GetInt("offer_ic_coin"), 1);

    EXPECT_TRUE(Offers().CanShowSpecialOffer());
    EXPECT_TRUE(Offers().CanShowSpecialOffer(7)) << "outside the list means offer 0";
    EXPECT_TRUE(Offers().CanShowSpecialOffer(std::string("com.vornel.qmrt.specialoffer7")));
    EXPECT_FALSE(Offers().CanShowSpecialOffer(std::string("com.vornel.qmrt.pack1")));
    EXPECT_EQ(Offers().GetIAPIDFromName("road_trip"), "com.vornel.qmrt.specialoffer7");
    // Stepping on from the last offer wraps round: 1 + 1 = 2, which with two offers is 0.
    EXPECT_EQ(Offers().IncrementOfferIndexBy(1, 1), 0);
    // The second offer ends two days later, on 5 January as against 3 January.
    EXPECT_GT(Offers().LongestOfferTimeInSecs(), Offers().ShortestOfferTimeInSecs());

    // The first offer ends: only the second can show, and the popup's search starts from it.
    clocks::Skip(std::ceil(Offers().OfferTimeInSecs(0) * 1000) / 1000);
    // The world clock takes the time from its feed again on the return to the foreground.
    platform::SetFocus(false);
    RunFrames(2);
    platform::SetFocus(true);
    RunFrames(5);
    // The end itself no longer counts as running time.
    EXPECT_FALSE(Offers().CanShowSpecialOffer(0)) << "no time left at the very end";
    EXPECT_TRUE(Offers().CanShowSpecialOffer(1));
    EXPECT_TRUE(CarsStore::mayShowSpecialOffer()) << "the garage asks whether any offer may show";
}

TEST_F(SpecialOffersTest, APurchaseGrantsTheOfferOnceAndAnUnknownIdGrantsNothing) {
    LaunchWith(Document(7));
    const int coins = prefs::GetInt("coinbalance");
    int told = 0;
    SpecialOfferManager::SpecialOfferPurchased.Add(Forever(), [&told] { ++told; });
    // This is a coin pack's id, which no offer in the document carries, so neither a grant nor the
    // event follows.
    Offers().OnSpecialOfferPurchased("com.vornel.qmrt.pack1");
    EXPECT_EQ(told, 0);
    Offers().OnSpecialOfferPurchased("com.vornel.qmrt.specialoffer7");
    EXPECT_EQ(told, 1);
    // The offer pays both lists of its rewards, the coins here and the car below, and then leaves
    // a mark under its product id.
    EXPECT_EQ(prefs::GetInt("coinbalance"), coins + 20000);
    EXPECT_EQ(prefs::GetInt("CarIsUnlock_hm_spt_006"), 1);
    EXPECT_EQ(prefs::GetInt("spl_offer_com.vornel.qmrt.specialoffer7"), 1);
}

/// A document that must never load, and how it is spoilt. None may leave a file outside the picture folder.
struct Spoilt {
    // Becomes the name of the test case, so it may hold only letters, digits and underscores.
    const char* reason;
    // Has to appear in the text of Document(), and only its first occurrence is changed.
    const char* from;
    const char* to;
};

// Takes the launch helpers from the fixture and one way of spoiling the document from the
// parameter.
class HostileOfferDocumentTest : public SpecialOffersTest, public testing::WithParamInterface<Spoilt> {};

TEST_P(HostileOfferDocumentTest, APictureNameOrAddressThatIsNotPlainFailsAndTheDocumentNeverShows) {
    const std::string folder = files::DataFolder();
    LaunchWith(Document(9, [](std::string& text) { Replace(text, GetParam().from, GetParam().to); }));
    // One picture that can't be taken is enough to keep the whole document from becoming ready,
    // even though the other entries are in order.
    EXPECT_FALSE(Offers().IsReady);
    EXPECT_FALSE(Offers().CanShowSpecialOffer());
    // Asking by product id requires a ready document, while asking by place below looks only at
    // the time left.
    EXPECT_FALSE(Offers().CanShowSpecialOffer(std::string("com.vornel.qmrt.specialoffer1")));
    EXPECT_TRUE(Offers().CanShowSpecialOffer(0)) << "offer 0 alone has time left";
    EXPECT_FALSE(CarsStore::mayShowSpecialOffer()) << "but the garage shows no offer that is not ready";
    LoadScene([](Object& root) { theme::Screen(root, "screen")->Add<PopupCanvas>("Test"); });
    Offers().ShowOffer();
    RunFrames(2);
    // ShowOffer opens nothing for a document that is not ready, although there is a canvas to open
    // on.
    EXPECT_FALSE(PopupManager::Instance->GetCurrentPopup());
    // Pictures are kept in SpecialOffer inside the data folder, so a name that climbs one step
    // would land in the data folder itself. This looks for it there, and the next line looks one
    // level further up.
    for (const std::string& file : files::List(folder)) EXPECT_EQ(file.find("escape"), std::string::npos) << file;
    EXPECT_FALSE(files::Exists(folder + "/../escape.offer"));
}

// Three cases spoil a picture's name, which becomes a file name, and two spoil the address it is
// fetched from. The last keeps every name plain and only points the address outside the picture
// folder.
INSTANTIATE_TEST_SUITE_P(Spoilt, HostileOfferDocumentTest,
                         testing::Values(Spoilt{"climbs", R"("name": "ic_coin")", R"("name": "../escape")"},
                                         Spoilt{"separator", R"("name": "ic_coin")", R"("name": "sub/escape")"},
                                         Spoilt{"dots", R"("name": "ic_coin")", R"("name": "esc..ape")"},
                                         Spoilt{"file_address", "/promotion/mq/specialOffers/v3/", "file:///etc/"},
                                         Spoilt{"no_picture", R"("url": "starter_main.png")",
                                                R"("url": "../../remote_config.json")"}),
                         [](const testing::TestParamInfo<Spoilt>& info) { return std::string(info.param.reason); });

TEST_F(SpecialOffersTest, ASwitchedOffDocumentShowsAndSellsNothingThoughTheOneBeforeWasReady) {
    LaunchWith(Document(7));
    ASSERT_TRUE(Offers().IsReady);
    // Replaces the stored text during the run, and Populate() then reads it as it would after a
    // fetch.
    VNLGameConstants::Special_Offer_Data = Document(
        8, [](std::string& text) { Replace(text, R"({"is_enabled": 1, "ver")", R"({"is_enabled": 0, "ver")"); });
    Offers().Populate();
    EXPECT_EQ(Offers().DataModel.ver, 8);
    EXPECT_FALSE(Offers().CanShowSpecialOffer());
    // The switch overrides the time left: offer 0 has not ended, yet it can't be shown by place or
    // by id.
    EXPECT_FALSE(Offers().CanShowSpecialOffer(0));
    EXPECT_FALSE(Offers().CanShowSpecialOffer(std::string("com.vornel.qmrt.specialoffer1")));
    // With nothing to sell, the longest time is 0 and the shortest is the largest double, the
    // starting values of a search for a maximum and a minimum. Code that shows the shortest time
    // must expect that value.
    EXPECT_EQ(Offers().LongestOfferTimeInSecs(), 0);
    EXPECT_EQ(Offers().ShortestOfferTimeInSecs(), std::numeric_limits<double>::max());
}

TEST_F(SpecialOffersTest, ALiveDocumentWhoseTextBecomesUnusableGivesWayToTheBuiltInOne) {
    LaunchWith(Document(7));
    ASSERT_TRUE(Offers().CanShowSpecialOffer(0));
    // Text that does not parse does not leave the previous document in force, even though that one
    // was ready and still had time left.
    VNLGameConstants::Special_Offer_Data = std::string("not json");
    Offers().Populate();
    EXPECT_EQ(Offers().DataModel.ver, 2);
    EXPECT_FALSE(Offers().CanShowSpecialOffer(0)) << "the built-in offers have ended";
    EXPECT_FALSE(Offers().CanShowSpecialOffer(std::string("com.vornel.qmrt.specialoffer1")));
}

TEST_F(SpecialOffersTest, TextsThatAreNoUsableDocumentLeaveTheBuiltInOneWithNothingLoaded) {
    // The first five texts are unusable as a whole and must lead to the built-in document. The
    // last parses and has a version, so it is kept, less the parts that make no sense.
    const char* texts[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"ver": 0, "is_enabled": 1})",
        R"({"ver": "x"})",
        R"({"is_enabled": 1, "ver": 3, "offers": [7, {"layout": "x", "rewards_c": [{"type": 99}]}]})"};
    Launch();
    // Waits only for the manager to exist, since each text is put in by hand below.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SpecialOfferManager::Instance); }));
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        VNLGameConstants::Special_Offer_Data = std::string(text);
        // Empties the model, so that a version left over from the text before can't pass for this
        // one's result.
        Offers().DataModel = {};
        Offers().Populate();
        const bool isBuiltIn = Offers().DataModel.ver == 2;
        const bool isOddButUsable = Offers().DataModel.ver == 3;
        EXPECT_TRUE(isBuiltIn || isOddButUsable);
        if (isOddButUsable) {
            // The number 7 in the list is dropped, while the record after it stays in spite of its
            // odd layout.
            ASSERT_EQ(Offers().DataModel.offers.size(), 1u) << "what is no record is left out";
            EXPECT_TRUE(Offers().DataModel.offers[0].rewards_c.empty()) << "an unknown reward type is left out";
        }
        EXPECT_FALSE(Offers().CanShowSpecialOffer(0)) << "the built-in offers have ended";
    }
}

// The shipped offers end a few days after the day they are served. A copy kept from a run under another clock (days
// ago, or a clock set years ahead) must give way to the one served now, not count to its own ends for the whole run.
class OfferCopyFromAnotherClockTest : public SpecialOffersTest, public testing::WithParamInterface<int> {};

TEST_P(OfferCopyFromAnotherClockTest, GivesWayToTheServedOneAtTheFirstFetch) {
    constexpr double kDay = 86'400;
    std::string kept;
    {
        // Moves the clock by the parameter's number of days. With -9, a copy served then has
        // offers that ended before now; with 1100, they end about three years ahead.
        const int64_t then = clocks::UtcNow().AddSeconds(GetParam() * kDay).EpochMilliseconds();
        // A second server with its clock stopped at that moment, so the copy is built as it would
        // have been then. The block closes it again before the game is launched.
        const services::GameServer other({.root = assets::Folder() + "/server", .clock = [then] { return then; }});
        const http::Transfer fetch = http::Get(other.BaseUrl() + "/remote-config");
        ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }));
        // Takes the offer document out of the whole remote configuration, as the text that a game
        // would have stored.
        kept = (*Json::Parse(fetch.Result().body))["special_offer"].String();
    }
    // Stored before the launch, so the game starts with the old copy as if an earlier run had left
    // it.
    VNLGameConstants::Special_Offer_Data = kept;
    Launch();
    // Passes only when the stored text itself is replaced; the frames after it let the manager
    // read the new one.
    ASSERT_TRUE(RunUntil([&] { return VNLGameConstants::Special_Offer_Data.Get() != kept; })) << "no fetch";
    RunFrames(2);

    ASSERT_FALSE(Offers().DataModel.offers.empty());
    for (int i = 0; i < static_cast<int>(Offers().DataModel.offers.size()); ++i) {
        // The lower bound catches the copy from days ago, whose offers would have no time left,
        // and the upper one catches the copy from years ahead, which would count down for far more
        // than a week.
        EXPECT_GT(Offers().OfferTimeInSecs(i), 0) << i;
        EXPECT_LT(Offers().OfferTimeInSecs(i), 7 * kDay) << i;
    }
}

// Days that the kept copy was served before or after now.
INSTANTIATE_TEST_SUITE_P(Days, OfferCopyFromAnotherClockTest, testing::Values(1100, -9));

TEST_F(SpecialOffersTest, ThePopupLeavesOutAnOfferWithoutATemplateAndShowsTheOthers) {
    // No template exists for layout 42. The document as such is still valid, so it becomes ready
    // and only this offer is missing from the popup.
    LaunchWith(Document(7, [](std::string& text) { Replace(text, R"("layout": 3)", R"("layout": 42)"); }));
    ASSERT_TRUE(Offers().IsReady);
    LoadScene([](Object& root) { theme::Screen(root, "screen")->Add<PopupCanvas>("Test"); });
    Offers().ShowOffer();
    RunFrames(3);
    // Gives null for no popup and for one of another type, so the assertion below covers both.
    auto* popup = dynamic_cast<SpecialOfferPopup*>(PopupManager::Instance->GetCurrentPopup());
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->views.size(), 1u);
    EXPECT_EQ(popup->views[0]->OfferData.name, "road_trip");
    EXPECT_FALSE(popup->nextBtn->Self().IsActiveSelf()) << "one page: no arrows";
    // The automatic popup opens once a run.
    popup->Close();
    RunFrames(3);
    // Asks again with the offer still running, so nothing but the earlier opening can keep the
    // popup away.
    Offers().ShowOffer();
    RunFrames(3);
    EXPECT_FALSE(PopupManager::Instance->GetCurrentPopup());
}

// The popup's view and a fixed panel each price the offer on its buy button and the regular pack on the struck-out
// one; a tap on the buy button reports first and then asks for the offer, and a cancelled purchase leaves it shown.
TEST_F(SpecialOffersTest, OfferViewsAndPanelsPriceTheOfferAndItsRegularPackAndReportATapBeforeAsking) {
    // Adds a regular pack to the second offer, which the plain document lacks. Without it there
    // would be no struck-out price to check.
    LaunchWith(Document(7, [](std::string& text) {
        Replace(text, R"("offer_value": "$ 7.99",)",
                R"("offer_value": "$ 7.99", "original_iap_id": "com.vornel.qmrt.pack5", "original_value": "$ 19.99",)");
    }));
    LoadScene([](Object& root) { theme::Screen(root, "screen")->Add<PopupCanvas>("Test"); });
    Offers().ShowOffer();
    RunFrames(3);
    auto* popup = dynamic_cast<SpecialOfferPopup*>(PopupManager::Instance->GetCurrentPopup());
    ASSERT_TRUE(popup);
    // Searches by the offer's name, because the popup may hold an offer more than once and in its
    // own order.
    const auto view = std::ranges::find(popup->views, "road_trip",
                                        [](const Ref<SpecialOfferView>& each) { return each->OfferData.name; });
    ASSERT_NE(view, popup->views.end());
    SpecialOfferHandler& panel = BuildOfferPanel(*FindObject("screen"), "panel", "store");
    // Binds the panel by product id alone, and it finds the offer in the manager's document.
    panel.init("com.vornel.qmrt.specialoffer7");
    RunFrames();

    // Lets one set of checks run over the popup's view and the fixed panel. The offer is held by
    // reference, so the buttons are compared with the data their holder has now.
    struct Case {
        const char* holder;
        Ref<PurchaseButton> buy, original;
        const Offer& offer;
    };
    for (const Case& c : {Case{"view", (*view)->iapButton, (*view)->originalIAPButton, (*view)->OfferData},
                          Case{"panel", panel.iapButton, panel.originalIAPButton, panel.offer}}) {
        ASSERT_TRUE(c.buy && c.original) << c.holder;
        EXPECT_EQ(c.buy->productID, "com.vornel.qmrt.specialoffer7") << c.holder;
        EXPECT_EQ(c.buy->value->text, c.offer.offer_value) << c.holder;
        EXPECT_EQ(c.original->productID, "com.vornel.qmrt.pack5") << c.holder;
        EXPECT_EQ(c.original->value->text, c.offer.original_value) << c.holder;
        // Guards the comparison above, which would also pass with both texts empty.
        EXPECT_FALSE(c.offer.original_value.empty()) << c.holder;

        // Counted anew for each holder, since the first one's tap has already left a report.
        const size_t tapped = services::Analytics().Sent("iap_get").size();
        // A cancelled purchase grants nothing, so the offer is still on sale when the panel's turn
        // comes.
        services::Purchasing().SetAnswer(services::Purchases::Answer::Cancel);
        c.buy->button->Click();
        RunFrames(3);
        const std::vector<services::LoggedEvent> sent = services::Analytics().Sent("iap_get");
        ASSERT_EQ(sent.size(), tapped + 1) << c.holder << ": one report a tap";
        EXPECT_EQ(sent.back().Params()["product_id"].String(), "com.vornel.qmrt.specialoffer7") << c.holder;
        // A tap is reported as iap_get. No iap_buy may follow, because no purchase was completed.
        EXPECT_TRUE(services::Analytics().Sent("iap_buy").empty()) << c.holder;
        EXPECT_TRUE(c.buy->button->interactable) << c.holder;
    }
}

// An offer's coins read with their separators, as the store's coin tiles and every coin counter write them; key and
// blueprint counts read as the numbers they are.
TEST_F(SpecialOffersTest, OfferCoinsReadWithSeparatorsAndOtherCountsAsTheyStand) {
    LaunchWith(Document(7));
    const Offer* roadTrip = Offers().GetOfferFromIAPID("com.vornel.qmrt.specialoffer7");
    // The lookup answers null for an id that no offer has, and the table below dereferences the
    // result.
    ASSERT_TRUE(roadTrip);
    // The reward text joins the car and the coins with a plus sign. 20000 coins read 20,000, while
    // 12500 keys stay without a separator, so the formatting belongs to coins alone.
    const struct {
        std::string shown, expected;
    } cases[] = {
        {OfferRewardText(*roadTrip, "store", false), Tr("road_trip.store.car") + " + 20,000 coins"},
        {Tr("IAP.KeysReward", 12500), "12500 keys"},
        {Tr("IAP.BluePrintsReward", 1000), "1000 blueprints"},
        {Tr("Store.AmountCoins.Text", VNLGameConstants::ConvertNumber(20000)), "20,000 coins"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// Several pages: the arrows stand out from the middle on a screen larger than a phone's, and never off it.
TEST_F(SpecialOffersTest, TheCarouselsArrowsStayOnATabletsScreen) {
    LaunchWith(Document(7));
    LoadScene([](Object& root) { theme::Screen(root, "screen")->Add<PopupCanvas>("Test"); });
    Offers().ShowOffer();
    RunFrames(3);
    auto* popup = dynamic_cast<SpecialOfferPopup*>(PopupManager::Instance->GetCurrentPopup());
    ASSERT_TRUE(popup);
    // The pages are doubled when there are several offers, whereas the single offer above gave one
    // view.
    ASSERT_EQ(popup->views.size(), 4u) << "two offers, twice round";
    // The check is about larger screens, so it has to fail at once if the test screen ever counts
    // as a phone.
    ASSERT_FALSE(DeviceSize::isPhone());
    const float width = platform::ScreenSize().x;
    for (const Ref<ui::Button>& arrow : {popup->prevBtn, popup->nextBtn}) {
        // Measured in screen coordinates, after all scaling and anchoring, which is what decides
        // whether the arrow can be seen.
        const ui::Rect rect = arrow->Self().Require<ui::Frame>().ScreenRect();
        EXPECT_GE(rect.min.x, 0) << arrow->Self().name;
        EXPECT_LE(rect.max.x, width) << arrow->Self().name;
    }
    // Equal distances with opposite signs: the arrows stand symmetrically about the middle.
    EXPECT_EQ(popup->prevBtn->Self().Require<ui::Frame>().Position().x,
              -popup->nextBtn->Self().Require<ui::Frame>().Position().x);
}

// A special-offer pack button describes its pack by the pack's rewards: by the pack, and by whether it has started or
// been redrawn; a language change redraws it.
TEST_F(SpecialOffersTest, SpecialOfferPackButtonsDescribeTheirPacksByTheirRewards) {
    // From one million on, only whole millions are shown and the rest is cut off, so 2,999,999
    // reads 2 million. Below that the number is written out with its separators.
    const std::pair<int, const char*> millions[] = {
        {999'999, "999,999"}, {1'000'000, "1 million"}, {2'999'999, "2 million"}, {0, "0"}};
    for (const auto& [coins, text] : millions)
        EXPECT_EQ(IAPSpecialOfferPackButton::GetDescriptionMillionFormat(coins), text) << coins;

    Launch();
    // Builds a button with the parts it looks for and sets its fields before any frame runs, so
    // that they are in place when the button starts.
    const auto made = [](IAP_StorePacks pack, bool useFormat, const std::string& format) -> IAPSpecialOfferPackButton& {
        Object& tile = Object::Create("tile");
        tile.AddChild("buy").Add<ui::Button>();
        Ref<ui::Text> words = tile.AddChild("words").Add<ui::Text>();
        auto& button = tile.Add<IAPSpecialOfferPackButton>();
        button.useDescriptionFormat = useFormat;
        button.DescriptionFormat = format;
        button._descriptionText = words;
        button.SetPackToPurchase(pack);
        return button;
    };
    // Changes the pack before the buttons are made, so the text shows that they read the pack's
    // current rewards.
    VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::SPECIAL_OFFER_4)
        ->SetTheRewards({{IAPRewardOptions::COINS, 3'000'000}});
    IAPSpecialOfferPackButton& coins = made(IAP_StorePacks::SPECIAL_OFFER_4, true, "InterimScreen.BuyCoinPack.Text");
    IAPSpecialOfferPackButton& vip = made(IAP_StorePacks::VIP_PACK, false, "");
    RunFrames(2);
    EXPECT_EQ(coins._descriptionText->text, Tr("InterimScreen.BuyCoinPack.Text", "3 million"));
    const IAPPack& vipPack = *VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::VIP_PACK);
    // A pack without rewards counts as 0 coins, which the format above writes as "0".
    const int vipCoins = vipPack.rewards.empty() ? 0 : vipPack.rewards.front().rewardValue;
    EXPECT_EQ(vip._descriptionText->text,
              Tr("InterimScreen.BuyCoinPack.Text", IAPSpecialOfferPackButton::GetDescriptionMillionFormat(vipCoins)))
        << "the coin text once started";
    // Emptied first, so that the text found afterwards can only come from the redraw that the
    // language change sets off.
    vip._descriptionText->text = "";
    LocalisationListener::localisationChanged();
    EXPECT_EQ(vip._descriptionText->text, Tr("Store.CarsChaptersCustomisationAndNoAds.Text")) << "then the VIP text";
}

// A description whose format asks for more than the pack gives, or is no format at all, shows the pack's coins as
// plain digits rather than its braces.
TEST_F(SpecialOffersTest, AFormatThatCannotBeFilledShowsThePacksCoinsAsDigits) {
    Launch();
    // Two and a half million separates the two ways of writing it: a format that works shows the
    // cut 2 million, and the fallback shows all the digits.
    VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::SPECIAL_OFFER_4)
        ->SetTheRewards({{IAPRewardOptions::COINS, 2'500'000}});
    struct Case {
        const char* format;
        std::string shown;
    };
    // An index past the one value given, a brace left open and a brace without a partner all end
    // in the plain digits. Doubled braces are valid and come out as single ones, so that format is
    // shown as it stands.
    for (const Case& c : {Case{"{0} coins", "2 million coins"}, Case{"{1} coins", "2500000"},
                          Case{"{0 coins", "2500000"}, Case{"coins}", "2500000"}, Case{"{{0}} coins", "{0} coins"}}) {
        Object& tile = Object::Create("tile");
        tile.AddChild("buy").Add<ui::Button>();
        auto& button = tile.Add<IAPSpecialOfferPackButton>();
        button.useDescriptionFormat = true;
        button.DescriptionFormat = c.format;
        button._descriptionText = tile.AddChild("words").Add<ui::Text>();
        button.SetPackToPurchase(IAP_StorePacks::SPECIAL_OFFER_4);
        RunFrames(2);
        EXPECT_EQ(button._descriptionText->text, c.shown) << c.format;
        // Removes the tile, so that each format is tried on a button of its own.
        Destroy(tile);
    }
}

// Each visit shows the next banner of the list; a stored place past its end starts again at the first.
TEST_F(SpecialOffersTest, TheBannerRotatorShowsOneBannerAVisitInTurn) {
    Launch();
    // One visit is a new rotator over three hidden banners. The place in the list has to come from
    // the save, since nothing of the holder outlives the visit.
    const auto visit = [] {
        Object& holder = Object::Create("banners");
        auto& rotator = holder.Add<SpecialOfferBannerTrunOnOffAlternate>();
        for (const char* name : {"a", "b", "c"}) rotator.bannerGOList.push_back(holder.AddChild(name).SetActive(false));
        RunFrames(1);
        std::string shown;
        // Joins the names of all visible banners, so two shown at once would read "ab" and none
        // would read as empty.
        for (const Ref<Object>& banner : rotator.bannerGOList) shown += banner->IsActiveSelf() ? banner->name : "";
        Destroy(holder);
        return shown;
    };
    // The list has places 0 to 2, so 3 lies just past its end.
    prefs::SetInt("SpecialOfferBannerIndex", 3);
    EXPECT_EQ(visit(), "a");
    // What is stored is the place for the next visit and not the one just shown.
    EXPECT_EQ(prefs::GetInt("SpecialOfferBannerIndex"), 1);
    EXPECT_EQ(visit(), "b");
    EXPECT_EQ(visit(), "c");
    EXPECT_EQ(visit(), "a");
}

}  // namespace

namespace {

// The banner is fetched and kept whether or not a start time is set; a start time that is not six numbers stops it.
TEST_F(SpecialOffersTest, TheSummerBannerIsFetchedWithoutAStartTimeAndNotWithAnOddOne) {
    // An empty start means that none is set, which is allowed; "soon" is set but can't be read as
    // a time.
    struct Case {
        const char* start;
        bool fetched;
    };
    Launch();
    RunFor(2);  // The remote values are in.
    for (const Case& c : {Case{"", true}, Case{"2030:01:04:23:59:00", true}, Case{"soon", false}}) {
        // Takes away the file of the case before, which would otherwise make a banner that was
        // never fetched look fetched.
        files::Remove(files::DataPath("summer_sale_image"));
        prefs::SetString("SummerSaleStartTime", c.start);
        // The game goes on loading its scenes meanwhile: the banner must outlive them to be looked at.
        Object& holder = Object::Create("summer");
        holder.KeepAcrossLoads();
        ui::Image& banner = holder.AddChild("banner").Add<ui::Image>();
        holder.Add<SummerSpeciaManager>().summerSaleImgSp = banner;
        // Keeps the texture from before the fetch, so a change is seen whatever picture the banner
        // began with.
        const TexturePtr before = banner.texture;
        RunFor(3);
        EXPECT_EQ(files::Exists(files::DataPath("summer_sale_image")), c.fetched) << "start '" << c.start << "'";
        EXPECT_EQ(banner.texture != before, c.fetched) << "start '" << c.start << "'";
        Destroy(holder);
        RunFrames();
    }
}

// Works on static functions alone and needs no running game, hence the plain TEST without the
// fixture.
TEST(SummerSpecial, ReadsTheWebTimeAndTheStartAndCountsDownInHours) {
    // The offset is taken off to reach UTC: 19:00 at five hours behind is midnight, on the next
    // day and here in the next year. The line below does the same with half an hour in an offset
    // ahead of UTC.
    EXPECT_EQ(SummerSpeciaManager::ParseWorldTime("2029-12-31T19:00-05:00"), DateTime::FromDate(2030, 1, 1));
    EXPECT_EQ(SummerSpeciaManager::ParseWorldTime("2030-01-01T05:30+05:30"), DateTime::FromDate(2030, 1, 1));
    // The offset has to be there as numbers, so a time with none and one ending in Z are both
    // refused. So is 30 February, which has the right form but is no date.
    for (const char* odd : {"", "2030-01-01T00:00", "2030-01-01T00:00Z", "2030-02-30T00:00-05:00", "x"})
        EXPECT_FALSE(SummerSpeciaManager::ParseWorldTime(odd)) << odd;
    EXPECT_EQ(SummerSpeciaManager::ParseStartTime("2030:01:04:23:59:00"), DateTime::FromDate(2030, 1, 4, 23, 59, 0));
    // Five numbers, other separators and a thirteenth month each give no time at all, and nothing
    // is filled in or carried over.
    for (const char* odd : {"", "2018:11:05:06:30", "2018-11-05", "2018:13:05:06:30:00"})
        EXPECT_FALSE(SummerSpeciaManager::ParseStartTime(odd)) << odd;
    // 5399 seconds are 1 hour, 29 minutes and 59 seconds.
    EXPECT_EQ(SummerSpeciaManager::Countdown(90 * 60 - 1), "01:29:59");
    // Hours are not carried into days: two days and three hours read as 51 hours.
    EXPECT_EQ(SummerSpeciaManager::Countdown((2 * 24 + 3) * 3600), "51:00:00");
}

}  // namespace
