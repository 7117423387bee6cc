/*
 * Turns a posted form into one JSON line and appends it to a file of limited size. `Keep` decodes
 * the body, checks the required fields and builds the line first; only then does it take the lock,
 * look for links, open the file, measure it and write. A malformed post is thus refused without
 * touching the disk or waiting for another post's write.
 */
#include "services/server/feedback_inbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "engine/base/json.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace services {
namespace {

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// Undoes form encoding: '+' becomes a space, and "%41" becomes 4 * 16 + 1 = 65, an 'A'.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            plain += ' ';
        } else if (text[at] != '%') {
            plain += text[at];
        } else {
            // Both digits must lie inside the text: for "%4", 0 + 2 >= 2 refuses it before
            // `text[2]` is read.
            if (at + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[at + 1]), low = HexValue(text[at + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            plain += static_cast<char>(high * 16 + low);
            at += 2;
        }
    }
    return plain;
}

/// Whether the bytes are UTF-8 without control characters other than line breaks and tabs.
bool IsCleanText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte such as 0x80 fits no case and gives 0, which is refused.
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        }
        if (length == 1 && ((lead < 0x20 && lead != '\n' && lead != '\t') || lead == 0x7F)) return false;
        at += length;
    }
    return true;
}

// True for an empty text as well.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

}  // namespace

FeedbackInbox::FeedbackInbox(fs::path inboxFolder, fs::path trustedFolder)
    : folder(fs::absolute(inboxFolder).lexically_normal()),
      trusted(trustedFolder.empty() ? folder.parent_path() : fs::absolute(trustedFolder).lexically_normal()) {}

bool FeedbackInbox::IsLinkFree() const {
    const fs::path below = File().lexically_relative(trusted);
    // A file outside the trusted folder has no relative path or one that begins with "..", and is
    // refused like a link.
    if (below.empty() || below.native().starts_with("..")) return false;
    fs::path at = trusted;
    for (const fs::path& part : below) {
        at /= part;
        std::error_code error;
        // `symlink_status` looks at the link itself, not its target. A part that does not exist
        // yet is no link, so folders still to be made pass.
        if (fs::is_symlink(fs::symlink_status(at, error))) return false;
    }
    return true;
}

std::optional<std::map<std::string, std::string>> FeedbackInbox::DecodeForm(std::string_view body) {
    std::map<std::string, std::string> fields;
    while (!body.empty()) {
        const size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        // The last pair has no '&' after it, so `end` is the body's size and the minimum keeps the
        // removal within bounds.
        body.remove_prefix(std::min(end + 1, body.size()));
        if (pair.empty()) continue;
        const size_t equals = std::min(pair.find('='), pair.size());
        const auto name = Unescaped(pair.substr(0, equals));
        // A name without '=' gets an empty value.
        const auto value = Unescaped(pair.substr(std::min(equals + 1, pair.size())));
        if (!name || !value) return std::nullopt;
        fields[*name] = *value;
    }
    return fields;
}

FeedbackInbox::Verdict FeedbackInbox::Keep(std::string_view body, int64_t nowMilliseconds) {
    if (body.size() > kMaxPostBytes) return Verdict::Malformed;
    const auto fields = DecodeForm(body);
    if (!fields) return Verdict::Malformed;
    Json line = Json::Object();
    line.Set("time", nowMilliseconds);
    for (const std::string_view name : kFields) {
        const auto field = fields->find(std::string(name));
        if (field == fields->end() || !IsCleanText(field->second)) return Verdict::Malformed;
        line.Set(std::string(name), field->second);
    }
    if (IsBlank(line["feedback"].String()) || line["game_id"].String().empty()) return Verdict::Malformed;
    const std::string text = line.Dump() + "\n";

    // Held from the measuring to the last byte written, so that two posts cannot both fit by the
    // same old size or mix their lines.
    const std::lock_guard lock(writing);
    if (!IsLinkFree()) return Verdict::Unwritable;
    files::MakeFolders(folder.string());
    // The first look could not judge folders that did not exist; now they do.
    if (!IsLinkFree()) return Verdict::Unwritable;
    // Opened without following a link, and only as a file of its own, so that a link or a second name planted in
    // its place, even after the look above, never leads the write out of the folder. In the data folder it is
    // reached from the folder held open.
    const int file = files::OpenToAppend(File().string());
    if (file < 0) return Verdict::Unwritable;
    struct stat status {};
    // The new line counts too: with 1048500 bytes kept, a line of 76 still fits and one of 77 is
    // `Full`.
    Verdict verdict = fstat(file, &status) != 0 ? Verdict::Unwritable
                      : static_cast<uintmax_t>(status.st_size) + text.size() > static_cast<uintmax_t>(kMaxBytes)
                          ? Verdict::Full
                          : Verdict::Kept;
    for (std::string_view left = text; verdict == Verdict::Kept && !left.empty();) {
        // `write` may take fewer bytes than it is given, so the rest goes round again, as does a
        // call interrupted by a signal.
        const ssize_t written = write(file, left.data(), left.size());
        if (written < 0 && errno != EINTR) verdict = Verdict::Unwritable;
        if (written > 0) left.remove_prefix(static_cast<size_t>(written));
    }
    close(file);
    return verdict;
}

}  // namespace services
