/*
 * Keeps the playback state of one clip and its one-shots, and drives a voice for each. LateUpdate
 * moves every position on by the unscaled frame time and drops what has ended, whether or not a
 * device sounds it. Gain and pan are worked out again each time, so moving objects and mixer
 * changes are heard while a sound plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"

void AudioSource::Play() {
    if (!IsRunning() || !clip) return;
    paused = false;
    // Replaces a playback already under way, whose voice falls silent as it is destroyed.
    current.emplace(Playback{clip});
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (!IsRunning() || !shot) return;
    // It sounds at once: a tap often unloads its own screen before the frame is over.
    Sound(oneShots.emplace_back(Playback{std::move(shot), volumeScale}), false);
}

void AudioSource::Stop() {
    paused = false;
    current.reset();
    oneShots.clear();
}

void AudioSource::Pause() {
    paused = true;
    // Frees the channel but keeps the position, from which the voice starts again after Resume.
    if (current) current->voice.Silence();
    for (Playback& shot : oneShots) shot.voice.Silence();
}

void AudioSource::Resume() {
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused && (current || !oneShots.empty());
}

float AudioSource::PlayTime() const {
    return current ? current->position : 0;
}

float AudioSource::HeardGain() const {
    return mute ? 0 : Clamp01(volume) * (group ? group->Gain() : 1) * DistanceGain();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (!IsPlaying()) return;
    // Assigning another `clip` ends the playback of the old one; the new one waits for Play.
    if (current && (current->clip != clip || !Advance(*current, loop))) current.reset();
    for (auto shot = oneShots.begin(); shot != oneShots.end();) {
        shot = Advance(*shot, false) ? shot + 1 : oneShots.erase(shot);
    }
}

bool AudioSource::Advance(Playback& playback, bool looping) {
    const float length = playback.clip->Length();
    // Tested before sounding, so a playback that reaches its end is dropped in the next update. It
    // also turns away clips of zero length, by which the fmod below could not divide.
    if (playback.position >= length) return false;
    Sound(playback, looping);
    playback.position += clocks::UnscaledDeltaTime() * std::max(pitch, 0.0f);
    if (looping) playback.position = std::fmod(playback.position, length);
    return true;
}

void AudioSource::Sound(Playback& playback, bool looping) {
    playback.voice.Sound(playback.clip, {playback.position, HeardGain() * playback.volumeScale, pitch, Pan(), looping});
}

float AudioSource::DistanceGain() const {
    const AudioListener* listener = AudioListener::Current();
    if (!listener || spatialBlend <= 0) return 1;
    const float distance = glm::distance(Self().Position(), listener->Self().Position());
    const float rolloff = distance > minDistance ? minDistance / distance : 1;
    // Inverse distance, faded to reach 0 at the far limit. With limits of 5 and 80, a distance of
    // 10 gives 0.5 * (1 - 5/75), about 0.47.
    return Lerp(1, rolloff * (1 - InverseLerp(minDistance, maxDistance, distance)), spatialBlend);
}

float AudioSource::Pan() const {
    const AudioListener* listener = AudioListener::Current();
    if (!listener || spatialBlend <= 0) return 0;
    // Things close to the ears stay in the middle instead of flipping from side to side.
    const Vec3 offset = listener->Self().DirectionToLocal(Self().Position() - listener->Self().Position());
    // With a minimum distance of 5, a source 1 m to the right is panned by just 0.2. The 0.01
    // prevents a division by zero when both stand at one point.
    return Clamp01(spatialBlend) * offset.x / std::max({glm::length(offset), minDistance, 0.01f});
}
