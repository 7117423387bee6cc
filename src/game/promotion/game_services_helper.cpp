#include "game/promotion/game_services_helper.h"

#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"

namespace GameServicesHelper {

void OpenAchievements() {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    if (isAuthenticated()) return ShowAchievements();
    shouldShowAchievement = true;
    authenticate();
}

}  // namespace GameServicesHelper
