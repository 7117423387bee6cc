#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/json.h"

/// How a save file is held to what its reader expects.
struct SaveRules {
    /// What a reader demands of a stored object beyond its being one: what is wrong with it, or an empty text.
    /// `copy` is the second copy, when it passed, so that the main file can be held to what the copy holds.
    using Check = std::function<std::string(const Json& stored, const Json* copy)>;

    int64_t maxBytes =
        0;  ///< A longer file is damaged and is not read, and a longer content is not written. 0: no cap.
    Check check{};
    /// Whether a member may be left out of a content that would pass the cap, so that the rest is still written.
    /// Those that may give way do so largest first, and only strings. None: a content above the cap is not written.
    std::function<bool(std::string_view key)> mayGiveWay{};
};

/// A JSON object in the data folder that is never lost: written whole and off the main thread, with a second copy
/// to fall back on. A file that fails its checks is set aside under a new name and never written over, and the copy
/// is never written over by a file that failed them.
class SaveFile {
public:
    using Content = std::function<Json()>;

    /// What `Load` found.
    struct Loaded {
        Json content;                       ///< The main file's, else the copy's, else an empty object.
        std::optional<Json> copy;           ///< The copy, when it passed and differs from the main file read.
        std::vector<std::string> setAside;  ///< Where the damaged files went.
        bool lost = false;                  ///< There was something stored, and none of it could be read.
    };

    /// `onFailure` is called on the writing thread when a write fails after one that did not.
    SaveFile(std::string_view name, std::function<void()> onFailure, SaveRules rules = {});

    /// Reads the main file, else the copy, and sets aside each one that is damaged.
    Loaded Load() const;
    /// Replaces a write that has not begun yet. `content` runs on the writing thread.
    void Write(Content content);
    void WaitUntilWritten();
    bool LastWriteFailed();

private:
    /// A file's bytes; none for a missing file or, with the reason, for one too long to read.
    struct Bytes {
        std::optional<std::string> text;
        std::string damage;
    };
    /// The stored object, none for a missing file, or what is wrong with it.
    struct Examined {
        std::optional<Json> content;
        std::string damage;
    };
    Bytes ReadWithinCap(const std::string& path) const;
    Examined Examine(const Bytes& bytes, const Json* copy) const;
    std::string SetAside(const std::string& path, const std::string& damage) const;
    /// The content as it is written: within the cap, when what may give way lets it.
    std::optional<std::string> Fitted(Json content);
    bool WriteBoth(const std::string& text) const;
    void WriteUntilStopped(std::stop_token stop);

    const std::string base;
    const std::function<void()> onFailure;
    const SaveRules rules;
    std::mutex mutex;
    std::condition_variable_any changed;
    Content pending;
    bool writing = false;
    bool failed = false;
    std::vector<std::string> leftOut;  ///< What the last write left out, on the writing thread.
    std::jthread writer;
};
