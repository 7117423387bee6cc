/*
 * Checks how the audio manager fades the menu music and how the settings sliders reach the mixer,
 * the listener and the stored preferences. The fade tests build a bare manager and reverse its
 * fades half way. The settings tests launch the services, open the settings scene on top of the
 * running one and imitate a restart by destroying the manager and building a new one, so that what
 * carries over has to come from storage.
 */
#include "game/device/audio_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/device/settings/settings.h"
#include "support/services_test.h"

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
    // The fade has to be strictly under way here, neither silent nor finished, or the reversal
    // below would have nothing to take over from.
    ASSERT_GT(Menu().volume, 0.05f);
    ASSERT_LT(Menu().volume, 1);

    // Out in the middle of coming in, then straight back in: each fade ends where it was sent.
    audio.ToggleMenuMusic(false);
    RunFrames(3);
    audio.ToggleMenuMusic(true);
    RunFor(5);
    EXPECT_FLOAT_EQ(Menu().volume, 1);
    EXPECT_TRUE(Menu().IsEnabled());

    // The same reversal in the other direction: out, in and out again with five frames between the
    // calls, so the last one has to win over two earlier fades.
    audio.ToggleMenuMusic(false);
    RunFrames(5);
    audio.ToggleMenuMusic(true);
    RunFrames(5);
    audio.ToggleMenuMusic(false);
    RunFor(5);
    EXPECT_FLOAT_EQ(Menu().volume, 0);
    EXPECT_FALSE(Menu().IsEnabled());
    // An overtaken fade that was still running would lift the volume again during these two
    // seconds.
    RunFor(2);
    EXPECT_FLOAT_EQ(Menu().volume, 0) << "no fade is left running";
}

class AudioSettingsTest : public ServicesTest {
protected:
    static float Decibels(std::string_view parameter) {
        // A parameter that the mixer does not know reads as 1 dB, which matches neither the -6.02
        // dB nor the silence expected below.
        return AudioManager::aud->audioMaster->GetFloat(parameter).value_or(1);
    }
};

TEST_F(AudioSettingsTest, TheSlidersChangeLoudnessAtOnceAndAfterARestartAndLosingFocusSilences) {
    LaunchToEmptyScene();
    scenes::Load(VNLGameConstants::sceneNameSettings, scenes::Mode::Additive);
    // The screen registers itself in Settings::settings some time after the load, so its sliders
    // cannot be touched before this wait succeeds.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Settings::settings); }, 5));
    Settings::settings->sfxSlider->SetValue(3);
    Settings::settings->musicSlider->SetValue(0);
    RunFrames();
    // Half the amplitude is 20 * log10(0.5), about -6.02 dB, so the value 3 is the middle of the
    // slider.
    EXPECT_NEAR(Decibels("SFXVolume"), -6.02f, 0.01f) << "half the slider is half the amplitude";
    EXPECT_LE(Decibels("BGMusicMasterVolume"), AudioMixer::kSilence);

    // The next run's manager starts from the stored sliders, whatever the mixer holds.
    AudioManager::aud->audioMaster->SetFloat("SFXVolume", 0);
    AudioManager::aud->audioMaster->SetFloat("BGMusicMasterVolume", 0);
    Destroy(AudioManager::aud->Self());
    // Frames pass between the old manager's destruction and the new one's creation, so that the
    // two do not overlap.
    RunFrames();
    LoadScene([](Object& root) { BuildAudioManager(root); });
    EXPECT_NEAR(Decibels("SFXVolume"), -6.02f, 0.01f);
    EXPECT_LE(Decibels("BGMusicMasterVolume"), AudioMixer::kSilence);

    // Read before focus is lost, since the manager has to return to this level and not to some
    // fixed one.
    const float heard = Decibels("MasterVolume");
    AudioManager::aud->OnFocus(false);
    EXPECT_LE(Decibels("MasterVolume"), AudioMixer::kSilence);
    AudioManager::aud->OnFocus(true);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), heard);
}

TEST_F(AudioSettingsTest, TheMasterVolumeIsStoredButEachRunStartsAtFullVolume) {
    LaunchToEmptyScene();
    const auto restart = [this] {
        audio::SetListenerVolume(1);  // a new run's listener
        Destroy(AudioManager::aud->Self());
        RunFrames();
        LoadScene([](Object& root) { BuildAudioManager(root); });
    };
    const auto openSettings = [this] {
        scenes::Load(VNLGameConstants::sceneNameSettings, scenes::Mode::Additive);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Settings::settings); }, 5));
    };
    struct Case {
        const char* choice;
        void (*choose)(Settings&);
        float stored;
    };
    const Case cases[] = {
        {"slider", [](Settings& screen) { screen.volumeController->SetValue(0.2f); }, 0.2f},
        {"mute", [](Settings& screen) { screen.ShowAudioPanel(); }, 0},
    };
    for (const Case& c : cases) {
        openSettings();
        c.choose(*Settings::settings);
        RunFrames();
        EXPECT_FLOAT_EQ(audio::ListenerVolume(), c.stored) << c.choice;
        // The value is read as a float, or as a whole number where no float is found. With
        // neither, the result is -1, which matches neither 0.2 nor 0.
        EXPECT_FLOAT_EQ(prefs::GetFloat(AudioManager::kListenerVolumeKey,
                                        static_cast<float>(prefs::GetInt(AudioManager::kListenerVolumeKey, -1))),
                        c.stored)
            << c.choice << " is stored";
        // The restart sets the listener to 1 itself, so the check after it proves that the new
        // manager does not lay the stored 0.2 or 0 over that.
        restart();
        EXPECT_FLOAT_EQ(audio::ListenerVolume(), 1) << "after the " << c.choice << ", the next run is at full volume";
        openSettings();
        EXPECT_FLOAT_EQ(Settings::settings->volumeController->Value(), 1) << c.choice;
        EXPECT_TRUE(prefs::Has(AudioManager::kListenerVolumeKey)) << "the stored value stays, unread";
        // The screen is closed so that the next case opens it anew.
        Settings::settings->GoBack();
        RunFrames(2);
    }
}

}  // namespace
