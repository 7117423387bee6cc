/*
 * Counts down to a fixed end time in one routine that writes the text and raises the events. What
 * remains is worked out from the world clock, not by subtracting the waits, so time spent paused
 * counts too.
 */
#include "game/core/lib/ui/timer.h"

#include "engine/text/localisation.h"

namespace {

constexpr double kDay = 86'400;  ///< Seconds.

std::string ClockText(double remaining) {
    // Drops the fraction: 3725.9 becomes 01:02:05. The last pass can come after the end, and its
    // negative remainder shows as zero.
    const int seconds = static_cast<int>(std::max(remaining, 0.0));
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string DaysText(double remaining) {
    const int days = static_cast<int>(remaining / kDay);
    return Format("{0} {1}", days,
                  Tr(days == 1 ? "SpecialOfferTime.DaySingular.Text" : "SpecialOfferTime.DayPlural.Text"));
}

}  // namespace

void Timer::SetTimer(DateTime end) {
    endTime = end;
    timerSet = true;
    Restart();
}

void Timer::OnPause(bool paused) {
    if (paused) {
        StopAllRoutines();
    } else {
        Restart();
    }
}

void Timer::Restart() {
    // Setting the timer again must not leave two countdowns writing the same text.
    StopAllRoutines();
    if (timerSet && IsRunning()) Start(CountDown());
}

void Timer::CalculateRemainingTime() {
    remainingTime = endTime.SecondsSince(worldNow());
}

Routine Timer::CountDown() {
    time->text = ClockText(0);
    CalculateRemainingTime();
    while (remainingTime > 0) {
        if (remainingTime < kDay) {
            CalculateRemainingTime();
            time->text = ClockText(remainingTime);
            onTimerUpdate.Raise();
            co_await RealSeconds(1);
        } else {
            time->text = DaysText(remainingTime);
            co_await RealSeconds(static_cast<float>(remainingTime));
            CalculateRemainingTime();
        }
    }
    // Reached by running out; a countdown stopped by a pause or a new end time does not raise it.
    onTimerFiredEvent.Raise();
}
