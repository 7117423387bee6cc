/*
 * Turns the course records of the challenge events into the data collections the events read. The
 * makers walk event_courses::Records for their kind, share Fill for the common fields and add what
 * the kind needs besides. RegisterEventDataCollections hands each maker to the asset store under
 * its class's kPath, and Shared loads through that same constant, so the two sides cannot disagree
 * on the key. GetData then finds a record by its event id.
 */
#include "game/events/courses/event_data_collections.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "game/events/courses/event_courses.h"

namespace {

void Fill(EventData& data, const EventCourseRecord& course) {
    data.eventId = course.eventId;
    data.rewardValue = course.rewardValue;
    data.sceneToload = course.SceneName();
}

SpeedControlDataCollection MakeSpeed() {
    SpeedControlDataCollection collection;
    for (const EventCourseRecord& course : event_courses::Records(EventKindId::SpeedControl)) {
        // The reference stays good only until the next emplace_back, which may move the records,
        // so it is used within this one pass.
        SpeedControlEventData& data = collection._levelsData.emplace_back();
        Fill(data, course);
        data.targetSpeedLimit = course.targetSpeedLimit;
        data.timerToReachSpeedLimit = course.timerToReachSpeedLimit;
    }
    return collection;
}

ValetParkingDataCollection MakeValet() {
    ValetParkingDataCollection collection;
    for (const EventCourseRecord& course : event_courses::Records(EventKindId::ValetParking)) {
        ValetParkingEventdata& data = collection._levelsData.emplace_back();
        Fill(data, course);
        data.carNameToLoad = course.carNameToLoad;
        // The rule checks on the way are those that the course lays out, so the count cannot drift from the town.
        try {
            // PlanOf throws for a route that cannot be driven. Catching it inside the loop costs
            // that course only its rule count: the record is already in the list with its other
            // fields filled, and the remaining courses are still made.
            data.totalRules = event_courses::PlanOf(course).course.rules.ruleTotal;
        } catch (const std::exception& error) {
            LogError(Format("Valet course {0}: {1}", course.eventId, error.what()));
        }
    }
    return collection;
}

StuntEventDataCollection MakeStunts() {
    StuntEventDataCollection collection;
    for (const EventCourseRecord& course : event_courses::Records(EventKindId::Stunts))
        Fill(collection._levelsData.emplace_back(), course);
    return collection;
}

}  // namespace

// Searches in list order, so the first of two records with the same id wins. The reference is to
// the stored record itself, not a copy, and an unknown id throws instead of returning an empty
// record.
template <class Record>
Record& EventDataCollection<Record>::GetData(int id) {
    for (Record& record : _levelsData) {
        if (record.eventId == id) return record;
    }
    throw std::out_of_range(Format("no challenge event has the id {0}", id));
}

// GetData is defined in this source file, so each record type needs its instantiation here; a new
// kind without one would fail to link.
template class EventDataCollection<SpeedControlEventData>;
template class EventDataCollection<ValetParkingEventdata>;
template class EventDataCollection<StuntEventData>;

std::shared_ptr<SpeedControlDataCollection> SpeedControlDataCollection::Shared() {
    return assets::Load<SpeedControlDataCollection>(kPath);
}

std::shared_ptr<ValetParkingDataCollection> ValetParkingDataCollection::Shared() {
    return assets::Load<ValetParkingDataCollection>(kPath);
}

std::shared_ptr<StuntEventDataCollection> StuntEventDataCollection::Shared() {
    return assets::Load<StuntEventDataCollection>(kPath);
}

void RegisterEventDataCollections() {
    assets::Register<SpeedControlDataCollection>(SpeedControlDataCollection::kPath, MakeSpeed);
    assets::Register<ValetParkingDataCollection>(ValetParkingDataCollection::kPath, MakeValet);
    assets::Register<StuntEventDataCollection>(StuntEventDataCollection::kPath, MakeStunts);
}
