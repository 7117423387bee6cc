#include "driver.h"

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "game/core/constants/level_results.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/traffic/lanes/road_user.h"
#include "game/traffic/zones/area_zones.h"
#include "game/traffic/zones/lane_zones.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "playtest.h"
#include "services/backends/ad_network.h"
#include "services/backends/analytics_log.h"
#include "services/services.h"
#include "world/roads/road_network.h"

namespace playtest {
namespace {

using State = GameManager::AllGameStates;
using Kind = RoadDemand::Kind;

// Seconds.
constexpr float kLongestDrive = 900;
constexpr float kLongestStandstill = 45;
constexpr float kFaceOffWait = 8;  ///< Standing nose to nose with a car that turns across, before backing off.
constexpr float kBackOffTime = 2.5f;
constexpr float kVerdictWait = 10;
constexpr float kAdvertPatience = 30;  ///< For an interstitial's close button, and for it to go once tapped.
constexpr float kTapPause = 0.4f;
constexpr int kHighBeam = 2;             ///< Of the car's headlight cycle.
constexpr float kTopOfTheWheel = 0.05f;  ///< Degrees short of it, to stay on one side.
constexpr float kTurning = 0.08f;        ///< Of the wheel's travel.
// Metres a second, and metres a second squared.
constexpr float kCruise = 11.5f;
constexpr float kCarelessCruise = 16;  ///< Above the town's lower limits, as a driver who reads no sign would go.
constexpr float kCarelessTop = 20;
constexpr float kCarelessOver = 1.3f;  ///< Against a limit, or below a minimum.
constexpr float kCarelessDawdle = 6;
constexpr float kKerbStand = 2.5f;          ///< Seconds that a careless driver stands at a kerb where it may not.
constexpr float kCarelessThroughWorks = 2;  ///< Over the works' limit, slow enough still to weave between the gates.
constexpr float kSlowerBy = 2;              ///< Than the careless pace: a car worth passing.
constexpr float kPostedMinimum = 6;         ///< A lower minimum only keeps the car rolling through a box.
constexpr float kBayCreep = 2.2f;
constexpr float kBackOffSpeed = 1.5f;
constexpr float kPlannedBraking = 1.8f;
constexpr float kFirmBraking = 3.2f;
constexpr float kSideGrip = 1.8f;
// Metres.
constexpr float kStopShort = 1.0f;
constexpr float kBlinkLead = 10;
constexpr float kOffsetRamp = 12;
constexpr float kFollowGap = 5;
constexpr float kBayTurn = 6;
constexpr float kGapLeadIn = 1.5f;
constexpr float kParallelShort = 1.2f;
constexpr float kFarGap = 30;
constexpr float kLongestToBackIn = 7;
constexpr float kGapMargin = 0.4f;
constexpr float kParkedHalfWidth = 0.8f;  ///< Of a car at the kerb, as the gap's end is looked for.
constexpr float kTurnRoom = 1.3f;         ///< A bay turn's radius against the car's tightest, for steering to catch up.
constexpr float kMinSpeedRunUp = 45;      ///< Metres before a minimum speed in which to reach it.
constexpr float kPedalLag = 0.6f;         ///< Seconds.
constexpr float kBendLeeway = 1.5f;       ///< Metres a second over the wanted speed that a bend lets run on.
constexpr float kStanleyGain = 1.6f;      ///< Per metre astray, against the speed in metres a second.
constexpr float kPassLook = 60;           ///< Metres ahead in which a careless driver sizes up a car to pass.
constexpr float kPassMargin = 4;          ///< Metres clear of the passed car, out and back in.
constexpr float kOncomingRoom = 80;       ///< Metres of clear oncoming lane beyond the pass.
constexpr float kDrift = 0.5f;            ///< Metres of the car over a lane line that it must not cross.

/// The driver's own fingers, numbered well above those of the `press` command.
enum Finger { kWheelFinger = 20, kGasFinger, kBrakeFinger, kTapFinger };

/// Presses and releases the HUD's controls through the same hit testing as a finger.
class Hands {
public:
    void Pedals(bool gas, bool brake) {
        Hold(kGasFinger, "gas", gas, gasDown);
        Hold(kBrakeFinger, "brake", brake, brakeDown);
    }

    /// -1..1; the finger goes round the wheel's rim, a little each frame, as a hand would.
    void Steer(float amount) {
        const std::optional<ui::Rect> rim = RectOf("wheel");
        if (!rim) return;
        const Vec2 centre = rim->Centre();
        const float radius = 0.32f * std::min(rim->Size().x, rim->Size().y);
        const float wanted = Clamp(amount, -0.88f, 0.88f) * 200;
        if (!wheelDown) {
            input::PostPointerDown(kWheelFinger, centre + Vec2(0, radius));
            wheelDown = true;
            wheelAngle = 0;
            return;
        }
        float step = Clamp(wanted - wheelAngle, -24, 24);
        // The wheel reads a finger's angle from the top, on either side: a move across the top would lose the part
        // before it, and the wheel would no longer stand where the finger does. So the finger stops at the top first.
        if (wheelAngle * (wheelAngle + step) < 0 && std::abs(wheelAngle) > kTopOfTheWheel)
            step = std::copysign(kTopOfTheWheel, wheelAngle) - wheelAngle;
        wheelAngle += step;
        const float turn = Radians(wheelAngle);
        input::PostPointerMove(kWheelFinger, centre + radius * Vec2(std::sin(turn), std::cos(turn)));
    }

    /// A finger goes down now and comes up at the next call of `Lift`. The next tap waits until this one has had
    /// time to show: tapping a switch again before its last tap has told would flip it back, and a tap on every
    /// frame would fill the input queue faster than it empties, so that the pedals answered ever later.
    bool Tap(const std::string& control) {
        if (tapDown || clocks::UnscaledTime() - lastTap < kTapPause) return false;
        const std::optional<ui::TapTarget> target = ui::FindTappable(control);
        if (!target) return false;
        input::PostPointerDown(kTapFinger, target->point);
        tapDown = true;
        lastTap = clocks::UnscaledTime();
        return true;
    }

    void Lift() {
        if (std::exchange(tapDown, false)) input::PostPointerUp(kTapFinger);
    }

    void LetGo() {
        Pedals(false, false);
        Lift();
        if (std::exchange(wheelDown, false)) input::PostPointerUp(kWheelFinger);
    }

private:
    static std::optional<ui::Rect> RectOf(const std::string& name) {
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            if (item.name == name && item.tappable) return item.rect;
        }
        return std::nullopt;
    }

    static void Hold(int finger, const std::string& control, bool wanted, bool& down) {
        if (wanted == down) return;
        if (!wanted) {
            input::PostPointerUp(finger);
            down = false;
            return;
        }
        if (const std::optional<ui::TapTarget> target = ui::FindTappable(control)) {
            input::PostPointerDown(finger, target->point);
            down = true;
        }
    }

