#pragma once

#include "engine/base/enum_names.h"

/// The kinds of ad and what happened to one, in the words that reports give them.
NAMED_ENUM(AdType, NONE, Banner, Interstitial, Rewarded_Video, MAX)

NAMED_ENUM(AdStatus, NONE, AdLoaded, AdReady, AdLoadFailed, AdShowSucceeded, AdShowFailed, AdClicked, AdOpened,
           AdClosed, MAX)
