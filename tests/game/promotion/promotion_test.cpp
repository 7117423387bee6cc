/*
 * Runs the promotions against a launched game: links from remote documents, cached pictures of
 * other games, the level end's panel, feature popups and the rating prompt. Most tests call Start,
 * which launches with chosen remote values, gives the first downloads time and moves to a screen
 * that can carry popups. From there they overwrite stored preferences or static lists, call one
 * entry point and let frames run, because downloads, decoding and popups finish later than the
 * call. What is checked is mostly what was left behind: files, preferences, reported events and
 * opened addresses.
 */
#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/openworld/free_drive_state.h"
#include "game/promotion/chapters_link.h"
#include "game/promotion/cross/also_play_cache.h"
#include "game/promotion/cross/yoyo_cache.h"
#include "game/promotion/feature/feature_promotions.h"
#include "game/promotion/feature/game_over_promo_upsell.h"
#include "game/promotion/promotion_links.h"
#include "game/promotion/promotion_state.h"
#include "game/promotion/rate_us.h"
#include "services/backends/analytics_log.h"
#include "services/backends/store_review.h"
#include "services/services.h"
#include "support/game_test.h"

using namespace VNLGameConstants;

namespace {

class Promotion : public GameTest {
protected:
    static void Start(std::map<std::string, std::string> remote = {}, bool offline = false) {
        // The preference is written before Launch so that the game already finds it while
        // starting.
        prefs::SetInt("ftueIntroOver", 1);
        // emplace does nothing if the key is there, so a test that passes its own special_offer
        // keeps it.
        remote.emplace("special_offer", "");
        Launch({.offline = offline, .remoteOverrides = std::move(remote)});
        RunFor(3);
        // Popups stand on the canvas of a screen.
        scenes::Load(sceneNameChapterSelect);
        RunFrames(3);
    }

    static size_t Reported(std::string_view event) { return services::Analytics().Sent(event).size(); }

