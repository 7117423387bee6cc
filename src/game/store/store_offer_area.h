#pragma once

#include "engine/ui/node.h"

class Store;

/// Adds the store's offer area, the special offers and the starter pack's panel, at the head of the strip. It stays
/// hidden while it has nothing to show. Returns it.
Ref<Object> BuildStoreOfferArea(ui::Node strip, Store& store);
