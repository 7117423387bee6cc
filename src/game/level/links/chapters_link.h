#pragma once

/// Hears what the menus tell a level on screen: the instructor chosen.
void JoinLevelToChapters();