    static std::string Slot(std::string_view word, std::string_view image, std::string_view game) {
        // The numbered places are filled out of order, and {2} twice: the game's name is both the
        // campaign and the fragment of the click address. The braces of the JSON itself carry no
        // number and stay.
        return Format(R"("{0}": {"campaign": "{2}", "image_url": "{1}", "click_url": "/games/more.html#{2}"})", word,
                      image, game);
    }
};

// Addresses from remote documents.

TEST_F(Promotion, LinksFetchOnlyWebAddressesAndOpenOnlyWebAndStorePages) {
    Start();
    // Counted beforehand, so the last check shows that the refused address added nothing, whatever
    // was opened earlier.
    const size_t opened = platform::OpenedAddresses().size();
    struct Case {
        const char* address;
        bool fetchable, openable;
    };
    // An address that starts with a slash is taken as one on our server, and the scheme is matched
    // without regard to case. A market address can be opened as a page but has no picture to
    // fetch, so the two answers differ there.
    const Case cases[] = {
        {"/games/railbrook.png", true, true},  // our server
        {"https://example.org/a.png", true, true},
        {"HTTP://127.0.0.1/a", true, true},
        {"market://details?id=com.example", false, true},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"intent://scan/#Intent;end", false, false},
        {"", false, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(promotion_links::IsFetchable(test.address), test.fetchable) << test.address;
        EXPECT_EQ(promotion_links::IsOpenable(test.address), test.openable) << test.address;
    }
    EXPECT_FALSE(promotion_links::Open("file:///etc/passwd"));
    EXPECT_EQ(platform::OpenedAddresses().size(), opened);
}

// The hub's other games.

TEST_F(Promotion, ASlotThatCannotBeFetchedKeepsItsEarlierCacheAndTheOthersAreWritten) {
    // 2 x 2 pixels of four bytes make the 16. The result is a real PNG that differs from what the
    // server offers, so a replaced file would be noticed.
    const std::string old = Texture::FromPixels(2, 2, std::vector<std::uint8_t>(16, 90))->EncodePng();
    files::Write(DynamicAlsoPlay::PicturePath(2), old);
    prefs::SetString("also_play_image_url_2", "/games/railbrook_old.png");
    prefs::SetString("also_play_click_url_2", "/games/more.html#railbrook_old");
    // Two slots fail in different ways: the picture of "two" is not on the server, while the
    // address of "three" is refused by its scheme. The rest must not suffer from either.
    const std::string document = "{" + Slot("one", "/games/tugwhistle.png", "tugwhistle") + "," +
                                 Slot("two", "/games/missing.png", "railbrook") + "," +
                                 Slot("three", "file:///etc/hostname", "orbitumble") + "," +
                                 Slot("four", "/games/puffloft.png", "puffloft") + "," +
                                 Slot("five", "/games/stackwright.png", "stackwright") + "," +
                                 Slot("six", "/games/gemwarren.png", "gemwarren") + "}";
    Start({{"more_games", document}});

    // The ready flag is set although two of the six slots failed.
    EXPECT_TRUE(MoreGamesDataReady);
    for (int slot : {1, 4, 5, 6}) {
        const std::optional<std::string> bytes = files::Read(DynamicAlsoPlay::PicturePath(slot));
        ASSERT_TRUE(bytes) << slot;
        // A PNG file starts with one byte that is not text, followed by the letters PNG, so the
        // comparison begins at offset 1.
        EXPECT_EQ(bytes->substr(1, 3), "PNG") << "kept as a PNG whatever it came as";
    }
    EXPECT_EQ(prefs::GetString("also_play_campaign_4"), "puffloft");
    // Picture, image address and click address of slot two must stay together. Updating just the
    // addresses would show one game and open another.
    EXPECT_EQ(files::Read(DynamicAlsoPlay::PicturePath(2)), old);
    EXPECT_EQ(prefs::GetString("also_play_image_url_2"), "/games/railbrook_old.png");
    EXPECT_EQ(prefs::GetString("also_play_click_url_2"), "/games/more.html#railbrook_old");
    EXPECT_FALSE(files::Exists(DynamicAlsoPlay::PicturePath(3)));
    // Slot three had no earlier cache to fall back on, so nothing may be recorded for it.
    EXPECT_FALSE(prefs::Has("also_play_image_url_3"));
}

TEST_F(Promotion, ABrokenOrMisshapenSlotListLeavesTheHubOnItsOwnPictures) {
    Start();
    // One text is cut off and does not parse. The other two are valid JSON, but an array and a
    // string instead of an object with slots.
    for (const char* document : {"{\"one\": ", "[1, 2, 3]", "\"six\""}) {
        // A flag left set by the start, or by an earlier round, would hide what this fetch does.
        MoreGamesDataReady = false;
        prefs::SetString("more_games", document);
        DynamicAlsoPlay::alsoPlay->Start(DynamicAlsoPlay::alsoPlay->FetchPromoData_alsoplay());
        RunFrames(5);
        EXPECT_FALSE(MoreGamesDataReady) << document;
    }
}

TEST_F(Promotion, OfflineAtStartNothingIsFetchedInTheRun) {
    Start({}, true);
    // The connection comes back after the launch, and the two seconds that follow give a late
    // fetch the chance to show itself.
    network::SetConnected(true);
    RunFor(2);
    EXPECT_FALSE(MoreGamesDataReady);
    EXPECT_FALSE(files::Exists(DynamicAlsoPlay::PicturePath(1)));
}

TEST_F(Promotion, TheOlderCacheAsksOurServiceForTheListAndKeepsNoCampaignNorReadyFlag) {
    Start();
    for (int slot = 1; slot <= DynamicAlsoPlay::kSlots; ++slot) {
        // The launch may have filled the cache already. With files and preferences gone, what
        // appears later was written by the older component.
        files::Remove(DynamicAlsoPlay::PicturePath(slot));
        for (const char* name : {"image_url", "click_url", "campaign"})
            prefs::Delete(Format("also_play_{0}_{1}", name, slot));
    }
    // Slot two is current: it counts as loaded without a download.
    prefs::SetString("also_play_image_url_2", "/games/railbrook.png");
    MoreGamesDataReady = false;
    Ref<DynamicAlsoPlayOld> old;
    // The component begins its work by being added to a scene; the test makes no call to start it.
    LoadScene([&old](Object& root) { old = root.AddChild("older").Add<DynamicAlsoPlayOld>(); });
    RunFor(2);

    for (int slot = 1; slot <= DynamicAlsoPlay::kSlots; ++slot) EXPECT_TRUE(DynamicAlsoPlayOld::AlsoPlayLoaded(slot));
    EXPECT_FALSE(MoreGamesDataReady);
    // Slot two's file was removed above and its stored address matches the list. That the file is
    // still absent proves the slot was taken as loaded by address alone.
    EXPECT_FALSE(files::Exists(DynamicAlsoPlay::PicturePath(2)));
    for (int slot : {1, 3, 4, 5, 6}) EXPECT_TRUE(files::Exists(DynamicAlsoPlay::PicturePath(slot))) << slot;
    // The click address comes from the service's list, as this test passed no document of its own.
    EXPECT_EQ(prefs::GetString("also_play_click_url_3"), "/games/more.html#orbitumble");
    EXPECT_FALSE(prefs::Has("also_play_campaign_3"));
}

// The level end's other games.

TEST_F(Promotion, TheLevelEndCacheFollowsItsListAndClearsTheIndexesItDropped) {
    Start();
    ASSERT_TRUE(VNLYoYocaching::yoyoLoaded);
    // The list's keys count from "1" but the cache's indexes from 0, so six entries fill the
    // indexes 0 to 5.
    ASSERT_EQ(prefs::GetInt("yoyoCount"), 6);
    for (int index = 0; index < 6; ++index) EXPECT_TRUE(files::Exists(VNLYoYocaching::PicturePath(index)));

    // A shorter list, whose first slot has become a video: its picture goes, and so does every dropped index.
    prefs::SetString(
        "Ingame_multi_promo",
        R"({"1": {"campaign": "clip", "image_url": "/games/more.html?clip.mp4", "click_url": "/games/more.html"},
                         "2": {"campaign": "railbrook", "image_url": "/games/railbrook.png", "click_url": "/games/more.html"}})");
    // The list is read again from the preference just written, without a new launch.
    VNLYoYocaching::yoyo->CheckForYoYo();
    RunFor(1);
    EXPECT_FALSE(files::Exists(VNLYoYocaching::PicturePath(0)));
    const std::optional<std::string> video = files::Read(VNLYoYocaching::VideoPath(0));
    ASSERT_TRUE(video);
    // The .mp4 at the end of the address makes this a video, although the server answers with a
    // web page. The bytes are stored without being decoded, so the page's own text is still there.
    EXPECT_THAT(*video, testing::HasSubstr("<html")) << "a video is kept as it came";
    EXPECT_EQ(prefs::GetString("yoyo_campaign0"), "clip");
    EXPECT_TRUE(files::Exists(VNLYoYocaching::PicturePath(1)));
    EXPECT_EQ(prefs::GetInt("yoyoCount"), 2);
    // Indexes 2 to 5 were filled by the longer list. Files and preferences are checked apart,
    // since either could be left behind alone.
    for (int index = 2; index < 6; ++index) {
        EXPECT_FALSE(files::Exists(VNLYoYocaching::PicturePath(index))) << index;
        EXPECT_FALSE(prefs::Has(Format("yoyo_image_url{0}", index))) << index;
    }
}

