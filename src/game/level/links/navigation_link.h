#pragma once

/// Answers what the minimap asks before it shows: whether the investment window or a challenge event holds it back.
void JoinLevelToNavigation();
