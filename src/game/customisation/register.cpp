#include "game/customisation/register.h"

#include "game/customisation/level_link.h"

void RegisterCustomisation() {
    customisation::JoinLevelLinks();
}
