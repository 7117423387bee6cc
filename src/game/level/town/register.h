#pragma once

/// Registers the town "roadsigns", in which every level is played, and its two sets of parked cars. Each scene holds
/// the city it shows or reads.
void RegisterTown();
