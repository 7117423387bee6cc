/*
 * Sets up the engine with a temporary data folder, a virtual clock at a fixed date and a fixed
 * random seed, and takes it down again. Waiting is done by running frames of one fixed step, not
 * by sleeping.
 */
#include "support/engine_test.h"

#include "engine/base/random.h"
#include "engine/platform/frame_runner.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

EngineTest::EngineTest() {
    files::OpenDataFolder(files::MakeTemporaryFolder());
    prefs::Open();
    clocks::UseVirtualClock(DateTime::FromDate(2030, 1, 1, 12));
    Rng() = Random(1);
    SetLogging(std::getenv("PARDOVIX_LOG") != nullptr);
}

EngineTest::~EngineTest() {
    frame::Shutdown();
    CloseGraphics();
    prefs::Flush();
    files::Remove(files::DataFolder());
    // Checked last, so that faults raised while shutting down and flushing count too.
    EXPECT_EQ(FaultCount(), expectedFaults);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunGameFrame(1.f / clocks::TargetFrameRate(), false);
}

void EngineTest::RunFor(float seconds) {
    (void)RunUntil([] { return false; }, seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The small allowance absorbs rounding in the summed frame times: 0.1 seconds at 30 frames a
    // second ends after three frames, not four.
    const double end = clocks::UnscaledTime() + seconds - 1e-4;
    while (!condition()) {
        if (clocks::UnscaledTime() >= end) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::LoadScene(const Builder& builder, std::string_view name) {
    scenes::Register(name, builder);
    scenes::Load(name);
    RunFrames();
}

void EngineTest::Screenshot(const std::string& path) {
    RunGameFrame(1.f / clocks::TargetFrameRate(), true);
    EXPECT_TRUE(render::Capture(path)) << path;
}
