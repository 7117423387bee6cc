#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files on disk. Nothing here throws: failure is a false or a none.
namespace files {

/// Makes `folder` the data folder and locks the folder itself against a second instance, for as long as the process
/// runs. Throws with one clear line if it cannot.
///
/// Every path inside the data folder is then reached from the folder held open, name by name: a link in it is never
/// followed, a file that is not a regular one is not read, and a folder renamed away while the game runs keeps the
/// game's writes, never passing them to whatever takes its place.
void OpenDataFolder(const std::string& folder);
const std::string& DataFolder();

/// The one check for names that come from outside: a single file name, not empty, "." or "..", without separators or
/// control characters.
bool IsSafeName(std::string_view name);
/// A relative path made only of safe names.
bool IsSafePath(std::string_view relativePath);
/// A path inside the data folder. Throws for an unsafe one, so check outside names first.
std::string DataPath(std::string_view relativePath);

std::optional<std::string> Read(const std::string& path);
/// Writes the whole file or leaves the old one: a temporary file made anew, sync, rename. Makes missing folders.
bool Write(const std::string& path, std::string_view bytes);
/// Appends to a regular file of its own; a link or a file named twice in its place is replaced by a new file.
bool Append(const std::string& path, std::string_view bytes);
/// Opens a regular file of its own to append to, made if it is missing, for a caller that must see its size first
/// and closes it itself: -1 where a link, a file also named elsewhere or anything but a regular file stands in its
/// place, which is left as it is. The folders are not made.
int OpenToAppend(const std::string& path);

/// Writes a file piece by piece, as its bytes arrive, and puts it in place whole on `Commit`. Until then, and for
/// ever when it is dropped or a piece fails, the old file stays as it was.
class Writer {
public:
    explicit Writer(std::string path);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    /// False once any piece has failed; later pieces are refused.
    bool Add(std::string_view bytes);
    /// Syncs and renames the whole file into place. False, and the old file kept, if any piece failed.
    bool Commit();
    int64_t Written() const { return written; }

private:
    std::string path, name, temporary;
    int folder = -1, number = -1;
    bool failed = false;
    int64_t written = 0;
};
bool Exists(const std::string& path);
/// -1 for a missing file.
int64_t Size(const std::string& path);
/// Removes a file, or a folder with all in it.
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
bool MakeFolders(const std::string& path);
/// A new, empty folder among the system's temporary files.
std::string MakeTemporaryFolder();
/// Paths of all files below a folder, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);
/// Bytes still free where the data folder lies.
int64_t FreeSpace();

}  // namespace files
