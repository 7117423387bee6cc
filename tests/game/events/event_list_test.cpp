#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "engine/ui/frame.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/events/courses/event_data_collections.h"
#include "game/events/list/event_level_loader.h"
#include "game/events/list/event_list_layout.h"
#include "game/events/list/event_loader_menu.h"
#include "game/events/markers/event_loader_marker.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/event_result_parameters.h"
#include "support/services_test.h"

using namespace VNLGameConstants;

namespace {

/// The city's event list over a registry, as free drive builds it, with the kinds' own steps left out.
class EventListTest : public ServicesTest {
protected:
    SpeedControlEventLoaderMenu* speed = nullptr;
    StuntEventLoaderMenu* stunts = nullptr;
    ValetparkingEventLoaderMenu* valet = nullptr;

    void SetUp() override {
        LaunchToEmptyScene();
        SpeedControlEvent::steps = {};
        ValetParkingEvent::steps = {};
        StuntEvent::steps = {};
        RegisterEventDataCollections();
        curMode = ChapterMode::FREE;
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
        LoadScene([this](Object& root) {
            root.AddChild("EventHandler").Add<EventHandler>();
            Object& loaders = root.AddChild("EventLoaders");
            speed = &loaders.Add<SpeedControlEventLoaderMenu>();
            speed->_eventIds = {1, 2, 3};
            stunts = &loaders.Add<StuntEventLoaderMenu>();
            stunts->_eventIds = {1, 2, 3, 4, 5, 6, 7, 8};
            valet = &loaders.Add<ValetparkingEventLoaderMenu>();
            valet->_eventIds = {1, 2, 3, 4, 5, 6, 7, 8};
            valet->_eventIds_Washington = {11, 12, 13, 14, 15, 16, 17, 18};
            BuildEventList(root);
        });
    }

    static std::vector<int>& Played(std::vector<int> EventHandler::*list) { return (*EventHandler::instance).*list; }
};

/// Speed control with ids 1, 2 and 3, of which 1 and 2 were played: the pick takes 3, and counting its position,
/// the last, stores 0 and empties the played list. A list start carries no marker and sets the kind's flag.
TEST_F(EventListTest, AListPickAvoidsThePlayedIdsAndItsLastPositionResetsTheCount) {
    Played(&EventHandler::SpeedControleventsIds) = {1, 2};
    EventResultParameters::SpeedControlPenaltyAmount.Set(25);
    speed->LoadEvent();
    const auto* event = dynamic_cast<SpeedControlEvent*>(EventHandler::Registered());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->data.eventId, 3);
    EXPECT_TRUE(event->playedFromMenu);
    EXPECT_EQ(event->data.damagePenaltyAmount, 25);
    EXPECT_TRUE(SpeedControlEventLoaderMenu::speedControlEventPlayedFromMenu);
    EXPECT_EQ(SpeedControlEventLoaderMenu::count(), 0);
    EXPECT_TRUE(Played(&EventHandler::SpeedControleventsIds).empty());
}

/// Valet parking offers the ids of the city being driven, with the tunables; in Washington, ids 11 to 18 count as
/// at or beyond the list's size, so each pick stores 0 and empties the played list at once.
TEST_F(EventListTest, ValetOffersTheIdsOfTheCityBeingDriven) {
    EXPECT_EQ(valet->EventIds().front(), 1);
    LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::WASHINGTON;
    ASSERT_EQ(valet->EventIds().front(), 11);
    EventResultParameters::ValetParkingPenaltyAmount.Set(9);
    valet->LoadEvent();
    const auto* event = dynamic_cast<ValetParkingEvent*>(EventHandler::Registered());
    ASSERT_TRUE(event);
    EXPECT_GE(event->data.eventId, 11);
    EXPECT_LE(event->data.eventId, 18);
    EXPECT_EQ(event->data.roadSignPenalty, 9);
    EXPECT_FALSE(event->data.carNameToLoad.empty());
    EXPECT_GT(event->data.totalRules, 0) << "the course's rule checks";
    EXPECT_EQ(ValetparkingEventLoaderMenu::count(), 0);
    EXPECT_TRUE(Played(&EventHandler::ValetParkingeventsIds).empty());
}

/// The first tap of the list is reported as such, then only the tap; valet reports "ingame" as its source after
/// the first time.
TEST_F(EventListTest, TheFirstListTapIsReportedOnce) {
    levelFromSource = "auto_eventlist_popup";
    stunts->LoadEvent();
    EXPECT_EQ(CountSent("display_ftue_event_icon"), 1u);
    EXPECT_EQ(CountSent("display_event_icon"), 1u);
    EXPECT_NE(LastSent("display_event_icon").find("button_name='extreme_drive_button'"), std::string::npos);
    EXPECT_EQ(prefs::GetInt("ftue_openworld_evlist", 0), 1);

    valet->LoadEvent();
    EXPECT_EQ(CountSent("display_ftue_event_icon"), 1u);
    EXPECT_NE(LastSent("display_event_icon").find("source='ingame'"), std::string::npos);
}