TEST_F(Promotion, TheNextCachedPictureIsShownOnceDecodedOffTheMainThread) {
    Start();
    ASSERT_TRUE(VNLYoYocaching::yoyoLoaded);
    ui::Image& image = VNLYoYocaching::yoyo->Self().AddChild("yoyo").Add<ui::Image>();
    VNLYoYocaching::yoyo->yoyoImage = &image;
    // Sets the position to the first slot, so the value of 1 expected later can only come from the
    // call below.
    prefs::SetInt("currentyoyocount", 0);
    VNLYoYocaching::yoyo->showYoYo();
    EXPECT_EQ(image.texture, nullptr) << "the picture was decoded within the call, on the main thread";
    RunFor(1);
    ASSERT_NE(image.texture, nullptr);
    // Without repeat the picture's edges do not pick up colour from the opposite side when it is
    // scaled.
    EXPECT_FALSE(image.texture->repeat);
    EXPECT_EQ(prefs::GetInt("currentyoyocount"), 1);

    // Past the last slot it starts again from the first.
    prefs::SetInt("currentyoyocount", prefs::GetInt("yoyoCount"));
    // The position now equals the count, 6, which is one past the last index. It wraps to 0, shows
    // that slot and is stored as 1, the same as after the first call.
    VNLYoYocaching::yoyo->showYoYo();
    RunFor(1);
    EXPECT_EQ(prefs::GetInt("currentyoyocount"), 1);
}

