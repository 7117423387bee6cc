#include "game/ads/rewarded/video_rewards.h"

#include <map>

namespace VideoRewards {
namespace {

std::map<const bool*, Give>& Joined() {
    static std::map<const bool*, Give> joined;
    return joined;
}

}  // namespace

void Join(const bool& why, Give give) {
    Joined()[&why] = std::move(give);
}

bool Pay(const bool& why) {
    const auto found = Joined().find(&why);
    if (found == Joined().end() || !found->second) return false;
    // From a copy: the reward may join again.
    const Give give = found->second;
    return give();
}

}  // namespace VideoRewards
