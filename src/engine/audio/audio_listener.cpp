/*
 * Keeps the enabled listeners in order, so that disabling the newest hands its role back to the
 * one before.
 */
#include "engine/audio/audio_listener.h"

namespace {

std::vector<AudioListener*> listeners;

}  // namespace

AudioListener* AudioListener::Current() {
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(listeners, this);
}
