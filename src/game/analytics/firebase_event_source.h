#pragma once

#include "engine/base/enum_names.h"

/// Where a flow began. Reports send the name as their "source".
NAMED_ENUM(FirebaseEventSource, None, intro, chapter_select, level_select, settings, store, gameplay, pause, revive,
           catalogue, catalogue_customisation, interim_screen, endscreen, copbusting, Max, property_investment,
           catalog_feature_car)
