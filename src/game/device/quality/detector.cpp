/*
 * Describes the device to the quality choice and to the log. Initialize measures the screen once
 * into a record kept for the run, and CurrentSpecification hands out copies of it. Memory,
 * processor, graphics and battery come from static methods that ask the platform at the time of
 * the call, except for the graphics type and version, which are fixed strings. DisplayInfo joins
 * both kinds into one report.
 */
#include "game/device/quality/detector.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/render/quality.h"

namespace VNL::Device {
namespace {

constexpr float kSmallestTablet = 6.5f;  ///< Inches.

// The single record of the run; Initialize fills it, and DisplayInfo reads the screen's part from
// it.
Specification spec;

const char* Spelled(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

std::string Specification::DeviceName() {
    return platform::Device().name;
}
std::string Specification::DeviceModel() {
    return platform::Device().model;
}
std::string Specification::GraphicsDeviceName() {
    return platform::Device().graphicsName;
}
std::string Specification::GraphicsDeviceType() {
    return "OpenGLES3";
}
std::string Specification::GraphicsDeviceVersion() {
    return "OpenGL ES 3.0";
}
int Specification::GraphicsMemorySize() {
    return platform::Device().graphicsMemoryMegabytes;
}
bool Specification::GraphicsMultiThreaded() {
    return platform::Device().multiThreadedRendering;
}
int Specification::GraphicsShaderLevel() {
    return platform::Device().shaderLevel;
}
int Specification::ProcessorCount() {
    return platform::Device().processorCount;
}
int Specification::ProcessorFreq() {
    return platform::Device().processorMegahertz;
}
int Specification::Memory() {
    return platform::Device().memoryMegabytes;
}
// Turns a fraction into a percentage: 0.5 gives 50, and a level of -1 gives the -100 that stands
// for unknown.
float Specification::BatteryLevel() {
    return platform::Battery().level * 100.f;
}
std::string Specification::BatteryStatus() {
    return platform::Battery().status;
}

// The order matters, because the tablet test divides the pixel sizes by the density that the first
// step stores.
void Specification::Identify() {
    IdentifyScreenDimensions();
    IdentifyTablet();
}

void Specification::IdentifyScreenDimensions() {
    const Vec2 pixels = platform::ScreenSize();
    screenWidth = static_cast<int>(pixels.x);
    screenHeight = static_cast<int>(pixels.y);
    screenDPI = platform::Device().dpi;
}

// Pixels over density give inches, and Pythagoras gives the diagonal. A screen of 2560 by 1600 at
// 320 dpi is 8 by 5 inches, about 9.4 across, so a tablet; 1920 by 1080 at 480 dpi is 4 by 2.25,
// about 4.6, so not.
void Specification::IdentifyTablet() {
    const float height = static_cast<float>(screenHeight) / screenDPI;
    const float width = static_cast<float>(screenWidth) / screenDPI;
    isTablet = std::sqrt(height * height + width * width) >= kSmallestTablet;
}

float ProcessorGigahertz() {
    // The single-precision quotient is rounded as the number it is, which a product in double precision holds
    // exactly: 2450 MHz gives 2.45f, a little above 2.45, so 2.5. A product in single precision would land on 24.5 and
    // go to the even 2.4.
    const double gigahertz = platform::Device().processorMegahertz / 1000.f;
    return static_cast<float>(std::nearbyint(gigahertz * 10) / 10);
}

void Detector::Initialize() {
    spec.Identify();
}

// Returned by value, so a caller's changes do not reach the record.
Specification Detector::CurrentSpecification() {
    return spec;
}

// GraphicsQuality takes its line break from here too, so the reports break lines alike.
std::string Detector::NewLine() {
    return "\n";
}

// Needs Initialize first, or the screen reads 0x0 and the tablet line False. Two calls may differ,
// as the battery and the other live values are asked afresh.
std::string Detector::DisplayInfo() {
    using S = Specification;
    const std::string nl = NewLine();
    const std::string report =
        "Device: " + S::DeviceName() + " / " + S::DeviceModel() + nl +
        Format("Graphics: {0} / {1} / {2}{3}", S::GraphicsDeviceName(), S::GraphicsDeviceType(),
               S::GraphicsDeviceVersion(), nl) +
        Format("GraphicsMemorySize: {0}{1}", S::GraphicsMemorySize(), nl) +
        Format("GraphicsMultiThreaded: {0}{1}", Spelled(S::GraphicsMultiThreaded()), nl) +
        Format("GraphicsShaderLevel: {0}{1}", S::GraphicsShaderLevel(), nl) +
        Format("IsTablet: {0}{1}", Spelled(spec.isTablet), nl) +
        Format("Screen Dimensions: {0}x{1}{2}", spec.screenWidth, spec.screenHeight, nl) +
        Format("CPU Core: {0}{1}", S::ProcessorCount(), nl) +
        Format("CPU Freq: {0}::{1}{2}", S::ProcessorFreq(), ProcessorGigahertz(), nl) +
        Format("RAM: {0}{1}", S::Memory(), nl) + Format("Battery Level: {0}{1}", S::BatteryLevel(), nl) +
        "Battery Status: " + S::BatteryStatus() + nl + "Quality: " + ToUpper(render::CurrentQuality().name) + nl;
    LogInfo(report);
    return report;
}

}  // namespace VNL::Device
