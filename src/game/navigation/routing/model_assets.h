#pragma once

#include <memory>
#include <string_view>

#include "game/navigation/routing/tracker.h"

/// The authored models of guidance and tracking, loaded by path. Like every data asset they are shared and writable
/// for the whole run and outlive scenes; a missing path reads as none. Paths ignore case.
namespace model_assets {

/// Makes `model` the asset at `path`; done once, when the game or a test sets out its content, before any load.
void Author(std::string_view path, std::unique_ptr<Tracker::ITrackerModel> model);
Tracker::ITrackerModel* Find(std::string_view path);

/// The asset at `path` when it is a `T`.
template <class T>
T* Load(std::string_view path) {
    return dynamic_cast<T*>(Find(path));
}

}  // namespace model_assets
