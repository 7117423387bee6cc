#include "engine/render/quality.h"
#include "engine/platform/platform.h"
#include "game/device/quality/device_setup.h"
#include "game/device/quality/scenery_shadows.h"
#include "game/vehicle/cameras/car_views.h"
#include "support/game_test.h"

namespace {

using VNL::Display::QualityLevel;

class QualityTest : public GameTest {};

struct Outcome {
    QualityLevel level;
    float viewMetres;
    int sceneryShadows;
    std::string renderer;
};

Outcome PoseAs(const DeviceFacts& facts) {
    platform::Device() = facts;
    SetUpDevice();
    return {VNL::Display::Settings::Level(), CameraSettings::FarClipDistance, ShadowHandler::shadowOptions,
            render::CurrentQuality().name};
}

TEST_F(QualityTest, TheDevicesTraitsChooseItsQualityAndAWeakOneDrawsLess) {
    Prepare();
    const DeviceFacts weak{.processorCount = 2,
                           .processorMegahertz = 1100,
                           .memoryMegabytes = 1024,
                           .graphicsMemoryMegabytes = 256,
                           .shaderLevel = 30,
                           .multiThreadedRendering = false};
    const DeviceFacts softwareRenderer{};  // What a machine without a graphics card reports.
    const DeviceFacts strong{
        .processorMegahertz = 3200, .memoryMegabytes = 16384, .graphicsMemoryMegabytes = 4096, .shaderLevel = 50};

    const Outcome low = PoseAs(weak), medium = PoseAs(softwareRenderer), high = PoseAs(strong);
    EXPECT_EQ(low.level, QualityLevel::LOW);
    EXPECT_EQ(medium.level, QualityLevel::MEDIUM);
    EXPECT_EQ(high.level, QualityLevel::HIGH);
    EXPECT_EQ(low.renderer, "Low");
    EXPECT_EQ(high.renderer, "High");
    EXPECT_LT(low.viewMetres, medium.viewMetres);
    EXPECT_LT(medium.viewMetres, high.viewMetres);
    EXPECT_EQ(low.sceneryShadows, 0) << "no building, tree or prop casts a shadow";
    EXPECT_NE(medium.sceneryShadows, 0);

    // Rendering on one thread holds even a strong device's graphics down.
    DeviceFacts singleThreaded = strong;
    singleThreaded.multiThreadedRendering = false;
    EXPECT_LT(PoseAs(singleThreaded).level, QualityLevel::HIGH);
}

}  // namespace
