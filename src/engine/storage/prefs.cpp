#include "engine/storage/prefs.h"

#include <cfloat>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/frame.h"
#include "engine/storage/assets.h"
#include "engine/storage/save_file.h"

namespace prefs {
namespace {

constexpr double kRetrySeconds = 2;
/// The cap when the settings file names none. Far above what play stores, far below what would exhaust memory.
constexpr int64_t kDefaultMaxBytes = 4 << 20;

struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};
/// A value the store cannot hold as one of its own kinds, under a key the game does not know, is kept as it was
/// stored and written back so: a later version of the game may have left it.
using Value = std::variant<int, float, std::string, Json>;
using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

Values& TheValues() {
    static Values& values = *new Values;
    return values;
}

std::unique_ptr<SaveFile> file;
Reading reading;
bool changed = false;
bool saveAsked = false;
int writes = 0;
double lastWriteTime = 0;

template <class T>
const T* Find(std::string_view key) {
    const auto found = TheValues().find(key);
    return found == TheValues().end() ? nullptr : std::get_if<T>(&found->second);
}

template <class Stored, class Given>
void Store(std::string_view key, Given value) {
    if (const Stored* old = Find<Stored>(key); old && *old == value) return;
    TheValues()[std::string(key)] = Stored(value);
    changed = true;
}

Json AsJson(const Values& values) {
    std::vector<Json::Member> members;
    for (const auto& [key, value] : values) {
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    std::ranges::sort(members, {}, &Json::Member::first);
    return Json::Object(std::move(members));
}

void Write() {
    changed = saveAsked = false;
    lastWriteTime = clocks::UnscaledTime();
    ++writes;
    file->Write([snapshot = TheValues()] { return AsJson(snapshot); });
}

void WriteIfAsked() {
    if (!file) return;
    const bool retry = clocks::UnscaledTime() > lastWriteTime + kRetrySeconds && file->LastWriteFailed();
    if (retry || (changed && saveAsked)) Write();
    saveAsked = false;
}

const frame::System kSaving{frame::Phase::End, WriteIfAsked, 100};

/// A whole number within the 32 bits of an int.
std::optional<int> Whole(double number) {
    if (number != std::floor(number) || number < INT32_MIN || number > INT32_MAX) return {};
    return static_cast<int>(number);
}

/// An int, from the int itself, a whole float or the exact decimal text of either: "3855", not " 3855" or "3855 c".
std::optional<int> AsInt(const Json& value) {
    if (value.IsInteger()) {
        const int64_t number = value.Long();
        if (number < INT32_MIN || number > INT32_MAX) return {};
        return static_cast<int>(number);
    }
    if (value.IsNumber()) return Whole(value.Double());
    if (!value.IsString()) return {};
    const std::string text = value.String();
    if (text.empty() || text != Trim(text) || text.starts_with('+')) return {};
    const std::optional<double> number = ParseDouble(text);
    return number ? Whole(*number) : std::nullopt;
}

/// A value as the store holds it, by its own kind; none for a value that the store never writes.
std::optional<Value> AsStored(const Json& value) {
    if (value.IsInteger()) {
        if (std::optional<int> number = AsInt(value)) return *number;
        return {};
    }
    if (value.IsNumber()) {
        const double number = value.Double();
        if (!std::isfinite(number) || std::abs(number) > FLT_MAX) return {};
        return static_cast<float>(number);
    }
    if (value.IsString()) return value.String();
    return {};
}

/// What the game expects of each key: exact keys by hash, prefixes by a short walk.
class Expectations {
public:
    void Set(std::span<const Expected> expected) {
        keys.clear();
        prefixes.clear();
        for (const Expected& each : expected) {
            if (each.isPrefix) {
                prefixes.push_back(each);
            } else {
                keys.emplace(each.key, each);
            }
        }
    }

    const Expected* Of(std::string_view key) const {
        if (const auto found = keys.find(key); found != keys.end()) return &found->second;
        for (const Expected& prefix : prefixes) {
            if (key.starts_with(prefix.key)) return &prefix;
        }
        return nullptr;
    }

private:
    std::unordered_map<std::string_view, Expected> keys;
    std::vector<Expected> prefixes;
};

Expectations& TheExpectations() {
    static Expectations& expectations = *new Expectations;
    return expectations;
}

/// A stored value as it is read: none when it does not convert exactly to what its key must hold.
std::optional<Value> Read(std::string_view key, const Json& value) {
    const Expected* expected = TheExpectations().Of(key);
    if (!expected) return AsStored(value);
    const std::optional<int> number = AsInt(value);
    if (!number || (expected->kind == Expected::Kind::Flag && *number != 0 && *number != 1)) return {};
    return *number;
}

std::string Shortened(const Json& value) {
    const std::string text = value.Dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

/// What is wrong with a stored object, or an empty text. A value that cannot be read costs only its own key, and
/// does not make the file damaged.
std::string Damage(const Json& stored, const Json* copy) {
    if (!copy) return {};
    if (stored.Size() == 0 && copy->Size() > 0) return "it is empty, and its copy is not";
    std::unordered_set<std::string_view> held;
    for (const auto& [key, value] : stored.Members()) held.insert(key);
    for (const auto& [key, value] : copy->Members()) {
        const Expected* expected = TheExpectations().Of(key);
        if (expected && expected->isKept && !held.contains(key)) {
            return Format("it has lost \"{0}\", which its copy holds", key);
        }
    }
    return {};
}

/// What takes the place of a value that cannot be what its key holds: the copy's, when that one can, else nothing,
/// so that the key reads as its default. Either way it is logged.
std::optional<Value> Replacement(std::string_view key, const Json& value, const Json* copy) {
    if (copy && copy->Has(key)) {
        if (std::optional<Value> fromCopy = Read(key, (*copy)[key])) {
            LogError(Format("The save's \"{0}\" holds {1}, which it cannot hold; the copy's {2} is used", key,
                            Shortened(value), Shortened((*copy)[key])));
            return fromCopy;
        }
    }
    LogError(
        Format("The save's \"{0}\" holds {1}, which it cannot hold; it reads as its default", key, Shortened(value)));
    return {};
}

/// Whether a key may be left out of a save that would pass its cap: never one the game relies on.
bool MayGiveWay(std::string_view key) {
    return !TheExpectations().Of(key);
}

int64_t MaxBytes() {
    const int64_t cap = assets::ReadJson("services.json")["intake"]["save"].Long();
    if (cap > 0) return cap;
    LogWarning(Format("The settings name no cap for the save; it is {0} bytes", kDefaultMaxBytes));
    return kDefaultMaxBytes;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback) == 1;
}
void SetInt(std::string_view key, int value) {
    Store<int>(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store<float>(key, std::isfinite(value) ? value : 0);
}
void SetString(std::string_view key, std::string_view value) {
    Store<std::string>(key, value);
}
void SetBool(std::string_view key, bool value) {
    SetInt(key, value);
}

bool Has(std::string_view key) {
    return TheValues().contains(key);
}
void Delete(std::string_view key) {
    changed |= TheValues().erase(std::string(key)) > 0;
}

void DeleteAll() {
    TheValues().clear();
    changed = true;
}

void Save() {
    saveAsked = true;
}

void Open(std::span<const Expected> expected) {
    file.reset();
    TheExpectations().Set(expected);
    file = std::make_unique<SaveFile>(
        "preferences", [] { frame::Post([] { saveFailed(); }); },
        SaveRules{.maxBytes = MaxBytes(), .check = Damage, .mayGiveWay = MayGiveWay});
    TheValues().clear();
    SaveFile::Loaded loaded = file->Load();
    TheValues().reserve(loaded.content.Size());
    reading = {.setAside = std::move(loaded.setAside), .progressLost = loaded.lost, .refused = {}};
    // Each value is held as what its key expects; one that cannot be is replaced, and only it.
    const Json* copy = loaded.copy ? &*loaded.copy : nullptr;
    for (const auto& [key, value] : loaded.content.Members()) {
        std::optional<Value> read = Read(key, value);
        if (!read && !TheExpectations().Of(key)) read = value;
        if (!read) {
            reading.refused.push_back(key);
            read = Replacement(key, value, copy);
        }
        if (read) {
            TheValues()[key] = std::move(*read);
        } else {
            TheValues().erase(key);
        }
    }
    // What was mended is written back at the next save, so that it is read as the game holds it.
    changed = !reading.refused.empty();
}

const Reading& LastReading() {
    return reading;
}

void Flush() {
    if (!file) return;
    file->WaitUntilWritten();
    if (changed || file->LastWriteFailed()) Write();
    file->WaitUntilWritten();
}

int WriteCount() {
    return writes;
}
Json ToJson() {
    return AsJson(TheValues());
}

bool SetJson(std::string_view key, const Json& value) {
    if (value.IsInteger()) {
        SetInt(key, value.Int());
    } else if (value.IsNumber()) {
        SetFloat(key, value.Float());
    } else if (value.IsString()) {
        SetString(key, value.String());
    }
    return value.IsNumber() || value.IsString();
}

}  // namespace prefs