    bool gasDown = false, brakeDown = false, wheelDown = false, tapDown = false;
    float wheelAngle = 0;
    double lastTap = -10;
};

/// Counts the car's knocks against anything but the road.
class HitCounter : public Component {
public:
    int hits = 0;
    std::string where;  ///< What the driver was doing, for the log.

    void OnCollisionEnter(const Collision& collision) override {
        if (collision.other.HasTag("Street") || collision.OtherObject().HasTag("Street")) return;
        if (clocks::Time() - lastHit > 1) {
            ++hits;
            LogInfo(Format("drive: hit {0} by {1} while {2}", collision.OtherObject().name, collision.other.Self().name,
                           where));
        }
        lastHit = clocks::Time();
    }

private:
    double lastHit = -10;
};

float SignedAngle(Vec3 from, Vec3 to) {
    return DeltaAngle(YawOf(from), YawOf(to));
}

/// The speed from which the car can still come to rest, or slow to `speed`, within `metres`.
float Approach(float metres, float speed = 0, float braking = kPlannedBraking) {
    return std::sqrt(speed * speed + 2 * braking * std::max(0.f, metres));
}

/// A polyline measured by its length.
class Polyline {
public:
    explicit Polyline(std::vector<Vec3> points) : points(std::move(points)) {
        lengths.push_back(0);
        for (size_t i = 1; i < this->points.size(); ++i)
            lengths.push_back(lengths.back() + glm::distance(this->points[i - 1], this->points[i]));
    }

    float Length() const { return lengths.back(); }

    Vec3 At(float distance) const {
        distance = Clamp(distance, 0, Length());
        const size_t i = std::min<size_t>(std::upper_bound(lengths.begin(), lengths.end(), distance) - lengths.begin(),
                                          points.size() - 1);
        if (i == 0) return points.front();
        const float piece = std::max(lengths[i] - lengths[i - 1], 1e-4f);
        return glm::mix(points[i - 1], points[i], (distance - lengths[i - 1]) / piece);
    }

    /// The distance along it of the nearest point, not looking back more than a little from `near`.
    float Project(Vec3 point, float near) const {
        float best = near, bestGap = 1e9f;
        for (float d = std::max(0.f, near - 2); d <= std::min(Length(), near + 15); d += 0.1f) {
            const Vec3 gap = At(d) - point;
            const float flat = gap.x * gap.x + gap.z * gap.z;
            if (flat < bestGap) bestGap = flat, best = d;
        }
        return best;
    }

private:
    std::vector<Vec3> points;
    std::vector<float> lengths;
};

/// A quarter turn from the lane into a bay across it, in the lane's frame: `along` metres, `right` metres across.
std::vector<Vec3> BayTurn(const PathPose& lane, float offset, float radius, bool fromBehind) {
    const Vec3 right = lane.Right();
    const Vec3 ahead = Normalized(Vec3(lane.forward.x, 0, lane.forward.z)) * (fromBehind ? -1.f : 1.f);
    std::vector<Vec3> points;
    const Vec3 start = lane.position - ahead * radius;
    for (float back = 6; back > 0; back -= 1) points.push_back(start - ahead * back);
    const Vec3 centre = start + right * radius;
    for (int step = 0; step <= 12; ++step) {
        const float angle = Radians(90.f * static_cast<float>(step) / 12);
        points.push_back(centre - right * (radius * std::cos(angle)) + ahead * (radius * std::sin(angle)));
    }
    for (float across = radius + 1; across <= offset + 0.01f; across += 1)
        points.push_back(lane.position + right * across);
    points.push_back(lane.position + right * offset);
    return points;
}

/// Backing into a gap at the kerb: the way of the rear axle, from beside the bay in the lane's middle, `start` metres
/// past the bay's middle, along an S that meets the kerb's line `join` metres past it, and on to `beyond` metres short
/// of it. Measured from `middle`, the lane's pose level with the bay's middle.
std::vector<Vec3> BackIntoGap(const PathPose& middle, float offset, float start, float join, float beyond) {
    const Vec3 right = middle.Right();
    const Vec3 ahead = Normalized(Vec3(middle.forward.x, 0, middle.forward.z));
    const auto at = [&](float along, float across) { return middle.position + ahead * along + right * across; };
    std::vector<Vec3> points;
    for (float lead = 2; lead > 0; lead -= 1) points.push_back(at(start + lead, 0));
    constexpr int kSteps = 24;
    for (int step = 0; step <= kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        points.push_back(at(Lerp(start, join, share), offset * (1 - std::cos(glm::pi<float>() * share)) / 2));
    }
    for (float along = join - 1; along > -beyond; along -= 1) points.push_back(at(along, offset));
    points.push_back(at(-beyond, offset));
    return points;
}

class Driver {
public:
    Driver(const Course& course, const std::vector<RoadDemand>& demands, bool careless,
           std::function<std::string()> verdict = {})
        : verdictOf(verdict ? std::move(verdict) : &Driver::Verdict),
          course(course),
          route(course.Way()),
          demands(demands),
          careless(careless),
          done(demands.size(), false),
          stoodFor(demands.size(), 0) {
        for (const RoadDemand& demand : demands) {
            // Even a careless driver steers round the works' barriers rather than into them.
            if (demand.kind == Kind::KeepOffset && (Heeds(demand) || InWorks(demand)))
                shifts.push_back({demand.from, demand.to, demand.value});
        }
    }

    /// An open city's drive closes the interstitials that come up on the way; a level's has none to meet.
    bool closesInterstitials = false;

