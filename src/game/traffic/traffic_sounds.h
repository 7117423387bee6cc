#pragma once

#include <string_view>

class AudioSource;
class Object;

/// The sounds of hazards and other road users.
namespace traffic_sounds {

inline constexpr std::string_view kSiren = "Sounds/Siren";
inline constexpr std::string_view kBell = "Sounds/CrossingBell";

/// A looping in-game effect, heard from its object for as long as it is enabled.
AudioSource& AddLoop(Object& object, std::string_view clip);

}  // namespace traffic_sounds
