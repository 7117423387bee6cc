#pragma once

/// Joins what the offer panels ask of the level they follow and of the level-end screen.
void JoinLevelToUpsell();