    DriveResult Run() {
        MyCarControl& car = *vehicle::PlayerCar();
        counter = car.Self().Add<HitCounter>();
        MeasureCar(car);
        measured = car;
        // A gap with room ahead of the bay for the whole S is backed into; a shorter one, which has room behind it
        // instead, is entered nose first, and so is any gap by a vehicle longer than the painted bay.
        backIn = course.finish.kind == FinishKind::ParallelBay && length < kLongestToBackIn && TailClears(GapAhead());
        if (!backIn && !course.finish.IsAcrossTheLane() && course.finish.offset != 0) {
            shifts.push_back({route.Length() - 8, route.Length() + 30, course.finish.offset});
        }
        if (course.pickUpBay) {
            // Into the bay where the instructor waits and, once they are seated, back to the lane.
            const float at = course.pickUpBay->distance;
            shifts.push_back({at - 8, at + length / 2 + 1, course.pickUpBay->spot.offset});
            pickUpPending = true;
        }
        if (course.bayOnTheWay) {
            // Into the kerb bay on the way and, once it is taken, back to the lane.
            const float at = course.bayOnTheWay->distance;
            shifts.push_back({at - 8, at + length / 2 + 1, course.bayOnTheWay->spot.offset});
            wayBayTarget = std::ssize(course.checkpoints) + (course.pickUpBay ? 1 : 0);
            wayBayPending = true;
        }
        if (careless) PlanExcursions();
        startRules = VNLGameConstants::noOfRulesNotFollowed;
        const size_t noticesBefore = services::Analytics().Sent().size();
        const double start = clocks::Time();
        std::string verdict;
        while (verdict.empty()) {
            hands.Lift();
            Step();
            verdict = verdictOf();
            if (!verdict.empty()) break;
            if (clocks::Time() - start > kLongestDrive || standstill > kLongestStandstill) {
                verdict = "stuck";
                break;
            }
            if (closesInterstitials && InterstitialShowing()) {
                // The advert covers the controls and takes the fingers off them: hands off until its close button
                // shows, then close it. The wheel is taken hold of again afresh, from the top.
                hands.LetGo();
                hands.Tap("close");
                continue;
            }
            if (MyCarControl* live = vehicle::PlayerCar()) {
                // A lesson of several cars hands the wheel to another, perhaps longer, car at its checkpoints.
                if (live != measured.Get()) TakeOver(*live);
                Control(*live);
                headlights = live->isUpperHeadlight;
            }
            if (counter)
                counter->where = Format("{0} at {1} m, {2} m/s", static_cast<int>(phase), RoundToInt(front), speed);
            CountBrokenRules();
        }
        hands.LetGo();
        Step();
        DriveResult result;
        result.result = verdict;
        result.seconds = static_cast<float>(clocks::Time() - start);
        result.metres = metres;
        result.rulesBroken = rulesBroken;
        result.hits = counter.IsReadable() ? counter->hits : 0;
        if (verdict == "won") result.stars = VNLGameConstants::currentStarCount;
        result.headlights = headlights;
        result.backedIn = trailing;
        result.passed = passed;
        result.breaks = BreakNotices(noticesBefore);
        return result;
    }

private:
    enum class Phase { Prepare, Route, BayLeg, Parked };

    /// A careless driver minds the hazards, people above all, which are in its way; it ignores the rules, and keeps
    /// to the route's line through road works, into them.
    bool Heeds(const RoadDemand& demand) const {
        if (!careless) return true;
        const Stretch own{demand.from, demand.to};
        return std::ranges::any_of(course.rules.features, [&](const CoursePlan::Placed& placed) {
            const CourseFeature& feature = *placed.feature;
            const bool hazard = feature.rules == 0 && feature.build;
            return hazard && own.from >= placed.stretch.from - feature.runUp - 2 && own.to <= placed.stretch.to + 2;
        });
    }

    /// Where a lane zone lies: along the route, and its middle and width across it, right of the lane's middle.
    struct ZoneSpan {
        float from = 1e9f, to = -1e9f, middle = 0, width = 0;
    };

    /// The route distance of the point nearest `point`, and how far right of the route it lies.
    std::pair<float, float> Locate(Vec3 point) const {
        float best = 0, bestGap = 1e9f;
        for (float d = 0; d <= route.Length(); d += 2) {
            const Vec3 gap = route.PoseAt(d).position - point;
            const float flat = gap.x * gap.x + gap.z * gap.z;
            if (flat < bestGap) bestGap = flat, best = d;
        }
        const float distance = route.Project(point, best, 4).distance;
        const PathPose pose = route.PoseAt(distance);
        return {distance, glm::dot(point - pose.position, pose.Right())};
    }

    /// The zone's pieces, each a trigger box laid along the lane.
    ZoneSpan SpanOf(const Object& zone) const {
        ZoneSpan span;
        std::vector<const Object*> pieces{&zone};
        for (const Object* child : zone.Children()) {
            if (child->name == "Part") pieces.push_back(child);
        }
        for (const Object* piece : pieces) {
            const BoxCollider* box = piece->Get<BoxCollider>();
            if (!box) continue;
            const auto [distance, across] = Locate(piece->Position());
            if (piece == &zone) span.middle = across, span.width = box->Size().x;
            span.from = std::min(span.from, distance - box->Size().z / 2);
            span.to = std::max(span.to, distance + box->Size().z / 2);
        }
        return span;
    }

    /// Whether a feature of one of these names lies on the route around `distance`.
    bool Teaches(float distance, std::initializer_list<std::string_view> names) const {
        return std::ranges::any_of(course.rules.features, [&](const CoursePlan::Placed& placed) {
            return distance >= placed.stretch.from - 5 && distance <= placed.stretch.to + 5 &&
                   std::ranges::find(names, placed.feature->name) != names.end();
        });
    }

    /// A careless driver breaks the lane zones that the HUD's controls alone can break: it pulls in at a kerb where
    /// it may not stop and stands there a moment, it crosses the line into a lane where it may not pass, and it
    /// drifts over the line to the lane beside it where it must stay in its own.
    void PlanExcursions() {
        for (NoParkingLane* zone : FindComponents<NoParkingLane>()) {
            if (dynamic_cast<FireHouse_Trigger*>(zone)) continue;
            const ZoneSpan span = SpanOf(zone->Self());
            const float middle = (span.from + span.to) / 2;
            if (span.to < span.from || !Teaches(middle, {"tow_zone", "no_parking"})) continue;
            // Against the kerb, with the car's side well into the zone.
            const float offset =
                std::max(span.middle + span.width / 2 - width / 2 - 0.3f, span.middle - span.width / 2);
            shifts.push_back({middle - length, middle + length, offset});
            kerbStops.push_back({middle + length / 2, 0, false});
            LogInfo(Format("drive: pulling in at the kerb at {0} m, {1} m across", middle, offset));
        }
        for (OneWay* zone : FindComponents<OneWay>()) {
            if (!zone->isDoNotPass) continue;
            const ZoneSpan span = SpanOf(zone->Self());
            const float middle = (span.from + span.to) / 2;
            if (span.to < span.from || !Teaches(middle, {"do_not_pass"})) continue;
            // Over the line with the near side only, clear of whatever comes the other way in the middle of that lane;
            // a slower car in the way is passed instead.
            const float offset = span.middle + span.width / 2 + width / 2 - 0.6f;
            passZones.push_back({span.from, span.to, span.middle, static_cast<int>(passZones.size())});
            shifts.push_back({middle - 4, middle + 4, offset, passZones.back().id});
            passZones.back().excursion = shifts.back();
            LogInfo(Format("drive: over the line at {0} m, {1} m across", middle, offset));
        }
        for (DoubleLine* zone : FindComponents<DoubleLine>()) {
            if (!zone->isStayInLane) continue;
            const ZoneSpan span = SpanOf(zone->Self());
            const float middle = (span.from + span.to) / 2;
            if (span.to < span.from || !Teaches(middle, {"stay_in_lane"})) continue;
            // The near side only, well short of the middle of that lane, where the traffic beside it runs.
            const float over = width / 2 - kDrift;
            const float offset = span.middle + (span.middle > 0 ? -over : over);
            shifts.push_back({middle - 4, middle + 4, offset});
            LogInfo(Format("drive: over the lane line at {0} m, {1} m across", middle, offset));
        }
        std::ranges::sort(shifts, {}, &Shift::from);
    }

