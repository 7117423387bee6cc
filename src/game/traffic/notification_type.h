#pragma once

#include "engine/base/enum_names.h"

/// The kind that an instructor notice is reported under.
NAMED_ENUM(InGameNotificationType, NONE, SignalNotFollowed, CrashWarning, Seatbelt, SignalFollowed, SignFollowed,
           StopSignFollowed, YeildSignFollowed, EngineStart, SeatbeltFollowed, SignNotFollowed, StopSignNotFollowed,
           YeildSignNotFollowed, EngineNotStart, SeatbeltNotFollowed, MAX)
