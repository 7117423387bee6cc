#pragma once

#include "engine/scene/scenes.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

/// The bar of the loading screen. It also paces the loader: the scenes load once it shows 73 %. While it shows, the
/// renderer draws none of the world behind it but gets the world's shaders ready, a few each frame, and the screen
/// stays until they are: the bar's last share follows them.
class LoadingVisualiser : public Component {
public:
    static inline Ref<LoadingVisualiser> instance;
    /// Raised as the loading screen goes.
    static inline Signal<> OnLoadingDone;

    Ref<ui::Slider> m_ProgressSlider;
    Ref<ui::Text> m_ProgressText;
    Ref<ui::Text> m_ProgressText_OW;  ///< Of the free-drive look.
    float loadedTo = startPercentage;
    float loadPercentage = 0;  ///< Of the operations being watched.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnScenesLoaded(float sceneLoadFraction);
    /// Watches asynchronous loads, and fills the rest of the bar when all are done.
    void PassLoader(std::vector<std::shared_ptr<SceneOperation>> operations);
    /// Follows one load's progress in `loadPercentage`.
    void PassLoader(std::shared_ptr<SceneOperation> operation);
    void Destruct();

private:
    static constexpr float startPercentage = 0.75f;  ///< The share of the bar that fills before any scene has loaded.
    /// The share of the bar, at its end, that waits for the world's shaders while they are being got ready.
    static constexpr float warmUpShare = 0.15f;
    /// Seconds the full bar waits at most for the renderer to get the shaders ready. It is only a guard: a slow device
    /// takes its time, and what is left when it runs out is got ready a few a frame while driving.
    static constexpr float longestWarmUpWait = 30;

    /// Where the bar is heading: the scenes' share, then the shaders'.
    float Goal() const;
    void Show(float fraction);
    Routine Finish();
    Routine Watch(std::vector<std::shared_ptr<SceneOperation>> operations);
    Routine Follow(std::shared_ptr<SceneOperation> operation);

    float t = 0;
    bool startLoadingAnim = true;
    bool startSceneLoading = false;
    bool sawWarmUp = false;  ///< The renderer has been getting shaders ready behind this screen.
};
