#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/json.h"

/// A JSON object in the data folder that is never lost: written whole and off the main thread, with a second copy
/// to fall back on.
class SaveFile {
public:
    using Content = std::function<Json()>;

    /// `onFailure` is called on the writing thread when a write fails after one that did not.
    SaveFile(std::string_view name, std::function<void()> onFailure);

    /// The stored object, or an empty one. A damaged file is renamed, not overwritten.
    Json Load() const;
    /// Replaces a write that has not begun yet. `content` runs on the writing thread.
    void Write(Content content);
    void WaitUntilWritten();
    bool LastWriteFailed();

private:
    std::optional<Json> ReadOrSetAside(const std::string& path) const;
    void WriteUntilStopped(std::stop_token stop);

    const std::string base;
    const std::function<void()> onFailure;
    std::mutex mutex;
    std::condition_variable_any changed;
    Content pending;
    bool writing = false;
    bool failed = false;
    std::jthread writer;
};
