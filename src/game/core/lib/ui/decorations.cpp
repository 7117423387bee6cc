#include "game/core/lib/ui/decorations.h"

#include "engine/base/random.h"
#include "engine/platform/input.h"
#include "game/core/lib/device_size.h"

void PicChageCycle::OnEnable() {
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
    if (!DeviceSize::isPhone()) Self().SetLocalScale({scale, 0});
}

void Snap::Update() {
    if (!input::Pointers().empty()) {
        if (input::Pointers().front().phase != Pointer::Phase::Ended) return;
        ChooseNearest();
    }
    if (!toSnapPoint) return;
    const Vec2 position = scroller->Position();
    scroller->SetPosition({Lerp(position.x, *toSnapPoint, snapSpeed * clocks::DeltaTime()), position.y});
}

void Snap::ChooseNearest() {
    const float x = scroller->Position().x;
    for (float point : snapPoints) {
        if (!toSnapPoint || std::abs(x - point) <= std::abs(x - *toSnapPoint)) toSnapPoint = point;
    }
}
