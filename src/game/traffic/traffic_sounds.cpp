/*
 * Gives an object a looping, positional sound source and a ControlSFX beside it, and returns the
 * source so that the caller can adjust it.
 */
#include "game/traffic/traffic_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/assets.h"
#include "game/device/audio_controls.h"

AudioSource& traffic_sounds::AddLoop(Object& object, std::string_view clip) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = assets::Load<AudioClip>(clip);
    source.loop = true;
    source.playOnEnable = true;
    source.spatialBlend = 1;
    source.minDistance = 20;
    source.maxDistance = 120;
    object.Add<ControlSFX>();
    return source;
}
