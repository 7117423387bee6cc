#pragma once

#include <string>

/// What the pause screen tells analytics.
namespace pause_reports {

/// One parameter of "pause_screen", which stays pending.
void Tap(const std::string& control, const std::string& value = "tap");
void TapScreenButtonEvent(const std::string& buttonName, const std::string& contentName, const std::string& source);
void ScreenButtonTapEvent(const std::string& buttonName);
/// A confirmation was answered.
void Answer(const std::string& buttonName);

enum class Exit { Menu, Restart, Garage };
/// The level was left unfinished.
void Abandon(Exit exit, const std::string& endReason);
void AbandonForOpenWorld();
/// The running challenge event was given up; an event of an unknown kind reports nothing.
void EndEvent(const std::string& endReason);
void EndRide(const std::string& endReason);

}  // namespace pause_reports
