#pragma once

/// Gives the settings screen the hub's help and instructor choice, and the loading texts the city of the last free
/// drive; shows the hub's update popup when the settings screen closes over it.
void JoinChaptersToDevice();
