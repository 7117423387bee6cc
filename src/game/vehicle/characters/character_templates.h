#pragma once

#include <string>
#include <vector>

/// The paths of the passengers' templates, each of which builds a `MainCharacter`.
std::vector<std::string> PassengerTemplates();
void RegisterPassengers();
