#pragma once

#include "engine/net/http.h"
#include "engine/scene/component.h"

/// Reads the remote configuration's cache time from the game-init document, once a run.
class VNLDynamic : public Component {
public:
    void OnCreate() override;

private:
    static inline Ref<VNLDynamic> instance;

    Routine AskForCacheTime();
    void OnDocument(const http::Response& response);
};
