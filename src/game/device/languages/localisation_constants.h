#pragma once

#include <string>
#include <string_view>

#include "engine/text/localisation.h"

/// The keys of the in-level notices, and their English wording for analytics.
namespace LocalisationConstants {

inline constexpr std::string_view EngineStartedLocalisationKey = "EngineStarted.Text";
inline constexpr std::string_view SeatBeltLocalisationKey = "SeatBelt.Text";
inline constexpr std::string_view YieldFollowedLocalisationKey = "YieldFollowed.Text";
inline constexpr std::string_view StopFollowedLocalisationKey = "StopFollowed.Text";
inline constexpr std::string_view SeatBeltWarningLocalisationKey = "Seatbelt.Warning";

/// The English text of a key; the key itself when the tables cannot be asked.
inline std::string GetEnglishTextFromLocalisationKey(std::string_view key) {
    try {
        return TrEnglish(key);
    } catch (const std::exception&) {
        return std::string(key);
    }
}

}  // namespace LocalisationConstants