// The level end's promotion panel.

TEST(PromotionPanel, ThePositionWrapsBeforeTheCountAndNeverBecomesNoNumber) {
    struct Case {
        int shown, total, next;
    };
    // The position goes back to 0 on reaching total - 1, so a list of four gives 0, 1, 2, 0 and
    // its last place is not reached by stepping. Lists of one and none must give 0 as well: for a
    // list of one, total - 1 is zero, and a remainder by it would be undefined.
    const Case cases[] = {{0, 4, 1}, {1, 4, 2}, {2, 4, 0}, {0, 3, 1}, {1, 3, 0}, {0, 2, 0}, {0, 1, 0}, {3, 0, 0}};
    for (const Case& test : cases) {
        EXPECT_EQ(GameOverPromoUpsell::NextPosition(test.shown, test.total), test.next)
            << test.shown << " of " << test.total;
    }
}

TEST_F(Promotion, ThePanelShowsValetParkingPassengersAndSpeedControlInTurn) {
    Start();
    Ref<GameOverPromoUpsell> made;
    LoadScene([&made](Object& root) {
        made = root.AddChild("panel").Add<GameOverPromoUpsell>();
        made->promos = {{"", "a", "p0"}, {"", "b", "p1"}, {"", "c", "p2"}, {"", "d", "p3"}, {"", "e", "p4"}};
        // The panel stays off until the loop, because switching it on is what picks the next
        // promotion.
        made->Self().SetActive(false);
    });
    GameOverPromoUpsell& panel = *made;
    std::vector<std::string> shown;
    // Four rounds, one more than the promotions in the cycle, so that the return to the first is
    // seen too.
    for (int time = 0; time < 4; ++time) {
        panel.Self().SetActive(true);
        shown.push_back(panel.prInfo.eventName);
        // Switching off again is needed for the next SetActive(true) to count as a new showing.
        panel.Self().SetActive(false);
    }
    EXPECT_THAT(shown, testing::ElementsAre("valet_parking", "passenger", "speed_control", "valet_parking"));

    // A position stored under a longer list starts the order again instead of reading past it.
    prefs::SetInt("GameOverPromoUpsell_Shown", 9);
    panel.Self().SetActive(true);
    EXPECT_EQ(panel.prInfo.eventName, "valet_parking");
}

TEST_F(Promotion, OfflineAStoredListOfOneOrANonNumberDecidesThePanelsRotation) {
    Start();
    network::SetConnected(false);
    FeaturePromoList = std::vector<std::string>{"2"};
    EXPECT_THAT(GameOverPromoUpsell::GetPromosList(), testing::ElementsAre(2));
    // One entry that is no number rejects the list as a whole. Keeping the readable part would
    // give {1} instead of the rotation set on the next line.
    FeaturePromoList = std::vector<std::string>{"1", "x"};
    GameOverPromoUpsell::PromosToShow = {0, 1, 2, 4};
    EXPECT_THAT(GameOverPromoUpsell::GetPromosList(), testing::ElementsAre(0, 1, 2, 4));
    // A remote configuration that names no promotions leaves the rotation as it is.
    FeaturePromoList = std::vector<std::string>{};
    EXPECT_THAT(GameOverPromoUpsell::GetPromosList(), testing::ElementsAre(0, 1, 2, 4));
    // The popups' handler has a rotation separate from the panel's, so its list is set and checked
    // on its own.
    FeaturePromoHandler::PromosToShow = {0, 1};
    EXPECT_THAT(FeaturePromoHandler::GetPromosList(), testing::ElementsAre(0, 1));
}

