#pragma once

#include <functional>

/// What a paid rewarded video gives, by why it was watched. The reasons are the watch-video flags of `ad_state.h`: the
/// ad service decides which set flag is paid and clears it, and the screen that asked for the video joins what its
/// reward does, so that the ad service never calls into the screens above it.
namespace VideoRewards {

/// Gives the reward, and says whether a screen was there to take it.
using Give = std::function<bool()>;

/// Makes `give` the reward of a video watched while `why` is set. A later join for the same flag takes its place.
void Join(const bool& why, Give give);
/// Gives the reward joined for `why`; false when none is joined or no screen took it.
bool Pay(const bool& why);

}  // namespace VideoRewards
