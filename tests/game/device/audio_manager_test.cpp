#include "game/device/audio_manager.h"
#include "support/game_test.h"

namespace {

class AudioManagerTest : public GameTest {
protected:
    void SetUp() override {
        Prepare();
        LoadScene([](Object& root) { BuildAudioManager(root); });
    }

    static AudioSource& Menu() { return *AudioManager::aud->MenuAudioSource; }
};

TEST_F(AudioManagerTest, ANewFadeTakesOverFromTheOneUnderWay) {
    AudioManager& audio = *AudioManager::aud;
    audio.ToggleMenuMusic(true);
    RunFrames(20);
    ASSERT_GT(Menu().volume, 0.05f);
    ASSERT_LT(Menu().volume, 1);

    // Out in the middle of coming in, then straight back in: each fade ends where it was sent.
    audio.ToggleMenuMusic(false);
    RunFrames(3);
    audio.ToggleMenuMusic(true);
    RunFor(5);
    EXPECT_FLOAT_EQ(Menu().volume, 1);
    EXPECT_TRUE(Menu().IsEnabled());

    audio.ToggleMenuMusic(false);
    RunFrames(5);
    audio.ToggleMenuMusic(true);
    RunFrames(5);
    audio.ToggleMenuMusic(false);
    RunFor(5);
    EXPECT_FLOAT_EQ(Menu().volume, 0);
    EXPECT_FALSE(Menu().IsEnabled());
    RunFor(2);
    EXPECT_FLOAT_EQ(Menu().volume, 0) << "no fade is left running";
}

}  // namespace
