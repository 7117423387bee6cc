#pragma once

#include "engine/base/color.h"
#include "engine/scene/scenes.h"

class ParticleEmitter;

/// Raises its object when it starts.
class AdjustPosition : public Component {
public:
    float posy = 0.15f;  ///< Metres.

    void OnStart() override { Self().SetPosition(Self().Position() + kUp * posy); }
};

/// Turns its object about its own Z axis.
class RotateObject : public Component {
public:
    int spinSpeed = 30;  ///< Degrees a second.

    void Update() override { Self().Rotate({0, 0, static_cast<float>(spinSpeed) * clocks::DeltaTime()}); }
};

/// Switches objects by name when it starts. An inactive object cannot be found, and so stays off.
class ToggleGameObjects : public Component {
public:
    struct TargetData {
        std::string targetName;
        bool enable = false;
    };

    std::vector<TargetData> targetDatas;

    void OnStart() override;
};

/// Pulls particles towards its object and swallows those that arrive.
class ParticleAttractor : public Component {
public:
    std::vector<Ref<ParticleEmitter>> systems;
    float radius = 10;  ///< Metres; there is no pull beyond.
    float power = 1;
    float maxPower = 100;
    float speed = 5;     ///< Metres a second.
    float distance = 5;  ///< Metres; a particle nearer than this dies.

    void Update() override;
};

/// Makes the next of its effects at each start, also across runs.
class ParticleSpawner : public Component {
public:
    std::vector<Builder> _particleSystems;
    Ref<Object> currentParticle;

    void OnStart() override;
};

/// A named switch for authoring.
struct PragmaData {
    std::string name;
    int val = 0;

    Color GetPragmaColor() const { return val != 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1}; }
};

struct Pragmas {
    std::vector<PragmaData> pData;
};
