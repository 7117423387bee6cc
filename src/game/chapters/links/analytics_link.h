#pragma once

/// Joins what the reports ask of the level catalogue.
void JoinChaptersToAnalytics();