// Feature popups.

TEST_F(Promotion, AnUnknownFeatureOpensNothingAndTheCycleStaysWhereItWas) {
    Start();
    // Id 5 belongs to no feature, while 0 is known. An unknown id at the current position does not
    // make the handler skip ahead to the next one.
    prefs::SetIntArray("promosListOrder", {5, 0});
    // Clears the once-a-run mark, which would otherwise stop the attempt before it came to the
    // unknown id.
    FeaturePromotion::FeaturePromoPopup::ShowedInThisSession = false;
    FeaturePromoHandler::AttemptToShowFeaturePromoPopup();
    RunFrames(2);
    EXPECT_EQ(prefs::GetInt("TotalEventPromosShown"), 0);
    EXPECT_FALSE(PopupManager::Instance->GetCurrentPopup());

    prefs::SetIntArray("promosListOrder", {1, 0});
    FeaturePromoHandler::AttemptToShowFeaturePromoPopup();
    RunFrames(2);
    EXPECT_EQ(prefs::GetInt("TotalEventPromosShown"), 1);
    EXPECT_TRUE(FeaturePromotion::FeaturePromoPopup::ShowedInThisSession);
    // The event's number is the id plus one: id 1 is reported as 2.
    EXPECT_EQ(Reported("display_feature_promo_popup_2"), 1u) << "valet parking";

    // One a run.
    PopupManager::Instance->GetCurrentPopup()->Close();
    // The first popup was closed, so an occupied screen is not what stops this attempt. The mark
    // of the run does, even with true passed.
    FeaturePromoHandler::AttemptToShowFeaturePromoPopup(true);
    RunFrames(2);
    EXPECT_EQ(prefs::GetInt("TotalEventPromosShown"), 1);
}

TEST_F(Promotion, TheDrawnOrderHoldsEachDistinctIdOnceAndIsKept) {
    Start();
    // Id 2 is listed twice and may be drawn once, so the order is shorter than the list.
    FeaturePromoHandler::PromosToShow = {2, 2, 3};
    FeaturePromotion::FeaturePromoPopup::TotalPromos = 3;
    const std::vector<int> order = FeaturePromoHandler::RandomList();
    // The draw is random, so the test fixes which ids are in it and not their sequence.
    EXPECT_THAT(order, testing::UnorderedElementsAre(2, 3));
    FeaturePromoHandler::PromosToShow = {0, 1, 4};
    // The order was stored when first drawn. A changed PromosToShow does not lead to a new draw,
    // so the ids 2 and 3 are still returned.
    EXPECT_EQ(FeaturePromoHandler::RandomList(), order);

    // The level end's panel keeps an order of its own.
    GameOverPromoUpsell::PromosToShow = {0, 1, 1, 2};
    const std::vector<int> panelOrder = GameOverPromoUpsell::RandomList();
    EXPECT_THAT(panelOrder, testing::UnorderedElementsAre(0, 1, 2));
    // The panel's order has a preference of its own, so drawing it cannot overwrite the popups'
    // order.
    EXPECT_EQ(prefs::GetIntArray("promosListOrder_GO_Upsell"), panelOrder);
    GameOverPromoUpsell::PromosToShow = {0, 1, 2, 4};
    EXPECT_EQ(GameOverPromoUpsell::RandomList(), panelOrder);
}

