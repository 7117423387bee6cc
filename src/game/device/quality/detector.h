#pragma once

#include <string>

namespace VNL::Device {

/// The screen as it was at start-up. The rest of the device is asked live, from `platform::Device()`.
struct Specification {
    int screenWidth = 0, screenHeight = 0;  ///< Pixels.
    float screenDPI = 0;
    bool isTablet = false;

    void Identify();
};

namespace Detector {

void Initialize();
/// All zero before `Initialize`.
Specification CurrentSpecification();
/// A report of the device, which is also logged.
std::string DisplayInfo();

}  // namespace Detector

/// The processor's frequency to one decimal.
float ProcessorGigahertz();

}  // namespace VNL::Device
