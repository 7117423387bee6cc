#include "app/application.h"

#include <stdexcept>

#include "app/scene_list.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace application {

void Prepare([[maybe_unused]] const ApplicationOptions& options) {
    if (!files::Exists(assets::Folder())) throw std::runtime_error("the asset folder is missing: " + assets::Folder());
    RegisterGame();
}

void Start(const ApplicationOptions& options) {
    Prepare(options);
    scenes::Load(kFirstScene);
}

void Stop() {
    frame::Shutdown();
    prefs::Flush();
}

}  // namespace application