TEST_F(Promotion, TheLessonsWithoutAPanelKeepTheListInForceWhenAnEntryIsNoNumber) {
    Start();
    struct Case {
        std::vector<std::string> texts;
        std::vector<int> levels;
    };
    // A leading space or plus sign is accepted, but the whole text must be a number that fits an
    // int: 2147483647 is the largest that does, and -2147483649 is one below the smallest. One bad
    // entry discards the good ones with it, so {"7", "x"} leaves {4} and not {7}. An empty list
    // changes nothing either.
    const Case cases[] = {
        {{"3", " 5", "+8"}, {3, 5, 8}},
        {{}, {4}},
        {{"7", "x"}, {4}},
        {{"7", ""}, {4}},
        {{"5abc"}, {4}},
        {{"2.5"}, {4}},
        {{"99999999999"}, {4}},
        {{"-2147483649"}, {4}},
        // A number is taken as it stands, whether or not a lesson has it.
        {{"0", "-3"}, {0, -3}},
        {{"2147483647"}, {2147483647}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.texts));
        // Reset for each case, so that {4} in the results means the list in force was kept.
        FeaturePromoHandler::EventsPromoLevels = {4};
        FeaturePromoLevels.Set(test.texts);
        FeaturePromoHandler::GetFeaturePromoLevels();
        EXPECT_EQ(FeaturePromoHandler::EventsPromoLevels, test.levels);
    }
}

TEST_F(Promotion, EachPromotionStartsFreeDriveInItsCity) {
    Start();
    std::vector<PromotionAsks::City> asked;
    int popupStarts = 0;
    // Both hooks are static and are put back at the end. The replacements hold references to this
    // test's local variables and must not be called once it has returned.
    const auto keptStart = PromotionAsks::startPastEntryPass;
    const auto keptPopupStart = PromotionAsks::startFromPopup;
    PromotionAsks::startPastEntryPass = [&asked](PromotionAsks::City city) { asked.push_back(city); };
    PromotionAsks::startFromPopup = [&popupStarts] { ++popupStarts; };

    // The panel: speed control and stunts in LA, the others after the city choice.
    GameOverPromoUpsell panel;
    for (const char* feature : {"speed_control", "extreme_drive", "passenger", "valet_parking", "investments"})
        panel.OpenFreeDrive(feature);
    using enum PromotionAsks::City;
    EXPECT_THAT(asked, testing::ElementsAre(LA, LA, Unchosen, Unchosen, Unchosen));
    // Set on the way by the valet_parking entry of the loop above.
    EXPECT_TRUE(cameFromValetParkingPromoPopup);

    // The investment popup goes straight on in the city last played; the others go through the popup's start.
    asked.clear();
    std::vector<Ref<FeaturePromotion::FeaturePromoPopup>> popups;
    LoadScene([&popups](Object& root) {
        for (int id = 0; id < 5; ++id) {
            popups.push_back(root.AddChild(Format("popup_{0}", id)).Add<FeaturePromotion::FeaturePromoPopup>());
            // The ids 0 to 4 cover the five features, and each popup is given its feature directly
            // instead of through the promotion cycle.
            popups.back()->feature = FeaturePromotion::FindFeature(id);
        }
    });
    for (const auto& popup : popups) popup->OpenFreeDrive();
    RunFrames(1);
    EXPECT_THAT(asked, testing::ElementsAre(LastPlayed));
    // Of the five popups one went to the other hook, which leaves four here. Together the two
    // counts show that no popup started free drive twice or not at all.
    EXPECT_EQ(popupStarts, 4);
    PromotionAsks::startPastEntryPass = keptStart;
    PromotionAsks::startFromPopup = keptPopupStart;
}

// Rating.

TEST_F(Promotion, APromptNeedsExactlyThreeWinsFirstThenOneWinAndADay) {
    Start();
    // Four is tried before three to show that the count is matched exactly; a test for "at least
    // three" would pass it.
    RateUs::ReviewLevelWins = 4;
    EXPECT_FALSE(RateUs::CanReviewGame()) << "the first prompt needs exactly three";
    RateUs::ReviewLevelWins = 3;
    EXPECT_TRUE(RateUs::CanReviewGame());

    RateUs::ReviewPrompted();
    // One win is enough after the first prompt, so the refusal that follows is due to the time
    // alone.
    RateUs::LevelWon();
    EXPECT_FALSE(RateUs::CanReviewGame()) << "not within a day";
    // Exactly 24 hours in milliseconds: the limit itself already counts as a day gone by.
    RateUs::ReviewPromptTime = std::to_string(ServerTimeManager::NOW() - 24LL * 3600 * 1000);
    EXPECT_TRUE(RateUs::CanReviewGame());
}

