/*
 * Reads the challenge courses from their JSON files and keeps them for the rest of the run.
 * Records picks the file of a kind through the kFiles table, turns each item into an
 * EventCourseRecord with FromJson and caches the list; Find searches that cached list. The same
 * table supplies the prefix for SceneName, so a kind's file and its scene names are set in one
 * row.
 */
#include <map>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "game/events/courses/event_courses.h"

namespace {

struct KindFile {
    EventKindId kind;
    const char* file;
    const char* scenePrefix;
};

constexpr KindFile kFiles[] = {
    {EventKindId::SpeedControl, "events/speed_control.json", "OWEvent_Speed_"},
    {EventKindId::ValetParking, "events/valet_parking.json", "OWEvent_Valet_"},
    {EventKindId::Stunts, "events/stunts.json", "OWEvent_Stunt_"},
};

// A kind without a row in kFiles throws here, which reaches both Records and SceneName; a new kind
// therefore needs its row first.
const KindFile& FileOf(EventKindId kind) {
    for (const KindFile& file : kFiles) {
        if (file.kind == kind) return file;
    }
    throw std::out_of_range("no such kind of event");
}

EventCourseRecord FromJson(EventKindId kind, const Json& json) {
    EventCourseRecord record;
    record.kind = kind;
    record.eventId = json["eventId"].Int();
    const std::string city = json["city"].String("LA");
    // A missing city counts as LA, but the match is exact: "Washington" in mixed case throws
    // instead of quietly becoming LA.
    if (city != "LA" && city != "WASHINGTON") throw std::runtime_error("no city named " + city);
    record.washington = city == "WASHINGTON";
    record.rewardValue = json["reward"].Int();
    // The route is read from the same JSON object, so its fields stand beside the event's own and
    // not in a nested one.
    record.way = LevelRecord::FromJson(json);
    record.targetSpeedLimit = json["targetSpeedLimit"].Float();
    record.timerToReachSpeedLimit = json["timerToReachSpeedLimit"].Float();
    record.carNameToLoad = json["car"].String();
    record.ramps = json["ramps"].Int();
    record.jumps = json["jumps"].Int();
    // A speed run and a stunt course have the streets to themselves; a valet drives through the town as it is,
    // its signals included.
    const bool traffic = json["traffic"].Bool(kind == EventKindId::ValetParking);
    // The kind only sets the default. A valet course without a "traffic" entry gets ALL and a
    // stunt course NONE, while an explicit true or false in the file overrides either.
    record.trafficType = traffic ? Traffic::TrafficType::ALL : Traffic::TrafficType::NONE;
    record.isTrafficSignalEnable = json["signals"].Bool(kind == EventKindId::ValetParking);
    return record;
}

}  // namespace

std::string EventCourseRecord::SceneName() const {
    return FileOf(kind).scenePrefix + std::to_string(eventId);
}

namespace event_courses {

const std::vector<EventCourseRecord>& Records(EventKindId kind) {
    static std::map<EventKindId, std::vector<EventCourseRecord>> kinds;
    // The first call for a kind creates its empty list, which the block below fills. A std::map
    // does not move its values when other kinds are added, so references handed out earlier stay
    // valid.
    std::vector<EventCourseRecord>& records = kinds[kind];
    if (records.empty()) {
        const Json list = assets::ReadJson(FileOf(kind).file);
        for (const Json& item : list.Items()) records.push_back(FromJson(kind, item));
    }
    return records;
}

const EventCourseRecord* Find(EventKindId kind, int eventId) {
    for (const EventCourseRecord& record : Records(kind)) {
        // Points into the cached list, so the caller must not delete it. With duplicate ids the
        // first in file order is found.
        if (record.eventId == eventId) return &record;
    }
    return nullptr;
}

}  // namespace event_courses
