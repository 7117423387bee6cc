#pragma once

/// Joins what the ad service asks of the level catalogue, and the rewards of the hub's videos.
void JoinChaptersToAds();
