#pragma once

/// Collects the rule zones that were used, to arm them again.
void JoinFreeDriveToTraffic();
