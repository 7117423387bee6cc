#pragma once

/// Joins what the map screens ask of the level catalogue.
void JoinChaptersToContent();
