#pragma once

namespace freedrive {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace freedrive
