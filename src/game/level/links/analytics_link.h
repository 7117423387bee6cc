#pragma once

/// Joins what the reports ask of the screens of a level.
void JoinLevelToAnalytics();
