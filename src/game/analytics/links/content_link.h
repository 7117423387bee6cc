#pragma once

#include "game/core/lib/answer.h"

/// What the downloaded content tells the analytics. The content folder joins it when it registers.
namespace ContentCache {

/// The download cache can be written. Without a content folder there is no cache to wait for.
inline const Answer<bool> isReady{[] { return true; }};

}  // namespace ContentCache
