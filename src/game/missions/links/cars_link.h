#pragma once

/// Joins what the garage asks of missions.
void JoinMissionsToCars();
