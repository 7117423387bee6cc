#pragma once

#include "engine/base/enum_names.h"
#include "engine/storage/prefs.h"

/// One persisted value: a key of the preference store and what it reads as while missing. Writing saves.
///
///     inline const Stored<int> SessionCounter{"SessionCounter", 0};
///     SessionCounter += 1;
///     if (SessionCounter > 3) ...
///
/// `T` is int, float, bool, std::string, a vector of one of them, or a `NAMED_ENUM` (stored by name). Declaring one
/// costs nothing at start-up.
template <class T>
class Stored {
    struct Empty {};

public:
    using Fallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view,
                                        std::conditional_t<std::is_scalar_v<T>, T, Empty>>;

    /// The key must outlive this value, as a literal does.
    constexpr Stored(std::string_view key, Fallback fallback = {}) : key(key), fallback(fallback) {}
    constexpr Stored(const Stored&) = default;

    T Get() const {
        if constexpr (std::is_enum_v<T>) return ParseEnum<T>(prefs::GetString(key)).value_or(fallback);
        if constexpr (std::is_same_v<T, int>) return prefs::GetInt(key, fallback);
        if constexpr (std::is_same_v<T, float>) return prefs::GetFloat(key, fallback);
        if constexpr (std::is_same_v<T, bool>) return prefs::GetBool(key, fallback);
        if constexpr (std::is_same_v<T, std::string>) return prefs::GetString(key, fallback);
        if constexpr (std::is_same_v<T, std::vector<int>>) return prefs::GetIntArray(key);
        if constexpr (std::is_same_v<T, std::vector<float>>) return prefs::GetFloatArray(key);
        if constexpr (std::is_same_v<T, std::vector<bool>>) return prefs::GetBoolArray(key);
        if constexpr (std::is_same_v<T, std::vector<std::string>>) return prefs::GetStringArray(key);
    }

    void Set(const T& value) const {
        if constexpr (std::is_enum_v<T>) prefs::SetString(key, EnumName(value));
        if constexpr (std::is_same_v<T, int>) prefs::SetInt(key, value);
        if constexpr (std::is_same_v<T, float>) prefs::SetFloat(key, value);
        if constexpr (std::is_same_v<T, bool>) prefs::SetBool(key, value);
        if constexpr (std::is_same_v<T, std::string>) prefs::SetString(key, value);
        if constexpr (std::is_same_v<T, std::vector<int>>) prefs::SetIntArray(key, value);
        if constexpr (std::is_same_v<T, std::vector<float>>) prefs::SetFloatArray(key, value);
        if constexpr (std::is_same_v<T, std::vector<bool>>) prefs::SetBoolArray(key, value);
        if constexpr (std::is_same_v<T, std::vector<std::string>>) prefs::SetStringArray(key, value);
        prefs::Save();
    }

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    void operator=(const Stored& other) const { Set(other.Get()); }
    void operator+=(const T& amount) const { Set(Get() + amount); }
    void operator-=(const T& amount) const { Set(Get() - amount); }

    std::string_view Key() const { return key; }
    bool Exists() const { return prefs::Has(key); }
    void Delete() const { prefs::Delete(key); }

private:
    std::string_view key;
    Fallback fallback;
};
