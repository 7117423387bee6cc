#pragma once

namespace customisation {
/// Joins what the level asks of this folder and tells it.
void JoinLevelLinks();
}  // namespace customisation
