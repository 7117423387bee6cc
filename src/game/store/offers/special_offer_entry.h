#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
}

/// Opens the offer popup on request. Its contents show only while an offer can.
class SpecialOfferButton : public Component {
public:
    Ref<ui::Button> specialOfferButton;
    std::string screen;  ///< Its screen's name, for analytics.

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    void UpdateButtonStatus();
    void ShowOffer();

private:
    void CheckForRemainingTime();
};

/// Opens the offer popup by itself on the screen that carries it, once the offers are ready.
class SpecialOfferScene : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Ready();
};

/// Shows one of its banners a visit, in turn.
class SpecialOfferBannerTrunOnOffAlternate : public Component {
public:
    std::vector<Ref<Object>> bannerGOList;

    void OnStart() override;
};
