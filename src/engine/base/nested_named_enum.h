#pragma once

#include "engine/base/enum_names.h"

/// `NAMED_ENUM` for an enumeration declared inside a class: its names are found through the class.
#define NESTED_NAMED_ENUM(Type, ...)                                  \
    enum class Type { __VA_ARGS__ };                                  \
    friend const EnumTable& EnumTableOf(Type) {                       \
        static const EnumTable& table = *new EnumTable(#__VA_ARGS__); \
        return table;                                                 \
    }
