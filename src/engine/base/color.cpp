/*
 * Converts colours from hue, saturation and value, and to and from hex text; channels are floats,
 * scaled to bytes only for text.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include <charconv>

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Hue 0 gives sectors 5, 3 and 1, which clamp to 0, 1 and 1: red at full saturation.
        const float sector = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return {};
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed, so a non-hex character anywhere gives none.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
    return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
