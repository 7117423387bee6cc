/*
 * Keeps a list of listeners for each event name and calls them in the order they were added.
 * Removal empties a slot and `RaiseEvent` sweeps the empty ones out later, so positions hold still
 * while a raise walks the list.
 */
#include "game/core/lib/event_broker.h"

#include <algorithm>
#include <map>
#include <vector>

namespace VNL::Events::EventBroker {
namespace {

std::map<std::string, std::vector<Action>> listenersByName;

auto Find(std::vector<Action>& listeners, const Owner& owner, MethodId method) {
    return std::ranges::find_if(listeners,
                                [&](const Action& one) { return one.BelongsTo(owner) && one.Calls(method); });
}

}  // namespace

void AddListener(const std::string& eventName, const Owner& owner, MethodId method, Action listener) {
    std::vector<Action>& listeners = listenersByName[eventName];
    if (Find(listeners, owner, method) == listeners.end()) listeners.push_back(std::move(listener));
}

void RemoveListener(const std::string& eventName, const Owner& owner, MethodId method) {
    // Only emptied here, so that a raise under way does not skip the next listener.
    std::vector<Action>& listeners = listenersByName[eventName];
    if (const auto found = Find(listeners, owner, method); found != listeners.end()) *found = nullptr;
}

void RaiseEvent(const std::string& eventName) {
    static int depth = 0;
    std::vector<Action>& listeners = listenersByName[eventName];
    ++depth;
    // The size is read again at each step and the listener is called through a copy, since a
    // listener may add another and so move the vector's storage.
    for (size_t i = 0; i < listeners.size(); ++i) Action{listeners[i]}();
    // `depth` counts raises of all names, so a nested raise leaves the sweep to a later outermost
    // raise of its name.
    if (--depth == 0) std::erase_if(listeners, [](const Action& listener) { return !listener; });
}

}  // namespace VNL::Events::EventBroker
