#pragma once

/// Joins the screens to the event lists: the next challenge of a kind, and the level selection's ids and starts.
void JoinEventScreensToLists();
