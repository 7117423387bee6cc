#pragma once

#include <string>
#include "engine/scene/component.h"

class CrateSystemUIHandler;

class CrateRewardAnimationController;

/// On the chest's moving part: what the chest's animation calls as it plays.
class CrateChestController : public Component {
public:
    Ref<Object> CrateOpen;     ///< The glow as the lid lifts.
    Ref<Object> CrateEffects;  ///< The light of the open chest.
    Ref<CrateRewardAnimationController> controller;
    Ref<Object> base, lid;    ///< The chest's two pictures.
    std::string audioSource;  ///< The opening's sound, where set.

    void EnableCrateOpenEffects();
    void EnableCrateOpenedEffects();
    void Active_SlightGlow() { EnableCrateOpenEffects(); }
    void Active_FullGlow() { EnableCrateOpenedEffects(); }
    void PlayAudio();
    /// The animation's end: the light goes out and the chest hands over.
    void DisableCrateEffects();
    void DisablePanel() { DisableCrateEffects(); }
};

/// The chest of the crate popup, made from its crate's template as the crate is opened: it drops in and opens, then
/// hands over to the reel.
class CrateRewardAnimationController : public Component {
public:
    static constexpr char PrefabPath[] = "Crate/Model/";
    static constexpr float kClipSeconds = 2.3f;  ///< The drop and the opening, well before the reel lights up.

    Ref<Object> CrateObject;                         ///< The chest.
    Ref<CrateSystemUIHandler> CrateRewardUIHandler;  ///< The popup that the chest's end is told to.
    Ref<CrateChestController> chest;

    void Init(CrateSystemUIHandler* popup) {
        if (popup) CrateRewardUIHandler = popup;
    }
    /// Shows the chest and plays its animation.
    void EnableCrate();
    /// The chest has opened: it hands over to the popup and goes.
    void DisableCrate();

private:
    Routine Animation();
};
