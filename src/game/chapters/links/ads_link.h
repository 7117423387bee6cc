#pragma once

namespace chapters {
/// Joins what the ad service asks of the level catalogue, and the rewards of the hub's videos.
void JoinAdsLinks();
}  // namespace chapters
