#pragma once

/// Names the placements of the videos that unlock options.
void JoinCustomisationToAds();
