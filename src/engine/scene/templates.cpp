/*
 * Keeps builders in a table keyed by lower-case path; looking one up by path leads to the overload
 * that creates the object and fills it within one Build call.
 */
#include "engine/scene/templates.h"

#include <unordered_map>

namespace {

std::unordered_map<std::string, Builder>& Templates() {
    static auto& templates = *new std::unordered_map<std::string, Builder>;
    return templates;
}

}  // namespace

void RegisterTemplate(std::string_view path, Builder builder) {
    Templates()[ToLower(path)] = std::move(builder);
}
void UnregisterTemplate(std::string_view path) {
    Templates().erase(ToLower(path));
}
bool HasTemplate(std::string_view path) {
    return Templates().contains(ToLower(path));
}

Object* Instantiate(std::string_view path, Object* parent, const Builder& setUp) {
    const auto found = Templates().find(ToLower(path));
    if (found == Templates().end()) return nullptr;
    // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole path becomes
    // the name.
    const std::string name = std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
    // The builder is copied, so that it may replace or remove its own template while it runs.
    return &Instantiate(Builder(found->second), name, parent, setUp);
}

Object& Instantiate(const Builder& builder, std::string_view name, Object* parent, const Builder& setUp) {
    Object& object = parent ? parent->AddChild(name) : Object::Create(name);
    Build([&] {
        builder(object);
        if (setUp) setUp(object);
    });
    return object;
}