TEST_F(Promotion, AStoredPromptTimeThatNoClockGaveHoldsNoPromptBack) {
    Start();
    const int64_t now = ServerTimeManager::NOW();
    const int64_t hour = 3'600'000;
    struct Case {
        std::string stored;
        bool elapsed;
    };
    // A stored time up to an hour ahead is treated as recent, but one 25 hours ahead is not
    // believed, or it would hold the prompt back until the clock caught up. Text with trailing
    // letters and numbers beyond 64 bits count as no time at all. The smallest 64-bit value needs
    // care because subtracting it from the present time overflows.
    const Case cases[] = {
        {std::to_string(now), false},
        {std::to_string(now - 25 * hour), true},
        {std::to_string(now + hour), false},  // A clock turned back a little still waits its day.
        {std::to_string(now + 25 * hour), true},
        {"soon", true},
        {"12abc", true},
        {"99999999999999999999", true},
        {"9223372036854775807", true},
        {"-9223372036854775808", true},
        {"-5", true},
    };
    for (const Case& test : cases) {
        RateUs::ReviewPromptTime = test.stored;
        EXPECT_EQ(RateUs::HasTimeElapsed(), test.elapsed) << test.stored;
    }
}

TEST_F(Promotion, TheThirdPromptEndsTheCycleAndOnlyAReviewCountsAsDone) {
    Start();
    RateUs::ReviewPrompted();
    RateUs::ReviewPrompted();
    EXPECT_EQ(RateUs::Status.Get(), 0);
    RateUs::ReviewPrompted();
    // The third prompt closes the cycle: the status changes, and count and time are cleared for
    // the next one. IsDone stays false because being asked is not the same as having reviewed.
    EXPECT_EQ(RateUs::Status.Get(), 1);
    EXPECT_EQ(RateUs::ReviewPromptCount.Get(), 0);
    EXPECT_EQ(RateUs::ReviewPromptTime.Get(), "");
    EXPECT_FALSE(RateUs::IsDone());

    ApplicationVersion += 1;
    // Init is where the version is compared, so the raised number has no effect on the status
    // until it runs.
    RateUs::Init();
    EXPECT_EQ(RateUs::Status.Get(), 0) << "a new version opens a new cycle";

    RateUs::ReviewCompleted();
    EXPECT_TRUE(RateUs::IsDone());
    // IsDone goes by the version stored with the review, so a completed review stops counting when
    // that number is above the running one.
    RateUs::ReviewVersion = ApplicationVersion + 1;
    EXPECT_FALSE(RateUs::IsDone()) << "reviewed in a version above the running one";
}

TEST_F(Promotion, TheOlderRateCounterCountsToFourBeforeItMarksThePopup) {
    // Expects the static counter to begin at 0. The fourth call raises it to 4 but does not mark
    // the popup yet; that takes a fifth.
    for (int call = 1; call <= 4; ++call) {
        rateuscount::ShowRateUsPopUps();
        EXPECT_EQ(rateuscount::ratecounter, call);
        EXPECT_FALSE(prefs::Has("OnceRatePopedUp")) << call;
    }
    for (int call = 0; call < 2; ++call) {
        // Deleted before each call, so the mark found afterwards was written by that call and not
        // left from the one before.
        prefs::Delete("OnceRatePopedUp");
        rateuscount::ShowRateUsPopUps();
        EXPECT_EQ(rateuscount::ratecounter, 4);
        EXPECT_EQ(prefs::GetInt("OnceRatePopedUp", 0), 1);
    }
}

