#pragma once

/// Joins what a passenger's figure asks of the rides.
void JoinFreeDriveToVehicle();
