#pragma once

/// Joins what the reports ask of the screens of the challenge events.
void JoinEventsToAnalytics();
