/*
 * Keeps one JSON object in a main file and a copy, and writes both on a thread of its own. Loading
 * checks each file, sets damaged ones aside and takes the main content first, then the copy's. A
 * caller hands over a function that builds the content; the thread calls it, fits the text to the
 * cap and writes it. One mutex guards the pending content and the state of the last write.
 */
#include "engine/storage/save_file.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace {
constexpr const char* kMain = ".json";
constexpr const char* kCopy = ".copy.json";
}  // namespace

// The thread may run at once and uses the rules, the callback and the mutex, so these must be
// built before it. Members are built in the order of their declaration, not of this list.
SaveFile::SaveFile(std::string_view name, std::function<void()> onFailure, SaveRules rules)
    : base(files::DataPath(name)),
      onFailure(std::move(onFailure)),
      rules(std::move(rules)),
      writer([this](std::stop_token stop) { WriteUntilStopped(stop); }) {}

SaveFile::Loaded SaveFile::Load() const {
    Loaded loaded;
    // The copy is read first, so that the main file can be held to what it holds. Most often the two are the same
    // bytes, and are read as one.
    const std::string mainPath = base + kMain, copyPath = base + kCopy;
    const Bytes copyBytes = ReadWithinCap(copyPath);
    Bytes mainBytes = ReadWithinCap(mainPath);
    Examined copy = Examine(copyBytes, nullptr);
    Examined main;
    if (mainBytes.text && mainBytes.text == copyBytes.text) {
        main.damage = copy.damage;  // The same bytes: what the copy holds is read once, from the copy.
    } else {
        main = Examine(mainBytes, copy.content ? &*copy.content : nullptr);
    }
    mainBytes = {};
    for (const auto& [examined, path] : {std::pair{&main, mainPath}, std::pair{&copy, copyPath}}) {
        if (!examined->damage.empty()) loaded.setAside.push_back(SetAside(path, examined->damage));
    }
    if (main.content) {
        loaded.content = std::move(*main.content);
        loaded.copy = std::move(copy.content);
    } else if (copy.content) {
        // Also the way taken when both files hold the same bytes: `main.content` was left empty,
        // and `loaded.copy` stays none.
        loaded.content = std::move(*copy.content);
    } else {
        loaded.content = Json::Object();
        // With neither file there, nothing was set aside, so a first start does not count as a
        // loss.
        loaded.lost = !loaded.setAside.empty();
    }
    return loaded;
}

SaveFile::Bytes SaveFile::ReadWithinCap(const std::string& path) const {
    if (!files::Exists(path)) return {};
    const int64_t size = files::Size(path);
    if (rules.maxBytes > 0 && size > rules.maxBytes) {
        return {.text = {}, .damage = Format("it holds {0} bytes, above the cap of {1}", size, rules.maxBytes)};
    }
    // A file that cannot be read becomes an empty text, which is no JSON object, so it counts as
    // damaged and not as missing.
    return {.text = files::Read(path).value_or(""), .damage = {}};
}

SaveFile::Examined SaveFile::Examine(const Bytes& bytes, const Json* copy) const {
    if (!bytes.text) return {.content = {}, .damage = bytes.damage};
    std::optional<Json> stored = Json::Parse(*bytes.text);
    if (!stored || !stored->IsObject()) return {.content = {}, .damage = "it is not a JSON object"};
    if (std::string damage = rules.check ? rules.check(*stored, copy) : ""; !damage.empty()) return {{}, damage};
    return {.content = std::move(stored), .damage = {}};
}

std::string SaveFile::SetAside(const std::string& path, const std::string& damage) const {
    std::string aside;
    // Takes the first free number, so earlier damaged files are kept: with 1 and 2 there, it
    // becomes 3.
    for (int number = 1; aside.empty() || files::Exists(aside); ++number)
        aside = Format("{0}.damaged-{1}.json", base, number);
    if (!files::Rename(path, aside)) {
        // Left where it is, it would be written over by the next save; better to keep nothing there.
        LogError(Format("{0} is damaged ({1}) and could not be set aside", path, damage));
        return path;
    }
    LogError(Format("{0} is damaged ({1}) and was set aside as {2}", path, damage, aside));
    return aside;
}

void SaveFile::Write(Content content) {
    const std::lock_guard lock(mutex);
    // Replaces a content still waiting: three calls during one disk write lead to one more write,
    // of the last.
    pending = std::move(content);
    changed.notify_all();
}

void SaveFile::WaitUntilWritten() {
    std::unique_lock lock(mutex);
    // `pending` is emptied before the disk write begins, so `writing` must be checked too.
    changed.wait(lock, [this] { return !pending && !writing; });
}

bool SaveFile::LastWriteFailed() {
    const std::lock_guard lock(mutex);
    return failed;
}

std::optional<std::string> SaveFile::Fitted(Json content) {
    std::string text = content.Dump(1) + "\n";
    const auto isOver = [this](const std::string& text) {
        return rules.maxBytes > 0 && static_cast<int64_t>(text.size()) > rules.maxBytes;
    };
    std::vector<std::string> left;
    if (isOver(text) && rules.mayGiveWay) {
        // The largest strings that may give way go first, until the rest fits; what is left is the player's own.
        std::vector<std::pair<int64_t, std::string>> strings;
        for (const auto& [key, value] : content.Members()) {
            if (value.IsString() && rules.mayGiveWay(key)) strings.emplace_back(value.String().size(), key);
        }
        std::ranges::sort(strings, std::greater{});
        int64_t over = static_cast<int64_t>(text.size()) - rules.maxBytes;
        for (const auto& [size, key] : strings) {
            if (over <= 0) break;
            // Counts only the bytes of key and value. With 300 over, a string of 250 under a key
            // of 5 leaves 45, so the next largest goes too.
            over -= size + static_cast<int64_t>(key.size());
            content.Remove(key);
            left.push_back(key);
        }
        if (!left.empty()) text = content.Dump(1) + "\n";
    }
    if (isOver(text)) {
        // A content the next start would refuse is not written: the files keep the last one it would read.
        LogError(Format("{0}{1} was not written: {2} bytes, above the cap of {3}", base, kMain, text.size(),
                        rules.maxBytes));
        return {};
    }
    if (left != leftOut && !left.empty()) {
        LogError(Format("{0}{1} would pass its cap of {2} bytes; written without {3}", base, kMain, rules.maxBytes,
                        Join(left, ", ")));
    }
    leftOut = std::move(left);
    return text;
}

bool SaveFile::WriteBoth(const std::string& text) const {
    // The copy is touched only after the main file is in place, so a failed main write leaves the
    // older copy whole.
    return files::Write(base + kMain, text) && files::Write(base + kCopy, text);
}

void SaveFile::WriteUntilStopped(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // When a stop is asked for, the wait still returns true if a content is pending, so that one
    // is written before the thread ends.
    while (changed.wait(lock, stop, [this] { return pending != nullptr; })) {
        const Content content = std::exchange(pending, nullptr);
        writing = true;
        lock.unlock();

        const std::optional<std::string> text = Fitted(content());
        const bool written = text && WriteBoth(*text);

        lock.lock();
        // Called once per run of failures, on this thread and with the mutex held: the callback
        // must not call back into this object's locking methods.
        if (!written && !failed && onFailure) onFailure();
        failed = !written;
        writing = false;
        changed.notify_all();
    }
}
