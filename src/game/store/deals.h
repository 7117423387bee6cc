#pragma once

#include "engine/scene/component.h"

/// TODO(store): the screen of car deals.
class Deals : public Component {
public:
    void BackFromDeals() {}
};
