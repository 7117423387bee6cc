#pragma once

#include "game/rewards/crate_system_manager.h"

class CrateSystemUIHandler;
class Object;

/// Registers the chests' templates.
void RegisterCrateModels();

/// Builds the crate popup on `host`, with its show over the whole of `screen`. The two crate cards go into
/// `freeHost` and `vipHost` when both are given, else side by side into `host`.
CrateSystemUIHandler& BuildCratePopup(Object& host, Object& screen, VNL::CrateSystem::CrateSource source,
                                      Object* freeHost = nullptr, Object* vipHost = nullptr);
