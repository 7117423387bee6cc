#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The declared names of an enumeration, parsed from the text of its list.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);
    /// The number as text when it has no name.
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    std::span<const Entry> Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

/// Declares `enum class Type { ... }`, at namespace scope, together with its names. A value may be given as a plain
/// number. Use it for enumerations whose names are stored or reported.
/// The table is never destroyed, so that a worker thread still reading data at exit can use it.
#define NAMED_ENUM(Type, ...)                                         \
    enum class Type { __VA_ARGS__ };                                  \
    inline const EnumTable& EnumTableOf(Type) {                       \
        static const EnumTable& table = *new EnumTable(#__VA_ARGS__); \
        return table;                                                 \
    }

template <class Enum>
std::string EnumName(Enum value) {
    return EnumTableOf(value).Name(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(Enum{}).Value(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTableOf(Enum{}).Entries())
        values.push_back(static_cast<Enum>(entry.value));
    return values;
}
