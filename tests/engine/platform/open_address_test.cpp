/*
 * Checks which addresses may be handed to the system. Each goes through both the test and the
 * opening call, which must agree, and the list of opened addresses then shows what was passed on.
 */
#include "engine/platform/platform.h"
#include "support/engine_test.h"

namespace {

using OpenAddressTest = EngineTest;

TEST_F(OpenAddressTest, OnlyWebAndStoreLinksAreHandedOverAndEachWhole) {
    const std::pair<std::string, bool> kCases[] = {
        {"https://example.org/news?from=push&tab=2", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.example", true},
        {"market:details?id=com.example", false},  // A store link names its page after "//".
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"/social/page.html", false},
        {"", false},
        {"https://example.org/\nrm -rf ~", false},
        {"https://example.org/\x7F", false},
    };
    // The list may already hold addresses from earlier tests, so only what is added after this
    // point is compared.
    const size_t before = platform::OpenedAddresses().size();
    for (const auto& [address, openable] : kCases) {
        EXPECT_EQ(platform::IsOpenableAddress(address), openable) << address;
        EXPECT_EQ(platform::OpenAddress(address), openable) << address;
    }
    const std::vector<std::string>& opened = platform::OpenedAddresses();
    // Refused addresses leave no entry, and accepted ones stay as written, with their query and
    // the capitals of "HTTP".
    EXPECT_EQ(std::vector<std::string>(opened.begin() + static_cast<std::ptrdiff_t>(before), opened.end()),
              (std::vector<std::string>{"https://example.org/news?from=push&tab=2", "HTTP://example.org",
                                        "market://details?id=com.example"}));
}

}  // namespace
