#pragma once

#include "engine/scene/component.h"

class SpecialOfferView;
namespace ui {
class Button;
}

/// Reports a tap on the buy button of the level end's special offer.
class StarterUpsellGameoverFirebaseEvent : public Component {
public:
    Ref<SpecialOfferView> _specialOffer;
    Ref<ui::Button> button;

    void OnStart() override;

private:
    void IapClicked() const;
};
