#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/json.h"

/// What ships with the game: the files of the asset folder, and data assets made by code. Paths ignore case.
namespace assets {

/// The folder "assets" beside the program's own folder.
const std::string& Folder();
/// The real path of a file such as "cars/catalogue.json", or none.
std::optional<std::string> FindFile(std::string_view path);
std::optional<std::string> Read(std::string_view path);
/// Null for a missing file; a malformed one is a fault.
Json ReadJson(std::string_view path);
/// Paths of the files and registered data assets below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

using Maker = std::function<std::shared_ptr<void>(const std::string& path)>;
void RegisterMaker(std::type_index type, std::string_view path, Maker maker);
std::shared_ptr<void> LoadAs(std::type_index type, std::string_view path);

/// Registers a data asset. `make` returns a `T` or a `std::shared_ptr<T>` and runs at the first `Load`.
template <class T, class Make>
void Register(std::string_view path, Make make) {
    RegisterMaker(typeid(T), path, [make](const std::string&) -> std::shared_ptr<void> {
        if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
            return std::shared_ptr<T>(make());
        } else {
            return std::make_shared<T>(make());
        }
    });
}

/// Registers what makes a `T` for every path that has no asset of its own; it returns null when it cannot.
template <class T>
void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> load) {
    RegisterMaker(typeid(T), "", std::move(load));
}

/// Calls `visit` with every asset of that type made so far.
void ForEachMade(std::type_index type, const std::function<void(const std::shared_ptr<void>&)>& visit);

/// Made once, then shared and writable for the rest of the run. Null when missing.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAs(typeid(T), path));
}

template <class T, class Visit>
void ForEachMade(Visit visit) {
    ForEachMade(typeid(T), [&](const std::shared_ptr<void>& made) { visit(*std::static_pointer_cast<T>(made)); });
}

}  // namespace assets
