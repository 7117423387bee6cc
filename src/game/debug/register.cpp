#include "game/debug/register.h"

// Nothing yet: this folder's scenes and the signals it joins are added here as it is filled.
void RegisterDebug() {}
