#pragma once

#include "engine/base/ref.h"
#include "engine/scene/object.h"

namespace rewards {

/// Shows or hides a part of a screen that its layout may have left out.
inline void SetShown(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace rewards
