#pragma once

#include "engine/storage/stored.h"

/// A persisted value whose writes wait for the next save that anything asks for (at the latest when the game quits),
/// for flags that are written often and cost nothing to write again. Reads as `Stored` does. `T` is int or bool.
template <class T>
class SavedLater : public Stored<T> {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool>);

public:
    using Stored<T>::Stored;

    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, int>) prefs::SetInt(this->Key(), value);
        if constexpr (std::is_same_v<T, bool>) prefs::SetBool(this->Key(), value);
    }
    void operator=(const T& value) const { Set(value); }
    void operator+=(const T& amount) const { Set(this->Get() + amount); }
    void operator-=(const T& amount) const { Set(this->Get() - amount); }
};
