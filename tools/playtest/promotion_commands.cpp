#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "playtest.h"
#include "services/backends/push_messages.h"
#include "services/services.h"

namespace playtest {
namespace {

/// Types into the field that has the focus, as a keyboard would.
Json Type(const Words& words) {
    input::PostText(Join(words, " "));
    Step();
    return {};
}

/// Delivers a push message as if the player had opened the game from it.
Json Push(const Words& words) {
    std::map<std::string, std::string> data;
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0) Fail(Format("\"{0}\" is not KEY=VALUE", word));
        data[word.substr(0, equals)] = word.substr(equals + 1);
    }
    services::Push().Deliver({.data = std::move(data), .openedFromMessage = true});
    Step();
    return {};
}

/// What our own server has kept of the feedback form's posts, oldest first.
Json FeedbackPosts() {
    Json posts = Json::Array();
    const std::filesystem::path file = services::OwnFeedbackFile();
    if (file.empty()) return posts;
    for (const std::string& line : Split(files::Read(file.string()).value_or(""), '\n')) {
        if (const auto post = Json::Parse(line)) posts.Add(*post);
    }
    return posts;
}

/// Whether the last post that our server kept holds each KEY=VALUE, and nothing but the form's six fields.
std::string FeedbackComplaint(const Words& words) {
    const Json posts = FeedbackPosts();
    if (posts.Size() == 0) return "our server has kept no feedback";
    const Json& last = posts[posts.Size() - 1];
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) Fail(Format("\"{0}\" is not KEY=VALUE", word));
        const std::string key = word.substr(0, equals);
        if (!last.Has(key) || last[key].String() != word.substr(equals + 1))
            return Format("the last post kept was {0}", last.Dump());
    }
    return "";
}

Json OpenedAddresses() {
    Json addresses = Json::Array();
    for (const std::string& address : platform::OpenedAddresses()) addresses.Add(address);
    return addresses;
}

std::string NotOpened(const Words& words) {
    for (const std::string& address : platform::OpenedAddresses()) {
        if (address.find(words[0]) != std::string::npos) return "";
    }
    return Format("no address holding \"{0}\" was opened", words[0]);
}

const Command kType{"type WORDS...", Type};
const Command kPush{"push KEY=VALUE...", Push};
const View kFeedback{"feedback", FeedbackPosts};
const Condition kFeedbackKept{"feedback KEY=VALUE...", FeedbackComplaint};
const View kOpened{"opened", OpenedAddresses};
const Condition kOpenedCondition{"opened TEXT", NotOpened};
const Condition kNotOpened{
    "no-opened TEXT", [](const Words& words) {
        return NotOpened(words).empty() ? Format("an address holding \"{0}\" was opened", words[0]) : "";
    }};

}  // namespace
}  // namespace playtest
