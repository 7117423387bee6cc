/*
 * Measures the display and sorts its shape into a `ScreenAspect`. `Metrics` reads the platform's
 * pixels and densities once and the size queries work from that copy, while the shape test asks
 * the camera or the screen again at each call. Results stay in static fields, and `OnCreate` fills
 * the shape class when the component is made.
 */
#include "game/core/lib/device_size.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/core/constants/run_state.h"

namespace {

constexpr double kLargestPhone = 6.5;  ///< Inches.
constexpr float kAspectTolerance = 0.019f;

/// In the order of `ScreenAspect`.
constexpr std::pair<int, int> kRatios[] = {{3, 2},    {4, 3},    {5, 3},     {16, 9},      {16, 10},     {80, 47},
                                           {128, 69}, {128, 75}, {427, 240}, {2048, 1536}, {2160, 1080}, {2436, 1125}};

}  // namespace

const DeviceSize::DisplayMetrics& DeviceSize::Metrics() {
    if (!displayMetrics) {
        const Vec2 pixels = platform::ScreenSize();
        displayMetrics = DisplayMetrics{static_cast<int>(pixels.x), static_cast<int>(pixels.y), platform::Device().xdpi,
                                        platform::Device().ydpi};
    }
    return *displayMetrics;
}

Vec2 DeviceSize::ScreenInches() {
    const DisplayMetrics& metrics = Metrics();
    const Vec2 dpi(metrics.xdpi, metrics.ydpi);
    return dpi.x > 0 && dpi.y > 0 ? Vec2(metrics.widthPixels, metrics.heightPixels) / dpi : Vec2(0);
}

bool DeviceSize::isPhone() {
    // From the display's own densities. Without one the diagonal is infinite, or not a number for a screen of no
    // size, which counts as a phone.
    const DisplayMetrics& metrics = Metrics();
    screenWidth = metrics.widthPixels / metrics.xdpi;
    screenHeight = metrics.heightPixels / metrics.ydpi;
    devSize = std::sqrt(screenHeight * screenHeight + screenWidth * screenWidth);
    // Written as a negation because a comparison with NaN is false: `<=` would stop counting a
    // screen of unknown size as a phone. At 400 dpi, 1080 x 2400 pixels are 2.7 x 6 inches, a
    // diagonal of about 6.58, so not a phone.
    return !(devSize > kLargestPhone);
}

bool DeviceSize::isAspectRatio(int width, int height) {
    const Camera* camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : platform::ScreenSize().x / platform::ScreenSize().y;
    // The same as width / height - aspect, so the tolerance is in units of the ratio.
    return std::abs((width - aspect * height) / height) <= kAspectTolerance;
}

void DeviceSize::detectAspectRatio() {
    for (std::size_t i = 0; i < std::size(kRatios); ++i) {
        // The loop runs on after a match because classes overlap within the tolerance. A 1920 x
        // 1080 view (1.778) matches 16:9 and then 427:240 (1.779), and ends as `ASPECT_427_240`.
        if (isAspectRatio(kRatios[i].first, kRatios[i].second)) m_curAspectRatio = static_cast<ScreenAspect>(i);
    }
}

void DeviceSize::OnCreate() {
    Self().KeepAcrossLoads();
    detectAspectRatio();
    if (isAspectRatio(2160, 1080)) VNLGameConstants::isPhoneX = true;
}
