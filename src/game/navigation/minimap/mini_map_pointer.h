#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

class AudioSource;
class Collider;
class MeshRenderer;

/// The destination pointer in the world: a beacon that announces the arrival when the car comes near enough, and
/// goes without a word when another car drives through it.
class MiniMapPointer : public Component {
public:
    std::string PlayerTag = "Player";
    std::string SpawnSound;  ///< A sound's asset path; none when empty.
    Ref<MeshRenderer> m_Render;
    Ref<AudioSource> ASource;
    float distance = 10;  ///< Metres: arrival.

    void SetColor(Color color);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float authoredDistance = -1;
};

/// Registers the destination pointer's template.
void RegisterPointerTemplate();
inline constexpr const char* kPointerTemplate = "Minimap/MapPointer";
