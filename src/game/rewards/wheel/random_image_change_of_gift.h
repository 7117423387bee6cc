#pragma once

#include <string>
#include <vector>
#include "engine/scene/component.h"

/// A gift picture on a screen that offers the wheel: each time the screen starts it shows one of `giftImages`, picked
/// uniformly.
class RandomImageChangeOfGift : public Component {
public:
    std::vector<std::string> giftImages;

    void OnStart() override;
};
