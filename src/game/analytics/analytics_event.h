#pragma once

#include "game/analytics/event_value.h"

/// Builds one analytics event, parameters in call order, and hands it to the client:
///
///     AnalyticsEvent("open_store").Mode().Level().Add("source", "end_screen").Send();
class [[nodiscard]] AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string eventName) : name(std::move(eventName)) {}

    AnalyticsEvent& Add(std::string parameter, EventValue value);
    AnalyticsEvent& Add(const EventPairs& more);
    AnalyticsEvent& AddIf(bool condition, std::string parameter, EventValue value);
    AnalyticsEvent& AddIfGiven(std::string parameter, const std::string& text);
    AnalyticsEvent& AddIfPositive(std::string parameter, int number);

    // Parameters read from the game's state.
    AnalyticsEvent& Mode();          ///< "content_name": "scolvar", "free_drive", ...
    AnalyticsEvent& ModeName();      ///< "content_name": the chapter mode's own name in lower case: "night", "free".
    AnalyticsEvent& DetailedMode();  ///< "content_name", in free drive with the running feature.
    AnalyticsEvent& ChapterTitle();  ///< "content_name": "Scolvar", "Night Driving", ...
    AnalyticsEvent& Level();
    AnalyticsEvent& LevelType();  ///< The level's time of day, when a level record is current.
    AnalyticsEvent& LevelTime(std::string parameter = "level_time");  ///< Whole seconds since the level started.
    AnalyticsEvent& City();
    AnalyticsEvent& Source();      ///< How the level was started.
    AnalyticsEvent& SourceType();  ///< How the open-world feature was entered.
    AnalyticsEvent& SessionCount();
    AnalyticsEvent& Controls();
    AnalyticsEvent& OpeningBalances();
    AnalyticsEvent& ClosingBalances();

    // Where the player is: the level, or in free drive the running event, ride or minimap drive and the city.
    AnalyticsEvent& ChapterInfo();
    AnalyticsEvent& OpenWorldInfo();
    AnalyticsEvent& Passenger();           ///< Only while a passenger waits or rides.
    AnalyticsEvent& PassengerEventName();  ///< Only while a passenger waits or rides.

    void Send() const;
    /// Sends the same parameters under another name.
    void SendAs(const std::string& otherName) const;
    /// Sends the event, and the first time on an install a copy named `firstTimeName` before it.
    void SendWithFirstTime(const std::string& firstTimeName) const;
    /// Sends every value as text, past the pending event.
    void SendAsText() const;
    /// Leaves the event pending: it goes out when one of another name begins.
    void LeaveOpen() const;

private:
    AnalyticsEvent& Balances(const std::string& prefix);

    std::string name;
    EventPairs pairs;
};
