// An array is stored as one string: base64 of a kind byte and little-endian data. A string array's data is the length
// of each element in UTF-16 units, and the elements themselves follow a "|".
#include <bit>

#include "engine/base/strings.h"
#include "engine/storage/prefs.h"

namespace prefs {
namespace {

enum class Kind : char { Floats, Ints, Bools, Strings };

std::string Header(Kind kind) {
    return std::string(1, static_cast<char>(kind));
}

void AppendWord(std::string& bytes, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

uint32_t WordAt(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) word |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << 8 * i;
    return word;
}

void LogCorrupt(std::string_view key) {
    LogError(Format("Corrupt preference file for {0}", key));
}

/// What follows the kind byte; none for a missing key, damaged text or another kind. Fewer than `least` bytes are
/// damaged, whatever their first byte says.
std::optional<std::string> Decode(std::string_view key, std::string_view text, Kind kind, const char* kindName,
                                  size_t least = 1) {
    if (!Has(key)) return {};
    std::optional<std::string> bytes = DecodeBase64(text);
    if (bytes && bytes->size() < least) bytes.reset();
    if (bytes && bytes->starts_with(static_cast<char>(kind))) return bytes->substr(1);
    if (bytes && !bytes->empty()) {
        LogError(Format("{0} is not {1} array", key, kindName));
    } else {
        LogCorrupt(key);
    }
    return {};
}

template <class Number>
std::vector<Number> GetNumbers(std::string_view key, Kind kind, const char* kindName) {
    const std::string bytes = Decode(key, GetString(key), kind, kindName).value_or("");
    std::vector<Number> values;
    if (bytes.size() % 4 != 0) {
        LogCorrupt(key);
        return values;
    }
    for (size_t at = 0; at < bytes.size(); at += 4) values.push_back(std::bit_cast<Number>(WordAt(bytes, at)));
    return values;
}

template <class Number>
void SetNumbers(std::string_view key, Kind kind, const std::vector<Number>& values) {
    std::string bytes = Header(kind);
    for (Number value : values) AppendWord(bytes, std::bit_cast<uint32_t>(value));
    SetString(key, EncodeBase64(bytes));
}

/// How many UTF-16 units the character that starts with this UTF-8 byte has; 0 for a continuing byte.
int UnitsOf(unsigned char byte) {
    return byte >= 0xF0 ? 2 : (byte & 0xC0) == 0x80 ? 0 : 1;
}

/// Cuts that many UTF-16 units off the front of `text`.
std::optional<std::string> TakeUnits(std::string_view& text, int units) {
    size_t end = 0;
    while (end < text.size() && (units > 0 || UnitsOf(text[end]) == 0)) units -= UnitsOf(text[end++]);
    if (units != 0) return {};
    return std::string(std::exchange(text, text.substr(end)).substr(0, end));
}

}  // namespace

std::vector<int> GetIntArray(std::string_view key) {
    return GetNumbers<int>(key, Kind::Ints, "an int");
}
std::vector<float> GetFloatArray(std::string_view key) {
    return GetNumbers<float>(key, Kind::Floats, "a float");
}
void SetIntArray(std::string_view key, const std::vector<int>& values) {
    SetNumbers(key, Kind::Ints, values);
}
void SetFloatArray(std::string_view key, const std::vector<float>& values) {
    SetNumbers(key, Kind::Floats, values);
}

std::vector<bool> GetBoolArray(std::string_view key) {
    // The kind byte and the four of the count.
    const std::optional<std::string> bytes = Decode(key, GetString(key), Kind::Bools, "a boolean", 5);
    if (!bytes) return {};
    if (WordAt(*bytes, 0) > (bytes->size() - 4) * 8) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> values(WordAt(*bytes, 0));
    for (size_t i = 0; i < values.size(); ++i) values[i] = (*bytes)[4 + i / 8] >> i % 8 & 1;
    return values;
}

void SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    std::string bytes = Header(Kind::Bools);
    AppendWord(bytes, values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (i % 8 == 0) bytes += '\0';
        bytes.back() |= values[i] << i % 8;
    }
    SetString(key, EncodeBase64(bytes));
}

std::vector<std::string> GetStringArray(std::string_view key) {
    const std::string stored = GetString(key);
    const size_t bar = stored.find('|');
    const auto lengths = Decode(key, bar == stored.npos ? "" : stored.substr(0, bar), Kind::Strings, "a string");
    if (!lengths) return {};
    std::string_view text = std::string_view(stored).substr(bar + 1);
    std::vector<std::string> values;
    for (unsigned char units : *lengths) {
        std::optional<std::string> value = TakeUnits(text, units);
        if (!value) {
            LogCorrupt(key);
            return {};
        }
        values.push_back(std::move(*value));
    }
    return values;
}

bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    std::string header = Header(Kind::Strings);
    for (const std::string& value : values) {
        int units = 0;
        for (char byte : value) units += UnitsOf(byte);
        if (units > 255) {
            LogError(Format("Strings cannot be longer than 255 characters when setting {0}", key));
            return false;
        }
        header += static_cast<char>(units);
    }
    SetString(key, EncodeBase64(header) + "|" + Join(values, ""));
    return true;
}

}  // namespace prefs
