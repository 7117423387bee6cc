#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/backends/analytics_log.h"

/// The value of an analytics parameter: a text, an `int` or a `float`, or a stored value of one of these.
/// A `bool` or a `double` makes an empty value, which the client drops.
class EventValue {
public:
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) : value(std::string(text ? text : "")) {}
    EventValue(int number) : value(int64_t{number}) {}
    EventValue(float number) : value(double{number}) {}
    EventValue(bool) {}
    EventValue(double) {}

    template <class StoredValue>
    requires requires(const StoredValue& stored) { stored.Get(); }
    EventValue(const StoredValue& stored) : EventValue(stored.Get()) {}

    std::string AsText() const;

    std::optional<services::AnalyticsValue> value;
};

struct EventPair {
    std::string name;
    EventValue value;
};

/// Parameters in the order in which they are sent; a name may repeat.
using EventPairs = std::vector<EventPair>;
