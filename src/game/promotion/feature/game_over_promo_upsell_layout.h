#pragma once

#include "engine/ui/node.h"

/// The level end's panel that promotes one free-drive feature at a time, hidden until the offer slot shows it.
ui::Node BuildGameOverPromoUpsell(ui::Node area);
