#pragma once

/// The scene "CopBusting", which every level loads beside itself: a police stop staged away from the town, with its
/// sounds, shown in place of the level when the police pull the player over.
namespace police_stage {

void Register();

}  // namespace police_stage
