#include "game/rewards/crate_system_manager.h"

#include "game/rewards/vip_progress_bar.h"

using namespace VNLGameConstants;

bool CrateSystemManager::VIPCrateUnlockByCountIncrease(int levels) {
    const int count = vipCrateUnlockByCount.Get();
    vipCrateUnlockByPreviousCount = count;
    if (count >= VIPCrateLevelsNeeded()) return false;
    vipCrateUnlockByCount = count + levels;
    return true;
}
