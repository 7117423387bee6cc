#pragma once

#include "engine/ui/node.h"

class OpenWorldRewarMultiplierManager;

/// Builds the multiplier offer as a card under `parent`: the double and triple panel, the wheel's panel, and the
/// coin counter that a claim's coins fly to.
OpenWorldRewarMultiplierManager& BuildRewardMultiplier(ui::Node parent);
