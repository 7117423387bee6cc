#include "game/rewards/reward_system.h"

#include <cmath>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "game/core/lib/server_time_manager.h"

DateTime RewardSystem::now() const {
    const DateTime server = DateTime::FromEpochMilliseconds(ServerTimeManager::NOW());
    const double zone = std::round(clocks::LocalNow().SecondsSince(clocks::UtcNow()));
    return server.AddSeconds(zone);
}

void RewardSystem::StopUpdateTimer() const {
    LogInfo("REWARD SYSTEM --> Stopping update time now");
}
