#pragma once

#include "engine/base/color.h"
#include "engine/scene/scenes.h"

class ParticleEmitter;

// AdjustPosition, RotateObject, ToggleGameObjects, ParticleAttractor and ParticleSpawner are kept for scenes that are
// laid out by hand. No scene of ours carries one: ours are built in code, each object where it stands and switched by
// its own screen, and the loading spinners are spin effects that turn on real time while the game is paused, which a
// turn on the scaled frame time would not.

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
    int _pindex = 0;  ///< The effect that this start makes; the next is stored under "pindex".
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

// Components that scenes carry and that do nothing of their own.
class AutoDestruct : public Component {};
class Dummy : public Component {};
class FillProgressBar : public Component {};

class PlayAnim : public Component {
public:
    bool isCheckpoint = false;
    bool isParkticket = false;
};

/// Kept for the screens that carry it; the layouts already keep clear of a notch.
class MoveUIInsideIphoneX : public Component {
public:
    Ref<Object> rect;
    float xposition = 0;

    void OnEnable() override { rect = Self(); }
};

class MoveUIInsideIphoneY : public Component {
public:
    Ref<Object> rect;
    float yposition = 0;
    bool isGarageCategoryUI = false;

    void OnEnable() override { rect = Self(); }
    void SetPosition() {}
};

/// Facts of the installed package; nothing fills it.
struct PackageInfo {
    int64_t firstInstallTime = 0;
    int64_t lastUpdateTime = 0;
    std::string packageName;
    int versionCode = 0;
    std::string versionName;
};
