#pragma once

class Object;

/// The three-card car offer: its own canvas over the screen that opened it, three priced cards and a close button.
void BuildCarUpsellPopup(Object& root);
