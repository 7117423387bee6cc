/*
 * Loads a scene after a timer, or asynchronously while the Loading object's children, shown first
 * and hidden once the load is done, report its progress.
 */
#include "game/loading/simple_loaders.h"

#include "engine/ui/graphics.h"
#include "game/core/lib/lasting.h"

void Introduction::OnStart() {
    clocks::SetTargetFrameRate(30);
    After(2, [] { scenes::Load("Chapters"); });
}

void Loading::OnCreate() {
    KeepFirstInstance(load, *this);
}

void Loading::LoadLevelWithPercentage(const std::string& level) {
    ShowChildren(true);
    Start(LoadLevelWithPercentageInternal(level));
}

// Takes the name by value, since the routine goes on after its caller returns and a reference
// could dangle.
Routine Loading::LoadLevelWithPercentageInternal(std::string level) {
    const std::shared_ptr<SceneOperation> operation = scenes::LoadAsync(level);
    while (!operation->isDone) {
        loadingPercent->text = Format("{0}", operation->progress * 100);
        co_await NextFrame();
    }
    LogInfo("Loading complete");
    ShowChildren(false);
}

void Loading::ShowChildren(bool shown) {
    for (Object* child : Self().Children()) child->SetActive(shown);
}
