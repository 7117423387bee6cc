#pragma once

namespace flow {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace flow
