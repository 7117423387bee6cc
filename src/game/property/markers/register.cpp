/*
 * Appends a builder to the city's marker extras, so call it once, and sets the town's sign namer.
 */
#include "game/property/markers/register.h"

#include "game/freedrive/scenes/city_markers.h"
#include "game/property/markers/city_property_markers.h"
#include "world/town/town.h"

void RegisterPropertyMarkers() {
    cityMarkerExtras.push_back(BuildPropertyMarkers);
    town::SetSignNamer(SignPropertySites);
}