    /// Stands at each kerb stop, front bumper at its mark, for a moment.
    void MeetKerbStops(float& wanted) {
        for (KerbStop& stop : kerbStops) {
            if (stop.done) continue;
            if (front > stop.at + 2) {
                stop.done = true;
                continue;
            }
            if (front > stop.at - 1.5f && std::abs(speed) < 0.1f) {
                stop.stood += clocks::DeltaTime();
                if (stop.stood > kKerbStand) {
                    stop.done = true;
                    continue;
                }
            }
            wanted = std::min(wanted, front > stop.at ? 0.f : Approach(stop.at - front, 0, braking));
        }
    }

    /// Whether a demand belongs to road works, which leave a gap to one side and then to the other.
    bool InWorks(const RoadDemand& demand) const {
        return std::ranges::any_of(course.chicanes, [&](const Chicane& chicane) {
            const Stretch works = chicane.Extent();
            return demand.from >= works.from && demand.to <= works.to;
        });
    }

    /// The texts of the game's own notices of a broken rule, sent since the drive began.
    static std::vector<std::string> BreakNotices(size_t since) {
        std::vector<std::string> texts;
        const std::vector<services::LoggedEvent>& sent = services::Analytics().Sent();
        for (size_t i = since; i < sent.size(); ++i) {
            if (sent[i].name != "display_ingame_notification_popup") continue;
            const Json params = sent[i].Params();
            if (params.Has("popup_name") && params["popup_name"] == Json("SignalNotFollowed") &&
                params.Has("popup_shown_text"))
                texts.push_back(params["popup_shown_text"].String());
        }
        return texts;
    }

    static std::string Verdict() {
        if (scenes::IsLoaded("InterimScreen")) return "won";
        if (scenes::IsLoaded("GameOver")) return "lost";
        if (!GameManager::gameManager) return "lost";
        switch (GameManager::gameManager->currentGameState) {
            case State::GAMEWIN:
            case State::OTHER: return GameManager::gameOver ? "won" : "";
            case State::GAMELOSE:
            case State::REVIVE: return "lost";
            case State::COPBUSTING: return "police";
            default: return "";
        }
    }

    /// The level's count is cleared when the result is worked out, so it is followed as it grows.
    void CountBrokenRules() {
        const int now = VNLGameConstants::noOfRulesNotFollowed;
        if (now < startRules) startRules = now - rulesBroken;
        rulesBroken = std::max(rulesBroken, now - startRules);
    }

    void TakeOver(MyCarControl& car) {
        const int hits = counter.IsReadable() ? counter->hits : 0;
        counter = car.Self().Add<HitCounter>();
        counter->hits = hits;
        MeasureCar(car);
        measured = car;
        LogInfo(Format("drive: the wheel passes to {0}", car.Self().name));
    }

    void MeasureCar(MyCarControl& car) {
        if (Object* hull = car.Self().FindDescendant("Hull")) {
            if (auto* box = hull->Get<BoxCollider>()) length = box->Size().z, width = box->Size().x;
        }
        wheelbase = 0.6f * length;
        // The tightest circle that the rear axle can follow, from the real axles where the car has them.
        float axles = wheelbase;
        const ConnectWheel& wheels = car.carWheels.wheels;
        if (wheels.frontLeft && wheels.backLeft) {
            axles = car.Self().PointToLocal(wheels.frontLeft->Position()).z -
                    car.Self().PointToLocal(wheels.backLeft->Position()).z;
        }
        const float lock = Clamp(car.carSetting.maxSteerAngle, 10, 60);
        tightestTurn = std::max(axles, 1.f) / std::tan(Radians(lock));
    }

    Vec3 Front(const MyCarControl& car) const {
        return car.Self().Position() + Level(car.Self().Forward()) * (length / 2);
    }
    static Vec3 Level(Vec3 v) { return Normalized(Vec3(v.x, 0, v.z)); }

    void Control(MyCarControl& car) {
        const float dt = clocks::DeltaTime();
        const Vec3 velocity = car.MyRigidbody().Velocity();
        const float before = speed;
        speed = glm::dot(velocity, Level(car.Self().Forward()));
        if (dt > 0) acceleration = Lerp(acceleration, (speed - before) / dt, 0.3f);
        metres += glm::length(velocity) * dt;
        standstill = std::abs(speed) < 0.3f ? standstill + dt : 0;
        front = route.Project(Front(car), front, 30).distance;

        switch (phase) {
            case Phase::Prepare: return Prepare();
            case Phase::Route: return FollowRoute(car);
            case Phase::BayLeg: return FollowBay(car);
            case Phase::Parked: return Hold(car);
        }
    }

    void Prepare() {
        const Ref<UIManager> hud = UIManager::ui();
        if (!hud) return;
        if (!hud->seatBeltOn && hands.Tap("belt")) return;
        if (!hud->engineStarted && hands.Tap("engine")) return;
        // After dark the lights go on, all the way to the high beam that the instructor asks for at night.
        const MyCarControl* car = vehicle::PlayerCar();
        if (car && car->isnightScene && car->isUpperHeadlight < kHighBeam && hands.Tap("lights")) return;
        const bool lit =
            !car || !car->isnightScene || car->isUpperHeadlight >= kHighBeam || !ui::FindTappable("lights");
        if ((hud->seatBeltOn || !ui::FindTappable("belt")) && (hud->engineStarted || !ui::FindTappable("engine")) &&
            lit)
            phase = Phase::Route;
    }

    /// Metres to the right of the lane's middle that the car should keep at a route distance.
    float OffsetAt(float distance) const {
        const Shift* before = nullptr;
        const Shift* after = nullptr;
        for (const Shift& shift : shifts) {
            if (distance >= shift.from && distance <= shift.to) return shift.value;
            if (shift.to < distance && (!before || shift.to > before->to)) before = &shift;
            if (shift.from > distance && (!after || shift.from < after->from)) after = &shift;
        }
        const auto ease = [](float share) {
            share = Clamp(share, 0, 1);
            return share * share * (3 - 2 * share);
        };
        if (before && after && after->from - before->to < 2 * kOffsetRamp) {
            return Lerp(before->value, after->value, ease((distance - before->to) / (after->from - before->to)));
        }
        if (before && distance - before->to < kOffsetRamp) {
            return before->value * (1 - ease((distance - before->to) / kOffsetRamp));
        }
        if (after && after->from - distance < kOffsetRamp) {
            return after->value * (1 - ease((after->from - distance) / kOffsetRamp));
        }
        return 0;
    }

