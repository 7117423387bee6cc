#pragma once

#include "engine/scene/component.h"

/// Marks a free-drive object, such as a challenge marker, that must not show while an event's scene is loaded.
class ObjectDisableForEvents : public Component {};
