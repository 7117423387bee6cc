#pragma once

/// Registers the property markers of the free-drive cities.
void RegisterPropertyMarkers();
