#pragma once

#include "engine/storage/stored.h"

/// Remotely tuned terms of the challenge events.
namespace EventResultParameters {

inline constexpr Stored<int> SpeedControlPenaltyAmount{"sc_event_penalty_amount", 20};
inline constexpr Stored<int> ValetParkingPenaltyAmount{"vp_event_penalty_amount", 5};
inline constexpr Stored<int> ValetParkingMaxDamage{"vp_event_max_damage", 1};

}  // namespace EventResultParameters
