#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// The locked data folder, held open: every file in it is reached from here, never again by its path, so that a
/// folder renamed or replaced while the game runs is neither followed nor written into.
int& FolderNumber() {
    static int number = -1;
    return number;
}

/// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor() : number(-1) {}
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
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

    int number;
};

std::string FolderOf(const std::string& path) {
    return fs::absolute(path).parent_path();
}

/// Opens a file of the data folder: never through a link, and without waiting on a pipe.
constexpr int kInside = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool IsRegular(int number) {
    struct stat status {};
    return number >= 0 && fstat(number, &status) == 0 && S_ISREG(status.st_mode);
}

/// A name in a folder held open. `inside` is false for a path outside the data folder, which is left to the path.
struct Place {
    Descriptor folder;
    std::string name;
    bool inside = false;
    bool found() const { return folder.number >= 0; }
};

/// The names that lead from the data folder to `path`; none for a path outside it, or the folder itself.
std::optional<std::vector<std::string>> NamesInside(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (Folder().empty() || FolderNumber() < 0 || error) return {};
    const fs::path relative = absolute.lexically_normal().lexically_relative(Folder());
    std::vector<std::string> names;
    for (const fs::path& name : relative) {
        if (name.empty() || name == ".") continue;  // As a path that ends in a separator does.
        if (name == "..") return {};
        names.push_back(name);
    }
    if (names.empty()) return {};
    return names;
}

/// Walks from the data folder to the folder of the last name, folder by folder, following no link; with `make`,
/// makes the folders that are missing.
Descriptor WalkInside(const std::vector<std::string>& names, size_t count, bool make) {
    Descriptor folder(fcntl(FolderNumber(), F_DUPFD_CLOEXEC, 0));
    for (size_t at = 0; at < count && folder.number >= 0; ++at) {
        const char* name = names[at].c_str();
        int next = openat(folder.number, name, O_RDONLY | O_DIRECTORY | kInside);
        if (next < 0 && errno == ENOENT && make) {
            // Another thread may make it first: the folder is opened either way.
            mkdirat(folder.number, name, 0755);
            next = openat(folder.number, name, O_RDONLY | O_DIRECTORY | kInside);
        }
        folder = Descriptor(next);
    }
    return folder;
}

Place Locate(const std::string& path, bool make) {
    const std::optional<std::vector<std::string>> names = NamesInside(path);
    if (!names) return {};
    return {.folder = WalkInside(*names, names->size() - 1, make), .name = names->back(), .inside = true};
}

/// Removes a folder and all in it, reached from its parent, following no link.
bool RemoveTree(int parent, const std::string& name) {
    const int number = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | kInside);
    if (number < 0) return false;
    DIR* folder = fdopendir(number);
    if (!folder) {
        close(number);
        return false;
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string each = entry->d_name;
        if (each == "." || each == "..") continue;
        struct stat status {};
        if (fstatat(number, each.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(status.st_mode)) {
            RemoveTree(number, each);
        } else {
            unlinkat(number, each.c_str(), 0);
        }
    }
    closedir(folder);
    return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

}  // namespace

void OpenDataFolder(const std::string& folder) {
    // The lock is held on the folder itself, not on a file in it: a file can be removed or replaced while the game
    // runs, and a second copy would then lock the new one. The folder cannot go while it holds the save.
    static std::optional<Descriptor> held;
    held.reset();
    FolderNumber() = -1;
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
    Folder() = fs::absolute(folder).lexically_normal();
    if (Folder().ends_with('/')) Folder().pop_back();
    FolderNumber() = held->number;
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
    const Place place = Locate(path, false);
    if (place.inside && !place.found()) return {};
    const Descriptor file = place.inside
                                ? Descriptor(openat(place.folder.number, place.name.c_str(), O_RDONLY | kInside))
                                : Descriptor(path, O_RDONLY);
    if (file.number < 0 || (place.inside && !IsRegular(file.number))) return {};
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

Writer::Writer(std::string path) : path(std::move(path)) {
    // The file is made in its folder held open, under a temporary name; whatever was left under that name, a link
    // above all, is removed first and never written through.
    if (Place place = Locate(this->path, true); place.inside) {
        folder = std::exchange(place.folder.number, -1);
        name = place.name;
    } else {
        MakeFolders(FolderOf(this->path));
        folder = open(FolderOf(this->path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        name = fs::path(this->path).filename();
    }
    temporary = name + ".tmp";
    if (folder >= 0) {
        unlinkat(folder, temporary.c_str(), 0);
        number = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | kInside, 0644);
    }
    failed = number < 0;
}

Writer::~Writer() {
    if (number >= 0) {
        close(number);
        unlinkat(folder, temporary.c_str(), 0);
    }
    if (folder >= 0) close(folder);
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
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    fsync(folder);
    return true;
}

bool Append(const std::string& path, std::string_view bytes) {
    const Place place = Locate(path, true);
    if (!place.inside) {
        MakeFolders(FolderOf(path));
        return Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
    }
    if (!place.found()) return false;
    const int in = place.folder.number;
    const char* name = place.name.c_str();
    const auto isOwnFile = [](int number) {
        struct stat status {};
        return fstat(number, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    };
    Descriptor file(openat(in, name, O_WRONLY | O_CREAT | O_APPEND | kInside, 0644));
    // A link, or a file that is also named elsewhere, is not the file: it is removed and the file begins anew.
    if (file.number >= 0 ? !isOwnFile(file.number) : errno == ELOOP) {
        file = Descriptor();
        if (unlinkat(in, name, 0) != 0) return false;
        file = Descriptor(openat(in, name, O_WRONLY | O_CREAT | O_EXCL | O_APPEND | kInside, 0644));
    }
    return file.WriteAll(bytes);
}

int OpenToAppend(const std::string& path) {
    const Place place = Locate(path, false);
    if (place.inside && !place.found()) return -1;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | kInside;
    Descriptor file(place.inside ? openat(place.folder.number, place.name.c_str(), kFlags, 0644)
                                 : open(path.c_str(), kFlags, 0644));
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1)
        return -1;
    return std::exchange(file.number, -1);
}

bool Exists(const std::string& path) {
    const Place place = Locate(path, false);
    if (!place.inside) return access(path.c_str(), F_OK) == 0;
    struct stat status {};
    return place.found() && fstatat(place.folder.number, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

int64_t Size(const std::string& path) {
    const Place place = Locate(path, false);
    if (!place.inside) {
        std::error_code error;
        return static_cast<int64_t>(fs::file_size(path, error));
    }
    struct stat status {};
    if (!place.found() || fstatat(place.folder.number, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

bool Remove(const std::string& path) {
    const Place place = Locate(path, false);
    if (!place.inside) {
        std::error_code error;
        return fs::remove_all(path, error) > 0 && !error;
    }
    struct stat status {};
    const char* name = place.name.c_str();
    if (!place.found() || fstatat(place.folder.number, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISDIR(status.st_mode)) return RemoveTree(place.folder.number, place.name);
    return unlinkat(place.folder.number, name, 0) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
    const Place source = Locate(from, false), target = Locate(to, false);
    if (!source.inside && !target.inside) return std::rename(from.c_str(), to.c_str()) == 0;
    // Within the data folder a file never leaves it, nor comes in by a path.
    if (!source.found() || !target.found()) return false;
    return renameat(source.folder.number, source.name.c_str(), target.folder.number, target.name.c_str()) == 0;
}

bool MakeFolders(const std::string& path) {
    if (const std::optional<std::vector<std::string>> names = NamesInside(path)) {
        return WalkInside(*names, names->size(), true).number >= 0;
    }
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
