#pragma once

#include "engine/scene/component.h"

class Animator;
namespace ui {
class Text;
}

/// The label that shows the coins a collected star paid: hidden until its animation plays.
class FreeDriveCoin : public Component {
public:
    static inline Ref<FreeDriveCoin> instance;
    static constexpr char kTakeTrigger[] = "FreeDriveCoinTake";

    Ref<Animator> myAnimator;
    Ref<ui::Text> myText;

    void OnStart() override;
    void LateUpdate() override;
    void PlayCoinAnimation();
};

/// Builds the label over the driving view of a free-drive scene.
void BuildFreeDriveCoin(Object& root);
