#pragma once

#include "game/level/rewards_link.h"

/// The crate panel of a screen.
/// TODO(rewards): no screen has one yet.
class CrateSystemUIHandler : public CratePanel {
public:
    void initVIProgression() override {}
    void InitVIPCrate() override {}
    void InitFreeCrate() override {}
    bool IsFreeCrateReady() const override { return false; }
    bool DeviceBackButtonPressed() override { return false; }
};

// TODO(rewards): the tutorial that raises `CrateTutorial::crateDisplayed` and `crateClaimed`.
