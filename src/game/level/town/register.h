#pragma once

/// Registers the town "roadsigns", in which every level is played, and its two sets of parked cars.
void RegisterTown();
