#pragma once

#include "game/device/quality/graphics_quality.h"

/// Detects the device and chooses the graphics quality for it.
inline void SetUpDevice() {
    VNL::Device::Detector::Initialize();
    VNL::Display::Settings::Initialize(VNL::Device::Detector::CurrentSpecification());
}
