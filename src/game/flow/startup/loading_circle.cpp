/*
 * Fills the splash bar on timers alone and loads the next scene once it is full. Enabling the
 * component starts three waits, each of which raises the target; Update eases the fill after that
 * target and, past the threshold, loads SceneToLoad. The scene-loaded handler then removes the
 * object.
 */
#include "game/flow/startup/loading_circle.h"

#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/lasting.h"
#include "game/core/lib/logger.h"
#include "game/flow/startup/main_controller.h"

namespace {

// The real seconds granted to each service.
constexpr float kAnalyticsWait = 2, kAdsWait = 4, kRemoteConfigWait = 8;
constexpr float kFull = 0.98f;  ///< The easing never quite arrives.

}  // namespace

void LoadingCircle::OnCreate() {
    VNL::Trace::Logger::DisableLog();
    KeepFirstInstance(instance, *this);
}

void LoadingCircle::OnEnable() {
    FirebaseInitFailure();
    AdsInitFailure();
    RemoteConfigFailure();
    scenes::loaded.Add(*this, [this](const std::string& scene, scenes::Mode) { SceneLoaded(scene); });
}

void LoadingCircle::OnStart() {
    clocks::SetTimeScale(1);
    startLoadingAnim = true;
}

void LoadingCircle::Update() {
    if (!startLoadingAnim) return;
    if (t < kFull) {
        Show(t);
        t = Lerp(t, loadedTo, clocks::DeltaTime() * 0.5f);
        return;
    }
    Show(1);
    // Cleared so that later frames don't request the scene again.
    startLoadingAnim = false;
    scenes::Load(SceneToLoad);
}

void LoadingCircle::UpdateLoadedTo() {
    // From 0.65 the first call gives 0.9, still under kFull, and the second 1.15, cut to 1. The
    // bar therefore needs two raises to fill: with the timers alone, it can't finish before the
    // four-second wait ends.
    loadedTo = Clamp01(loadedTo + 0.25f);
}

void LoadingCircle::Destruct() {
    Destroy(Self());
}

float LoadingCircle::fillPercentage() const {
    return LoadingBarFill ? LoadingBarFill->fillAmount : 0;
}

void LoadingCircle::FirebaseInitFailure() {
    Start(RaiseTargetAfter(kAnalyticsWait));
}

void LoadingCircle::AdsInitFailure() {
    Start(RaiseTargetAfter(kAdsWait));
}

void LoadingCircle::RemoteConfigFailure() {
    Start(RaiseTargetAfter(kRemoteConfigWait));
}

Routine LoadingCircle::RaiseTargetAfter(float seconds) {
    co_await RealSeconds(seconds);
    UpdateLoadedTo();
}

void LoadingCircle::SceneLoaded(const std::string& scene) {
    if (scene == SceneToLoad || scene == VNLGameConstants::sceneNameIntro) {
        Destruct();
    } else if (scene == MainController::kScene) {
        AdsInitFailure();
    }
}

void LoadingCircle::Show(float fraction) {
    LoadingBarFill->fillAmount = fraction;
    loadingPercentage->text = PercentText(fraction);
}
