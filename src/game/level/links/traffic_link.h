#pragma once

/// Answers what traffic and the rule zones ask of the level and its display, and hears what they tell.
void JoinLevelToTraffic();
