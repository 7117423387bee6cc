#pragma once

#include <string>

/// The flags by which a screen says what its rewarded video is for.
namespace watch_flags {

/// Clears every flag and the source.
void ClearAll();
/// The flags mark a request whose listener grants the reward itself.
bool IsPaidBySubscriber();
/// The placement for a request without a name; empty leaves it to the back end.
std::string DerivePlacement();
/// The placement a video asked for under `requestName` is shown under: a crate video's follows where its crate was
/// opened, any other keeps its name, and one without a name gets the derived placement.
std::string ShownPlacement(const std::string& requestName);

}  // namespace watch_flags
