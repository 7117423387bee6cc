#include "game/customisation/register.h"

#include "game/customisation/cars_link.h"

void RegisterCustomisation() {
    customisation::JoinCarsLinks();
}
