#pragma once

/// Joins what the garage asks of crates and the spin wheel.
void JoinRewardsToCars();
