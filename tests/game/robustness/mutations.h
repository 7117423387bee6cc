#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/random.h"

/// Rewrites every value of a JSON text, keeping its shape, with `change`; a text that is no JSON is kept.
std::string Rewrite(const std::string& text, const std::function<Json(const Json&)>& change);

/// One way of spoiling a document, by name.
struct Mutation {
    const char* name;
    std::function<std::string(const std::string&, Random&)> spoil;
};

/// Bit flips, truncation, huge numbers, wrong types, deep nesting, paths and NULs.
const std::vector<Mutation>& Mutations();