    /// Where the main leg ends: the front bumper's route distance at which the car is to stand.
    float RouteStop() const {
        if (pickUpPending) return course.pickUpBay->distance + length / 2;
        if (wayBayPending) return course.bayOnTheWay->distance + length / 2;
        const float end = route.Length();
        switch (course.finish.kind) {
            case FinishKind::ForwardBay: return end - BayRadius() - 5 + length / 2;
            case FinishKind::ReverseBay: return end + BayRadius() + 1.5f + length / 2;
            // Past the bay, to back in; else short of the middle, clear of the car parked ahead.
            case FinishKind::ParallelBay:
                return backIn ? end + GapJoin() + GapS() + kGapLeadIn + wheelbase / 2 + length / 2
                              : end + length / 2 - kParallelShort;
            default: return end + length / 2;
        }
    }

    /// The quarter turn into a bay: a long vehicle that cannot follow the usual one at a creep with room to spare
    /// takes a wider one, as far as the bay's distance from the lane allows.
    float BayRadius() const {
        const float room = course.finish.offset - 0.5f;
        return std::max(std::min(kBayTurn, room), std::min(kTurnRoom * tightestTurn, room));
    }

    void Steer(const MyCarControl& car, Vec3 target, bool reversing) {
        const Vec3 rear = car.Self().Position() - Level(car.Self().Forward()) * (wheelbase / 2);
        const Vec3 heading = Level(car.Self().Forward()) * (reversing ? -1.f : 1.f);
        const Vec3 toTarget = Vec3(target.x - rear.x, 0, target.z - rear.z);
        const float reach = std::max(glm::length(toTarget), 1.f);
        const float alpha = Radians(SignedAngle(heading, toTarget));
        const float wheelAngle = Degrees(std::atan(2 * wheelbase * std::sin(alpha) / reach));
        const float lock = car.carSetting.maxSteerAngle;
        const float narrowing = Clamp(car.speed / lock, 1, lock);
        // Backing, the tail goes the way the wheel is turned, which is the other side of the way of travel.
        hands.Steer((reversing ? -1.f : 1.f) * wheelAngle * narrowing / lock);
    }

    /// Pedals towards a signed speed. With the wheel turned a braking car hardly steers, so in a bend a little too
    /// much speed is left to the engine's drag, and only a stop or a real excess is braked for. Below `floor`, where
    /// the way allows that much, the gas stays down.
    void Drive(float wanted, bool turning = false, float floor = 0) {
        const bool back = wanted < -0.05f;
        if (!back) {
            // The pedals act a moment late, so the speed that they will bring is what counts.
            const float soon = speed + kPedalLag * std::clamp(acceleration, -6.f, 6.f);
            // A lift of the pedal brakes on the engine, and the revs take a moment to build again: in a low gear up
            // a hill, a car held near a minimum by lifts alone settles well under it.
            const bool belowFloor = floor > 0 && floor <= wanted && speed < floor;
            const bool gas = soon < wanted - 0.35f || belowFloor;
            const float leeway = turning ? std::min(kBendLeeway, 0.35f + 0.3f * wanted) : 0.35f;
            const bool brake = speed > 0.4f && soon > wanted + leeway;
            hands.Pedals(gas, brake);
        } else {
            const bool reverse = speed > wanted + 0.3f && speed < 0.4f;
            const bool brake = speed < wanted - 0.4f || speed > 0.4f;
            hands.Pedals(brake && speed < -0.2f, reverse || (brake && speed > 0.4f));
        }
    }

    /// Keeps the front axle on the line: the wheels point along the road, turned in by how far the car has strayed.
    void TrackRoute(const MyCarControl& car) {
        const Vec3 ahead = Level(car.Self().Forward());
        const Vec3 axle = car.Self().Position() + ahead * (wheelbase / 2);
        axleDistance = route.Project(axle, axleDistance, 30).distance;
        const float offset = OffsetAt(axleDistance);
        const PathPose line = route.PoseAt(axleDistance).Shifted(offset);
        const float stray = glm::dot(axle - line.position, line.Right());
        const float drift = OffsetAt(axleDistance + 2) - offset;  // The line itself moves aside.
        const Vec3 along = Level(line.forward + line.Right() * (drift / 2));
        const float heading = SignedAngle(ahead, along);
        const float bend = Degrees(std::atan(wheelbase * route.CurvatureAt(axleDistance + 1)));
        const float correction = Degrees(std::atan2(-kStanleyGain * stray, std::abs(speed) + 1.5f));
        const float wheelAngle = Clamp(heading + correction + bend, -45, 45);
        const float lock = car.carSetting.maxSteerAngle;
        hands.Steer(wheelAngle * Clamp(car.speed / lock, 1, lock) / lock);
    }

    void FollowRoute(MyCarControl& car) {
        if (careless) PassSlowerCar();
        TrackRoute(car);
        // A car that turns across in front waits for this one to leave its way, as this one waits for it: a driver
        // backs off a little and lets it through.
        if (backingOff > 0) {
            backingOff -= clocks::DeltaTime();
            return Drive(-kBackOffSpeed);
        }
        if (standstill > kFaceOffWait && FacedOff(car)) {
            LogInfo(Format("drive: backing off for a car that turns across at {0} m", RoundToInt(front)));
            backingOff = kBackOffTime;
            return;
        }
        Blink();
        const float stop = RouteStop();
        const float ahead = SpeedAhead();  // First, as it chooses the braking.
        float wanted = std::min(ahead, Approach(stop - front, 0, braking));
        Drive(stop - front < 0.4f ? 0 : std::max(wanted, 0.f), std::abs(car.steer) > kTurning, minimum);
        if (stop - front < 0.6f && std::abs(speed) < 0.25f) {
            if (pickUpPending) {
                // The instructor holds the controls from the bay's report until seated: hands off meanwhile, and
                // the wheel taken hold of afresh once it is back.
                if (!PickedUp()) return hands.LetGo();
                pickUpPending = false;
                LogInfo("drive: the instructor is in, on to the next target");
                return;
            }
            if (!wayBayPending) return StartBayLeg();
            if (WayBayTaken()) {
                wayBayPending = false;
                const Vec3 at = car.Self().Position();
                LogInfo(Format("drive: parked on the way at {0} {1}, yaw {2}, on to the finish", at.x, at.z,
                               car.Self().EulerAngles().y));
            }
        }
    }

    /// Metres past the bay's middle at which the rear axle reaches the kerb's line, and that the S takes.
    float GapJoin() const { return wheelbase / 2 + 0.5f; }
    float GapS() const {
        const float radius = kTurnRoom * tightestTurn;
        return glm::pi<float>() * std::sqrt(std::max(course.finish.offset, 0.5f) * radius / 2);
    }

