#pragma once

/// Joins what the reports ask of the screens of the passenger rides.
void JoinFreeDriveToAnalytics();
