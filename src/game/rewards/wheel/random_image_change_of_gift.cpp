// The gift picture beside the wheel.

#include "game/rewards/wheel/random_image_change_of_gift.h"
#include "engine/base/random.h"
#include "engine/ui/graphics.h"

void RandomImageChangeOfGift::OnStart() {
    ui::Image* image = Self().Get<ui::Image>();
    // Without an image or any names, the picture stays as it was; the pick needs at least one
    // entry.
    if (!image || giftImages.empty()) return;
    image->sprite = Rng().Pick(giftImages);
}
