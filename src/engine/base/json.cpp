/*
 * Parses, edits and prints JSON values. The nlohmann parser sends events to `Reader`, which keeps
 * a stack of open containers and moves each finished value into the one around it, until the
 * outermost becomes the result. `Write` turns a value back into text by recursion. Failed lookups
 * lead to one shared null, so they can be chained, and the typed getters then give the caller's
 * fallback.
 */
#include "engine/base/json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace {

// Bounds the depth of a parsed document, because writing, copying and destroying a `Json` recurse
// once per level and could exhaust the stack.
constexpr size_t kDeepestNesting = 100;

// Failed lookups return this one object by reference, and `Has` recognises it by its address.
const Json& Null() {
    static const Json null;
    return null;
}

// Leaves the escaping to nlohmann. Invalid UTF-8 is replaced, where the default handler would
// throw.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Builds a `Json` straight from the parser's events.
class Reader : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    // An event that returns false makes `sax_parse` stop and fail.
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // Values beyond the signed range saturate, where a plain cast would turn them negative.
    bool number_unsigned(uint64_t value) override { return Put(std::min<uint64_t>(value, INT64_MAX)); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    /// A repeated key keeps its first place and its last value. Past a few members keys are found by hash, so that
    /// a document that repeats every key costs what one twice as long does, not the square of its keys.
    bool key(std::string& name) override {
        Level& level = levels.back();
        std::vector<Json::Member>& members = level.members;
        if (members.size() < kHashedFrom) {
            const auto found = std::ranges::find(members, name, &Json::Member::first);
            // A new key gives the index one past the end, which is the slot appended below.
            level.target = static_cast<size_t>(found - members.begin());
        } else {
            // The index is built once, when a key arrives and 16 members are already there; from
            // then on `try_emplace` both finds old keys and records new ones.
            if (level.places.empty()) {
                for (size_t at = 0; at < members.size(); ++at) level.places.emplace(members[at].first, at);
            }
            level.target = level.places.try_emplace(name, members.size()).first->second;
        }
        // The name is moved only now, after the searches have read it. The null holds the slot
        // until `Put` fills it.
        if (level.target == members.size()) members.emplace_back(std::move(name), Json());
        return true;
    }

private:
    static constexpr size_t kHashedFrom = 16;

    // A container still being read; `isObject` decides whether `members` or `items` is filled.
    struct Level {
        bool isObject;
        std::vector<Json> items{};
        std::vector<Json::Member> members{};
        std::unordered_map<std::string, size_t> places{};  ///< Each key's index in `members`, once there are many.
        size_t target = 0;                                 ///< Where the value after the last key goes.
    };

    bool Open(bool isObject) {
        levels.push_back({isObject});
        // Tested after the push: 100 open containers pass and the 101st stops the parse.
        return levels.size() <= kDeepestNesting;
    }

    bool Close() {
        Level level = std::move(levels.back());
        // The level must be gone before `Put` runs, so that the finished container lands in its
        // parent.
        levels.pop_back();
        return Put(level.isObject ? Json::Object(std::move(level.members)) : Json::Array(std::move(level.items)));
    }

    bool Put(Json value) {
        if (levels.empty()) {
            result = std::move(value);
        } else if (levels.back().isObject) {
            levels.back().members[levels.back().target].second = std::move(value);
        } else {
            levels.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Level> levels;
};

void Write(const Json& value, std::string& out, int indent, int depth) {
    if (value.IsArray() || value.IsObject()) {
        const auto newLine = [&](int level) {
            // A negative indent keeps everything on one line, and empty containers stay closed up
            // as [] or {}.
            if (indent >= 0 && value.Size() > 0) out.append("\n").append(indent * level, ' ');
        };
        out += value.IsArray() ? '[' : '{';
        for (size_t i = 0; i < value.Size(); ++i) {
            if (i > 0) out += ',';
            newLine(depth + 1);
            if (value.IsObject()) out += Quoted(value.Members()[i].first) + (indent >= 0 ? ": " : ":");
            Write(value.IsArray() ? value[i] : value.Members()[i].second, out, indent, depth + 1);
        }
        newLine(depth);
        out += value.IsArray() ? ']' : '}';
    } else if (value.IsString()) {
        out += Quoted(value.String());
    } else if (value.IsInteger()) {
        // Must be tested before `IsNumber`, which also holds for integers: through a double,
        // digits beyond 2^53 would be lost.
        out += std::to_string(value.Long());
    } else if (value.IsNumber()) {
        out += nlohmann::json(value.Double()).dump();
    } else {
        out += value.IsNull() ? "null" : value.Bool() ? "true" : "false";
    }
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widened(float value) {
    char digits[32];
    double wide = 0;
    // `to_chars` writes the shortest digits that identify the float, and these are then read again
    // as a double.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
// Numbers fill both `integer` and `real`, so that each getter reads its own form without
// converting.
Json::Json(Kind kind, int64_t integer) : kind(kind), integer(integer), real(static_cast<double>(integer)) {}
Json::Json(bool value) : Json(Kind::Bool, value) {}
Json::Json(float value) : Json(Widened(value)) {}
// JSON has no infinity or NaN, so both become 0.
Json::Json(double value) : kind(Kind::Real), real(std::isfinite(value) ? value : 0) {
    // Casting a double outside the range of int64 is undefined, hence the clamp just inside it.
    integer = static_cast<int64_t>(std::clamp(real, -9e18, 9e18));
}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json& other) {
    // Copies before assigning, so that a value can be replaced by one of its own descendants, as
    // in `node = node[0]`, which would otherwise be destroyed while being read.
    return *this = Json(other);
}
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array, 0);
    array.items = std::move(items);
    return array;
}

Json Json::Object(std::vector<Member> members) {
    Json object(Kind::Object, 0);
    object.members = std::move(members);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
    Reader reader;
    if (!nlohmann::json::sax_parse(text, &reader)) return {};
    return std::move(reader.result);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(*this, out, indent, 0);
    return out;
}

bool Json::Bool(bool fallback) const {
    return IsBool() ? integer != 0 : fallback;
}
int Json::Int(int fallback) const {
    return static_cast<int>(std::clamp<int64_t>(Long(fallback), INT32_MIN, INT32_MAX));
}
int64_t Json::Long(int64_t fallback) const {
    return IsNumber() ? integer : fallback;
}
float Json::Float(float fallback) const {
    return IsNumber() ? static_cast<float>(std::clamp(real, -3e38, 3e38)) : fallback;
}
double Json::Double(double fallback) const {
    return IsNumber() ? real : fallback;
}
std::string Json::String(std::string_view fallback) const {
    return IsString() ? text : std::string(fallback);
}
Vec2 Json::AsVec2(Vec2 fallback) const {
    return Vec2(AsVec3(Vec3(fallback, 0)));
}
Color Json::AsColor(Color fallback) const {
    return Color::Parse(text).value_or(fallback);
}

Vec3 Json::AsVec3(Vec3 fallback) const {
    // Components that are absent or not numbers keep the fallback: [5] over (1, 2, 3) gives (5, 2,
    // 3).
    for (size_t i = 0; i < 3 && i < items.size(); ++i) fallback[i] = items[i].Float(fallback[i]);
    return fallback;
}

bool Json::Has(std::string_view key) const {
    // Compares addresses, not kinds, so a member that is present with a null value still counts.
    return &(*this)[key] != &Null();
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? Null() : found->second;
}

const Json& Json::operator[](size_t index) const {
    return index < items.size() ? items[index] : Null();
}

size_t Json::Size() const {
    return IsArray() ? items.size() : members.size();
}

Json& Json::Set(std::string_view key, Json value) {
    // Any other kind is replaced too, and what it held is dropped.
    if (!IsObject()) *this = Object();
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

Json& Json::Add(Json value) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(value));
    return *this;
}

void Json::Remove(std::string_view key) {
    std::erase_if(members, [&](const Member& member) { return member.first == key; });
}

// Compares kinds and order as well: 1 differs from 1.0, and so do objects whose members are
// ordered differently.
bool Json::operator==(const Json& other) const = default;
