/*
 * Fills text patterns, parses numbers, and edits and encodes text, keeping nothing between calls.
 * `FormatList` walks a pattern and hands what stands between braces to `Fill`, which picks the
 * argument; `ToText` and `Styled` then write it. The number parsers share one template and the
 * case functions one mapping. Bad input to a parser or the decoder gives an empty optional.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // A leftover such as the "x" in "12x" leaves `ptr` short of the end. The finite test turns
    // away "inf" and "nan", which `from_chars` accepts for floating-point types.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(number))) return {};
    return number;
}

struct NumberStyle {
    int digits = 1;  ///< Least number before the point.
    int decimals = 0;
    bool grouped = false;
};

// `style` must not be empty, as its first character is read; `ToText` sees to that.
NumberStyle ParseStyle(std::string_view style) {
    const std::optional<int> given = ParseInt(style.substr(1));
    const auto count = [&](int fallback) { return std::clamp(given.value_or(fallback), 0, 32); };
    switch (std::toupper(static_cast<unsigned char>(style.front()))) {
        case 'D': return {.digits = count(1)};
        case 'N': return {.decimals = count(2), .grouped = true};
        case 'F': return {.decimals = count(2)};
    }
    // Anything else is a picture whose zeros are counted on each side of the point: "#,##0.00"
    // gives one digit, two decimals and grouping.
    const size_t point = std::min(style.find('.'), style.size());
    return {.digits = static_cast<int>(std::count(style.begin(), style.begin() + point, '0')),
            .decimals = static_cast<int>(std::count(style.begin() + point, style.end(), '0')),
            .grouped = Contains(style, ",")};
}

std::string Styled(double number, NumberStyle style) {
    // The sign is put back last, so that it is neither counted as a digit nor followed by a comma:
    // -5 as "D2" gives "-05".
    std::string text = fmt::format("{:.{}f}", std::abs(number), style.decimals);
    const int whole = static_cast<int>(std::min(text.find('.'), text.size()));
    // Goes from right to left so that earlier positions stay valid: 1234567 gets commas at 4, then
    // at 1.
    for (int at = whole - 3; style.grouped && at > 0; at -= 3) text.insert(at, ",");
    if (whole < style.digits) text.insert(0, style.digits - whole, '0');
    return number < 0 ? "-" + text : text;
}

std::string ToText(const FormatArgument& argument, std::string_view style) {
    const auto convert = [&](auto value) {
        if constexpr (std::is_arithmetic_v<decltype(value)>) {
            if (!style.empty()) return Styled(static_cast<double>(value), ParseStyle(style));
        }
        return fmt::to_string(value);
    };
    return std::visit(convert, argument.value);
}

/// The text for what stands between two braces, or none if that names no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return {};
    return ToText(arguments.begin()[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

std::string MapLetters(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= first && letter <= last) letter += shift;
    }
    return result;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (const size_t close = rest.starts_with('{') ? rest.find('}') : rest.npos; close != rest.npos) {
            if (const auto filled = Fill(rest.substr(1, close - 1), arguments)) {
                result += *filled;
                // Lands on the closing brace, which the loop then passes. Filled-in text is not
                // searched for braces.
                at += close;
                continue;
            }
        }
        // For a placeholder that could not be filled, only the opening brace is copied and the
        // scan goes on behind it, so "{a{0}" still fills its "{0}".
        result += rest.front();
    }
    return result;
}

std::string PercentText(float fraction) {
    return Format("{0}%", static_cast<int>(fraction * 100));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, 'A', 'Z', 'a' - 'A');
}
std::string ToUpper(std::string_view text) {
    return MapLetters(text, 'a', 'z', 'A' - 'a');
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    // A non-empty result points into the caller's text and must not outlive it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever. Each pass cuts off what it has handled, so
    // inserted text is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : bytes) {
        buffer = buffer << 8 | byte;
        // Leaves 0, 2 or 4 bits for the next round; the mask hides older bits above them. "M" (77)
        // gives 77 >> 2 = 19, or "T", with 2 bits left.
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64[buffer >> (bits - 6) & 63];
    }
    // Fills the last character up with zero bits: the 2 bits left of "M" become 16, or "Q", and
    // the next line completes "TQ==".
    if (bits > 0) text += kBase64[buffer << (6 - bits) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    while (text.ends_with('=')) text.remove_suffix(1);
    std::string bytes;
    uint32_t buffer = 0;
    int bits = 0;
    for (char letter : text) {
        const size_t value = kBase64.find(letter);
        if (value == kBase64.npos) return {};
        buffer = buffer << 6 | value;
        // The cast drops the bits above the byte. "TQ" holds 12 bits, 1232: shifted by 4 that is
        // 77, and the last 4 bits are ignored.
        if ((bits += 6) >= 8) bytes += static_cast<char>(buffer >> (bits -= 8));
    }
    return bytes;
}
