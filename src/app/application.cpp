/*
 * Brings the game up in order (asset folder, services, scene registration, then the first scene)
 * and takes it down again.
 */
#include "app/application.h"

#include <stdexcept>

#include "app/scene_list.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "services/services.h"

namespace application {

void Prepare(const ApplicationOptions& options) {
    if (!files::Exists(assets::Folder())) throw std::runtime_error("the asset folder is missing: " + assets::Folder());
    services::Start(
        {.serverUrl = options.serverUrl, .offline = options.offline, .remoteOverrides = options.remoteOverrides});
    RegisterGame();
}

void Start(const ApplicationOptions& options) {
    Prepare(options);
    scenes::Load(kFirstScene);
}

void Stop() {
    // Scenes close before the flush, so that preferences they set while closing are still written.
    frame::Shutdown();
    prefs::Flush();
    services::Stop();
}

}  // namespace application
