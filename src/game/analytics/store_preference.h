#pragma once

#include "engine/base/enum_names.h"

/// The currency that a price is asked in, and the store section to open.
NAMED_ENUM(StorePreference, COINS, KEYS, BLUEPRINTS, FREE)
