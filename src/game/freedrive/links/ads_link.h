#pragma once

/// Joins what the ad service asks of free drive, and times the ad break by what it tells.
void JoinFreeDriveToAds();
