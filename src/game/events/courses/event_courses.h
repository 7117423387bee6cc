#pragma once

#include <string>
#include <vector>

#include "game/chapters/catalogue/level_record.h"
#include "game/level/course/course.h"

class Object;

/// The three kinds of challenge event.
enum class EventKindId { SpeedControl, ValetParking, Stunts };

/// One challenge course as it is written in assets/events; the format is described in the README there.
struct EventCourseRecord {
    EventKindId kind = EventKindId::SpeedControl;
    int eventId = 0;
    bool washington = false;  ///< Else LA.
    int rewardValue = 0;      ///< Coins.
    LevelRecord
        way;  ///< The route, its ends, the finish and the rule features; of a stunt course, `obstacles` slaloms.
    float targetSpeedLimit = 0;        ///< Miles an hour.
    float timerToReachSpeedLimit = 0;  ///< Seconds.
    std::string carNameToLoad;         ///< The lent car of a valet course.
    int ramps = 0;                     ///< Humps to drive over.
    int jumps = 0;                     ///< Kickers that throw the car into the air.
    Traffic::TrafficType trafficType = Traffic::TrafficType::ALL;
    bool isTrafficSignalEnable = false;

    /// The name of its event scene: "OWEvent_Speed_3", "OWEvent_Valet_12", "OWEvent_Stunt_1".
    std::string SceneName() const;
};

/// The courses of the challenge events and the builder of their scenes, each laid over its city and sharing its
/// coordinates.
namespace event_courses {

/// Metres between the start and the checkpoint that starts the speed check, and between later checkpoints.
inline constexpr float kSpeedStartCheckpoint = 50;
inline constexpr float kSpeedCheckpointSpacing = 160;
/// The speed at which the car goes over a ramp or a kicker, in metres a second.
inline constexpr float kRampSpeed = 8;

/// Every course of a kind, in file order; read once.
const std::vector<EventCourseRecord>& Records(EventKindId kind);
/// Null for an id that the kind has no course for.
const EventCourseRecord* Find(EventKindId kind, int eventId);

/// What the scene of a course is made from: the record laid out on its city.
struct Plan {
    const EventCourseRecord* record = nullptr;
    Course course;
    std::vector<float> checkpoints;            ///< Metres along the route; a speed course ends on its last.
    std::vector<float> ramps, slaloms, jumps;  ///< The middles of the stunt props, in metres along the route.
};

/// Throws `std::runtime_error` for a route that cannot be driven.
Plan PlanOf(const EventCourseRecord& record);

/// Builds the scene of a course: its targets, its rule zones, its props, the car's spot and the set-up of the event.
void Build(Object& root, const Plan& plan);

/// Registers the scene of every course.
void RegisterScenes();

}  // namespace event_courses

/// The course of the event scene that is loaded, for whoever drives it.
class EventCourse : public Component {
public:
    static inline Ref<EventCourse> instance;
    const EventCourseRecord* record = nullptr;
    std::shared_ptr<const event_courses::Plan> plan;

    void OnCreate() override { instance = this; }
};
