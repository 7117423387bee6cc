#pragma once

#include <string>

namespace VNL::Device {

/// The screen as it was at start-up. The rest of the device is asked live, each time.
struct Specification {
    int screenWidth = 0, screenHeight = 0;  ///< Pixels.
    float screenDPI = 0;
    bool isTablet = false;

    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    bool IsTablet() const { return isTablet; }

    static std::string DeviceName();
    static std::string DeviceModel();
    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceType();
    static std::string GraphicsDeviceVersion();
    static int GraphicsMemorySize();  ///< Megabytes.
    static bool GraphicsMultiThreaded();
    static int GraphicsShaderLevel();  ///< The shader model times ten.
    static int ProcessorCount();
    static int ProcessorFreq();   ///< Megahertz.
    static int Memory();          ///< Megabytes.
    static float BatteryLevel();  ///< 0..100; -100 when the platform cannot tell.
    static std::string BatteryStatus();

    void Identify();
    void IdentifyScreenDimensions();
    /// A diagonal of 6.5 inches or more.
    void IdentifyTablet();
};

namespace Detector {

void Initialize();
/// All zero before `Initialize`.
Specification CurrentSpecification();
/// A report of the device, which is also logged.
std::string DisplayInfo();
std::string NewLine();

}  // namespace Detector

/// The processor's frequency to one decimal.
float ProcessorGigahertz();

}  // namespace VNL::Device
