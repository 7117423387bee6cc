#include "app/scene_list.h"

#include "engine/scene/scenes.h"

namespace {

/// The first scene holds the splash screen and every service that lasts for the whole run.
void BuildFirstScene([[maybe_unused]] Object& root) {}

}  // namespace

void RegisterGame() {
    scenes::Register(kFirstScene, BuildFirstScene);
}
