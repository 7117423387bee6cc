#include <list>

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/run_state.h"
#include "game/events/hud/events_hud_manager.h"
#include "game/events/library/event_screens.h"
#include "game/events/screens/event_screens_layout.h"
#include "game/events/screens/open_world_event_lose_screen.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "support/services_test.h"

using namespace VNLGameConstants;

namespace {

/// The events HUD of a free-drive city over a registry and a level controller, with a respawn button of its own.
class EventsHudTest : public ServicesTest {
protected:
    EventsHUDManager* hud = nullptr;
    Ref<GameManager> level;
    Ref<Object> respawn;

    void SetUp() override {
        LaunchToEmptyScene();
        SpeedControlEvent::steps = {};
        ValetParkingEvent::steps = {};
        StuntEvent::steps = {};
        curMode = ChapterMode::FREE;
        LoadScene([this](Object& root) {
            level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level->multiParkingLevel = true;
            root.AddChild("EventHandler").Add<EventHandler>();
            respawn = root.AddChild("respawn");
            hud = &BuildEventsHud(root);
            hud->forceSpawnBtn = respawn;
        });
        RunFrames(1);
    }

    /// A record that outlives its event, as its collection's records do.
    template <class Record>
    static Record& Kept(Record record) {
        static std::list<Record> kept;
        return kept.emplace_back(std::move(record));
    }

    template <class Kind>
    Kind& Register() {
        Kind& event = EventHandler::instance->Create<Kind>(Kept(typename Kind::RecordType{}), false);
        EventHandler::instance->RegisterEvent(event);
        return event;
    }
};

/// The speed shown rounds half to even, red while a started run is under its target and white otherwise.
TEST_F(EventsHudTest, TheSpeedReadsRedUnderTheTargetOfAStartedRun) {
    SprintUIManager& run = hud->Self().AddChild("Run").Add<SprintUIManager>();
    const struct {
        float speed, target;
        bool started;
        const char* text;
    } cases[] = {
        {44.5f, 50, true, "<color=red>44</color> mph"},   {45.5f, 50, true, "<color=red>46</color> mph"},
        {44.5f, 40, true, "<color=white>44</color> mph"}, {45.5f, 40, true, "<color=white>46</color> mph"},
        {30, 50, false, "<color=white>30</color> mph"},   {50, 50, true, "<color=white>50</color> mph"},
    };
    for (const auto& test : cases) {
        run.targetSpeedLimit = test.target;
        SprintVariables::SprintDriveStarted = test.started;
        hud->UpdateSpeed(test.speed);
        EXPECT_EQ(hud->eventsSpeedText->text, test.text) << test.speed << " for " << test.target;
    }
    SprintVariables::SprintDriveStarted = false;
    // The targets are in miles an hour in every language, and so is the read-out, in the language's own words.
    ASSERT_TRUE(localisation::TrySetLanguage("Kazakh"));
    hud->UpdateSpeed(30);
    EXPECT_EQ(hud->eventsSpeedText->text, "<color=white>30</color> миль/сағ");
    localisation::TrySetLanguage(localisation::kEnglish);
}

/// During a speed run the panel counts the hits taken since the health counted down from its maximum, and the
/// result keeps the same count, as long as the event runs.
TEST_F(EventsHudTest, ASpeedRunShowsItsDamagesWhileItRuns) {
    SpeedControlEvent& event = Register<SpeedControlEvent>();
    event.SetState(BaseEvent::EventState::ACCEPT);
    level->maxDamage = 5;
    for (const auto& [left, damages] : {std::pair{5, 0}, {3, 2}, {-4, 9}}) {
        level->currentDamage = left;
        RunFrames(1);
        EXPECT_TRUE(hud->speedControlEventPanel->IsActiveSelf());
        EXPECT_EQ(hud->eventsDamageText->text, "Damages: " + std::to_string(damages));
        EXPECT_EQ(event.result.Damages, damages);
    }
    // A lost run still counts as running until its lose screen is left: the panel stays.
    event.SetState(BaseEvent::EventState::FAILED);
    RunFrames(1);
    EXPECT_TRUE(hud->speedControlEventPanel->IsActiveSelf());

    // In a lesson the panel never shows.
    curMode = ChapterMode::SCOLVAR;
    event.SetState(BaseEvent::EventState::ACCEPT);
    RunFrames(1);
    EXPECT_FALSE(hud->speedControlEventPanel->IsActiveSelf());
}

/// The lose screen of a speed run stands alone: the run's read-out goes off while it shows and comes back with a retry.
TEST_F(EventsHudTest, ASpeedRunsReadOutLeavesItsLoseScreenAlone) {
    LoadScene([this](Object& root) {
        level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
        level->multiParkingLevel = true;
        root.AddChild("EventHandler").Add<EventHandler>();
        hud = &BuildEventsHud(root);
        BuildEventScreens(root);
    });
    RunFrames(1);
    ASSERT_TRUE(OpenWorldEventsUIManager::instance);
    OpenWorldEventsUIManager& screens = *OpenWorldEventsUIManager::instance;
    SpeedControlEvent& event = Register<SpeedControlEvent>();
    event.SetState(BaseEvent::EventState::ACCEPT);
    RunFrames(1);
    EXPECT_TRUE(hud->speedControlEventPanel->IsActiveSelf());
    event.Failed();
    screens.ShowLoseScreen(event);
    RunFrames(1);
    ASSERT_TRUE(screens.IsLoseScreenShowing());
    EXPECT_FALSE(hud->speedControlEventPanel->IsActiveSelf());
    screens.openWorldEventLoseScreen->thisPanel->SetActive(false);
    event.SetState(BaseEvent::EventState::ACCEPT);
    RunFrames(1);
    EXPECT_TRUE(hud->speedControlEventPanel->IsActiveSelf());
}

/// Registering an event hides the force-respawn button; declining it (a notice without an event) or aborting shows
/// it again; a win keeps it hidden until an end screen brings it back.
TEST_F(EventsHudTest, TheRespawnButtonGoesWhileAnEventHasTakenOver) {
    ASSERT_TRUE(respawn->IsActiveSelf());
    StuntEvent& declined = Register<StuntEvent>();
    EXPECT_FALSE(respawn->IsActiveSelf());
    declined.SetState(BaseEvent::EventState::REJECT);
    EventHandler::instance->ClearEvent();
    EXPECT_TRUE(respawn->IsActiveSelf());

    ValetParkingEvent& aborted = Register<ValetParkingEvent>();
    EXPECT_FALSE(respawn->IsActiveSelf());
    aborted.SetState(BaseEvent::EventState::ABORT);
    EventHandler::OnChangeInEvent(&aborted);
    EXPECT_TRUE(respawn->IsActiveSelf());

    SpeedControlEvent& won = Register<SpeedControlEvent>();
    won.SetState(BaseEvent::EventState::COMPLETED);
    RunFrames(2);
    EXPECT_FALSE(respawn->IsActiveSelf());
    hud->ShowOWForceSpawnButton();
    EXPECT_TRUE(respawn->IsActiveSelf());
}

}  // namespace
