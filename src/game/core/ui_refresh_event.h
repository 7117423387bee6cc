#pragma once

#include "engine/base/signal.h"

/// Tells a screen's parts that the screen has been refreshed.
using UIRefreshEvent = Signal<>;
