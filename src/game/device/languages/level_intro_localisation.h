#pragma once

#include "engine/scene/component.h"

/// Fills a text of the loading screen: a lesson's title or description, or the next free-drive tip.
class LevelIntroLocalisationScript : public Component {
public:
    bool isTitle = false;
    std::vector<int> WashingtonTipsList{0, 3};  ///< The tips, from 0, that suit that city.

    void OnStart() override;

private:
    std::string TakeNextTip();
    void FixLocalisation();
};
