#pragma once

enum class Unfilled { NoAds, NoInternet };

/// Reports a rewarded request that got no ad, by the watch-video flags that are set, for screens that do not report
/// it themselves.
void ReportUnfilledRequest(Unfilled reason);
