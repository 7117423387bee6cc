/*
 * The driving views; a rig saves its choice by number, so order matters.
 */
#pragma once

#include "engine/base/enum_names.h"
#include "game/device/quality/camera_settings.h"

NAMED_ENUM(CarViews, DEFAULT, REAR, TOP, INCLINED, ATTACHED, INTERIOR, BONET)
