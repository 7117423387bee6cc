#pragma once

namespace store {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace store
