#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/strings.h"

namespace {

/// The full names of the tests that the command line selects.
std::vector<std::string> SelectedTests() {
    // Listing is the only way to have the filter applied without running anything.
    testing::internal::CaptureStdout();
    GTEST_FLAG_SET(list_tests, true);
    [[maybe_unused]] const int listed = RUN_ALL_TESTS();
    GTEST_FLAG_SET(list_tests, false);

    std::vector<std::string> names;
    std::string suite;
    for (const std::string& line : Split(testing::internal::GetCapturedStdout(), '\n')) {
        const std::string name = Split(Trim(line), ' ').front();
        if (line.starts_with("  ")) {
            names.push_back(suite + name);
        } else {
            suite = name;
        }
    }
    return names;
}

bool PassesAlone(const std::string& name) {
    std::fflush(stdout);
    if (const pid_t child = fork(); child != 0) {
        int status = 0;
        return waitpid(child, &status, 0) == child && status == 0;
    }
    GTEST_FLAG_SET(filter, name);
    std::exit(RUN_ALL_TESTS());
}

}  // namespace

// Game state is static, so each test gets a process of its own, also when a whole program is run by hand.
int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const std::vector<std::string> names = SelectedTests();
    if (names.size() <= 1) return RUN_ALL_TESTS();

    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!PassesAlone(name)) failed.push_back(name);
    }
    for (const std::string& name : failed) std::printf("FAILED %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
    return failed.empty() ? 0 : 1;
}
