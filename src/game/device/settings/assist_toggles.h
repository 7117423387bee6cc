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

protected:
    /// Stores the toggle's state and reports it.
    void Store(bool on) const;

private:
    /// The toggle's value changed.
    virtual void Toggled(bool on) = 0;

    const Stored<bool>& setting;
    const char* parameter;
};

class ABSToggle : public AssistToggle {
public:
    ABSToggle() : AssistToggle(VNLGameConstants::ABSOn, "abs") {}
    void ToggleABS(bool on) { Store(on); }

private:
    void Toggled(bool on) override { ToggleABS(on); }
};

class AutoParkingToggle : public AssistToggle {
public:
    AutoParkingToggle() : AssistToggle(VNLGameConstants::AutoParkingOn, "auto_parking") {}
    void ToggleAutoParking(bool on) { Store(on); }

private:
    void Toggled(bool on) override { ToggleAutoParking(on); }
};
