#include <algorithm>

#include "game/events/list/event_loader_menu.h"
#include "game/events/list/event_loading.h"
#include "playtest.h"

namespace playtest {
namespace {

/// The event list's loader of a kind, with the kind's shared list of events played lately.
std::pair<EventLoaderMenu*, EventPlays::Kind> ListLoader(const std::string& kind) {
    if (kind == "speed") return {FindComponent<SpeedControlEventLoaderMenu>(), EventPlays::Kind::SpeedControl};
    if (kind == "valet") return {FindComponent<ValetparkingEventLoaderMenu>(), EventPlays::Kind::ValetParking};
    if (kind == "stunt") return {FindComponent<StuntEventLoaderMenu>(), EventPlays::Kind::Stunts};
    Fail(Format("expected speed, valet or stunt, not \"{0}\"", kind));
}

/// Makes the list's next draw of the kind come out as `id`: every other event it offers counts as played lately.
/// The draw still takes its number from the run's stream, so the rest of the run goes on as it would.
Json Pick(const Words& words) {
    const auto [loader, kind] = ListLoader(words.at(0));
    if (!loader) Fail("this city has no event list");
    const std::optional<int64_t> wanted = ParseLong(words.at(1));
    if (!wanted) Fail(Format("expected an event's id, not \"{0}\"", words.at(1)));
    const int id = static_cast<int>(*wanted);
    const std::vector<int>& offered = loader->EventIds();
    if (std::ranges::find(offered, id) == offered.end())
        Fail(Format("the event list offers no {0} event {1}", words[0], id));
    std::vector<int>& played = event_loading::PlayedList(kind);
    played.clear();
    std::ranges::copy_if(offered, std::back_inserter(played), [id](int each) { return each != id; });
    return Json();
}

/// `pick speed 8`: the event list's next speed run is course 8.
const Command kPick{"pick speed|valet|stunt ID", Pick};

}  // namespace
}  // namespace playtest
