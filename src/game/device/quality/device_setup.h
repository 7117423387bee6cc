#pragma once

#include "game/device/quality/graphics_quality.h"

/// Detects the device and chooses the graphics quality for it.
inline void SetUpDevice() {
    VNL::Device::Detector::Initialize();
    const VNL::Device::Specification spec = VNL::Device::Detector::CurrentSpecification();
    VNL::Display::Settings::Initialize(spec.ScreenWidth(), spec.ScreenHeight(), spec.screenDPI, spec.IsTablet());
}
