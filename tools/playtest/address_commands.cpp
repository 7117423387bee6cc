#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "playtest.h"

namespace playtest {
namespace {

// What the game has handed to the platform to open: web and store pages, recorded here and never launched.

/// `opened TEXT`: an address opened in this run holds TEXT.
std::string OpenedComplaint(const Words& words) {
    const std::vector<std::string>& opened = platform::OpenedAddresses();
    if (std::ranges::any_of(opened, [&](const std::string& address) { return Contains(address, words[0]); })) return "";
    return opened.empty() ? std::string("no address was opened")
                          : Format("no opened address holds \"{0}\"; the last was \"{1}\"", words[0], opened.back());
}

Json Opened() {
    Json addresses = Json::Array();
    for (const std::string& address : platform::OpenedAddresses()) addresses.Add(address);
    return addresses;
}

const Condition kOpened{"opened TEXT", OpenedComplaint};
const View kAddresses{"addresses", Opened};

}  // namespace
}  // namespace playtest
