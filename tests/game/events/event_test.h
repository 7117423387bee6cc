#pragma once

#include <list>
#include <vector>

#include "engine/scene/scenes.h"
#include "game/events/library/event_screens.h"
#include "game/level/session/level_test.h"
#include "game/openworld/event_handler.h"

/// A free-drive level on flat ground with the event registry, an event scene per kind, and a note of every screen
/// that the events ask for.
class EventTest : public LevelTest {
protected:
    static constexpr char kCourse[] = "TestEventCourse";

    struct Screens {
        int intros = 0, results = 0, loses = 0;
        std::vector<EventIntro> dressed;
    };

    void SetUp() override {
        LevelTest::SetUp();
        VNLGameConstants::curMode = ChapterMode::FREE;
        scenes::Register(kCourse, [](Object& root) { root.AddChild("Course"); });
        LoadLevel();
        Object& registry = sceneRoot->AddChild("EventHandler");
        registry.Add<EventHandler>();
        EventScreens::showIntro.Add(Forever(), [this](BaseEvent&) { ++screens.intros; });
        EventScreens::showResult.Add(Forever(), [this](BaseEvent&) { ++screens.results; });
        EventScreens::showLose.Add(Forever(), [this](BaseEvent&) { ++screens.loses; });
        EventScreens::dressIntro.Add(Forever(), [this](const EventIntro& intro) { screens.dressed.push_back(intro); });
        RunFrames();
    }

    static EventHandler& Registry() { return *EventHandler::instance; }

    /// A record that outlives its event, as its collection's records do.
    template <class Record>
    static Record& Kept(Record record) {
        static std::list<Record> kept;
        return kept.emplace_back(std::move(record));
    }

    /// A new event of that kind, registered and shown as a loader does.
    template <class Kind>
    static Kind& Open(typename Kind::RecordType record = {}, bool fromList = false) {
        if (record.sceneToload.empty()) record.sceneToload = kCourse;
        Kind& event = Registry().Create<Kind>(Kept(std::move(record)), fromList);
        Registry().RegisterEvent(event);
        event.Init();
        return event;
    }

    /// Accepts and waits for the event's scene.
    template <class Kind>
    static Kind& Start(typename Kind::RecordType record = {}) {
        Kind& event = Open<Kind>(record);
        event.Accepted();
        RunFrames(3);
        return event;
    }

    Screens screens;
};
