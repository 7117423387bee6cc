#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "world/roads/road_network.h"

/// Marks a post made by `signs::AddPost`.
class SignPost : public Component {
public:
    std::vector<std::string> faces;  ///< From the top down.
};

/// Road signs. A face is named by its picture: "Stop" shows assets/Roadsigns/Stop.svg. Posts are not solid.
namespace signs {

/// The face of a speed limit; there is one for every 5 miles an hour from 10 to 65.
std::string SpeedLimitFace(int milesPerHour);

/// A post with its faces from the top down. `foot` is in world space and looks the way of the drivers who read it.
Object& AddPost(Object& parent, const PathPose& foot, const std::vector<std::string>& faces);
/// One face without a post, `size` metres across, to be read by someone who looks along the parent's +Z.
Object& AddFace(Object& parent, Vec3 localPosition, const std::string& face, float size);

/// Makes a face ahead of its first post, so that standing posts later loads no picture. Main thread only.
void PrepareFace(const std::string& face);

/// Where a post stands for the drivers at a place on a road lane: just behind the kerb on their right.
PathPose Roadside(const RoadNetwork& network, LanePoint place);

/// Switches off the posts that stand within `radius` metres and face the same way, to make room for another.
void ClearAround(const PathPose& foot, float radius);

}  // namespace signs
