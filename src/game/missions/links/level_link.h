#pragma once

namespace missions {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace missions
