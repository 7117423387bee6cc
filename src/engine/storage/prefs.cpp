#include "engine/storage/prefs.h"

#include <unordered_map>
#include <variant>

#include "engine/base/clocks.h"
#include "engine/scene/frame.h"
#include "engine/storage/save_file.h"

namespace prefs {
namespace {

constexpr double kRetrySeconds = 2;

struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using Value = std::variant<int, float, std::string>;
using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

Values& TheValues() {
    static Values& values = *new Values;
    return values;
}

std::unique_ptr<SaveFile> file;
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

void Open() {
    file.reset();
    file = std::make_unique<SaveFile>("preferences", [] { frame::Post([] { saveFailed(); }); });
    TheValues().clear();
    const Json stored = file->Load();
    for (const auto& [key, value] : stored.Members()) SetJson(key, value);
    changed = false;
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
