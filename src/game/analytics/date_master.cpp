/*
 * Counts days in two ways: from the moment of the first run, and by distinct calendar days on
 * which the game was started. The first rests on the date code that `OnStart` makes sure is
 * stored, the second on the stored day that the setter of `current_day` compares.
 */
#include "game/analytics/date_master.h"

#include "engine/storage/stored.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/core/lib/lasting.h"

namespace {

constexpr Stored<std::string> kCurrentDay{"current_day"};

/// None when the value is absent or damaged.
std::optional<DateTime> ReadDate(const Stored<std::string>& stored) {
    const std::optional<int64_t> code = ParseLong(stored.Get());
    return code ? std::optional(DateTime::FromDateCode(*code)) : std::nullopt;
}

}  // namespace

void FirstRunClock::OnStart() {
    if (!ReadDate(DateString)) DateString = std::to_string(clocks::LocalNow().DateCode());
    currentDate = clocks::LocalNow();
    // Read back from storage, so the first run works from the same stored form as later ones.
    oldDate = ReadDate(DateString);
}

void FirstRunClock::Update() {
    if (const DateTime now = clocks::LocalNow(); currentDate != now) currentDate = now;
}

double FirstRunClock::returnDays() const {
    // Until `OnStart` has set both dates, the answer is day 1.
    return oldDate && currentDate ? currentDate->DaysSince(*oldDate) + 1 : 1;
}

void DateMaster::OnCreate() {
    KeepFirstInstance(instance, *this);
}

int DateMaster::DayNumber() {
    return instance ? static_cast<int>(instance->returnDays()) : 1;
}

double DateMaster::ConsecutiveDays() const {
    const DateTime today = clocks::LocalNow().Date();
    // Both sides are cut to the date: from 23:00 yesterday to 01:00 today is 1.
    return today.DaysSince(ReadDate(lastSavedDateString).value_or(today).Date());
}

void _DateMaster_::OnCreate() {
    KeepFirstInstance(instance, *this);
}

constinit const Computed<std::string> DayTrackEventHandler::current_day{
    [] { return kCurrentDay.Get(); },
    [](const std::string& day) {
        // A second start on the same day ends here, uncounted.
        if (kCurrentDay.Get() == day) return;
        kCurrentDay = day;
        LogInfo(Format("Days count  {0}", DaysCounter.Get()));
        // Sent before the increment: the first day reports 0 and leaves 1.
        VNLFirebaseEventsManager::DaysTrack(DaysCounter);
        DaysCounter += 1;
    }};

void DayTrackEventHandler::OnCreate() {
    // One fixed format, or a change of language would count the day again.
    current_day = clocks::LocalNow().Date().ToString();
}
