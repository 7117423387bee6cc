#pragma once

#include <vector>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// A stored list that, found empty, is filled with the built-in one.
template <const auto& stored, const auto& builtIn, class List = decltype(stored.Get())>
constexpr Computed<List> kListOrBuiltIn{[] {
                                            if (stored.Get().empty()) stored.Set(builtIn);
                                            return stored.Get();
                                        },
                                        [](const List& list) { stored.Set(list); }};

/// Stored flags that read as `count` times false while absent.
template <const Stored<std::vector<bool>>& stored, int count>
constexpr Computed<std::vector<bool>> kFlagsOrFalse{
    [] { return stored.Exists() ? stored.Get() : std::vector<bool>(count); },
    [](const std::vector<bool>& flags) { stored.Set(flags); }};
