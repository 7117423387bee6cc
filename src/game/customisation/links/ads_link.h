#pragma once

namespace customisation {
/// Names the placements of the videos that unlock options.
void JoinAdsLinks();
}  // namespace customisation
