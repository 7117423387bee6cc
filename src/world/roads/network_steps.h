#pragma once

class RoadNetwork;

/// The steps that turn a city's centre lines into a full network, in the order they run.
namespace network_steps {

/// Sorts each junction's arms, cuts the roads back to make room for it and rounds its corners.
void ShapeJunctions(RoadNetwork& network);
void LayLanes(RoadNetwork& network);
/// Decides which arms stop, give way or share a signal phase, and which have crossings.
void AssignPriorities(RoadNetwork& network);
void ConnectLanes(RoadNetwork& network);
void FindConflicts(RoadNetwork& network);
/// Gives the lanes their strips and sites, and the lots their bays.
void MarkKerbsides(RoadNetwork& network);
/// Follows the kerbs round each block for its pavement and footways.
void TraceBlocks(RoadNetwork& network);

}  // namespace network_steps
