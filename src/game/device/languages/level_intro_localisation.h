#pragma once

#include "engine/scene/component.h"

/// Fills a text of the loading screen: a lesson's title or description, or the next free-drive tip.
class LevelIntroLocalisationScript : public Component {
public:
    bool isTitle = false;
    /// The tips, from 0, that suit each city and the clear weather free drive starts in: the coast road is Sunset
    /// Bay's, and the snow tip suits no arrival.
    std::vector<int> WashingtonTipsList{0, 1};
    std::vector<int> LaTipsList{0, 1, 2};

    void OnStart() override;

private:
    std::string TakeNextTip();
    void FixLocalisation();
};
