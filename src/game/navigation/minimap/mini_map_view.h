#pragma once

#include "engine/scene/component.h"

namespace MiniMapVariables {
inline std::string Destination;
}

/// TODO(navigation): the minimap; no scene holds it yet.
class MiniMapView : public Component {
public:
    static inline Ref<MiniMapView> instance;
    Ref<Object> mapPointer;  ///< The destination marker.
};

/// TODO(navigation): the minimap and what it follows.
namespace MinimapController {
inline void SetMinimapTarget(Object& /*car*/) {}
}  // namespace MinimapController

/// TODO(navigation): the minimap's screen controller; no scene holds it yet.
class MinimapUIHandler : public Component {
public:
    static inline Ref<MinimapUIHandler> instance;
    Ref<Object> mapPointerObject;

    void ShowMap(float /*delay*/) {}
    void HideMap(float /*delay*/) {}
    bool IsFullScreen() const { return false; }
    void OverrideCanvasSortingOrder(int /*order*/) {}
    void RemoveDestination() {}
};
