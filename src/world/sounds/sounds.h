#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

/// Every sound of the game, synthesised when it is first heard. Each is the data asset "Sounds/<name>".
///
///  - Engines (loops, meant for pitches 1 to 2.5): "Engine" + Compact, Sport, Muscle, Diesel or Vintage + Idle, Low
///    or High, such as "EngineSportIdle".
///  - Car: EngineStart, Gear, Crash, Bump, Door, BeltClick, Wiper; loops Skid, RoughGround, Horn, Blinker, SeatBelt.
///  - Street: Honk, TruckHorn, TrainHorn, SirenRising, Radio1 to Radio3; loops Siren, CrossingBell, Rain, Wind.
///  - Screens: Tap, Coin, Star, Success, Penalty, Win, Lose.
///  - Music (stereo loops): MenuMusic, LevelMusic1, LevelMusic2.
namespace sounds {

/// Makes the clips known to `assets::Load<AudioClip>`; harmless to repeat.
void Register();

/// Throws for a name that no clip has.
AudioClipPtr Clip(std::string_view name);

}  // namespace sounds
