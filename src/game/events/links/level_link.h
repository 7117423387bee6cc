#pragma once

namespace events {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace events
