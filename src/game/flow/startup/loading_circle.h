#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The splash bar. It waits for no service: timers raise its target, the fill eases after it, and the full bar loads
/// the next scene.
class LoadingCircle : public Component {
public:
    static inline Ref<LoadingCircle> instance;

    Ref<ui::Image> LoadingBarFill;
    Ref<ui::Text> loadingPercentage;
    std::string SceneToLoad = "Intro";
    float loadedTo = 0.65f;  ///< The target of the fill, 0..1.

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    // Declared for services that might report to the bar; none does.
    int loadingInt = 0;
    float loadingfloat = 0;
    bool isFirebaseIntialised = false, isAdsInitialised = false, isRemotedataFteched = false;

    /// Raises the target by a quarter: the hook for a service that reports itself ready.
    void UpdateLoadedTo();
    void UpdateLoadedTo(const std::string&) { UpdateLoadedTo(); }
    void Destruct();
    float fillPercentage() const;

    // Fallback timers: each service is given a fixed time, and the bar moves on whether it started or not.
    void FirebaseInitFailure();
    void AdsInitFailure();
    void RemoteConfigFailure();

private:
    Routine RaiseTargetAfter(float seconds);
    void SceneLoaded(const std::string& scene);
    void Show(float fraction);

    float t = 0;
    bool startLoadingAnim = false;
};

void BuildSplashScreen(Object& root);
