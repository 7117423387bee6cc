#pragma once

// The kinds of instructor notice are kept with the rule zones that raise them.
#include "game/traffic/notification_type.h"
