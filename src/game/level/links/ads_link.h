#pragma once

/// Joins what the ad service asks of the level, what it tells it around an ad, and the rewards of the level's videos.
void JoinLevelToAds();
