#pragma once

/// Joins what the garage asks of the chapters and where it sends the player on.
void JoinChaptersToCars();
