#include "game/traffic/lanes/lane_closure.h"

namespace {

/// A lane is listed once for each closure that holds it.
std::vector<int> closedLanes;

}  // namespace

const std::vector<int>& LaneClosure::ClosedLanes() {
    return closedLanes;
}

void LaneClosure::OnEnable() {
    closedLanes.insert(closedLanes.end(), lanes.begin(), lanes.end());
}

void LaneClosure::OnDisable() {
    for (int lane : lanes) closedLanes.erase(std::ranges::find(closedLanes, lane));
}
