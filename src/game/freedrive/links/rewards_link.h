#pragma once

/// Tells the reward multiplier what a running ride's fare is.
void JoinFreeDriveToRewards();
