#pragma once

#include "engine/scene/scenes.h"

/// Templates are builders registered under a resource path; paths ignore case.
void RegisterTemplate(std::string_view path, Builder builder);
void UnregisterTemplate(std::string_view path);
bool HasTemplate(std::string_view path);

/// Builds a template under `parent`, or at the top of the active scene. `setUp` runs after the builder and before any
/// hook. The object is named after the last part of the path plus "(Clone)". Null for an unknown path.
Object* Instantiate(std::string_view path, Object* parent = nullptr, const Builder& setUp = {});
/// The same for a builder held in a field.
Object& Instantiate(const Builder& builder, std::string_view name, Object* parent = nullptr, const Builder& setUp = {});
