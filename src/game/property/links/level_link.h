#pragma once

namespace property {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace property
