/*
 * Declares the builders for spans and tunnels that BuildSites hands its sites to.
 */
#pragma once

#include "world/town/worksite.h"

namespace town {

void BuildBridge(Worksite& work, const Site& site);
void BuildTunnel(Worksite& work, const Site& site);

}  // namespace town
