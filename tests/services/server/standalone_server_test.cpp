/*
 * Runs the server binary as a child process and checks it from outside, by its first line of
 * output, its HTTP answers and its exit status. Start records the child's pid, Wait reaps that
 * child and clears the pid, and TearDown kills whatever a failed assertion left running.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

extern char** environ;

namespace {

/// `pardovix-server` as a program of its own, beside this one in the build.
class StandaloneServerTest : public EngineTest {
protected:
    void SetUp() override {
        program = std::filesystem::canonical("/proc/self/exe").parent_path() / "pardovix-server";
        if (!std::filesystem::exists(program)) GTEST_SKIP() << "pardovix-server is not built";
    }

    void TearDown() override {
        // Zero means nothing is running, after a skip or a call to Wait. It must not reach kill,
        // which would then signal the test's whole process group.
        if (child <= 0) return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    /// Starts it, and returns the first line it prints.
    std::string Start(std::vector<std::string> arguments) {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Goes in before the pointers are taken, since inserting moves the strings that argv
        // points into.
        arguments.insert(arguments.begin(), program.string());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copy of the write end has to go, or read would never see end of file from a
        // child that exits without a newline, and the loop would hang.
        close(out[1]);

        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        return line;
    }

    /// Its exit status once it has stopped.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(child, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path program;
    pid_t child = 0;
};

TEST_F(StandaloneServerTest, ServesTheShippedFolderOnLoopbackAndStopsCleanly) {
    const std::string line = Start({"--port", "0", "--root", assets::Folder() + "/server"});
    const size_t at = line.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << line;
    const std::string url = line.substr(at);

    const http::Transfer config = http::Get(url + "/remote-config");
    ASSERT_TRUE(RunUntil([&] { return config.IsDone(); }, 5));
    const std::optional<Json> values = Json::Parse(config.Result().body);
    ASSERT_TRUE(values && values->IsObject());
    EXPECT_EQ((*values)["default_coins_balance"].String(), "300");

    // "%2e%2e" is an encoded "..", so the path names a file one level above the served folder.
    const http::Transfer outside = http::Get(url + "/%2e%2e/services.json");
    ASSERT_TRUE(RunUntil([&] { return outside.IsDone(); }, 5));
    EXPECT_EQ(outside.Result().status, 404);

    // Had SIGTERM simply killed the process, Wait would give -1, so 0 also proves that the server
    // caught the signal and exited by itself.
    kill(child, SIGTERM);
    EXPECT_EQ(Wait(), 0);
}

TEST_F(StandaloneServerTest, RefusesBadUsage) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--root", "/no/such/folder"}, {"--port", "many", "--root", "."}, {"--port"}}) {
        EXPECT_NE(Start(arguments).find("usage"), std::string::npos);
        EXPECT_EQ(Wait(), 2);
    }
}

}  // namespace
