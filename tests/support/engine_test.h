#pragma once

#include <gtest/gtest.h>

#include "engine/scene/templates.h"

/// The real engine on a virtual clock, with a temporary data folder and no window. A counted fault fails the test.
/// Each test runs in a process of its own, so static state starts fresh.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames last one over the target frame rate, which starts at 30.
    static void RunFrames(int count = 1);
    static void RunFor(float seconds);
    /// False if the condition has not come true in that much unscaled time.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Registers a scene, loads it singly and runs the frame that builds it.
    static void LoadScene(const Builder& builder, std::string_view name = "Test");
    /// Runs one frame, draws it off screen and writes it as a PNG.
    static void Screenshot(const std::string& path);

    int expectedFaults = 0;
};
