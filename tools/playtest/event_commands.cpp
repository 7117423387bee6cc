#include "event_commands.h"

#include "driver.h"
#include "engine/scene/scenes.h"
#include "game/events/courses/event_courses.h"
#include "game/events/list/event_loading.h"
#include "game/events/markers/event_loader_marker.h"
#include "game/freedrive/rides/ride_route.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/traffic/course/course_rules.h"
#include "game/traffic/course/town_rules.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "playtest.h"

namespace playtest {
namespace {

constexpr float kIntroPatience = 20;  ///< Seconds.
constexpr float kPlacing = 30;        ///< Seconds for the event scene to load and put the car at its start.
constexpr float kOwnMarker = 8;       ///< Metres: a marker that the car stands in is not driven to.
/// The intro's accept button.
const char kAccept[] = "event_accept";

bool IsKind(const EventLoaderMarker& marker, const std::string& kind) {
    if (kind == "speed") return dynamic_cast<const SpeedControlEvenLoaderMarker*>(&marker);
    if (kind == "valet") return dynamic_cast<const ValetParkingEventLoaderMarker*>(&marker);
    return dynamic_cast<const StuntsEventLoaderMarker*>(&marker);
}

/// The nearest marker of the kind that the car does not stand in; inactive ones count, for they show on approach.
EventLoaderMarker& NearestMarker(const MyCarControl& car, const std::string& kind) {
    EventLoaderMarker* best = nullptr;
    float bestDistance = 1e9f;
    for (EventLoaderMarker* marker : FindComponents<EventLoaderMarker>()) {
        if (!IsKind(*marker, kind)) continue;
        const float distance = glm::distance(marker->Self().Position(), car.Self().Position());
        if (distance < kOwnMarker || distance >= bestDistance) continue;
        best = marker;
        bestDistance = distance;
    }
    if (!best) Fail(Format("this city has no {0} marker away from the car", kind));
    return *best;
}

/// Makes the marker's next draw come out as `id`: every other event it offers counts as played lately. The draw
/// itself still takes its number from the run's stream, so the rest of the run goes on as it would.
void PinEvent(const EventLoaderMarker& marker, const std::string& kind, int id) {
    std::vector<int> offered = marker._eventIds;
    // A valet marker draws from the whole range between its first and last ids.
    if (kind == "valet" && !offered.empty()) {
        offered.clear();
        for (int each = marker._eventIds.front(); each <= marker._eventIds.back(); ++each) offered.push_back(each);
    }
    if (std::ranges::find(offered, id) == offered.end()) Fail(Format("{0} offers no event {1}", marker.MarkerName, id));
    if (offered.size() == 1) return;
    std::vector<int>& played = event_loading::PlayedList(kind == "speed"   ? EventPlays::Kind::SpeedControl
                                                         : kind == "valet" ? EventPlays::Kind::ValetParking
                                                                           : EventPlays::Kind::Stunts);
    played.clear();
    std::ranges::copy_if(offered, std::back_inserter(played), [id](int each) { return each != id; });
}

std::string EventEnded() {
    const BaseEvent* event = EventHandler::Registered();
    if (!event) return "lost";
    switch (event->_eventState) {
        case BaseEvent::EventState::COMPLETED: return "won";
        case BaseEvent::EventState::FAILED:
        case BaseEvent::EventState::ABORT:
        case BaseEvent::EventState::REJECT: return "lost";
        default: return "";
    }
}

Json Event(const Words& words) {
    const std::string kind = words.at(0);
    if (kind != "speed" && kind != "valet" && kind != "stunt")
        Fail(Format("expected speed, valet or stunt, not \"{0}\"", kind));
    bool offerOnly = false;
    std::optional<int> pinned;
    for (size_t index = 1; index < words.size(); ++index) {
        if (words[index] == "offer") {
            offerOnly = true;
        } else if (const std::optional<int64_t> id = ParseLong(words[index])) {
            pinned = static_cast<int>(*id);
        } else {
            Fail(Format("expected offer or an event's id, not \"{0}\"", words[index]));
        }
    }
    // An advert left over from what came before is closed first, as a player would before driving off.
    CloseInterstitial();
    const auto route = RideRoute::instance;
    if (!route || !route->network) Fail("free drive is not being played");
    if (EventHandler::IsEventActive()) Fail("a challenge event is running already");
    MyCarControl* car = vehicle::PlayerCar();
    if (!car) Fail("there is no car to drive");

    EventLoaderMarker& marker = NearestMarker(*car, kind);
    if (pinned) PinEvent(marker, kind, *pinned);
    const Course toMarker = CourseToMarker(*route->network, *car, marker.Self());
    const DriveResult drive = DriveCourse(toMarker, town_rules::Demands(toMarker.Way()), [] {
        return EventHandler::Registered() ? std::string("offered") : std::string();
    });
    if (drive.result != "offered") Fail(Format("the drive to {0} ended {1}", marker.MarkerName, drive.result));
    if (!WaitClosingInterstitials([] { return Holds({"control", kAccept}); }, kIntroPatience))
        Fail("the event's intro offers nothing to accept");
    if (!offerOnly) Run({"tap", kAccept});
    const BaseEvent* event = EventHandler::Registered();
    if (!event) Fail("the event was not started");
    return Json()
        .Set("marker", marker.MarkerName)
        .Set("id", event->_eventData.eventId)
        .Set("scene", event->_eventData.sceneToload);
}

/// `event stunt offer` stops once the intro is up; `event valet 7` drives to the marker for its event 7.
const Command kEvent{"event speed|valet|stunt [offer] [ID]", Event};

/// `marker stunt shown`: the nearest marker of that kind shows its body, or does not.
const Condition kMarker{"marker speed|valet|stunt shown|hidden", [](const Words& words) {
                            const MyCarControl* car = vehicle::PlayerCar();
                            if (!car) return std::string("there is no car");
                            EventLoaderMarker* nearest = nullptr;
                            float best = 1e9f;
                            for (EventLoaderMarker* marker : FindComponents<EventLoaderMarker>()) {
                                const float distance = glm::distance(marker->Self().Position(), car->Self().Position());
                                if (IsKind(*marker, words.at(0)) && distance < best) {
                                    nearest = marker;
                                    best = distance;
                                }
                            }
                            if (!nearest) return Format("no {0} marker is placed", words.at(0));
                            const bool shown = nearest->markerrenderer && nearest->markerrenderer->IsActive();
                            if (shown == (words.at(1) == "shown")) return std::string();
                            return Format("{0} is {1}", nearest->MarkerName, shown ? "shown" : "hidden");
                        }};

}  // namespace

bool EventCourseLoaded() {
    return EventHandler::IsEventActive();
}

DriveResult DriveEvent() {
    // An accepted event loads its scene over the city without waiting.
    if (!WaitClosingInterstitials([] { return EventCourse::instance && EventCourse::instance->plan; }, kPlacing))
        Fail("the challenge event's scene never loaded");
    const EventCourse* course = EventCourse::instance.Get();
    const std::shared_ptr<const event_courses::Plan> plan = course->plan;
    // The scene puts the car at its start, a second after it has loaded.
    const Vec3 start = plan->course.Way().PoseAt(0).position;
    if (!WaitClosingInterstitials(
            [&] {
                const MyCarControl* car = vehicle::PlayerCar();
                return car && glm::distance(car->Self().Position(), start) < 6 && Holds({"control", "gas"});
            },
            kPlacing))
        Fail("the car was never put at the event's start");
    const CourseRules* rules = course->Self().GetInChildren<CourseRules>();
    return DriveCourse(plan->course, rules ? rules->demands : std::vector<RoadDemand>{}, EventEnded);
}

}  // namespace playtest
