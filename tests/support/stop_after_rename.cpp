// Loaded into the game by the kill tests: once a file of the name in PARDOVIX_STOP_AFTER has been put in place by a
// rename, the game stops itself there, before its next step, so that a test can look at the data folder and kill it
// at that very moment. Watching from outside would leave the game running on while the watcher is scheduled.
#include <dlfcn.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>

namespace {

bool Wanted(const char* path) {
    const char* wanted = std::getenv("PARDOVIX_STOP_AFTER");
    if (wanted == nullptr || *wanted == '\0' || path == nullptr) return false;
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, wanted) == 0;
}

}  // namespace

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    using Real = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat"));
    const int result = real(fromFolder, from, toFolder, to);
    if (result == 0 && Wanted(to)) raise(SIGSTOP);
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    using Real = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (result == 0 && Wanted(to)) raise(SIGSTOP);
    return result;
}
