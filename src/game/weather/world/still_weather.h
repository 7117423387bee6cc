#pragma once

#include "game/weather/config_manager.h"

/// Holds a scene in one preset from its start, without transition, and hands the shared textures back to summer as
/// it goes: every scene draws with them, and the next one may have no seasons of its own.
class StillWeather : public Component {
public:
    VNL::WaToD::ConfigPresets preset = VNL::WaToD::ConfigPresets::DAY;
    Ref<VNL::WaToD::VNL_WaToD_ConfigManager> manager;

    void OnStart() override;
    void OnDestroy() override;
};
