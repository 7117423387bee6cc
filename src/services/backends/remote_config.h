#pragma once

#include <optional>

#include "engine/base/json.h"
#include "engine/scene/routine.h"

namespace services {

/// The remote-configuration back end: one document of texts, fetched from the server. Every start asks the server
/// anew; it is the reader's stored copies that keep the values working offline.
class RemoteConfig {
public:
    enum class FetchStatus { None, Success, Failure };

    /// Always ends on a later frame. Values fetched less than `cacheSeconds` ago count as fetched again.
    Routine Fetch(double cacheSeconds);
    FetchStatus LastFetchStatus() const { return status; }
    /// Makes the fetched values the ones that are read.
    void Activate() { active = fetched; }

    /// Empty for a key that the document lacks.
    std::string Text(std::string_view key) const { return active[key].String(); }
    /// None for a missing key or a text that is no such number. Every value of this game's configuration is a count,
    /// a price, a reward or a time, so numbers are clamped to `intake::Amount`.
    std::optional<int64_t> Integer(std::string_view key) const;
    std::optional<double> Number(std::string_view key) const;

private:
    FetchStatus status = FetchStatus::None;
    Json fetched;
    Json active;
    std::optional<double> fetchedAt;  ///< Unscaled seconds.
};

}  // namespace services
