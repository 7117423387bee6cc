#pragma once

#include "engine/scene/component.h"

/// Keeps the player's language from run to run, starting from the system's, and tells of every change.
class LocalisationListener : public Component {
public:
    static constexpr int kPriority = -500;  ///< Before anything reads a text.
    static inline Signal<> localisationChanged;

    void OnCreate() override;
};
