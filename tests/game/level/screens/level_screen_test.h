#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/ads/vnl_ad_helper.h"
#include "support/services_test.h"

/// The game started as a returning player's, past the hand-over to "Intro", with ads ready: where the screens of a
/// level are tested.
class LevelScreenTest : public ServicesTest {
protected:
    void SetUp() override {
        // A player who has played a level has seen the hub's first visit.
        prefs::SetInt("ftueIntroOver", 1);
        Launch();
        // Start-up hands over to "Intro" once its services settle; a scene loaded before that is replaced.
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        VNLAdHelper::instance->InitApplovin();
    }

    static void PressBack() {
        input::PostKey(Key::Escape, true);
        input::PostKey(Key::Escape, false);
        RunFrames(3);
    }

    /// At the narrowest, the widest and the commonest shape of screen, ending at the last.
    static void ExpectTidy() {
        for (const Vec2& size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
            platform::SetScreenSize(size);
            RunFrames();
            EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
        }
    }
};
