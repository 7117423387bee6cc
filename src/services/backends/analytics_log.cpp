/*
 * Turns events and user properties into JSON records and hands them to the log file. On the
 * virtual clock LogEvent also keeps each event in memory, where Sent can find it by name.
 */
#include "services/backends/analytics_log.h"

#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/storage/files.h"

namespace services {
namespace {

Json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

// Set is called in parameter order, so a=1 followed by a=2 gives {"a": 2}.
Json LoggedEvent::Params() const {
    Json object = Json::Object();
    for (const auto& [parameter, value] : parameters) object.Set(parameter, ToJson(value));
    return object;
}

bool AnalyticsLog::IsAvailable() const {
    return !files::DataFolder().empty();
}

void AnalyticsLog::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json pairs = Json::Array();
    // Written as [name, value] pairs rather than an object, so repeated names and their order
    // survive in the file.
    for (const auto& [parameter, value] : parameters) pairs.Add(Json::Array({parameter, ToJson(value)}));
    file.Append(Json::Object({{"event", name}, {"params", std::move(pairs)}}));
    if (clocks::IsVirtual()) sent.push_back({name, parameters});
}

void AnalyticsLog::SetUserProperty(const std::string& name, const std::string& value) {
    file.Append(Json::Object({{"property", name}, {"value", value}}));
}

std::vector<LoggedEvent> AnalyticsLog::Sent(std::string_view name) const {
    std::vector<LoggedEvent> named;
    std::ranges::copy_if(sent, std::back_inserter(named), [&](const LoggedEvent& event) { return event.name == name; });
    return named;
}

}  // namespace services