/// A start without a connection turns the rate-us buttons into purchase buttons for good; a rate-us button that goes
/// takes the scene's stars-required label with it.
TEST_F(Promotion, RateUsButtonsGiveWayToPurchaseButtonsForGoodOnceAStartWasOffline) {
    struct Shown {
        bool rate, purchase, rateButton, label, purchaseOfTypeZero;
        bool operator==(const Shown&) const = default;
    };
    // Each call builds a new scene, as a new start would, while the preferences carry over. The
    // order of the calls below therefore matters.
    const auto start = [this](bool online) {
        network::SetConnected(online);
        Object *rate = nullptr, *purchase = nullptr, *rateButton = nullptr, *label = nullptr, *typeZero = nullptr;
        LoadScene([&](Object& root) {
            DynamicRateUs& pick = root.AddChild("switch").Add<DynamicRateUs>();
            // Both buttons begin switched off, so whichever is on afterwards was switched on by
            // DynamicRateUs.
            rate = &root.AddChild("rate_us").SetActive(false);
            purchase = &root.AddChild("purchase").SetActive(false);
            pick.rateUsButton = rate;
            pick.puchaseButton = purchase;
            // The label is not handed to the rate-us button, which has to find it in the scene by
            // itself.
            label = &root.AddChild("StarsRequired");
            label->AddChild("count").Add<ui::Text>();
            rateButton = &root.AddChild("rate_button");
            rateButton->Add<RateUsButton>();
            typeZero = &root.AddChild("remove_ads");
            typeZero->Add<PurchaseButtons>();
        });
        RunFrames(2);
        // IsActiveSelf reads the object's own switch, so the state of a parent cannot affect the
        // result.
        return Shown{rate->IsActiveSelf(), purchase->IsActiveSelf(), rateButton->IsActiveSelf(), label->IsActiveSelf(),
                     typeZero->IsActiveSelf()};
    };
    // The purchase button of type 0 looks at the flag when it is enabled, before the switch has stored the offline
    // start; the rate-us button looks when it starts, after the switch.
    EXPECT_EQ(start(true), (Shown{true, false, true, true, false}));
    // The purchase button of type 0 is still off here and comes on in the next start, when the
    // stored flag is there from the beginning.
    EXPECT_EQ(start(false), (Shown{false, true, false, false, false}));
    EXPECT_EQ(prefs::GetInt("dynamic_rateus", 1), 0);
    EXPECT_EQ(start(true), (Shown{false, true, false, false, true})) << "a later start online changes nothing";
    network::SetConnected(true);
}

TEST_F(Promotion, RateNowOfflineTellsThePlayerAndDoesNotCountAsReviewed) {
    Start();
    network::SetConnected(false);
    PopupManager::Instance->AddPopup(assets::Load<PopupTemplate>(RateUsPopup::ResourcePath));
    RunFrames(2);
    // The cast gives null if there is no popup or one of another kind, and the check after it ends
    // the test before the pointer is used.
    auto* popup = dynamic_cast<RateUsPopup*>(PopupManager::Instance->GetCurrentPopup());
    ASSERT_TRUE(popup);
    popup->RateGame();
    RunFrames(2);
    EXPECT_FALSE(RateUs::IsDone());
    EXPECT_TRUE(platform::OpenedAddresses().empty());
    // The tap is reported even though no page could be opened and no review was counted.
    EXPECT_EQ(Reported("tap_custom_rateus_popup"), 1u);
}

TEST_F(Promotion, TheReviewFlowIsAskedForOnceARunAndALaunchWaitsForItsRequest) {
    Start();
    InAppReview& review = *InAppReview::Instance;
    // The failed launch has to clear launchInProgress as well, or the attempt further down would
    // be taken for one already running.
    review.ShowRateUs();  // No flow yet: the launch fails, and may be tried again.
    RunFrames(2);
    EXPECT_FALSE(review.launchStatus);
    EXPECT_FALSE(review.launchInProgress);

    review.FetchRateUsData();
    // Called in the same frame as the fetch, before the request can have been answered. The launch
    // must wait for the answer instead of failing as it did without a request.
    review.ShowRateUs();
    RunFrames(3);
    EXPECT_TRUE(review.requestStatus);
    EXPECT_TRUE(review.launchStatus);
    EXPECT_EQ(services::Review().LaunchedFlows().size(), 1u);

    // The number of requests is noted first, so the comparison shows that the second round added
    // none. The flow count likewise stays at the one launched above.
    const int requests = services::Review().Requests();
    review.FetchRateUsData();
    review.ShowRateUs();
    RunFrames(2);
    EXPECT_EQ(services::Review().Requests(), requests);
    EXPECT_EQ(services::Review().LaunchedFlows().size(), 1u);
}

}  // namespace
