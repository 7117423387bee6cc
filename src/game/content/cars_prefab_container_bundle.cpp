#include "game/content/cars_prefab_container_bundle.h"

#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/core/lib/lasting.h"

void CarsPrefabContainerBundle::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void CarsPrefabContainerBundle::OnStart() {
    if (instance.Get() != this || lockedBuild) return;  // A later holder is on its way out.
    // Lessons count from 1, so the first key opens nothing and levels 1 to 49 open.
    for (int level = 0; level < kOpenedLessons; ++level) prefs::SetInt(Format("islevelunlocked_Level_1_{0}", level), 1);
    prefs::Save();
}
