#pragma once

#include "engine/base/callback.h"

class Object;

/// The toll's prompt, hidden until its object is activated. It leaves the pedals free.
Object& BuildTollPrompt(Object& parent, Action pay);
