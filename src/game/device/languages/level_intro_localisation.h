#pragma once

#include "engine/scene/component.h"

/// Fills a text of the loading screen: a lesson's title or description, or the next free-drive tip.
class LevelIntroLocalisationScript : public Component {
public:
    bool isTitle = false;
    /// The tip numbers, from 0, that a loading for the Washington map draws from.
    std::vector<int> WashingtonTipsList{0, 3};

    void OnStart() override;

private:
    std::string TakeNextTip();
    void FixLocalisation();
};
