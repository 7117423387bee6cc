#include "nav_commands.h"

#include "driver.h"
#include "engine/base/strings.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/traffic/course/town_rules.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "playtest.h"
#include "world/town/city.h"

namespace playtest {
namespace {

constexpr float kGuidancePatience = 5;  ///< Seconds for a route to be found and drawn.

/// Puts the full map's pointer on the road at a point of the city, as a tap there would.
Json Destination(const Words& words) {
    const float x = std::stof(words.at(0)), z = std::stof(words.at(1));
    const auto handler = MinimapUIHandler::instance;
    if (!handler || !MiniMapView::instance) Fail("there is no minimap");
    if (!MiniMapVariables::CanSetmarker) Fail("no destination may be set now");
    if (!handler->ChooseAt({x, z}, 0)) Fail(Format("no road lies at {0} {1}", x, z));
    // The pointer stands from the end of this frame, and the map knows it from the end of the next.
    Step(2);
    const auto pointer = MiniMapView::instance->mapPointer;
    if (!pointer) Fail("no pointer was placed");
    const Vec3 at = pointer->Position();
    return Json().Set("position", Json::Array().Add(Json(at.x)).Add(Json(at.y)).Add(Json(at.z)));
}

}  // namespace

bool Guided() {
    const auto guidance = DynamicNavigationManager::instance;
    if (!guidance) return false;
    const DynamicArrowView* road = guidance->RoadView();
    const DynamicArrowView* map = guidance->MinimapView();
    return road && map && road->isRendering && map->isRendering;
}

namespace {

/// Shows or hides the minimap as the screens that cover the road do, to measure what it costs.
Json Minimap(const Words& words) {
    const auto handler = MinimapUIHandler::instance;
    if (!handler) Fail("there is no minimap");
    if (words.at(0) != "on" && words.at(0) != "off") Fail(Format("expected on or off, not \"{0}\"", words[0]));
    words[0] == "on" ? handler->ShowMap(0) : handler->HideMap(0);
    Step(2);
    return {};
}

/// Lays the route's chevrons on the road or takes them away, to measure what they cost.
Json Chevrons(const Words& words) {
    if (words.at(0) != "on" && words.at(0) != "off") Fail(Format("expected on or off, not \"{0}\"", words[0]));
    const auto guidance = DynamicNavigationManager::instance;
    DynamicArrowView* road = guidance ? guidance->RoadView() : nullptr;
    if (!road) Fail("there is no route guidance");
    road->SetDrawnOnRoad(words[0] == "on");
    return {};
}

const Command kDestination{"destination X Z", Destination};
const Command kChevrons{"chevrons on|off", Chevrons};
const Command kMinimap{"minimap on|off", Minimap};
/// `guided`: a route to the destination shows on the road and on the minimap.
const Condition kGuided{"guided", [](const Words&) { return Guided() ? std::string() : "no route is shown"; }};
/// `unguided`: no route shows, and no destination is set.
const Condition kUnguided{"unguided", [](const Words&) {
                              const bool marked = MiniMapView::instance && MiniMapView::instance->mapPointer;
                              return Guided() || marked ? "a route or a destination is shown" : std::string();
                          }};

}  // namespace

Json DriveRoute() {
    const auto map = MiniMapView::instance;
    if (!map || !map->city) Fail("there is no minimap");
    if (!map->mapPointer) Fail("no destination is set");
    if (!WaitUntil(Guided, kGuidancePatience)) Fail("no route was drawn to the destination");
    MyCarControl* car = vehicle::PlayerCar();
    if (!car) Fail("there is no car to drive");
    const RoadNetwork& roads = map->city->Roads();
    const Vec3 end = map->mapPointer->Position();
    const std::optional<Route> route =
        roads.FindRoute(roads.NearestLane(car->Self().Position(), car->Self().Forward()), roads.NearestLane(end));
    if (!route) Fail("no road leads to the destination");
    Course course;
    course.rules.route = *route;
    course.finish.kind = FinishKind::StopBox;
    course.finish.pose = route->PoseAt(route->Length());
    const DriveResult result = DriveCourse(course, town_rules::Demands(course.Way()), [] {
        return MiniMapView::instance && !MiniMapView::instance->mapPointer ? std::string("arrived") : std::string();
    });
    return Json()
        .Set("result", result.result)
        .Set("seconds", result.seconds)
        .Set("metres", result.metres)
        .Set("rules_broken", result.rulesBroken)
        .Set("hits", result.hits);
}

}  // namespace playtest