    void StartBayLeg() {
        const FinishSpot& spot = course.finish;
        if (backIn) return StartBackingIntoGap();
        if (!spot.IsAcrossTheLane()) {
            phase = Phase::Parked;
            return;
        }
        const PathPose lane = route.PoseAt(route.Length());
        const bool reversing = spot.kind == FinishKind::ReverseBay;
        bay.emplace(BayTurn(lane, spot.offset, BayRadius(), reversing));
        bayReversing = reversing;
        bayDistance = 0;
        bayEnd = bay->Length();
        phase = Phase::BayLeg;
        LogInfo(Format("drive: into the bay, {0} m", bay->Length()));
    }

    /// Whether the tail, swinging in along the S, keeps clear of whatever stands `gap` metres ahead of the bay.
    bool TailClears(float gap) const {
        const float start = GapJoin() + GapS(), overhang = (length - wheelbase) / 2;
        for (float share = 0; share <= 1; share += 0.02f) {
            const float along = Lerp(start, GapJoin(), share) - overhang;
            const float across = course.finish.offset * (1 - std::cos(glm::pi<float>() * share)) / 2 + width / 2;
            if (along > gap - kGapMargin && across > course.finish.offset - kParkedHalfWidth - kGapMargin) return false;
        }
        return true;
    }

    /// Metres from the bay's middle, along the kerb, to the first thing standing in its line ahead of it.
    float GapAhead() const {
        const PathPose middle = route.PoseAt(route.Length()).Shifted(course.finish.offset);
        const Vec3 ahead = Level(middle.forward);
        const Body* own = &vehicle::PlayerCar()->MyRigidbody();
        for (float along = 1; along < kFarGap; along += 0.5f) {
            const Pose box{middle.position + ahead * along + kUp * 0.8f, LookRotation(ahead)};
            for (Collider* collider : physics::OverlapBox(box, {2 * kParkedHalfWidth, 1.0f, 0.5f}, {.ignore = own})) {
                if (collider->IsTrigger() || collider->Self().HasTag("Street")) continue;
                return along - 0.25f;
            }
        }
        return kFarGap;
    }

    void StartBackingIntoGap() {
        const MyCarControl& car = *vehicle::PlayerCar();
        const PathPose middle = route.PoseAt(route.Length());
        const Vec3 rear = car.Self().Position() - Level(car.Self().Forward()) * (wheelbase / 2);
        const float start = std::max(glm::dot(rear - middle.position, Level(middle.forward)), GapJoin() + GapS());
        const float beyond = wheelbase / 2 + 4;
        bay.emplace(BackIntoGap(middle, course.finish.offset, start, GapJoin(), beyond));
        bayReversing = true;
        bayDistance = 0;
        bayEnd = bay->Project(middle.Shifted(course.finish.offset).position, bay->Length() - beyond - 1);
        trailing = true;
        phase = Phase::BayLeg;
        LogInfo(Format("drive: backing into the gap, {0} m", bayEnd));
    }

    void FollowBay(MyCarControl& car) {
        const Vec3 centre = car.Self().Position();
        const Vec3 reference = centre + Level(car.Self().Forward()) * (wheelbase / 2) * (bayReversing ? -1.f : 1.f);
        bayDistance = bay->Project(reference, bayDistance);
        // Where the way is the rear axle's, the middle of the car trails it.
        const float left =
            bayEnd - bay->Project(centre, trailing ? std::max(0.f, bayDistance - wheelbase) : bayDistance);
        Steer(car, bay->At(bayDistance + 3.5f), bayReversing);
        const float wanted = left < 0.25f ? 0 : std::min(kBayCreep, Approach(left - 0.2f, 0, 1.2f));
        Drive(bayReversing ? -wanted : wanted);
        if (left < 0.35f && std::abs(speed) < 0.2f) {
            phase = Phase::Parked;
            LogInfo("drive: in the bay");
        }
    }

    void Hold(MyCarControl& car) {
        hands.Pedals(false, std::abs(speed) > 0.3f && speed > 0);
        (void)car;
    }

    /// The fastest that the road, its bends, its rules and the traffic ahead allow.
    float SpeedAhead() {
        braking = InAMinimum() ? kFirmBraking : kPlannedBraking;
        float easy = careless ? CarelessPace() : kCruise;  // What the bends allow.
        for (float ahead = 0; ahead < LookAhead(); ahead += 2) {
            const float bend = std::abs(route.CurvatureAt(front + ahead));
            if (bend > 1e-4f) easy = std::min(easy, Approach(ahead, std::sqrt(kSideGrip / bend), braking));
        }
        float most = Approach(TrafficGap() - kFollowGap);  // What the rules, the stops and the traffic allow.
        float least = 0;
        minimum = 0;
        for (size_t i = 0; i < demands.size(); ++i) {
            if (Heeds(demands[i])) Meet(i, most, least);
        }
        MeetKerbStops(most);
        // A posted minimum may ask for more than the bends alone would.
        return std::min(most, std::max(easy, least));
    }

    /// Where a minimum speed holds, what comes after it is braked for late and firmly, not gently inside it.
    bool InAMinimum() const {
        return std::ranges::any_of(demands, [&](const RoadDemand& demand) {
            return demand.kind == Kind::MinSpeed && demand.value > kPostedMinimum && Heeds(demand) &&
                   front > demand.from && front - length < demand.to;
        });
    }

    /// Metres in which the driver can slow from its pace to a crawl.
    float LookAhead() const { return careless ? 100 : 45; }

    /// Over every posted limit and under every posted minimum, whatever the bends then allow.
    float CarelessPace() const {
        float pace = kCarelessCruise;
        for (const RoadDemand& demand : demands) {
            const bool here = front > demand.from - 20 && front - length < demand.to;
            if (!here || Heeds(demand)) continue;
            if (demand.kind == Kind::MaxSpeed) pace = std::max(pace, demand.value * kCarelessOver + 1);
        }
        pace = std::min(pace, kCarelessTop);
        for (const RoadDemand& demand : demands) {
            const bool here = front > demand.from - 20 && front - length < demand.to;
            if (here && demand.kind == Kind::MaxSpeed && InWorks(demand))
                pace = std::min(pace, demand.value * kCarelessOver + kCarelessThroughWorks);
        }
        for (const RoadDemand& demand : demands) {
            const bool here = front > demand.from - 20 && front - length < demand.to;
            // A posted minimum is dawdled under; the crawl that only keeps a box clear is not.
            if (here && !Heeds(demand) && demand.kind == Kind::MinSpeed && demand.value > kPostedMinimum)
                pace = std::min(pace, std::max(kCarelessDawdle, demand.value / kCarelessOver - 1));
        }
        return pace;
    }

