#pragma once

#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/storage/stored.h"
#include "game/events/library/event_screens.h"
#include "game/navigation/minimap/mini_map_icons.h"
#include "game/openworld/base_event.h"

/// What the markers and the event list share: the start of an event, the id draws and the play counts.
namespace event_loading {

/// Builds the event of that kind on the record, which it shares, registers it (the intro screen takes its state changes
/// from the registry's notice) and starts it. Null without a registry.
template <class Kind>
Kind* Start(typename Kind::RecordType& record, bool fromList);

/// The played list of a kind of the registry; an empty one that nobody keeps without a registry.
std::vector<int>& PlayedList(EventPlays::Kind kind);

/// A position from 1 to the number of ids whose id the played list does not hold; with all held the list is
/// emptied first. The id joins the list, which is emptied once it holds more than five. 0 for no ids.
int DrawPosition(const std::vector<int>& ids, std::vector<int>& played);
/// The same over every whole number from the first id to the last; returns the number drawn.
int DrawFromRange(const std::vector<int>& ids, std::vector<int>& played);

/// Stores a play count by the rule of its loader: a stored value beyond `eventCount` (markers) or at or beyond it
/// (the list) becomes 0 and empties the kind's played list.
void WriteCount(const Stored<int>& key, int value, int eventCount, bool resetAtCount, EventPlays::Kind kind);

/// Counts each won play towards the list's count or the marker's, as the kinds report it.
void JoinPlayCounts();

/// The kind's source word of a marker entry.
std::string_view MarkerSource(EventPlays::Kind kind);
/// A marker entry: clears the kind's played-from-list flag and writes its source word.
void EnterFromMarker(EventPlays::Kind kind);
/// The play count of a kind's markers, and of its entry of the event list.
const Stored<int>& MarkerCountKey(EventPlays::Kind kind);
const Stored<int>& MenuCountKey(EventPlays::Kind kind);
MapIconKind MapIconOf(EventPlays::Kind kind);

}  // namespace event_loading
