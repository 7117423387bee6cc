#pragma once

#include "engine/scene/component.h"

namespace VNL::QuestSystem {

/// The hub's quest button: it hides itself as it is made.
class QuestButton : public Component {
public:
    Ref<Object> questBtn;

    void OnCreate() override { Self().SetActive(false); }
    void OnStart() override;
};

}  // namespace VNL::QuestSystem