    void Meet(size_t index, float& wanted, float& least) {
        const RoadDemand& demand = demands[index];
        const float tail = front - length;
        switch (demand.kind) {
            case Kind::MaxSpeed: {
                if (tail > demand.to) return;
                const float limit = std::max(1.5f, demand.value * 0.88f - 0.3f);
                wanted = std::min(wanted, Approach(demand.from - front - 1, limit, braking));
                return;
            }
            case Kind::MinSpeed:
                if (front > demand.from - kMinSpeedRunUp && tail < demand.to)
                    least = std::max(least, demand.value + 0.8f);
                if (front > demand.from && tail < demand.to) minimum = std::max(minimum, demand.value);
                return;
            case Kind::FullStop: {
                if (done[index]) return;
                if (front > demand.to) {
                    done[index] = true;
                    return;
                }
                const float line = demand.to - kStopShort;
                if (front >= demand.from - 0.3f && std::abs(speed) < 0.08f) {
                    stoodFor[index] += clocks::DeltaTime();
                    if (stoodFor[index] > demand.value + 0.6f) {
                        done[index] = true;
                        return;
                    }
                }
                wanted = std::min(wanted, front > line ? 0.f : Approach(line - front, 0, braking));
                return;
            }
            case Kind::Wait: {
                if (front > demand.to + 0.5f || !demand.aspect) return;
                const RoadDemand::Aspect aspect = demand.aspect();
                if (aspect == RoadDemand::Aspect::Go) return;
                const float line = std::max(demand.from, demand.to - kStopShort);
                const bool calm = speed * speed / (2 * 3.5f) < demand.to - front;
                if (aspect == RoadDemand::Aspect::Stop || calm)
                    wanted = std::min(wanted, front > line ? 0.f : Approach(line - front, 0, braking));
                return;
            }
            case Kind::Tap: {
                if (done[index] || front > demand.to) return;
                const float line = std::max(demand.from, demand.to - kStopShort);
                if (front >= demand.from && std::abs(speed) < 0.1f && hands.Tap(demand.control)) done[index] = true;
                wanted = std::min(wanted, front > line ? 0.f : Approach(line - front, 0, braking));
                return;
            }
            default: return;
        }
    }

    void Blink() {
        bool left = false, right = false;
        if (!careless) {
            for (const RoadDemand& demand : demands) {
                const bool near = front > demand.from - kBlinkLead && front < demand.to + 1;
                left |= near && demand.kind == Kind::BlinkLeft;
                right |= near && demand.kind == Kind::BlinkRight;
            }
        }
        const MyCarControl* car = vehicle::PlayerCar();
        if (car->isLeftBlinkerOn != left) {
            hands.Tap("blinker_left");
        } else if (car->isRightBlinkerOn != right) {
            hands.Tap("blinker_right");
        }
    }

    /// A road user on the route, as the driver sees it: where along the route and across it, how long, how fast.
    struct Seen {
        float at, across, length, speed;
        RoadUser* user;
    };

    std::vector<Seen> RoadUsersAhead(float within) const {
        std::vector<Seen> seen;
        const Object& own = vehicle::PlayerCar()->Self();
        for (RoadUser* user : RoadUser::All()) {
            const Object& other = user->Self();
            if (user->isPedestrian || &other == &own || other.IsUnder(own)) continue;
            const Vec3 apart = other.Position() - own.Position();
            if (glm::length(Vec2(apart.x, apart.z)) > within + 10) continue;
            const auto [at, across] = Locate(other.Position());
            if (at < front - length || at > front + within) continue;
            const float along = glm::dot(user->Velocity(), Level(route.PoseAt(at).forward));
            seen.push_back({at, across, user->size.z, along, user});
        }
        return seen;
    }

    /// Across a no-passing line, a careless driver goes past a slower car ahead rather than stay behind it, when
    /// nothing comes the other way: out behind it, past it, and back in with room in front of it.
    void PassSlowerCar() {
        for (PassZone& zone : passZones) {
            if (zone.overtaken && front > zone.backIn) {
                // Passed once it is left behind the tail, which a pass slower than planned takes a little longer.
                const bool behind = Locate(zone.overtaken->Self().Position()).first < front - length;
                if (behind) ++passed;
                if (behind || front > zone.backIn + kPassLook) zone.overtaken = {};
            }
            if (zone.passing && zone.overtaken) AbandonPassIfMet(zone);
            if (zone.passing || front < zone.from - kPassLook || front > zone.to) continue;
            const std::vector<Seen> seen = RoadUsersAhead(kPassLook + kOncomingRoom);
            const float pace = CarelessPace();
            const auto slower = std::ranges::find_if(seen, [&](const Seen& other) {
                return other.at > front && other.at - front < kPassLook && std::abs(other.across) < 1.5f &&
                       other.speed < pace - kSlowerBy;
            });
            if (slower == seen.end()) continue;
            const float closing = pace - std::max(slower->speed, 0.f);
            const float tail = slower->at - slower->length / 2, head = slower->at + slower->length / 2;
            const float out = front + pace * (tail - kPassMargin - front) / closing;
            const float in = front + pace * (head + kPassMargin + length - front) / closing;
            // It would have to cross the line inside the stretch, and have the oncoming lane to itself.
            if (out > zone.to || in < zone.from) continue;
            const bool oncoming = std::ranges::any_of(seen, [&](const Seen& other) {
                return std::abs(other.across - zone.oncoming) < 2 && other.at > out - kPassMargin - length &&
                       other.at < in + kOncomingRoom;
            });
            if (oncoming) continue;
            const auto shift = std::ranges::find(shifts, zone.id, &Shift::passZone);
            if (shift == shifts.end()) continue;
            *shift = {out, in, zone.oncoming, zone.id};
            zone.passing = true;
            zone.overtaken = *slower->user;
            zone.backIn = in;
            LogInfo(Format("drive: passing a car at {0} m, {1} m/s, across the line from {2} to {3} m", slower->at,
                           slower->speed, out, in));
        }
    }

    /// Whether the nearest road user in the car's way stands there facing it.
    bool FacedOff(const MyCarControl& car) const {
        const Body* blocker = nullptr;
        TrafficGap(&blocker);
        return blocker && glm::dot(Level(blocker->Self().Forward()), Level(car.Self().Forward())) < -0.2f;
    }

    /// A pass that is slower than planned may meet a car coming the other way before it is alongside the passed
    /// one: it drops back into its own lane behind it, and tries again when the way is clear.
    void AbandonPassIfMet(auto& zone) {
        const float tail = Locate(zone.overtaken->Self().Position()).first - zone.overtaken->size.z / 2;
        if (front > tail) return;
        const auto shift = std::ranges::find(shifts, zone.id, &Shift::passZone);
        if (shift == shifts.end()) return;
        // As the pass was planned: what comes by before the car is out does not count.
        const std::vector<Seen> seen = RoadUsersAhead(kPassLook + kOncomingRoom);
        const bool oncoming = std::ranges::any_of(seen, [&](const Seen& other) {
            return std::abs(other.across - zone.oncoming) < 2 && other.at > shift->from - kPassMargin - length &&
                   other.at < zone.backIn + kOncomingRoom;
        });
        if (!oncoming) return;
        *shift = zone.excursion;
        zone.passing = false;
        zone.overtaken = {};
        LogInfo(Format("drive: dropping back behind the car to pass at {0} m", RoundToInt(front)));
    }

