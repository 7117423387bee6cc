/*
 * Keeps the models in one table under lower-cased paths; Author hands over ownership and Find
 * lends out plain pointers.
 */
#include "game/navigation/routing/model_assets.h"

#include <map>
#include <string>

#include "engine/base/strings.h"

namespace model_assets {

namespace {

std::map<std::string, std::unique_ptr<Tracker::ITrackerModel>, std::less<>>& Table() {
    static std::map<std::string, std::unique_ptr<Tracker::ITrackerModel>, std::less<>> table;
    return table;
}

}  // namespace

void Author(std::string_view path, std::unique_ptr<Tracker::ITrackerModel> model) {
    auto& slot = Table()[ToLower(std::string(path))];
    // Storing a second model at a path destroys the first, leaving pointers from earlier loads
    // dangling.
    slot = std::move(model);
}

Tracker::ITrackerModel* Find(std::string_view path) {
    const auto found = Table().find(ToLower(std::string(path)));
    return found == Table().end() ? nullptr : found->second.get();
}

}  // namespace model_assets
