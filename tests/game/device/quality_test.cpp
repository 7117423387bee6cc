/*
 * Covers how the game adapts to a device: the graphics level, the tablet and phone tests, the
 * screen's shape, and the components that fit canvases, frames, shadows, meshes and texture
 * sheets. Most tests write invented traits into platform::Device() or the screen size, run the
 * setup or a small scene, and read the result from static state. That state outlasts a scene and
 * some of it is read just once, so the tests reset flags and cached metrics between cases, and the
 * order of writing facts, resetting and loading matters.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/device_size.h"
#include "game/device/quality/device_setup.h"
#include "game/device/quality/graphics_quality.h"
#include "game/device/quality/scenery_shadows.h"
#include "game/device/rendering/render_helpers.h"
#include "game/device/rendering/texture_animation.h"
#include "game/device/screen/screen_fitting.h"
#include "game/vehicle/cameras/car_views.h"
#include "support/game_test.h"

namespace {

using VNL::Display::QualityLevel;

class QualityTest : public GameTest {};

// A copy of what the setup leaves in static state, so that the results of several devices can be
// compared after the next one has overwritten it.
struct Outcome {
    QualityLevel level;
    float viewMetres;
    int sceneryShadows;
    std::string renderer;
};

// Replaces the device's facts as a whole, so nothing of the previous device remains, and runs the
// same setup as the game before reading the results.
Outcome PoseAs(const DeviceFacts& facts) {
    platform::Device() = facts;
    SetUpDevice();
    return {VNL::Display::Settings::Level(), CameraSettings::FarClipDistance,
            static_cast<int>(ShadowHandler::shadowOptions), render::CurrentQuality().name};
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

    // The three are posed one after the other, and each result is copied out before the next
    // device replaces it.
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
    // The comparison rests on the order of the levels, LOW before MEDIUM before HIGH.
    EXPECT_LT(PoseAs(singleThreaded).level, QualityLevel::HIGH);
}

/// Scores a device whose traits are plain numbers against ranges 0..1, 3..4 and 6..7, with the usual weights. Its
/// processor reports no frequency, so the core count alone is its processor's level.
QualityLevel Score(int ram, int cores, int shader, int graphicsMemory, int screenWidth) {
    platform::Device() = {.processorCount = cores,
                          .processorMegahertz = 0,
                          .memoryMegabytes = ram,
                          .graphicsMemoryMegabytes = graphicsMemory,
                          .shaderLevel = shader};
    VNL::Display::GraphicsQuality quality({screenWidth, 1, 96, false});
    // The ranges leave gaps at 2 and 5 and end at 7, so a trait can also fall into none of them.
    // The same three serve for all six traits, which lets the test pick a level for each by one
    // small number.
    const VNL::Display::QualityThresholdData::Ranges ranges{{0, 1}, {3, 4}, {6, 7}};
    // The four weights add up to 1, so the score stays on the scale of the levels themselves.
    quality.thresholdData = {0.4f, 0.3f, 0.1f, 0.2f, ranges, ranges, ranges, ranges, ranges, ranges};
    quality.AutoDetect();
    return quality.qualityLevel;
}

TEST_F(QualityTest, TheWeightedScoreRoundsHalvesToEvenAndGapsCountBelowLow) {
    Prepare();
    // One number for each outcome: 0, 3 and 7 lie in the low, medium and high ranges, 2 between
    // two ranges and 100 above them all.
    constexpr int kLow = 0, kMedium = 3, kHigh = 7, kGap = 2, kAbove = 100;
    struct Case {
        int ram, cores, shader, graphicsMemory, screenWidth;
        QualityLevel expected;
        const char* why;
    };
    // The two halves together pin the rounding down: rounding halves up would turn 0.5 into 1, and
    // rounding them down would turn 1.5 into 1. The case of 2.0 has a low screen width and still
    // reaches the top, so a small screen does not pull the score down.
    for (const Case& c : {
             Case{kLow, kLow, kMedium, kMedium, kMedium, QualityLevel::LOW, "0.5 goes down to the even level"},
             Case{kHigh, kMedium, kHigh, kHigh, kHigh, QualityLevel::HIGH, "1.5 goes up to the even level"},
             Case{kHigh, kHigh, kHigh, kHigh, kLow, QualityLevel::HIGH, "2.0, the most the weights allow"},
             Case{kMedium, kMedium, kMedium, kMedium, kAbove, QualityLevel::MEDIUM, "a screen above every range"},
             Case{kGap, kGap, kGap, kGap, kGap, VNL::Display::kUnknownLevel, "every trait between ranges"},
         }) {
        EXPECT_EQ(Score(c.ram, c.cores, c.shader, c.graphicsMemory, c.screenWidth), c.expected) << c.why;
    }
}

// The frequency is rounded to one decimal as the single-precision quotient that it is. These are all the frequencies
// up to 5 GHz where a product taken in single precision lands on a half and rounds the other way.
TEST_F(QualityTest, TheProcessorsGigahertzRoundTheQuotientAsItIsAndTheLevelAndReportFollowThem) {
    Prepare();
    // For 50 MHz the single-precision quotient lies just above 0.05 and gives 0.1, while ten times
    // it is exactly 0.5 in single precision and would round to 0. For 950 the quotient lies just
    // below 0.95 and gives 0.9, while the product is 9.5 and would round to 1.0.
    const std::pair<int, float> gigahertz[] = {
        {50, 0.1f},   {350, 0.3f},  {850, 0.9f},  {950, 0.9f},  {1150, 1.1f}, {1450, 1.5f}, {1550, 1.5f},
        {1850, 1.9f}, {2350, 2.3f}, {2450, 2.5f}, {2550, 2.5f}, {2650, 2.7f}, {3350, 3.3f}, {3450, 3.5f},
        {3550, 3.5f}, {3650, 3.7f}, {4050, 4.1f}, {4350, 4.3f}, {4650, 4.7f}, {4950, 4.9f},
    };
    for (const auto& [megahertz, expected] : gigahertz) {
        platform::Device().processorMegahertz = megahertz;
        // Compared exactly, so the result has to be the same float as the literal and not merely
        // close to it.
        EXPECT_EQ(VNL::Device::ProcessorGigahertz(), expected) << megahertz;
    }

    // The shipped ranges: up to 1.5 GHz low, up to 2.4 medium, above that high.
    const VNL::Display::GraphicsQuality quality({1280, 720, 96, false});
    // The level follows the rounded figure: 1550 MHz counts as 1.5 and is still low, where 1.6
    // would be medium, and 2450 counts as 2.5 and is already above 2.4.
    const std::pair<int, QualityLevel> levels[] = {
        {1550, QualityLevel::LOW}, {2350, QualityLevel::MEDIUM}, {2450, QualityLevel::HIGH}};
    for (const auto& [megahertz, expected] : levels) {
        platform::Device().processorMegahertz = megahertz;
        EXPECT_EQ(quality.thresholdData.GetLevel(VNL::Display::QualityParameter::CPU_FREQ, quality.detectedSpec),
                  expected)
            << megahertz;
    }
    platform::Device().name = "Workshop tablet";
    // The loop above ended on 2450 MHz, which is why the report below shows that frequency and its
    // rounded 2.5.
    const std::string report = VNL::Device::Detector::DisplayInfo();
    EXPECT_THAT(report, testing::StartsWith("Device: Workshop tablet / Generic\n")) << "its own name, then its model";
    EXPECT_THAT(report, testing::HasSubstr("CPU Freq: 2450::2.5\n"));
}

TEST_F(QualityTest, ALevelCanBeForcedWithoutChangingTheChosenOne) {
    Prepare();
    PoseAs(DeviceFacts{});
    ASSERT_EQ(VNL::Display::Settings::Level(), QualityLevel::MEDIUM);
    // Forcing a level reaches the renderer, while the level chosen for the device is kept apart
    // and stays as it was.
    VNL::Display::Settings::SetQuality(QualityLevel::HIGH);
    EXPECT_EQ(render::CurrentQuality().name, "High");
    EXPECT_EQ(VNL::Display::Settings::Level(), QualityLevel::MEDIUM);
}

TEST_F(QualityTest, TheTabletAndPhoneTestsMeetAtSixAndAHalfInchesFromEachSideAndEachReadsItsOwnDensities) {
    Prepare();
    struct Case {
        Vec2 pixels;
        float dpi, xdpi, ydpi;  ///< The renderer's one density, and the display's across and down.
        bool tablet, phone;
        const char* why;
    };
    // 390 by 520 pixels at 100 dpi are 3.9 by 5.2 inches, a diagonal of exactly 6.5, so both tests
    // include the limit. In the fourth case the diagonal of about 2577 pixels is 8.6 inches at 300
    // dpi but 5.6 at 460, which makes it tablet and phone at once. In the fifth it is about 3.1
    // inches at 460 dpi, too small for a tablet, but 10.8 on the display's own densities, too
    // large for a phone.
    const Case cases[] = {
        {{390, 520}, 100, 100, 100, true, true, "a diagonal of exactly 6.5 inches is both"},
        {{1080, 2340}, 460, 460, 460, false, true, "a phone"},
        {{2048, 1536}, 264, 264, 264, true, false, "a tablet"},
        {{1080, 2340}, 300, 460, 460, true, true, "the two densities disagree"},
        {{1000, 1000}, 460, 100, 250, false, false, "10 by 4 inches on the display's own densities"},
        {{1280, 720}, 0, 0, 0, true, false, "no density: the diagonal is infinite"},
    };
    for (const Case& c : cases) {
        platform::SetScreenSize(c.pixels);
        platform::Device().dpi = c.dpi;
        platform::Device().xdpi = c.xdpi;
        platform::Device().ydpi = c.ydpi;
        DeviceSize::displayMetrics.reset();  // Another device: its metrics are read afresh.
        // The tablet test works from a specification of its own, so that has to be set up again as
        // well once the new facts are in place.
        VNL::Device::Detector::Initialize();
        EXPECT_EQ(VNL::Device::Detector::CurrentSpecification().IsTablet(), c.tablet) << c.why;
        EXPECT_EQ(DeviceSize::isPhone(), c.phone) << c.why;
    }
}

// The display's metrics are read once, when first asked for, and the screen's shape is classed once, when the
// component is made: a window resized or moved to another screen later changes neither the phone test, nor the
// inches that the app core reads, nor the class, nor the wide screen's flag.
TEST_F(QualityTest, TheDisplayMetricsAndTheScreensShapeAreReadOnceARun) {
    Prepare();
    platform::SetScreenSize({2340, 1170});
    platform::Device().xdpi = platform::Device().ydpi = 460;
    // Cleared first, so that the flag found set below comes from the component.
    VNLGameConstants::isPhoneX = false;
    LoadScene([](Object& root) { root.AddChild("DeviceSize").Add<DeviceSize>(); });
    ASSERT_TRUE(DeviceSize::isPhone());
    ASSERT_EQ(DeviceSize::m_curAspectRatio, DeviceSize::ScreenAspect::ASPECT_2160_1080);
    ASSERT_TRUE(VNLGameConstants::isPhoneX);
    const Vec2 inches = DeviceSize::ScreenInches();

    // This screen is 4:3 with a diagonal of 25.6 inches at 100 dpi, so it would fail the phone
    // test and fall into another class if anything were read again.
    platform::SetScreenSize({2048, 1536});
    platform::Device().xdpi = platform::Device().ydpi = 100;
    RunFrames(2);
    EXPECT_TRUE(DeviceSize::isPhone());
    EXPECT_EQ(DeviceSize::ScreenInches(), inches);
    // The width in inches still comes from the first display: 2340 pixels at 460 dpi, about 5.09.
    EXPECT_FLOAT_EQ(DeviceSize::screenWidth, 2340 / 460.f);
    EXPECT_EQ(DeviceSize::Metrics().widthPixels, 2340);
    EXPECT_EQ(DeviceSize::m_curAspectRatio, DeviceSize::ScreenAspect::ASPECT_2160_1080);
    EXPECT_TRUE(VNLGameConstants::isPhoneX);
}

// The main camera's aspect is classed, or the screen's while no camera is enabled.
TEST_F(QualityTest, TheLastMatchingAspectClassWinsAndOnlyATwoToOneScreenIsMarkedWide) {
    Prepare();
    struct Case {
        Vec2 pixels;
        float cameraAspect;  ///< 0: no camera.
        DeviceSize::ScreenAspect aspect;
        bool wide;
    };
    // In the last case the camera's aspect of 2 overrules a 16:9 screen. The 2436 by 1125 screen
    // is even wider than 2:1, about 2.17, yet is not marked wide, so the flag stands for that one
    // class and not for a minimum width.
    const Case cases[] = {
        {{1920, 1080}, 0, DeviceSize::ScreenAspect::ASPECT_427_240, false},
        {{1024, 768}, 0, DeviceSize::ScreenAspect::ASPECT_2048_1536, false},
        {{2160, 1080}, 0, DeviceSize::ScreenAspect::ASPECT_2160_1080, true},
        {{2436, 1125}, 0, DeviceSize::ScreenAspect::ASPECT_2436_1125, false},
        {{1920, 1080}, 2, DeviceSize::ScreenAspect::ASPECT_2160_1080, true},
    };
    for (const Case& c : cases) {
        platform::SetScreenSize(c.pixels);
        VNLGameConstants::isPhoneX = false;
        // Preset to a class that no case expects, so a component that failed to class the screen
        // would not pass on the previous case's value.
        DeviceSize::m_curAspectRatio = DeviceSize::ScreenAspect::ASPECT_3_2;
        LoadScene([&c](Object& root) {
            if (c.cameraAspect > 0) root.AddChild("Camera").Add<Camera>().aspectOverride = c.cameraAspect;
            root.AddChild("DeviceSize").Add<DeviceSize>();
        });
        // No frames are run before the checks: the class is settled while the scene loads.
        const std::string why = Format("{0}x{1}, camera {2}", c.pixels.x, c.pixels.y, c.cameraAspect);
        EXPECT_EQ(DeviceSize::m_curAspectRatio, c.aspect) << why;
        EXPECT_EQ(VNLGameConstants::isPhoneX, c.wide) << why;
    }
}

// A 2:1 screen takes the wide match, or matches the height when forced; a narrower one takes the normal match.
TEST_F(QualityTest, TheCanvasBoundsMatchFollowsTheWideScreenFlagAndItsForce) {
    Prepare();
    struct Case {
        bool wide, force, matchWidth;
        float match;
    };
    // Without a wide screen the force changes nothing and the normal match of 0.25 stays. On a
    // wide one it is 0.5 unforced, and when forced 1 or -1 as matchWidth says.
    const Case cases[] = {
        {false, false, true, 0.25f}, {false, true, true, 0.25f}, {true, false, true, 0.5f},
        {true, true, true, 1},       {true, true, false, -1},
    };
    for (const Case& c : cases) {
        VNLGameConstants::isPhoneX = c.wide;
        ui::Canvas* canvas = nullptr;
        LoadScene([&](Object& root) {
            Object& screen = root.AddChild("screen");
            screen.Add<ui::Frame>();
            canvas = &screen.Add<ui::Canvas>();
            auto& bounds = screen.Add<SetCanvasBounds>();
            // Unlike the 0.5, 1 and -1 of the wide cases, so the result tells which branch was
            // taken.
            bounds.matchValueNormal = 0.25f;
            bounds.isForceMatchWidth = c.force;
            bounds.matchWidth = c.matchWidth;
        });
        RunFrames();
        EXPECT_FLOAT_EQ(canvas->match, c.match) << Format("wide {0}, forced {1}", c.wide, c.force);
    }
}

// On a tablet the frame takes the authored position, size or both; on a phone it stays as laid out.
TEST_F(QualityTest, ATabletFrameMovesOrResizesAsItsFlagsSayAndAPhoneLeavesItAlone) {
    Prepare();
    struct Case {
        bool phone, notificationPanel, setAnchorPosition;
        Vec2 position, size;
    };
    const Vec2 laidOut{10, 20}, authoredPosition{300, -40}, laidOutSize{50, 60}, authoredSize{400, 90};
    // On a tablet the panel flag applies both position and size. The setAnchorPosition flag,
    // despite its name, applies the size and leaves the position, and with neither flag the frame
    // moves but keeps its size. The phone case has the panel flag set, to show that the device
    // comes first.
    const Case cases[] = {
        {true, true, false, laidOut, laidOutSize},
        {false, true, false, authoredPosition, authoredSize},
        {false, false, true, laidOut, authoredSize},
        {false, false, false, authoredPosition, laidOutSize},
    };
    for (const Case& c : cases) {
        platform::SetScreenSize(c.phone ? Vec2(1080, 2340) : Vec2(2048, 1536));
        // The phone's diagonal comes to about 5.6 inches and the tablet's to about 9.7, well to
        // either side of the limit of 6.5.
        platform::Device().xdpi = platform::Device().ydpi = c.phone ? 460 : 264;
        // The metrics are kept once read, so without this the second case would still be judged as
        // the phone of the first.
        DeviceSize::displayMetrics.reset();
        ui::Frame* frame = nullptr;
        LoadScene([&](Object& root) {
            Object& element = root.AddChild("element");
            frame = &element.Add<ui::Frame>();
            frame->SetPosition(laidOut);
            frame->size = laidOutSize;
            auto& changer = element.Add<IpadPositionChanger>();
            changer.xposition = authoredPosition.x;
            changer.yposition = authoredPosition.y;
            changer.width = authoredSize.x;
            changer.height = authoredSize.y;
            changer.isIngameNotificationPanel = c.notificationPanel;
            changer.setAnchorPosition = c.setAnchorPosition;
        });
        RunFrames();
        const std::string why =
            Format("phone {0}, panel {1}, size only {2}", c.phone, c.notificationPanel, c.setAnchorPosition);
        EXPECT_EQ(frame->Position(), c.position) << why;
        EXPECT_EQ(frame->size, c.size) << why;
    }
}

// The threshold is the length of the canvas's scale on three axes, times 20, cut to whole pixels: 34 at a scale of
// 1, 69 at 2. Without a canvas given, the one named "Canvas" is taken.
TEST_F(QualityTest, TheDragThresholdScalesWithTheCanvasNamedCanvas) {
    Prepare();
    // The second screen has twice the pixels each way, which doubles the canvas's scale. The
    // length of three equal axes is the scale times the root of 3: 20 * 1.732 is 34.64, cut to 34
    // where rounding would give 35, and twice that is 69.28.
    for (const auto& [pixels, threshold] : {std::pair{Vec2(1280, 720), 34.f}, std::pair{Vec2(2560, 1440), 69.f}}) {
        platform::SetScreenSize(pixels);
        // Put back to a plain value, so that the second round cannot pass on what the first one
        // left.
        ui::dragThreshold = 10;
        LoadScene([](Object& root) {
            Object& canvas = root.AddChild("Canvas");
            canvas.Add<ui::Frame>();
            canvas.Add<ui::Canvas>();
            root.AddChild("threshold").Add<dpi>();
        });
        RunFrames();
        EXPECT_EQ(ui::dragThreshold, threshold) << pixels.x;
    }
}

// The first manager lowers the picture and lasts the run; a second one goes with its object and lowers nothing.
TEST_F(QualityTest, OnlyTheFirstResolutionManagerLowersThePicture) {
    Prepare();
    render::CurrentQuality().resolutionScale = 1;
    LoadScene([](Object& root) { root.AddChild("first").Add<ScreenResManager>().defaultResPercent = 0.5f; });
    RunFrames();
    EXPECT_FLOAT_EQ(render::CurrentQuality().resolutionScale, 0.5f);
    // Had the second manager acted, the scale would now be 0.25, or less if it worked on top of
    // the first.
    LoadScene([](Object& root) { root.AddChild("second").Add<ScreenResManager>().defaultResPercent = 0.25f; });
    RunFrames();
    EXPECT_FLOAT_EQ(render::CurrentQuality().resolutionScale, 0.5f);
    EXPECT_FALSE(FindObject("second"));
    // The first object has outlived the load of another scene, and its manager with it.
    EXPECT_TRUE(FindObject("first"));
}

TEST_F(QualityTest, TheFrameRateUnlockerStopsWaitingForTheDisplayAndAimsAt120) {
    Prepare();
    // Waiting for the display has to be on at the start, or the check below would hold without the
    // component.
    ASSERT_TRUE(platform::VerticalSync());
    LoadScene([](Object& root) { root.AddChild("unlock").Add<vsync_set>(); });
    RunFrames();
    EXPECT_FALSE(platform::VerticalSync());
    EXPECT_EQ(clocks::TargetFrameRate(), 120);
}

// Each kind of scenery follows its own flag as the scene starts; a switch that was off then keeps what it had.
TEST_F(QualityTest, TheSceneryShadowsFollowTheFlagsOfTheirKindAsTheSceneStarts) {
    // The options are static and this test overwrites them, so they are kept here and put back at
    // the end.
    const ShadowOptions before = ShadowHandler::shadowOptions;
    const struct {
        int flags;
        bool building, tree, prop;
    } cases[] = {{0, false, false, false}, {7, true, true, true}, {1, false, true, false}, {6, true, false, true}};
    // The flags combine as bits: 1 stands for trees, and 6, which is 2 and 4 together, for
    // buildings and props without the trees.
    for (const auto& [flags, building, tree, prop] : cases) {
        ShadowHandler::shadowOptions = static_cast<ShadowOptions>(flags);
        ShadowSwitch* resting = nullptr;
        LoadScene([&](Object& root) {
            Object& town = root.AddChild("town");
            for (const char* piece : {"Structure", "Plants", "Props", "Resting"}) {
                town.AddChild(piece).Add<MeshRenderer>().castsShadows = true;
            }
            // The switches are attached once the pieces exist, as each piece's name decides its
            // kind. The one on "Resting" is then turned off before its first frame.
            AddShadowSwitches(town);
            resting = town.FindChild("Resting")->Get<ShadowSwitch>();
            resting->SetEnabled(false);
            root.AddChild("alone").Add<ShadowHandler>();  // Without a manager beside it: nothing.
        });
        RunFrames(2);
        const auto casts = [](const char* piece) { return FindObject(piece)->Get<MeshRenderer>()->castsShadows; };
        EXPECT_EQ(casts("Structure"), building) << flags;
        EXPECT_EQ(casts("Plants"), tree) << flags;
        EXPECT_EQ(casts("Props"), prop) << flags;
        // Turning the switch on later must not catch up on the flags: the piece still casts its
        // shadow even in the round where the flags are 0.
        resting->SetEnabled(true);
        RunFrames();
        EXPECT_TRUE(casts("Resting")) << flags;
    }
    ShadowHandler::shadowOptions = before;
}

TEST_F(QualityTest, ACutOutSlotKeepsItsVerticesInTheOrderOfTheirFirstUse) {
    MeshData data;
    // Each vertex carries its own index as its x position, so the vertices that were kept can be
    // recognised afterwards.
    for (int i = 0; i < 10; ++i) data.vertices.push_back({.position = {static_cast<float>(i), 0, 0}});
    data.slots = {{0, 1, 2}, {5, 9, 5, 2}};
    const MeshPtr whole = Mesh::Create(std::move(data));

    // Slot 1 lists 5, 9, 5, 2. They are numbered anew as they first appear: 5 becomes 0, 9 becomes
    // 1, the second 5 is 0 again and 2 becomes 2. That gives three vertices and the indices 0, 1,
    // 0, 2; the other seven vertices are dropped.
    const MeshPtr part = MeshExtension::GetSubmesh(*whole, 1);
    ASSERT_TRUE(part);
    std::vector<float> kept;
    for (const Vertex& vertex : part->Data().vertices) kept.push_back(vertex.position.x);
    EXPECT_EQ(kept, (std::vector<float>{5, 9, 2}));
    EXPECT_EQ(part->Data().slots, (std::vector<std::vector<std::uint32_t>>{{0, 1, 0, 2}}));
    // The mesh has the slots 0 and 1, so 2 is just past the end. An index outside the range on
    // either side gives no mesh.
    EXPECT_FALSE(MeshExtension::GetSubmesh(*whole, 2));
    EXPECT_FALSE(MeshExtension::GetSubmesh(*whole, -1));
}

TEST_F(QualityTest, ASpriteSheetLoopsFromItsLoopStartAndAStartBeyondTheSheetLoopsFromTheFirstTile) {
    Prepare();
    // The tiles shown, in order, with repeats of one tile folded into one.
    const auto play = [](int loopStart) {
        MeshRenderer* renderer = nullptr;
        LoadScene([&](Object& root) {
            Object& sheet = root.AddChild("sheet");
            renderer = &sheet.Add<MeshRenderer>();
            auto& animation = sheet.Add<Tiled_Texture_Animation>();
            // Two by two tiles, numbered 0 to 3 from the top left, row by row.
            animation._uvTieX = animation._uvTieY = 2;
            animation.mLoopStartFrame = loopStart;
        });
        std::vector<int> tiles;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            const Vec4 st = renderer->Overrides().GetVector("_MainTex_ST");
            EXPECT_EQ(Vec2(st.x, st.y), Vec2(0.5f));
            // The last row stands at an offset of 1, which wraps round to the bottom of the texture.
            const int row = (RoundToInt((1 - st.w) * 2) + 1) % 2;
            // Column plus twice the row. An offset of (0.5, 0.5) gives column 1 and row (1 + 1) %
            // 2 = 0, which is tile 1; an offset of (0.5, 1) gives column 1 and row (0 + 1) % 2 =
            // 1, which is tile 3.
            const int tile = static_cast<int>(st.z * 2) + 2 * row;
            // A tile stays up for several frames, so repeats are folded. This also hides a loop of
            // a single tile, which is why a loop start of 3 ends the list at 3.
            if (tiles.empty() || tiles.back() != tile) tiles.push_back(tile);
        }
        return tiles;
    };
    EXPECT_EQ(play(3), (std::vector<int>{0, 1, 2, 3})) << "the last tile is where the loop starts";
    // The tiles run from 0 to 3, so a loop start of 4 points past the sheet, and the whole sheet
    // repeats.
    const std::vector<int> fromFirst = play(4);
    // The first eight entries are copied below, which needs at least that many to exist.
    ASSERT_GE(fromFirst.size(), 8u);
    EXPECT_EQ(std::vector<int>(fromFirst.begin(), fromFirst.begin() + 8), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
}

}  // namespace
