#pragma once

#include "engine/scene/component.h"
#include "game/analytics/screen_triggers.h"
#include "game/analytics/store_preference.h"

namespace ui {
class Canvas;
}  // namespace ui

/// A button of another screen that opens the store on a chosen tab.
class OpenShop : public Component {
public:
    StorePreference _storepreference = StorePreference::COINS;
    VNLGameConstants::SourceForScreenButtonTap source{};

    void OnCreate() override;
    void LoadShopState();
};

/// Hides the canvas of the screen beneath while the store is open over it.
class StoreSceneOverlayHandler : public Component {
public:
    static constexpr char storeSceneName[] = "Store_Android";
    Ref<ui::Canvas> _canvas;

    void OnStart() override;
    void OnDestroy() override;

private:
    void Loaded(const std::string& scene);
    void Unloaded(const std::string& scene);
};
