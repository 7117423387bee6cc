/*
 * Drives speed control, stunt and valet events through a registry and checks what its static
 * queries answer while an event is opened, accepted, lost, declined, aborted or replaced. The
 * tests built on EventTest go through its Open and Start helpers, except the one that starts an
 * event straight from a collection's record. The active event is shared state beside the registry
 * object, so two tests destroy the registry and look at what is left. The last test needs no
 * scene: it calls the id pick directly with its own played lists.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "event_test.h"
#include "game/events/courses/event_data_collections.h"
#include "game/events/list/event_loading.h"

namespace {

using Phase = BaseEvent::EventState;

class EventRegistryTest : public EventTest {};

TEST_F(EventRegistryTest, AnEventRunsFromItsIntroToTheEndOfItsResultScreensButNotOnceDeclined) {
    SpeedControlEvent& event = Open<SpeedControlEvent>();
    EXPECT_EQ(screens.intros, 1);
    EXPECT_EQ(event._eventState, Phase::INIT);
    EXPECT_TRUE(EventHandler::IsEventActive());
    event.Accepted();
    event.Failed();
    EXPECT_EQ(screens.loses, 1);
    EXPECT_TRUE(EventHandler::IsEventActive()) << "a lost event runs on while its lose screen shows";

    std::vector<BaseEvent*> told;
    // Attached only now, so it misses the first event's changes. The list ends up holding just the
    // declined stunt, which shows that opening an event over another one tells the listeners
    // nothing.
    EventHandler::OnChangeInEvent.Add(Forever(), [&](BaseEvent* now) { told.push_back(now); });
    // Destruction is seen through this handle: it turns false once the object is gone. The plain
    // reference must not be used after the frames below, so the old event's state is read before
    // them.
    const Ref<BaseEvent> replaced = event;
    StuntEvent& next = Open<StuntEvent>();
    EXPECT_EQ(event._eventState, Phase::FAILED) << "replaced without a change of state";
    RunFrames();
    EXPECT_FALSE(replaced) << "and gone once nothing plays it";
    next.Rejected();
    EXPECT_EQ(EventHandler::Registered(), nullptr);
    EXPECT_FALSE(EventHandler::IsEventActive());
    EXPECT_EQ(told, std::vector<BaseEvent*>{&next});
}

TEST_F(EventRegistryTest, WithoutItsRegistryAStaleEventDoesNotRun) {
    Open<ValetParkingEvent>();
    Destroy(Registry().Self());
    RunFrames();
    EXPECT_FALSE(EventHandler::IsEventActive());
    EXPECT_EQ(EventHandler::Registered(), nullptr);
}

// The listener records both answers before it throws. The abort must still finish afterwards:
// registry cleared, course unloaded, car present and its damage value back at the maximum.
TEST_F(EventRegistryTest, DuringAnAbortTheListenersSeeTheEventStoppedButStillThere) {
    SpeedControlEvent& event = Start<SpeedControlEvent>();
    bool runningThen = true;
    BaseEvent* seen = nullptr;
    EventHandler::OnChangeInEvent.Add(Forever(), [&](BaseEvent*) {
        runningThen = EventHandler::IsEventActive();
        seen = EventHandler::Registered();
        throw std::runtime_error("a listener that fails");
    });
    expectedFaults = 1;
    SetLogging(true);
    testing::internal::CaptureStderr();
    event.Aborted();
    const std::string log = testing::internal::GetCapturedStderr();
    // Logging goes back to what the environment variable asks for, so the forced output does not
    // carry over into later tests.
    SetLogging(std::getenv("PARDOVIX_LOG") != nullptr);
    EXPECT_NE(log.find("error: event not found"), std::string::npos) << log;
    EXPECT_FALSE(runningThen);
    EXPECT_EQ(seen, &event);
    EXPECT_EQ(event._eventState, Phase::ABORT);
    EXPECT_EQ(EventHandler::Registered(), nullptr) << "cleared even though a listener failed";
    RunFrames(3);
    EXPECT_FALSE(scenes::IsLoaded(kCourse));
    ASSERT_TRUE(Level().myCar);
    EXPECT_EQ(Level().currentDamage, Level().maxDamage);
}

TEST_F(EventRegistryTest, TheShortcutsAndPlayedListsFollowTheKinds) {
    SpeedControlEventData speed;
    speed.eventId = 4;
    speed.targetSpeedLimit = 35;
    SpeedControlEvent& first = Start<SpeedControlEvent>(speed);
    EXPECT_EQ(Registry().speedControlEventData.targetSpeedLimit, 35);
    EXPECT_TRUE(Registry().CheckifEventRegistered(first));

    // The same id as the speed event, on purpose: had that start also been written to the stunt
    // list, the list would read 4, 4 instead of a single 4.
    StuntEventData stunt;
    stunt.eventId = 4;
    StuntEvent& second = Start<StuntEvent>(stunt);
    EXPECT_EQ(Registry().stuntEventIds, std::vector<int>{4});
    EXPECT_FALSE(Registry().CheckifEventRegistered(second)) << "stunts are never counted as registered";
    EXPECT_EQ(Registry().speedControlEventData.targetSpeedLimit, 35) << "a stunt leaves the shortcuts alone";
    EXPECT_EQ(EventHandler::GetEventNameForFirebaseEvents(), "extreme_drive");
    EXPECT_EQ(EventHandler::GetLevelForFirebaseEvents(), 4);
}

// The event holds a reference to the collection's record, not a copy, so a write through either is
// seen by both. The collection is shared, which means a change made for one event stays in the
// record after that event.
TEST_F(EventRegistryTest, AnEventSharesItsCollectionsRecordAndAFreshRegistryForgetsIt) {
    SpeedControlEventData& record = SpeedControlDataCollection::Shared()->LevelsData().front();
    record.markerNumber = 7;
    SpeedControlEvent* event = event_loading::Start<SpeedControlEvent>(record, false);
    ASSERT_TRUE(event);
    EXPECT_EQ(&event->data, &record);
    EXPECT_EQ(&event->_eventData, &record);
    record.MarkerName = "written after the start";
    EXPECT_EQ(event->data.MarkerName, "written after the start");

    // The active event is the game's, not a registry's: the city's next registry starts without one.
    Destroy(Registry().Self());
    RunFrames();
    EXPECT_EQ(EventHandler::_activeEvent.Get(), nullptr) << "the event went with its registry";
    Object::Create("City").Add<EventHandler>();
    EXPECT_EQ(EventHandler::Registered(), nullptr);
    EXPECT_FALSE(EventHandler::IsEventActive());
}

// Ids not yet played are preferred, and the chosen id is then added to the list. With 1, 2 and 3
// offered and 1 and 2 played, only 3 can come and the list grows to three.
TEST(EventIdPick, NeverRepeatsALatePlayAndStartsAgainWhenEveryIdWasPlayed) {
    struct Case {
        std::vector<int> candidates, played;
        std::set<int> allowed;
        size_t playedAfter;
    };
    // The draw is random, so a case names the set of ids it may give. The size counts the new id:
    // in the third case the list is emptied first and ends with one entry, in the fourth the new
    // id is the sixth and leaves none.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2}, {3}, 3},
        {{7}, {7}, {7}, 1},                                   // A one-id marker on its second use.
        {{1, 2}, {1, 2}, {1, 2}, 1},                          // Every id played: the round starts again.
        {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5}, {6, 7}, 0},  // A sixth entry empties the list.
    };
    for (const Case& c : cases) {
        std::vector<int> played = c.played;
        const std::optional<int> id = EventHandler::PickEventId(c.candidates, played);
        ASSERT_TRUE(id);
        EXPECT_TRUE(c.allowed.contains(*id)) << *id;
        EXPECT_EQ(played.size(), c.playedAfter);
    }
    std::vector<int> played;
    // Without candidates there is nothing to draw, and the pick answers with an empty optional
    // that callers have to test.
    EXPECT_FALSE(EventHandler::PickEventId({}, played));
}

}  // namespace
