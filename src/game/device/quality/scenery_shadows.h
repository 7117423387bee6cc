#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

class MeshRenderer;

/// The kind of a piece of scenery.
enum class HLOD_Mode { Building, Tree, Prop, Decal };

NAMED_ENUM(ShadowOptions, TREE = 1, PROP = 2, BUILDING = 4)

struct ShadowSettings {
    HLOD_Mode mode;
    bool isCastingShadow;
};

/// Tells the scenery which of its kinds cast shadows.
class ShadowManager : public Component {
public:
    /// Takes the settings of every kind.
    using ApplyShadowSettings = Signal<const std::vector<ShadowSettings>&>;
    static inline ApplyShadowSettings OnNewShadowSettings;

    bool buildingShadow = false, treeShadow = false, propShadow = false;

    /// Takes effect at the next `ApplyChange`.
    void ChangeShadowSetting(HLOD_Mode mode, bool flag);
    void ApplyChange() const;
};

/// Hands the quality level's shadow options to the manager on its object, once, when the scene starts.
class ShadowHandler : public Component {
public:
    static inline ShadowOptions shadowOptions{};  ///< Flags; none until the quality level writes them.

    Ref<ShadowManager> shadowManager;

    void UpdateShadowSettings();

    void OnCreate() override { shadowManager = Self().Get<ShadowManager>(); }
    void OnStart() override { UpdateShadowSettings(); }
};

/// Switches the shadow of one piece of scenery with its kind.
class ShadowSwitch : public Component {
public:
    Ref<MeshRenderer> _shadowRenderer;
    HLOD_Mode _storedHLODType = HLOD_Mode::Prop;

    void ApplyShadowChanges(const std::vector<ShadowSettings>& settings);

    void OnEnable() override;
    void OnDisable() override;
};

/// Puts a handler on a town, and a switch on each of its meshes that casts a shadow.
void AddShadowSwitches(Object& town);
