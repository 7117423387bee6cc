#pragma once

#include "app/application.h"
#include "app/scene_list.h"
#include "support/engine_test.h"

/// An `EngineTest` that can bring up the game. Store any preferences first, then call one of the two.
class GameTest : public EngineTest {
protected:
    ~GameTest() override { application::Stop(); }

    /// Registers every scene and template and starts the services; loads nothing.
    static void Prepare(const ApplicationOptions& options = {}) { application::Prepare(options); }

    /// Starts as a player would, and runs the first frame: the lasting services now exist.
    static void Launch(const ApplicationOptions& options = {}) {
        application::Start(options);
        RunFrames();
    }
};
