#pragma once

#include <array>
#include <string>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// The player's settings and selections.
namespace VNLGameConstants {

extern const Computed<float> sfx;    ///< Sound-effects slider, 0.0001..6.
extern const Computed<float> music;  ///< Music slider, 0.0001..6.
inline constexpr Stored<float> MasterVolume{"MasterVolume", 0.5f};
inline constexpr Stored<float> EngineVolume{"EngineVolume", 0.5f};
inline constexpr Stored<float> MusicVolume{"MusicVolume", 0.5f};

inline constexpr Stored<int> CurrentControl{"CurrentControl", 0};  ///< 0 steering wheel, 1 arrow buttons, 2 tilt.
inline constexpr Stored<bool> ControlsFlipped{"ControlsFlipped", false};
inline constexpr Stored<bool> IsManualTransmission{"IsManualTransmission", false};
inline constexpr Stored<bool> ABSOn{"ABSOn", true};
inline constexpr Stored<bool> AutoParkingOn{"AutoParkingOn", true};
inline int tiltSensitivity = 5;  ///< Index into `sensitivity`.
inline constexpr std::array sensitivity{0.4f, 0.5f, 0.6f, 0.8f, 0.9f, 1.0f, 1.1f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
/// Sets `tiltSensitivity` to what the current car keeps: each car has its own, 3 until it is chosen.
void LoadCarSensitivity();
/// Sets `tiltSensitivity` to the whole step of a slider's value and keeps it for the current car.
void StoreCarSensitivity(float slider);

inline constexpr char defaultSelectedChatacter[] = "Katie";
inline constexpr std::array InstructorNames{"Katie", "Owen", "Beckie", "Lucas"};
inline constexpr Stored<std::string> CurrentlyChosenCharacter{"CurrentlyChosenCharacter", defaultSelectedChatacter};
inline constexpr Stored<int> instructorIndex{"instructorIndex", 0};
inline constexpr Stored<int> freeDriveMode{"freeDriveMode", 0};

/// The position of the chosen instructor in `InstructorNames`; 0 for an unknown name.
int GetSelectedInstructorIndex();

}  // namespace VNLGameConstants
