#pragma once

#include "engine/scene/component.h"
#include "game/core/constants/settings.h"

/// Keeps the toggle on its object and a stored driving aid the same, and reports the player's changes.
class AssistToggle : public Component {
public:
    std::string Screenname = "Settings";  ///< Or "Pause".

    AssistToggle(const Stored<bool>& setting, const char* parameter) : setting(setting), parameter(parameter) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void Store(bool on) const;

    const Stored<bool>& setting;
    const char* parameter;
};

class ABSToggle : public AssistToggle {
public:
    ABSToggle() : AssistToggle(VNLGameConstants::ABSOn, "abs") {}
};

class AutoParkingToggle : public AssistToggle {
public:
    AutoParkingToggle() : AssistToggle(VNLGameConstants::AutoParkingOn, "auto_parking") {}
};
