#pragma once

#include "engine/ui/node.h"

/// Adds the blueprint, key and coin counters to a row. They follow the wallet. Returns the coins' counter.
ui::Node BuildWalletBar(ui::Node row);
