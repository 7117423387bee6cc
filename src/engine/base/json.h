#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"

/// A JSON value that is cheap to include. Reading is forgiving: a missing member is null, and a value of the wrong
/// kind gives the fallback. Objects keep the order of their members.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(bool value);
    Json(std::integral auto value) : Json(Kind::Integer, static_cast<int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});
    /// None for malformed or absurdly nested text.
    static std::optional<Json> Parse(std::string_view text);
    /// On one line, or indented by that many spaces.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool Bool(bool fallback = false) const;
    /// Fractions are cut off.
    int Int(int fallback = 0) const;
    int64_t Long(int64_t fallback = 0) const;
    float Float(float fallback = 0) const;
    double Double(double fallback = 0) const;
    std::string String(std::string_view fallback = {}) const;
    /// From [x, y], [x, y, z] and "#RRGGBB".
    Vec2 AsVec2(Vec2 fallback = {}) const;
    Vec3 AsVec3(Vec3 fallback = {}) const;
    Color AsColor(Color fallback = {}) const;

    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    size_t Size() const;
    const std::vector<Json>& Items() const { return items; }
    const std::vector<Member>& Members() const { return members; }

    /// Adds or replaces a member; a null becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// Appends an item; a null becomes an array first.
    Json& Add(Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    Json(Kind kind, int64_t integer);

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};
