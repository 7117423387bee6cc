#pragma once

/// Joins what the garage and its popups ask of the level played last.
void JoinLevelToCars();
