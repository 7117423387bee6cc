/*
 * Small components that dress a screen: some set a picture, a text's case or a scale once as they
 * start or are enabled, while `Snap` works every frame, first choosing a point and then easing
 * towards it.
 */
#include "game/core/lib/ui/decorations.h"

#include "engine/base/random.h"
#include "engine/platform/input.h"
#include "game/core/lib/device_size.h"

void PicChageCycle::OnEnable() {
    // Four sprites give the turns 1, 2, 0, 1. The lower bound of 1 keeps the modulus from being
    // zero when the list holds one sprite.
    index = (index + 1) % std::max(static_cast<int>(_sprites.size()) - 1, 1);
    pic->sprite = _sprites.at(index);
}

void RandomizeSprite::OnStart() {
    _imageRef->sprite = Rng().Pick(spriteRefs);
}

void TextToUpper::OnStart() {
    if (auto* text = Self().Get<ui::Text>()) text->upperCase = true;
}

void ResizePanelForTab::OnEnable() {
    rectTransform = Self();
    if (!DeviceSize::isPhone()) Self().SetLocalScale({scale, 0});
}

void Snap::Update() {
    if (!input::Pointers().empty()) {
        if (input::Pointers().front().phase != Pointer::Phase::Ended) return;
        ChooseNearest();
    }
    if (index < 0) return;
    toSnapPoint = snapPoints.at(index);
    const Vec2 position = scroller->Position();
    // Covers a share of the gap that is left: at speed 10 and a frame of 0.02 s, a fifth of it.
    scroller->SetPosition({Lerp(position.x, toSnapPoint, snapSpeed * clocks::DeltaTime()), position.y});
}

void Snap::ChooseNearest() {
    distances.resize(snapPoints.size());
    for (size_t i = 0; i < snapPoints.size(); ++i) distances[i] = std::abs(scroller->Position().x - snapPoints[i]);
    minValue = std::numeric_limits<float>::max();
    for (size_t i = 0; i < distances.size(); ++i) {
        // A tie goes to the later point.
        if (distances[i] <= minValue) {
            minValue = distances[i];
            minIndex = static_cast<int>(i);
        }
    }
    index = minIndex;
}
