#pragma once

/// A value that differs between the mobile platforms.
template <class T>
struct GameData {
    T ios{};
    T android{};

    const T& Value() const { return android; }
};
