#include "engine/storage/save_file.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace {
constexpr const char* kMain = ".json";
constexpr const char* kCopy = ".copy.json";
}  // namespace

SaveFile::SaveFile(std::string_view name, std::function<void()> onFailure)
    : base(files::DataPath(name)),
      onFailure(std::move(onFailure)),
      writer([this](std::stop_token stop) { WriteUntilStopped(stop); }) {}

Json SaveFile::Load() const {
    for (const char* suffix : {kMain, kCopy}) {
        if (std::optional<Json> stored = ReadOrSetAside(base + suffix)) return std::move(*stored);
    }
    return Json::Object();
}

std::optional<Json> SaveFile::ReadOrSetAside(const std::string& path) const {
    if (!files::Exists(path)) return {};
    std::optional<Json> stored = Json::Parse(files::Read(path).value_or(""));
    if (stored && stored->IsObject()) return stored;

    std::string aside;
    for (int number = 1; aside.empty() || files::Exists(aside); ++number)
        aside = Format("{0}.damaged-{1}.json", base, number);
    files::Rename(path, aside);
    LogError(Format("{0} is damaged and was set aside as {1}", path, aside));
    return {};
}

void SaveFile::Write(Content content) {
    const std::lock_guard lock(mutex);
    pending = std::move(content);
    changed.notify_all();
}

void SaveFile::WaitUntilWritten() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !pending && !writing; });
}

bool SaveFile::LastWriteFailed() {
    const std::lock_guard lock(mutex);
    return failed;
}

void SaveFile::WriteUntilStopped(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return pending != nullptr; })) {
        const Content content = std::exchange(pending, nullptr);
        writing = true;
        lock.unlock();

        const std::string text = content().Dump(1) + "\n";
        const bool written = files::Write(base + kMain, text);
        if (written) files::Write(base + kCopy, text);

        lock.lock();
        if (!written && !failed) onFailure();
        failed = !written;
        writing = false;
        changed.notify_all();
    }
}
