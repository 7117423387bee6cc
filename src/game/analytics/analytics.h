#pragma once

// Everything a screen needs to report what the player does.

#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/challenge_events.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/catalogue/garage_events.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/analytics/catalogue/ride_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/firebase_event_source.h"
#include "game/analytics/vnl_firebase_helper.h"
