#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "game/traffic/course/course_rules.h"
#include "world/roads/road_network.h"

/// A width of road, in metres to the right of a lane's middle.
struct Band {
    float left = 0, right = 0;

    float Middle() const { return (left + right) / 2; }
    float Width() const { return right - left; }
    /// Narrower by that much on each side.
    Band Inset(float metres) const { return {left + metres, right - metres}; }
};

namespace road_paint {
inline constexpr Color kWhite = Color::Hex(0xf2f2ee);
inline constexpr Color kYellow = Color::Hex(0xf5c431);
inline constexpr Color kRed = Color::Hex(0xd2453a);
inline constexpr Color kGreen = Color::Hex(0x3f9e62);
}  // namespace road_paint

/// Sets zones, signs, paint and props along one road lane. Distances are metres along that lane and may run on
/// past its ends; offsets are metres to the right of its middle.
class LaneStage {
public:
    LaneStage(Object& root, const RoadNetwork& network, int lane);

    Object& root;
    const RoadNetwork& network;
    const Lane& lane;
    const Road& road;

    Band OwnLane() const { return {-lane.width / 2, lane.width / 2}; }
    /// All the lanes that run this way.
    Band Carriageway() const;
    Band Median() const;
    Band Oncoming() const;
    /// The parking strip or shoulder on the right.
    Band Strip() const;
    /// From kerb to kerb.
    Band WholeRoad() const;

    PathPose PoseAt(float distance, float offset = 0) const;
    /// A new object on the road's surface, or on the pavement beyond the kerb, turned `yaw` degrees from the lane.
    Object& Place(std::string_view name, float distance, float offset, float yaw = 0, Object* parent = nullptr) const;

    /// A new object whose triggers cover that piece of road.
    Object& Volume(std::string_view name, Stretch along, Band across, Object* parent = nullptr) const;

    template <class Zone>
    Zone& AddZone(std::string_view name, Stretch along, Band across, Object* parent = nullptr) const {
        return Volume(name, along, across, parent).Add<Zone>();
    }

    void Sign(float distance, const std::vector<std::string>& faces) const;
    void Paint(Stretch along, Band across, Color color) const;
    void PaintLine(Stretch along, float offset, Color color) const;
    /// A frame filled with slanting stripes.
    void PaintHatch(Stretch along, Band across, Color color) const;
    /// The words of a text key, drawn long to be read from a car.
    void PaintWords(std::string_view key, float distance, Band across, Color color = road_paint::kWhite) const;

    /// Keeps the town's traffic off this side of the road, or off both.
    void CloseCarriageway() const;
    void CloseRoad() const;
    /// Takes the parked cars out of a band.
    void ClearParking(Stretch along, Band across) const;

private:
    /// Where a stretch has to be cut for straight pieces to follow the lane.
    std::vector<float> Cuts(Stretch along, float shortestPiece) const;
    void AddPaint(class MeshBuilder& mesh) const;
};

/// The stage of one feature of a course, which also notes what the feature asks of the driver.
class FeatureBuilder : public LaneStage {
public:
    FeatureBuilder(Object& root, const CoursePlan& plan, const CoursePlan::Placed& placed, CourseRules& rules);

    const Stretch stretch;  ///< Along the lane.

    /// The connector by which the route leaves the lane. Only junction features are sure to have one.
    const Lane& Connector() const;

    /// Posts the feature's sign, or other faces, shortly before it.
    void Announce(std::vector<std::string> faces = {}) const;

    RoadDemand& Ask(RoadDemand::Kind kind, Stretch along, float value = 0) const;
    void AskAtMost(float mph, Stretch along) const;
    void AskAtLeast(float mph, Stretch along) const;
    /// Asks for the feature's own least speed along its stretch.
    void AskItsMinimum() const { AskAtLeast(placed.feature->leastMph, stretch); }
    /// Paints a stop line and asks the driver to wait before it until `mayGo`.
    void AskToWait(float line, std::function<bool()> mayGo) const;

private:
    const CoursePlan& plan;
    const CoursePlan::Placed& placed;
    CourseRules& rules;
};

/// The limit of a speed zone that enforces a sign; it lets a few miles an hour pass.
int EnforcedLimit(int signedMph);
