#pragma once

namespace rewards {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace rewards
