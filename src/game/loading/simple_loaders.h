#pragma once

#include "engine/scene/scenes.h"

namespace ui {
class Text;
}

// Ways to reach a scene that the multi-scene loader has replaced. No scene holds them at present.

/// Starts loading a scene in the background.
class Preloader : public Component {
public:
    std::string scene;
    std::shared_ptr<SceneOperation> loadpre;

    void OnStart() override { loadpre = scenes::LoadAsync(scene); }
};

/// Markers that scenes may carry; they do nothing.
class PreloaderScript : public Component {};
class LoadIntro : public Component {};
class SceneMode : public Component {
public:
    void Update() override {}
};

/// Shows its scene for two seconds and moves on to the chapters.
class Introduction : public Component {
public:
    void OnStart() override;
};

/// Shows its children, and a percentage, while one scene loads. It lasts for the run.
///
/// Nothing of ours asks it to load: every scene is loaded by `LoadingMultipleScenes` behind the loading screen, whose
/// bar shows the progress.
class Loading : public Component {
public:
    static inline Ref<Loading> load;

    Ref<ui::Text> loadingPercent;

    void OnCreate() override;
    void LoadLevelWithPercentage(const std::string& level);

private:
    Routine LoadLevelWithPercentageInternal(std::string level);
    void ShowChildren(bool shown);
};
