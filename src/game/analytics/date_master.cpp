#include "game/analytics/date_master.h"

#include "engine/storage/stored.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/core/lib/lasting.h"

namespace {

constexpr Stored<std::string> current_day{"current_day"};
constexpr Stored<int> DaysCounter{"DaysCounter", 0};

/// None when the value is absent or damaged.
std::optional<DateTime> ReadDate(const Stored<std::string>& stored) {
    const std::optional<int64_t> code = ParseLong(stored.Get());
    return code ? std::optional(DateTime::FromDateCode(*code)) : std::nullopt;
}

}  // namespace

void FirstRunClock::OnStart() {
    if (!ReadDate(DateString)) DateString = std::to_string(clocks::LocalNow().DateCode());
    oldDate = ReadDate(DateString);
}

double FirstRunClock::returnDays() const {
    return oldDate ? clocks::LocalNow().DaysSince(*oldDate) + 1 : 1;
}

void DateMaster::OnCreate() {
    KeepFirstInstance(instance, *this);
}

int DateMaster::DayNumber() {
    return instance ? static_cast<int>(instance->returnDays()) : 1;
}

double DateMaster::ConsecutiveDays() const {
    const DateTime today = clocks::LocalNow().Date();
    return today.DaysSince(ReadDate(lastSavedDateString).value_or(today).Date());
}

void _DateMaster_::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void DayTrackEventHandler::OnCreate() {
    // One fixed format, or a change of language would count the day again.
    const std::string today = clocks::LocalNow().Date().ToString();
    if (current_day.Get() == today) return;
    current_day = today;
    LogInfo(Format("Days count  {0}", DaysCounter.Get()));
    VNLFirebaseEventsManager::DaysTrack(DaysCounter);
    DaysCounter += 1;
}
