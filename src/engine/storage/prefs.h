#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

class Json;

/// The preference store: ints, floats and strings under case-sensitive keys, kept in one JSON file in the data folder.
/// A value of another type reads as the fallback. Everything changed in one frame reaches the disk together.
///
/// The file is read, never guessed. A key the game declares with `Expected` must hold what it expects or a value that
/// converts to it exactly; one that does not costs only itself: it takes the copy's value when that one reads, else
/// it reads as its default, and it is logged. A key the game does not declare reads by its own kind, and one holding
/// what the store cannot hold (a flag, an object, a number beyond 32 bits) is kept as it is and written back so. A
/// file is damaged when it cannot be parsed, is above the cap, or is a main file that lost kept keys its copy holds:
/// it is set aside, and the copy is read instead.
///
/// A save that would pass the cap leaves out the largest strings under keys the game does not declare, until it
/// fits; the player's own values are always written.
namespace prefs {

/// What a key that the game relies on must hold.
struct Expected {
    enum class Kind {
        Int,   ///< An int; also a whole float or the decimal text of one, as 3855.0 or "3855".
        Flag,  ///< The int 1 or 0, in any of the spellings that an int takes.
    };
    std::string_view key;  ///< A whole key, or the start of keys when `isPrefix`.
    Kind kind = Kind::Int;
    bool isPrefix = false;
    bool isKept = false;  ///< Never removed once stored: a main file without it, while its copy has it, lost it.
};

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A flag is the int 1 or 0; any other int reads false.
bool GetBool(std::string_view key, bool fallback = false);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

/// An array is one string value. A missing or damaged one reads as empty.
std::vector<int> GetIntArray(std::string_view key);
std::vector<float> GetFloatArray(std::string_view key);
std::vector<bool> GetBoolArray(std::string_view key);
std::vector<std::string> GetStringArray(std::string_view key);
void SetIntArray(std::string_view key, const std::vector<int>& values);
void SetFloatArray(std::string_view key, const std::vector<float>& values);
void SetBoolArray(std::string_view key, const std::vector<bool>& values);
/// False, and nothing is written, when an element is longer than 255 UTF-16 units.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Asks for a write at the end of this frame; it costs nothing, however often it is called.
void Save();

/// Reads the store of the data folder, holding it to `expected`. A damaged file is set aside and the last good copy
/// is used. The size of the file is capped by "intake.save" of the settings file, `services.json`.
void Open(std::span<const Expected> expected = {});

/// What the last `Open` found.
struct Reading {
    std::vector<std::string> setAside;  ///< Paths of the damaged files, kept as they were.
    bool progressLost = false;          ///< Something was stored and none of it could be read: a new game begins.
    std::vector<std::string> refused;   ///< Keys whose value could not be read; each took the copy's or its default.
};
const Reading& LastReading();
/// Writes any changes now and waits for the disk.
void Flush();
/// Raised on the main thread when writes start to fail, as on a full disk. The old save is intact.
inline Signal<> saveFailed;
int WriteCount();

Json ToJson();
/// Stores an integer, a fraction or a string by its kind; false for anything else.
bool SetJson(std::string_view key, const Json& value);

}  // namespace prefs
