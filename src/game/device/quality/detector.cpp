#include "game/device/quality/detector.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/render/quality.h"

namespace VNL::Device {
namespace {

constexpr float kSmallestTablet = 6.5f;  ///< Inches.

Specification spec;

const char* Spelled(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void Specification::Identify() {
    const Vec2 pixels = platform::ScreenSize();
    screenWidth = static_cast<int>(pixels.x);
    screenHeight = static_cast<int>(pixels.y);
    screenDPI = platform::Device().dpi;
    isTablet = glm::length(pixels / screenDPI) >= kSmallestTablet;
}

float ProcessorGigahertz() {
    return RoundToInt(platform::Device().processorMegahertz / 1000.f * 10) / 10.f;
}

void Detector::Initialize() {
    spec.Identify();
}

Specification Detector::CurrentSpecification() {
    return spec;
}

std::string Detector::DisplayInfo() {
    const DeviceFacts& device = platform::Device();
    const std::vector lines{Format("Device: {0} / {1}", device.operatingSystem, device.model),
                            Format("Graphics: {0} / OpenGLES3 / 3.0", device.graphicsName),
                            Format("GraphicsMemorySize: {0}", device.graphicsMemoryMegabytes),
                            Format("GraphicsMultiThreaded: {0}", Spelled(device.multiThreadedRendering)),
                            Format("GraphicsShaderLevel: {0}", device.shaderLevel),
                            Format("IsTablet: {0}", Spelled(spec.isTablet)),
                            Format("Screen Dimensions: {0}x{1}", spec.screenWidth, spec.screenHeight),
                            Format("CPU Core: {0}", device.processorCount),
                            Format("CPU Freq: {0}::{1}", device.processorMegahertz, ProcessorGigahertz()),
                            Format("RAM: {0}", device.memoryMegabytes),
                            Format("Quality: {0}", ToUpper(render::CurrentQuality().name))};
    const std::string report = Join(lines, "\n") + "\n";
    LogInfo(report);
    return report;
}

}  // namespace VNL::Device
