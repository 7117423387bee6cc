/*
 * Plays clips through OpenAL. A clip is rendered to 16-bit samples on a worker thread, uploaded
 * once to a buffer that its voices share, and sounded by a source that each voice owns. Callers
 * repeat Voice::Sound every frame: it does nothing until the buffer is ready, then starts the
 * source, and from then on just updates the settings. Without an open device these calls return
 * early.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <future>
#include <map>
#include <utility>

namespace audio {
namespace {

using Pcm = std::vector<int16_t>;

struct Buffer {
    // Valid from the start of rendering until the upload; `name` is 0 until then.
    std::future<Pcm> pending;
    ALuint name = 0;
};

struct Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::map<AudioClipPtr, Buffer> buffers;
};

/// Null while silent. A plain pointer, because voices may outlive static destruction.
Device* device = nullptr;
float listenerVolume = 1;

Pcm Render(const AudioClipPtr& clip) {
    const std::vector<float> samples = clip->Samples();
    Pcm pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(),
                           [](float sample) { return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767); });
    return pcm;
}

/// The clip's buffer on the device, or 0 while it is still being synthesised.
ALuint ReadyBuffer(const AudioClipPtr& clip) {
    auto [entry, isNew] = device->buffers.try_emplace(clip);
    Buffer& buffer = entry->second;
    // The worker gets its own copy of the pointer, so the clip outlives the rendering whatever its
    // owner does.
    if (isNew) buffer.pending = std::async(std::launch::async, Render, clip);

    // Short effects are worth a moment's wait: a tap that sounds a frame late loses its attack.
    const auto patience = std::chrono::milliseconds(isNew ? 2 : 0);
    if (buffer.pending.valid() && buffer.pending.wait_for(patience) == std::future_status::ready) {
        // Taking the result makes `pending` invalid, so later calls skip this block and return the
        // finished name.
        const Pcm pcm = buffer.pending.get();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->SampleRate());
    }
    return buffer.name;
}

void Apply(ALuint source, const Voice::Settings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.01f));
    alSourcei(source, AL_LOOPING, settings.loop);
    // Puts the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives
    // (0.6, 0, -0.8).
    const float ahead = std::sqrt(std::max(0.0f, 1 - settings.pan * settings.pan));
    alSource3f(source, AL_POSITION, settings.pan, 0, -ahead);
}

}  // namespace

bool OpenDevice() {
    if (device) return true;
    ALCdevice* handle = alcOpenDevice(nullptr);
    if (!handle) return false;
    ALCcontext* context = alcCreateContext(handle, nullptr);
    if (!context) {
        alcCloseDevice(handle);
        return false;
    }
    alcMakeContextCurrent(context);
    // Distance is already part of the gain that voices are given, so OpenAL must not attenuate a
    // second time.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, listenerVolume);
    device = new Device{handle, context, {}};
    return true;
}

void CloseDevice() {
    if (!device) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device->context);
    alcCloseDevice(device->handle);
    // The pointer is null before the buffers go. Destroying a pending future waits for its worker,
    // so closing can take as long as the rendering still under way.
    delete std::exchange(device, nullptr);
}

void Preload(const AudioClipPtr& clip) {
    if (device && clip) ReadyBuffer(clip);
}

float ListenerVolume() {
    return listenerVolume;
}

void SetListenerVolume(float volume) {
    // Kept even while silent; OpenDevice applies it later.
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (device) alListenerf(AL_GAIN, listenerVolume);
}

Voice::Voice(Voice&& other) noexcept : source(std::exchange(other.source, 0)) {}

Voice& Voice::operator=(Voice&& other) noexcept {
    // The channel held so far passes to `other`, whose destructor frees it.
    std::swap(source, other.source);
    return *this;
}

void Voice::Sound(const AudioClipPtr& clip, const Settings& settings) {
    if (!device) return;
    if (source) return Apply(source, settings);

    const ALuint buffer = ReadyBuffer(clip);
    if (!buffer) return;
    alGenSources(1, &source);
    // Still 0 when the device has no channel to spare; the next call tries again.
    if (!source) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // The owner's clock ran on while the samples were being made, so a late start joins at the
    // current position.
    alSourcef(source, AL_SEC_OFFSET, settings.position);
    Apply(source, settings);
    alSourcePlay(source);
}

void Voice::Silence() {
    if (device && source) alDeleteSources(1, &source);
    source = 0;
}

}  // namespace audio
