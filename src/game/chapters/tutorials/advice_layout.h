#pragma once

#include <span>
#include <utility>

#include "engine/ui/node.h"

/// A line of advice: the name of its icon and the key of its words.
using AdviceLine = std::pair<const char*, const char*>;

/// All that the help says, a page of the hub's help at a time.
inline constexpr AdviceLine kHelpAdvice[] = {
    {"belt", "Help.Belt"},        {"wheel", "Help.Drive"},   {"keyboard", "Help.Keyboard"},
    {"pin", "Help.Route"},        {"sign", "Help.Rules"},    {"parking", "Help.Park"},
    {"star_plain", "Help.Stars"}, {"garage", "Help.Garage"}, {"unlock", "Help.Unlock"}};
inline constexpr int kHelpAdvicePerPage = 3;

/// Cards of advice with their icons in amber, `columns` to a row and each `tall` units high; the node holds them.
ui::Node AddAdvice(ui::Node parent, std::span<const AdviceLine> advice, int columns = 1, float tall = 80);
