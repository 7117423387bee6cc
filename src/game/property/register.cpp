#include "game/property/register.h"

#include "game/property/cars_link.h"

void RegisterProperty() {
    property::JoinCarsLinks();
}