    /// Metres from the front bumper to the nearest road user in the car's way, or far; and who that is.
    float TrafficGap(const Body** blocker = nullptr) const {
        const MyCarControl* car = vehicle::PlayerCar();
        const Body* own = &car->MyRigidbody();
        for (float ahead = 2.5f; ahead < 40; ahead += 5) {
            const float at = front + ahead;
            const PathPose pose = route.PoseAt(at).Shifted(OffsetAt(at));
            const Pose box{pose.position + kUp * 1.0f, LookRotation(Level(pose.forward))};
            for (Collider* collider : physics::OverlapBox(box, {2.3f, 1.6f, 5}, {.hitTriggers = true, .ignore = own})) {
                const Object& object = collider->Self();
                const bool walker = object.tag.starts_with("Pedestrian");
                if (collider->IsTrigger() && !walker) continue;
                const Body* body = collider->AttachedBody();
                if (!body || body == own || object.HasTag("Street")) continue;
                if (object.IsUnder(car->Self())) continue;
                if (blocker) *blocker = body;
                return ahead - 2.5f;
            }
        }
        return 1000;
    }

    std::function<std::string()> verdictOf;
    const Course& course;
    const Route& route;
    const std::vector<RoadDemand>& demands;
    const bool careless;
    std::vector<bool> done;
    std::vector<float> stoodFor;
    /// Where the car keeps to one side of the lane's middle: metres along the route, and to the right.
    struct Shift {
        float from, to, value;
        int passZone = -1;  ///< The no-passing stretch that it crosses the line in, if any.
    };
    /// A no-passing stretch, with the middle of its oncoming lane.
    struct PassZone {
        float from, to, oncoming;
        int id;
        bool passing = false;
        Ref<RoadUser> overtaken;   ///< The car being passed.
        float backIn = 0;          ///< Where the pass ends.
        Shift excursion{0, 0, 0};  ///< Over the line with the near side, as planned before any pass.
    };
    std::vector<PassZone> passZones;
    std::vector<Shift> shifts;
    bool wayBayPending = false;  ///< The kerb bay on the way is still to be parked in.
    bool pickUpPending = false;  ///< The instructor still waits in the first bay.
    ptrdiff_t wayBayTarget = 0;  ///< Its number among the level's targets.

    /// The first target is taken and the instructor has given the controls back.
    static bool PickedUp() {
        const auto level = GameManager::gameManager;
        const bool taken = !level || level->allParkings.empty() || !level->allParkings.front() ||
                           !level->allParkings.front()->IsEnabled();
        return taken && ui::FindTappable("gas") && ui::FindTappable("wheel");
    }
    bool WayBayTaken() const {
        const auto level = GameManager::gameManager;
        if (!level || wayBayTarget >= std::ssize(level->allParkings)) return true;
        const Ref<MainParker>& target = level->allParkings.at(static_cast<size_t>(wayBayTarget));
        return !target || !target->IsEnabled();
    }
    struct KerbStop {
        float at, stood;
        bool done;
    };
    std::vector<KerbStop> kerbStops;

    Hands hands;
    Kept<HitCounter> counter;    ///< On the car, which the end of the level destroys.
    Ref<MyCarControl> measured;  ///< The car that the driver has measured and counts the hits of.
    Phase phase = Phase::Prepare;
    float length = 4.6f, width = 1.9f, wheelbase = 2.8f, tightestTurn = 4.5f;
    float front = 0, axleDistance = 0, speed = 0, acceleration = 0, metres = 0, standstill = 0;
    float minimum = 0;     ///< Metres a second: the posted minimum where the car is, if any.
    float backingOff = 0;  ///< Seconds left.
    int startRules = 0, rulesBroken = 0, headlights = 0, passed = 0;
    float braking = kPlannedBraking;  ///< Metres a second squared, for what lies ahead.
    std::optional<Polyline> bay;
    bool bayReversing = false, trailing = false, backIn = false;
    float bayDistance = 0, bayEnd = 0;
};

}  // namespace

DriveResult DriveLevel(const Course& course, const std::vector<RoadDemand>& demands, bool careless) {
    if (!vehicle::PlayerCar()) Fail("there is no car to drive");
    return Driver(course, demands, careless).Run();
}

DriveResult DriveCourse(const Course& course, const std::vector<RoadDemand>& demands,
                        std::function<std::string()> verdict) {
    if (!vehicle::PlayerCar()) Fail("there is no car to drive");
    Driver driver(course, demands, false, std::move(verdict));
    driver.closesInterstitials = true;
    return driver.Run();
}

bool InterstitialShowing() {
    const std::optional<services::AdNetwork::FullScreenAd>& showing = services::Ads().Showing();
    return showing && showing->format == services::AdNetwork::Format::Interstitial;
}

void CloseInterstitial() {
    if (!InterstitialShowing()) return;
    // The close button shows once the advert's countdown has run; until then nothing else can be tapped.
    if (!WaitUntil([] { return !InterstitialShowing() || Holds({"control", "close"}); }, kAdvertPatience))
        Fail("the interstitial never offered its close button");
    if (InterstitialShowing()) Run({"tap", "close"});
    if (!WaitUntil([] { return !InterstitialShowing(); }, kAdvertPatience)) Fail("the interstitial did not close");
}

bool WaitClosingInterstitials(const std::function<bool()>& condition, float seconds) {
    for (float left = seconds;;) {
        const double start = clocks::UnscaledTime();
        const bool stopped = WaitUntil([&] { return condition() || InterstitialShowing(); }, left);
        left -= static_cast<float>(clocks::UnscaledTime() - start);
        if (!stopped) return false;
        if (condition()) return true;
        CloseInterstitial();
    }
}

Course CourseToMarker(const RoadNetwork& roads, const MyCarControl& car, const Object& marker) {
    const Vec3 heading = -marker.Right();
    const std::optional<Route> route = roads.FindRoute(roads.NearestLane(car.Self().Position(), car.Self().Forward()),
                                                       roads.NearestLane(marker.Position(), heading));
    if (!route) Fail(Format("no road leads to {0}", marker.name));
    Course course;
    course.rules.route = *route;
    const PathPose end = route->PoseAt(route->Length());
    course.finish.kind = FinishKind::StopBox;
    course.finish.pose = {marker.Position(), heading};
    course.finish.offset = glm::dot(marker.Position() - end.position, end.Right());
    return course;
}

}  // namespace playtest
