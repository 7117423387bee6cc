// The blip on the lucky wheel's gift.

#include "game/rewards/wheel/free_gift_blip.h"

#include "engine/ui/graphics.h"

void FreeGiftBlip::OnCreate() {
    Clear();
}

void FreeGiftBlip::OnEnable() {
    Clear();
    Every(0.1f, 0.5f, &FreeGiftBlip::UpdateBlip);
}

void FreeGiftBlip::OnDisable() {
    // Ends the repeat begun in `OnEnable`, so that showing the blip again does not leave two of
    // them running.
    Cancel(&FreeGiftBlip::UpdateBlip);
}

void FreeGiftBlip::Clear() {
    blip = Self().Get<ui::Image>();
    if (blip) blip->color = blip->color.WithAlpha(0);
}
