#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/base/strings.h"

extern char** environ;

namespace {

/// The processor time that every thread of a child has used so far. It is read before the child is reaped, so its
/// process id is still its own.
std::chrono::milliseconds CpuTime(pid_t child) {
    std::ifstream file(Format("/proc/{0}/stat", child));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The name in brackets may hold spaces; the fields after it are plain numbers, user and system time the 12th
    // and 13th of them, in clock ticks.
    const size_t named = stat.rfind(')');
    if (named == std::string::npos) return std::chrono::milliseconds(-1);
    const std::vector<std::string> fields = Split(stat.substr(named + 2), ' ');
    if (fields.size() < 13) return std::chrono::milliseconds(-1);
    const long ticks = sysconf(_SC_CLK_TCK);
    const long long used = static_cast<long long>(ParseInt(fields[11]).value_or(0)) + ParseInt(fields[12]).value_or(0);
    return std::chrono::milliseconds(used * 1000 / ticks);
}

}  // namespace

GameProcess::GameProcess() {
    const auto beside = std::filesystem::canonical("/proc/self/exe").parent_path() / "playtest";
    if (!std::filesystem::exists(beside)) return;
    program = beside;
    const auto root = std::filesystem::temp_directory_path() / Format("pardovix-process-{0}", getpid());
    std::filesystem::remove_all(root);
    data = root / "data";
    sandbox = root / "sandbox";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(sandbox);
}

GameProcess::~GameProcess() {
    if (!data.empty()) std::filesystem::remove_all(data.parent_path());
}

GameProcess::Result GameProcess::Run(const std::string& commands, std::optional<std::chrono::microseconds> killAfter,
                                     const std::vector<std::string>& options) const {
    return Start(commands, killAfter, options, nullptr);
}

GameProcess::Result GameProcess::Run(const std::string& commands, const Moment& moment,
                                     std::chrono::microseconds deadline,
                                     const std::vector<std::string>& options) const {
    return Start(commands, deadline, options, &moment);
}

GameProcess::Result GameProcess::Start(const std::string& commands, std::optional<std::chrono::microseconds> killAfter,
                                       const std::vector<std::string>& options, const Moment* moment) const {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Beside the data folder, never in it or in the sandbox; one file a run, since runs may overlap.
    static std::atomic<int> runs = 0;
    const std::filesystem::path errors = data.parent_path() / Format("errors-{0}.txt", ++runs);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addchdir_np(&actions, sandbox.c_str());

    std::vector<std::string> arguments = {program.string(), "--data", data.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = {"HOME=" + sandbox.string(), "TMPDIR=" + sandbox.string()};
    if (moment) {
        // The game stops itself once the file is in place (tests/support/stop_after_rename.cpp). Under the
        // sanitizers their runtime then no longer comes first among the loaded libraries, which is fine here.
        const char* preloaded = std::getenv("LD_PRELOAD");
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        variables.push_back("PARDOVIX_STOP_AFTER=" + Join(moment->files, ","));
        variables.push_back(Format("PARDOVIX_STOP_BEFORE={0}", moment->alsoBefore ? 1 : 0));
        variables.push_back(std::string("LD_PRELOAD=") + PARDOVIX_STOP_AFTER_RENAME +
                            (preloaded && *preloaded ? std::string(":") + preloaded : std::string()));
        variables.push_back(std::string("ASAN_OPTIONS=") +
                            (sanitizer && *sanitizer ? sanitizer + std::string(":") : "") + "verify_asan_link_order=0");
    }
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        const bool replaced = text.starts_with("HOME=") || text.starts_with("TMPDIR=") ||
                              text.starts_with("PARDOVIX_STOP_") ||
                              (moment && (text.starts_with("LD_PRELOAD=") || text.starts_with("ASAN_OPTIONS=")));
        if (!replaced) variables.emplace_back(text);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    // The child inherits the limit, and ignores the signal that a write beyond it raises, as the parent does for the
    // moment of the spawn.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldSignal = fileSizeLimit > 0 ? signal(SIGXFSZ, SIG_IGN) : SIG_DFL;
    if (fileSizeLimit > 0) {
        rlimit limited = old;
        limited.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    if (fileSizeLimit > 0) {
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldSignal);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        return {};
    }
    // The commands fit the pipe; a run that stops reading early must not block the writer.
    signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = write(in[1], commands.data(), commands.size());
    close(in[1]);

    // The child is reaped only after the killer has given up, so its process id cannot have been reused.
    std::mutex lock;
    std::condition_variable ended;
    bool done = false, killed = false;
    std::thread killer;
    if (moment) {
        killer = std::thread([&, until = started + killAfter.value_or(std::chrono::hours(1))] {
            const auto over = [&] {
                std::lock_guard held(lock);
                return done;
            };
            while (!over()) {
                if (std::chrono::steady_clock::now() > until) {
                    killed = kill(child, SIGKILL) == 0;
                    return;
                }
                // Looked at without reaping: the end of the run is left for the reaping below.
                siginfo_t state{};
                if (waitid(P_PID, static_cast<id_t>(child), &state, WEXITED | WSTOPPED | WNOHANG | WNOWAIT) != 0)
                    return;
                if (state.si_pid == 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    continue;
                }
                if (state.si_code != CLD_STOPPED) return;
                // Stopped at the file's rename: the stop is taken, and the run is killed there or
                // let go on to the next time.
                waitid(P_PID, static_cast<id_t>(child), &state, WSTOPPED | WNOHANG);
                if (moment->now()) {
                    killed = kill(child, SIGKILL) == 0;
                    return;
                }
                kill(child, SIGCONT);
            }
        });
    } else if (killAfter) {
        killer = std::thread([&, wait = *killAfter] {
            std::unique_lock held(lock);
            if (!ended.wait_for(held, wait, [&] { return done; })) killed = kill(child, SIGKILL) == 0;
        });
    }
    std::string printed;
    char buffer[4096];
    std::chrono::milliseconds firstAnswer{-1}, firstAnswerCpu{-1};
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, got);
        if (firstAnswer.count() < 0 && printed.find('\n') != std::string::npos) {
            firstAnswer =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            firstAnswerCpu = CpuTime(child);
        }
    }
    close(out[0]);
    {
        std::lock_guard held(lock);
        done = true;
    }
    ended.notify_all();
    if (killer.joinable()) killer.join();
    int status = 0;
    waitpid(child, &status, 0);

    Result result;
    for (size_t at = 0, end; (end = printed.find('\n', at)) != std::string::npos; at = end + 1)
        result.lines.push_back(printed.substr(at, end - at));
    result.killed = killed && WIFSIGNALED(status);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.firstAnswer = firstAnswer;
    result.firstAnswerCpu = firstAnswerCpu;
    result.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::ifstream errorFile(errors);
    result.errors.assign(std::istreambuf_iterator<char>(errorFile), {});
    std::filesystem::remove(errors);
    return result;
}
