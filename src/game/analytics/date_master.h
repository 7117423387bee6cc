#pragma once

#include "engine/scene/component.h"
#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"
#include "game/core/lib/server_time_manager.h"

/// Remembers the moment of the first run.
class FirstRunClock : public Component {
public:
    /// The date code of the first run; whichever of this clock and the server's clock comes first writes it.
    static constexpr const Stored<std::string>& DateString = ServerTimeManager::firstRunDate;

    /// Whole days since the first run, plus 1: day 2 begins 24 hours after it, not at midnight.
    double returnDays() const;

    void OnStart() override;
    void Update() override;

private:
    std::optional<DateTime> currentDate;  ///< Local time, kept current every frame.
    std::optional<DateTime> oldDate;      ///< Local time.
};

/// Counts the days that the player has had the game. It lasts for the run.
class DateMaster : public FirstRunClock {
public:
    /// The date code that the start-up code stored on the last day that it counted.
    static constexpr Stored<std::string> lastSavedDateString{"lastSavedDateString"};

    static inline Ref<DateMaster> instance;

    /// `returnDays` as a whole number; 1 while there is no instance.
    static int DayNumber();
    /// Calendar days from the date that the start-up code stored last until today; 0 when it has stored none.
    double ConsecutiveDays() const;

    void OnCreate() override;
};

/// An older twin of `DateMaster`, under an instance of its own.
class _DateMaster_ : public FirstRunClock {
public:
    static inline Ref<_DateMaster_> instance;

    void OnCreate() override;
};

/// Counts the distinct calendar days on which the game was started, and reports their milestones.
class DayTrackEventHandler : public Component {
public:
    /// The distinct days counted so far.
    static constexpr Stored<int> DaysCounter{"DaysCounter", 0};
    /// The date of the last counted day. Setting another date counts a new day.
    static const Computed<std::string> current_day;

    void OnCreate() override;
};
