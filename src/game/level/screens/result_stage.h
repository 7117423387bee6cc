#pragma once

class Object;

enum class StageMood { Celebration, Sunny, Breakdown };

struct StageSettings {
    StageMood mood = StageMood::Sunny;
    float shift = 0;     ///< Moves the car to the right in the picture; 1 is half the screen.
    float distance = 1;  ///< The camera's, as a multiple of what suits the car's size.
};

/// The 3D view behind the end screens: the player's car in a park square, with the town behind it.
void BuildResultStage(Object& root, const StageSettings& settings);
