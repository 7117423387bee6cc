// Loaded into the game by the kill tests: once a file of a name in PARDOVIX_STOP_AFTER (one name, or several
// separated by commas) has been put in place by a rename, the game stops itself there, before its next step, so that
// a test can look at the data folder and kill it at that very moment. With PARDOVIX_STOP_BEFORE=1 it also stops right
// before the rename, with the new file written in full beside the old one. Watching from outside would leave the game
// running on while the watcher is scheduled.
#include <dlfcn.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>

namespace {

bool Wanted(const char* path) {
    const char* wanted = std::getenv("PARDOVIX_STOP_AFTER");
    if (wanted == nullptr || *wanted == '\0' || path == nullptr) return false;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const size_t length = std::strlen(name);
    for (const char* at = wanted;;) {
        const char* comma = std::strchr(at, ',');
        const size_t piece = comma ? static_cast<size_t>(comma - at) : std::strlen(at);
        if (piece == length && std::strncmp(at, name, length) == 0) return true;
        if (comma == nullptr) return false;
        at = comma + 1;
    }
}

bool StopsBefore() {
    const char* before = std::getenv("PARDOVIX_STOP_BEFORE");
    return before != nullptr && std::strcmp(before, "1") == 0;
}

}  // namespace

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    using Real = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat"));
    if (StopsBefore() && Wanted(to)) raise(SIGSTOP);
    const int result = real(fromFolder, from, toFolder, to);
    if (result == 0 && Wanted(to)) raise(SIGSTOP);
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    using Real = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "rename"));
    if (StopsBefore() && Wanted(to)) raise(SIGSTOP);
    const int result = real(from, to);
    if (result == 0 && Wanted(to)) raise(SIGSTOP);
    return result;
}
