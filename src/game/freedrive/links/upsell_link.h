#pragma once

/// Lets the three-card car offer hand back to the ride reward screen that opened it.
void JoinFreeDriveToUpsellPopup();
