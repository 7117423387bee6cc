#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace text {

/// A stretch of words in one style, or one picture.
struct Span {
    std::string words;
    std::string sprite;
    std::optional<Color> color;
    bool bold = false;
};

/// Splits a text at its `<color>`, `<b>` and `<sprite>` tags, in any case. Anything else in brackets is just words.
std::vector<Span> ParseMarkup(std::string_view tagged);

}  // namespace text
