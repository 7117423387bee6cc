#pragma once

#include <functional>

#include "engine/scene/object.h"

/// The open-world test-drive offer as the features that hold back while it shows see it. The offer's manager joins
/// its car list panel here when it is made; a destroyed panel reads as none.
namespace TestDriveOffer {

inline Ref<Object> carListPanel;
/// Closes the list as its close button does; empty while no offer stands.
inline std::function<void()> close;

/// The offer's car list is open.
inline bool IsActive() {
    return carListPanel && carListPanel->IsActive();
}

}  // namespace TestDriveOffer
