#pragma once

#include <functional>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"

template <class Enum>
struct EnumHelper {
    /// The value with exactly that name, else the fallback. Digits are not names.
    static Enum ToEnum(std::string_view text, Enum fallback) { return ParseEnum<Enum>(text).value_or(fallback); }
};

namespace ObjectExtensions {

/// Calls `action` on the object and everything below it, inactive ones too, depth first. Null does nothing.
inline void RunOnChildrenRecursive(Object* object, const std::function<void(Object&)>& action) {
    if (!object) return;
    action(*object);
    for (Object* child : std::vector(object->Children())) RunOnChildrenRecursive(child, action);
}

}  // namespace ObjectExtensions

/// Tells a listener when the renderer on its object comes into any camera's view, and when it leaves.
class ObjectVisible : public Component {
public:
    Action OnObjectVisible;
    Action OnObjectInVisible;

    void OnBecameVisible() override { OnObjectVisible(); }
    void OnBecameInvisible() override { OnObjectInVisible(); }
};
