/*
 * Forwards both questions to the engine on each call, so no answer is cached here.
 */
#include "game/core/constants/run_state.h"

#include "engine/net/network.h"
#include "engine/scene/scenes.h"

namespace VNLGameConstants {

bool IsInternetAvailable() {
    return network::IsOnline();
}

std::string GetActiveScene() {
    return scenes::Active();
}

}  // namespace VNLGameConstants
