#include "game/core/lib/ui/image_crossfade.h"

#include "engine/ui/node.h"

Tween ImageCrossfade::StartCrossfade(ui::Image& image, const std::string& sprite, float duration, Action onComplete) {
    const Ref<ui::Image> overlay = ui::Picture(image.Self(), "TempCloneChild", sprite).Fill();
    overlay->Self().SetSiblingIndex(0);
    overlay->fit = image.fit;
    overlay->radius = image.radius;
    overlay->color = image.color.WithAlpha(0);

    // The old picture stays opaque underneath, so that nothing behind it shows through half way.
    const auto blend = [overlay](float t) { overlay->color.a = t; };
    const auto handOver = [&image, overlay, onComplete] {
        image.sprite = overlay->sprite;
        Destroy(overlay->Self());
        onComplete();
    };
    return Tween(duration, {*overlay, blend}).OnComplete({image, handOver});
}

void UIImageCrossFader::StartCrossFading() {
    StopCrossFading();
    if (!imageList.empty()) Start(&UIImageCrossFader::Play);
}

Routine UIImageCrossFader::Play() {
    for (size_t step = 1;; ++step) {
        currentSpriteIndex = static_cast<int>(step % imageList.size());
        co_await Seconds(imageStayDuration);
        ChangeDots();
        const Tween blend = ImageCrossfade::StartCrossfade(Self().Require<ui::Image>(), imageList[currentSpriteIndex],
                                                           crossFadeDuration);
        co_await blend;
    }
}

void UIImageCrossFader::ChangeDots() {
    constexpr Color kCurrent{1, 0.9216f, 0.0157f, 1};
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->color = i == currentSpriteIndex ? kCurrent : kWhite.WithAlpha(0.5f);
}
