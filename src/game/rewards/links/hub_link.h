#pragma once

/// Joins what the hub shows of crates and the spin wheel.
void JoinRewardsToHub();
