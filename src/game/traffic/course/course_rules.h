#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/traffic/road_speed.h"
#include "world/roads/route.h"

enum class Roadsigns;
class FeatureBuilder;

/// Metres along a route.
struct Stretch {
    float from = 0, to = 0;

    bool Overlaps(Stretch other) const { return from < other.to && other.from < to; }
};

/// One thing that a lesson can teach: a rule or a hazard, with its sign, markings and props.
struct CourseFeature {
    enum class Place {
        Road,      ///< Anywhere along a lane that suits it.
        Straight,  ///< The same, where the lane does not bend.
        Kerbside,  ///< The same, beside a parking strip.
        Site,      ///< Where the lane runs through one of `sites`.
        Junction,  ///< At the end of a lane, when the connector taken from there suits it.
    };

    std::string_view name;
    Roadsigns sign;
    Place place = Place::Road;
    float length = 0;  ///< Metres that it takes up, besides a site's own.
    float runUp = 0;   ///< Metres of the same lane that it needs before that, for its sign to be read in time.
    /// Whether a road lane will do, or for `Place::Junction` a connector. Null takes any.
    bool (*suits)(const RoadNetwork&, const Lane&) = nullptr;
    std::vector<SiteKind> sites;
    int rules = 0;                             ///< Its zones that count as a broken rule.
    void (*build)(FeatureBuilder&) = nullptr;  ///< Null when the town's own zones already teach it.
    float leastMph = 0;  ///< The speed that it asks a driver to keep to at least, all along its length.
    /// The sign put up beside the road, by its picture's name, where it is not `sign`'s own: a lesson's card and
    /// the street show the same sign.
    std::string_view face = {};

    /// The name of the picture on its sign post.
    std::string Face() const;
};

/// What a level wants along its route.
struct CourseRequest {
    std::vector<std::string> features;  ///< By name; a name may repeat. They need not come in route order.
    /// Where the car manoeuvres or must stand (bays, stop-here targets, obstacles): no feature or lane zone goes there.
    std::vector<Stretch> keepClear;
};

/// Where everything goes, worked out without making an object.
struct CoursePlan {
    struct Placed {
        const CourseFeature* feature = nullptr;
        size_t leg = 0;   ///< Of the route; always a road lane.
        Stretch stretch;  ///< Without the run-up.
    };

    /// A rule that follows from the town's own signs, signals and markings.
    struct TownRule {
        enum class Kind { SpeedLimit, DoubleLine, StopSign, YieldSign, Signal, Turn, WrongWay };

        Kind kind = Kind::SpeedLimit;
        int lane = kNoId;  ///< A road lane; for a turn the connector; for a wrong way a lane that must not be entered.
        Stretch stretch;   ///< Of a speed limit or a double line, along its lane.
    };

    Route route;
    std::vector<Placed> features;  ///< In route order.
    std::vector<TownRule> townRules;
    std::vector<Stretch> keepClear;  ///< As requested. The town's traffic keeps out of these lanes.
    int ruleTotal = 0;               ///< For `GameManager::totalNoOfRules`.
    std::vector<Roadsigns> signs;    ///< The features' first, then the town's; no repeats.
    std::string problem;             ///< Which feature the route cannot hold; empty when all fit.

    bool Fits() const { return problem.empty(); }
};

/// What the road asks of a driver. Distances are those of the car's front bumper along the route.
struct RoadDemand {
    enum class Kind {
        MaxSpeed,    ///< At most `value` metres a second, from `from` until the car's tail has passed `to`.
        MinSpeed,    ///< At least `value` metres a second, likewise.
        NoStopping,  ///< Keep rolling from `from` until the tail has passed `to`.
        FullStop,    ///< Come to rest for `value` seconds with the bumper between `from` and `to`, once.
        Wait,        ///< Do not pass `to` while `aspect` says so. Wait with the bumper between `from` and `to`.
        BlinkLeft,   ///< Have that blinker on from `from` to `to`.
        BlinkRight,
        KeepOffset,  ///< Drive `value` metres to the right of the lane's middle from `from` to `to`.
        Tap,         ///< Tap `control` when it shows, which is while the car stands between `from` and `to`.
    };

    enum class Aspect {
        Go,
        Caution,  ///< Stop if that can be done calmly; it turns to `Stop` in three seconds at the earliest.
        Stop,
    };

    Kind kind = Kind::MaxSpeed;
    float from = 0, to = 0;
    float value = 0;
    std::function<Aspect()> aspect;  ///< For `Wait`.
    std::string control;             ///< For `Tap`.
    bool ofLesson = false;           ///< Asked by a lesson's feature, which stands down in free drive.
};

/// The built rules of a level. A driver who keeps to the lane and meets every demand is never fined.
class CourseRules : public Component {
public:
    std::vector<RoadDemand> demands;  ///< By `from`.
};

/// Road rules and hazards along a route. The live signals and their red-light zones are the scene "TrafficLight",
/// which every level needs.
namespace course_rules {

/// Every feature that a level can name.
std::span<const CourseFeature> Features();
/// Null for an unknown name.
const CourseFeature* FindFeature(std::string_view name);

/// Whether a route along the whole of this lane can hold the feature: a help when searching for routes.
/// For a junction feature `lane` is a connector.
bool CanHold(const RoadNetwork& network, const Lane& lane, const CourseFeature& feature);

/// The strip of that kind at the lane's own kerb that runs the whole of `along`; null when there is none.
const KerbStrip* KerbStripAlong(const Lane& lane, KerbStrip::Kind kind, Stretch along);

/// Metres that a driver needs between the end of a zone that holds them at `fromSpeed` and the start of a limit of
/// `toSpeed` (metres a second): time to take in what lies ahead, then braking at a normal rate.
float SlowingRoom(float fromSpeed, float toSpeed);
/// Whether a limit of `speed` metres a second from `from` along the route leaves room to slow from every placed zone
/// before it that asks for more. The placement of anything that brings a lower limit must keep to it.
bool LeavesRoomToSlow(const CoursePlan& plan, float from, float speed);

/// The first 10 m of the route stay free. Features that do not fit are left out and named in `problem`.
CoursePlan Plan(const Route& route, const CourseRequest& request = {});

/// Builds the zones, signs and props under a new child of `parent`, which must lie at the origin. Call it from a
/// scene's builder.
CourseRules& Build(Object& parent, const CoursePlan& plan);

}  // namespace course_rules
