/*
 * Formats seconds as clock text by finding the format in a fixed table and joining the parts its
 * row asks for. Values are cut, not rounded.
 */
#include "game/events/speed/time_convertor.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/base/strings.h"

namespace TimeConvertor {

namespace {

/// What a format prints: minutes or not, the width of the leading number and of the fraction (0 for none).
struct Pattern {
    std::string_view format;
    bool minutes;
    int leadWidth;
    int fractionDigits;
};

// Format strings are matched whole and not parsed, so a new format needs its own row here.
constexpr std::array kPatterns{
    Pattern{"0:00.0", true, 1, 1},   Pattern{"0:00.00", true, 1, 2},  Pattern{"0:00.000", true, 1, 3},
    Pattern{"#0:00.0", true, 1, 1},  Pattern{"#0:00.00", true, 1, 2}, Pattern{"#0:00.000", true, 1, 3},
    Pattern{"00.0", false, 2, 1},    Pattern{"00.00", false, 2, 2},   Pattern{"00.000", false, 2, 3},
    Pattern{"#00.000", false, 2, 3}, Pattern{"#0:00", true, 1, 0},    Pattern{"#00:00", true, 2, 0},
    Pattern{"#0.0", false, 1, 0},
};

std::string Padded(long value, int width) {
    std::string digits = std::to_string(value);
    // Pads only: a longer number is kept whole, so 125 minutes at width 2 stays "125".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

std::string FloatToTime(float seconds, const std::string& format) {
    const Pattern* pattern = nullptr;
    for (const Pattern& candidate : kPatterns) {
        if (candidate.format == format) pattern = &candidate;
    }
    if (!pattern) return "error";
    // 125.67 s in "0:00.0" gives 2 minutes, 5 seconds and a fraction of 6, printed as "2:05.6".
    const auto minutes = static_cast<long>(std::trunc(seconds / 60));
    const long wholeSeconds = static_cast<long>(std::trunc(seconds)) % 60;
    std::string text;
    if (pattern->minutes) {
        text = Padded(minutes, pattern->leadWidth) + ":" + Padded(wholeSeconds, 2);
    } else {
        // Full minutes are dropped here: 75 s prints as 15.
        text = Padded(wholeSeconds, pattern->leadWidth);
    }
    if (pattern->fractionDigits > 0) {
        const float scale = std::pow(10.f, static_cast<float>(pattern->fractionDigits));
        const auto fraction = static_cast<long>(std::trunc(std::fmod(seconds * scale, scale)));
        // Without minutes the fraction follows a colon, not the dot of the format: 7.25 s in
        // "00.00" prints "07:25".
        text += (pattern->minutes ? "." : ":") + Padded(fraction, pattern->fractionDigits);
    }
    return text;
}

}  // namespace TimeConvertor