/// Opening the list in LA shows every kind and stops the scroll view for 0.2 s; in Washington only valet parking
/// shows and the scroll view is left alone. The way to the other city is a download until it has been driven.
TEST_F(EventListTest, TheListIsLaidOutForTheCityBeingDriven) {
    EventlistCustomizer& list = *EventlistCustomizer::instance;
    WashintonFtue.Set(true);
    list.Self().SetActive(true);
    EXPECT_TRUE(list.objectsToEnableinLA.front()->IsActiveSelf());
    EXPECT_FALSE(list.scrollView->IsActiveSelf());
    EXPECT_TRUE(list.downloadMap->IsActiveSelf());
    EXPECT_FALSE(list.visitMap->IsActiveSelf());
    RunFor(0.3f);
    EXPECT_TRUE(list.scrollView->IsActiveSelf());
    list.Self().SetActive(false);

    LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::WASHINGTON;
    LAFtue.Set(false);
    list.Self().SetActive(true);
    for (const Ref<Object>& hidden : list.objectsToDisableinWashington) EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_TRUE(list.scrollView->IsActiveSelf());
    EXPECT_TRUE(list.visitMap->IsActiveSelf());
    EXPECT_FALSE(list.downloadMap->IsActiveSelf());
    // Given for a 1080-unit-high screen, on a 720-unit canvas.
    EXPECT_FLOAT_EQ(list.verticalLayout->padding.top, 142 * 720 / 1080.f);
    EXPECT_FLOAT_EQ(list.verticalLayout->gap, 20);
    EXPECT_EQ(list.bg->size, Vec2(1900, 900) * (720 / 1080.f));
}

/// On a screen taller than 16:9 the panel keeps its place in the middle, with as much room above it as below, as it
/// has on a wide one; it used to stand on the screen's foot, under an empty band.
TEST_F(EventListTest, TheListStandsInTheMiddleOfATallScreen) {
    EventlistCustomizer& list = *EventlistCustomizer::instance;
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1080, 1080)}) {
        platform::SetScreenSize(screen);
        list.Self().SetActive(true);
        RunFrames();
        const ui::Rect panel = list.bg->ScreenRect();
        const float above = screen.y - panel.max.y, below = panel.min.y;
        EXPECT_NEAR(above - below, 56 * screen.x / 1920, 2) << screen.x << "x" << screen.y;
        EXPECT_GT(panel.Size().y, 0.6f * std::min(screen.y, screen.x * 9 / 16)) << screen.x << "x" << screen.y;
        list.Self().SetActive(false);
    }
    platform::SetScreenSize({1280, 720});
}

/// A level button loads through the first kind whose list flag is set, in the order speed control, valet parking,
/// stunts; with no flag it starts nothing.
TEST_F(EventListTest, ALevelButtonLoadsThroughTheFirstKindWhoseFlagIsSet) {
    EventLevelLoader& button = EventlistCustomizer::instance->Self().AddChild("Level").Add<EventLevelLoader>();
    button.UpdateText(2);
    ValetparkingEventLoaderMenu::valetParkingEventPlayedFromMenu = false;
    StuntEventLoaderMenu::stuntEventPlayedFromMenu = false;
    SpeedControlEventLoaderMenu::speedControlEventPlayedFromMenu = false;
    button.LoadEvent();
    EXPECT_FALSE(EventHandler::Registered());

    StuntEventLoaderMenu::stuntEventPlayedFromMenu = true;
    ValetparkingEventLoaderMenu::valetParkingEventPlayedFromMenu = true;
    button.LoadEvent();
    const BaseEvent* event = EventHandler::Registered();
    ASSERT_TRUE(dynamic_cast<const ValetParkingEvent*>(event));
    EXPECT_EQ(event->_eventData.eventId, 2);
}

}  // namespace

namespace {

/// A won event counts one play where it was started: on the list's count when it came from the list, else on the
/// marker's.
TEST_F(EventListTest, AWonPlayCountsWhereTheEventWasStarted) {
    EventPlays::countPlay(EventPlays::Kind::Stunts, true);
    EventPlays::countPlay(EventPlays::Kind::Stunts, true);
    EXPECT_EQ(StuntEventLoaderMenu::count(), 2);
    EXPECT_EQ(prefs::GetInt("Stunts_event_count_marker", 0), 0);
    ValetParkingEventLoaderMarker::eventCount = 8;
    EventPlays::countPlay(EventPlays::Kind::ValetParking, false);
    EXPECT_EQ(prefs::GetInt("VP_event_count_marker", 0), 1);
    EXPECT_EQ(ValetparkingEventLoaderMenu::count(), 0);
}

}  // namespace
