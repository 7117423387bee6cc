#pragma once

class Object;

/// Builds the challenge-event screens under a free-drive scene: the hub, the intro, the win and lose screens with the
/// lose screen's car stage, the next-challenge panel, the loading cover and the lessons' confirmation.
void BuildEventScreens(Object& root);
