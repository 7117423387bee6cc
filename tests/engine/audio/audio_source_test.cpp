/*
 * Checks when a source counts as playing and how loud it is heard, using a silent clip of known
 * length. The timing tests step the engine's clock, while the gain test asks for the computed gain
 * without playing anything.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "support/engine_test.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([this](Object& root) { source = root.AddChild("speaker").Add<AudioSource>(); });
        // 200 samples at 100 a second last two seconds.
        source->clip = AudioClip::FromSamples("two seconds", std::vector<float>(200), 100);
    }

    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysForItsLengthOverPitchEvenWhileTheGameIsPaused) {
    clocks::SetTimeScale(0);
    // Doubled pitch halves the two seconds to one, so the source still plays at 0.9 s and has
    // ended at 1.1 s, although game time stands still.
    source->pitch = 2;
    source->Play();
    RunFor(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopLastsUntilDisabledAndComesBackOnlyWhenAskedTo) {
    source->loop = true;
    source->Play();
    RunFor(5);
    EXPECT_TRUE(source->IsPlaying());

    // False comes first, so that the source is silent when the second pass shows that enabling
    // starts it.
    for (const bool playOnEnable : {false, true}) {
        source->playOnEnable = playOnEnable;
        source->SetEnabled(false);
        source->SetEnabled(true);
        EXPECT_EQ(source->IsPlaying(), playOnEnable);
    }
}

TEST_F(AudioSourceTest, GainFollowsTheMixerChainAndTheDistance) {
    AudioMixer mixer;
    source->group = mixer.AddGroup("effects", "Effects", mixer.AddGroup("master", "Master"));
    source->volume = 6;
    mixer.SetFloat("Effects", -20);
    // -20 dB is a factor of 0.1. The volume of 6 counts as no more than 1, or the result would be
    // 0.6.
    EXPECT_NEAR(source->HeardGain(), 0.1f, 1e-5f);

    mixer.SetFloat("Master", AudioMixer::kSilence);
    EXPECT_EQ(source->HeardGain(), 0);
    EXPECT_FALSE(mixer.SetFloat("Unknown", 0));

    source->group = nullptr;
    source->spatialBlend = 1;
    Object& ears = Object::Create("ears");
    ears.Add<AudioListener>();
    // Listener and source both stand at the origin here, so distance takes nothing away.
    EXPECT_EQ(source->HeardGain(), 1);
    ears.SetPosition({source->maxDistance, 0, 0});
    EXPECT_EQ(source->HeardGain(), 0);
}

}  // namespace
