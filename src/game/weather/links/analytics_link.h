#pragma once

/// Adds the remote keys of the time of day to those the remote configuration reads.
void JoinWeatherToAnalytics();
