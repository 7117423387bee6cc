#include "game/loading/loading_visualiser.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/openworld/entry_pass_timer_handler.h"

namespace {

constexpr float kNearEnough = 0.02f;  ///< The easing never quite arrives.
constexpr float kShownFull = 0.5f;    ///< Seconds.
constexpr float kPaceWhenReady = 6;   ///< Times the bar's usual pace.

}  // namespace

void LoadingVisualiser::OnCreate() {
    if (!instance) instance = this;
    EntryPassTimerHandler::isVideoWatched = false;
    clocks::SetTimeScale(1);
}

void LoadingVisualiser::OnEnable() {
    render::SetWorldCovered(true);
}

void LoadingVisualiser::OnDisable() {
    render::SetWorldCovered(false);
}

float LoadingVisualiser::Goal() const {
    return loadedTo - warmUpShare * (1 - render::WarmUpProgress());
}

void LoadingVisualiser::Update() {
    if (!startLoadingAnim) return;
    const float shown = Clamp01(t);
    Show(shown);
    // Real time, because the level may already have stopped the clock behind this screen. The bar never goes back,
    // though shaders found later lower the share of them that is ready. Once the shaders it waited for are ready it
    // has nothing left to wait for, and fills at once.
    if (render::IsWarmingUp()) sawWarmUp = true;
    const float pace = sawWarmUp && !render::IsWarmingUp() ? kPaceWhenReady : 1;
    t = std::max(t, Lerp(t, Goal(), clocks::UnscaledDeltaTime() * pace));

    if (!startSceneLoading && shown >= startPercentage - kNearEnough) {
        startSceneLoading = true;
        LoadingMultipleScenes::LoadLevelsAfterLoadingBundles(false);
        LoadingMultipleScenes::OnScenesLoaded = {*this, &LoadingVisualiser::OnScenesLoaded};
    }
    if (shown >= 1 - kNearEnough) {
        startLoadingAnim = false;
        if (!render::IsWarmingUp()) Show(t = 1);
        Start(Finish());
    }
}

void LoadingVisualiser::OnScenesLoaded(float sceneLoadFraction) {
    loadedTo += (1 - startPercentage) * sceneLoadFraction;
}

void LoadingVisualiser::PassLoader(std::vector<std::shared_ptr<SceneOperation>> operations) {
    Start(Watch(std::move(operations)));
}

void LoadingVisualiser::PassLoader(std::shared_ptr<SceneOperation> operation) {
    Start(Follow(std::move(operation)));
}

void LoadingVisualiser::Destruct() {
    LoadingMultipleScenes::OnScenesLoaded = nullptr;
    OnLoadingDone.Raise();
    LoadingMultipleScenes::LoadingComplete();
}

void LoadingVisualiser::Show(float fraction) {
    m_ProgressSlider->SetValue(fraction);
    m_ProgressText->text = m_ProgressText_OW->text = PercentText(fraction);
}

Routine LoadingVisualiser::Finish() {
    // A bar that has followed the shaders has been seen to fill.
    if (!sawWarmUp) co_await RealSeconds(kShownFull);
    // A few shaders a frame, so that no frame of this screen stalls; frames that are not drawn get none ready.
    for (float waited = 0; render::IsWarmingUp() && waited < longestWarmUpWait; waited += clocks::UnscaledDeltaTime()) {
        t = std::max(t, 1 - warmUpShare * (1 - render::WarmUpProgress()));
        Show(Clamp01(t));
        co_await NextFrame();
    }
    Show(1);
    Destruct();
}

Routine LoadingVisualiser::Watch(std::vector<std::shared_ptr<SceneOperation>> operations) {
    while (!std::ranges::all_of(operations, &SceneOperation::isDone)) {
        loadPercentage = 0;
        for (const auto& operation : operations)
            loadPercentage += operation->progress / static_cast<float>(operations.size());
        co_await NextFrame();
    }
    loadedTo += 1 - startPercentage;
}

Routine LoadingVisualiser::Follow(std::shared_ptr<SceneOperation> operation) {
    while (!operation->isDone) {
        loadPercentage = operation->progress;
        co_await NextFrame();
    }
}
