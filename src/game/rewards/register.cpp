#include "game/rewards/register.h"

#include "game/core/lib/ui/timer.h"
#include "game/rewards/cars_link.h"
#include "game/rewards/reward_system.h"

void RegisterRewards() {
    Timer::worldNow.Join([] { return RewardSystem::instance().now(); });
    rewards::JoinCarsLinks();
}
