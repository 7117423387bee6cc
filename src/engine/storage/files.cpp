#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/base/strings.h"

namespace fs = std::filesystem;

namespace files {
namespace {

std::string& Folder() {
    static std::string& folder = *new std::string;
    return folder;
}

/// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    bool WriteAll(std::string_view bytes) const {
        while (number >= 0 && !bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return number >= 0;
    }

    const int number;
};

std::string FolderOf(const std::string& path) {
    return fs::absolute(path).parent_path();
}

}  // namespace

void OpenDataFolder(const std::string& folder) {
    // The lock is held on the folder itself, not on a file in it: a file can be removed or replaced while the game
    // runs, and a second copy would then lock the new one. The folder cannot go while it holds the save.
    static std::optional<Descriptor> held;
    held.reset();
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) throw std::runtime_error(Format("cannot make the data folder {0}: {1}", folder, made.message()));
    held.emplace(folder, O_RDONLY | O_DIRECTORY);
    if (held->number < 0) {
        throw std::runtime_error(Format("cannot open the data folder {0}: {1}", folder, std::strerror(errno)));
    }
    if (access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error(Format("cannot write to the data folder {0}: {1}", folder, std::strerror(errno)));
    }
    if (flock(held->number, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            throw std::runtime_error(
                Format("another copy of the game is already running on the data folder {0}; close it, or give this one "
                       "another folder with --data",
                       folder));
        }
        throw std::runtime_error(Format("cannot lock the data folder {0}: {1}", folder, std::strerror(errno)));
    }
    Folder() = fs::absolute(folder);
}

const std::string& DataFolder() {
    return Folder();
}

bool IsSafeName(std::string_view name) {
    const auto isBarred = [](unsigned char letter) {
        return letter < ' ' || letter == 127 || letter == '/' || letter == '\\';
    };
    return !name.empty() && name.size() <= 240 && name != "." && name != ".." && std::ranges::none_of(name, isBarred);
}

bool IsSafePath(std::string_view relativePath) {
    return std::ranges::all_of(Split(relativePath, '/'), IsSafeName);
}

std::string DataPath(std::string_view relativePath) {
    if (!IsSafePath(relativePath)) throw std::invalid_argument(Format("unsafe file name \"{0}\"", relativePath));
    return Format("{0}/{1}", Folder(), relativePath);
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0) return {};
    std::string bytes;
    for (char block[16384];;) {
        const ssize_t count = read(file.number, block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) bytes.append(block, count);
    }
}

bool Write(const std::string& path, std::string_view bytes) {
    Writer file(path);
    return file.Add(bytes) && file.Commit();
}

Writer::Writer(std::string path) : path(std::move(path)), temporary(this->path + ".tmp") {
    MakeFolders(FolderOf(this->path));
    number = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    failed = number < 0;
}

Writer::~Writer() {
    if (number < 0) return;
    close(number);
    unlink(temporary.c_str());
}

bool Writer::Add(std::string_view bytes) {
    while (!failed && !bytes.empty()) {
        const ssize_t count = write(number, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) failed = true;
        if (count > 0) {
            bytes.remove_prefix(count);
            written += count;
        }
    }
    return !failed;
}

bool Writer::Commit() {
    if (failed || fsync(number) != 0) return false;
    close(std::exchange(number, -1));
    if (!Rename(temporary, path)) {
        unlink(temporary.c_str());
        return false;
    }
    fsync(Descriptor(FolderOf(path), O_RDONLY).number);
    return true;
}

bool Append(const std::string& path, std::string_view bytes) {
    MakeFolders(FolderOf(path));
    return Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

int64_t Size(const std::string& path) {
    std::error_code error;
    return static_cast<int64_t>(fs::file_size(path, error));
}

bool Remove(const std::string& path) {
    std::error_code error;
    return fs::remove_all(path, error) > 0 && !error;
}

bool Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::string MakeTemporaryFolder() {
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / "pardovix-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : "";
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) paths.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

int64_t FreeSpace() {
    std::error_code error;
    return static_cast<int64_t>(fs::space(Folder(), error).available);
}

}  // namespace files
