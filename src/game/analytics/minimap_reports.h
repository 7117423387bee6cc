#pragma once

/// Sends the minimap's reports through the analytics client; once is enough, later calls change nothing.
void JoinMinimapReports();
