#pragma once

#include <string>
#include <variant>
#include <vector>

#include "services/backends/json_lines_file.h"

namespace services {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// In order; a name may repeat.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct LoggedEvent {
    std::string name;
    AnalyticsParameters parameters;

    /// The parameters as a JSON object, in which the last of a repeated name stands.
    Json Params() const;
};

/// The analytics back end: events and user properties go to "analytics.jsonl" and never leave the machine.
class AnalyticsLog {
public:
    static constexpr const char* kSignInEvent = "login";

    /// Whether there is a data folder to log into.
    bool IsAvailable() const;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);

    /// The events of this run, in order. Kept only on the virtual clock: a real run may go on for days.
    const std::vector<LoggedEvent>& Sent() const { return sent; }
    std::vector<LoggedEvent> Sent(std::string_view name) const;

private:
    JsonLinesFile file{"analytics.jsonl"};
    std::vector<LoggedEvent> sent;
};

}  // namespace services
