#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// Where the server keeps what players write in the feedback form: one JSON object a line in "feedback.jsonl" of its
/// folder, and nowhere else. The file never grows past `kMaxBytes`; a post that would pass it is refused, so that
/// nothing already kept is lost. Posts arrive on the server's threads, so keeping one is locked. A link anywhere on the
/// file's path below the trusted folder (the folder's own parent unless told), or a second name of another file in
/// the file's place, could lead the write elsewhere, so a post that meets one is refused as unwritable. The file is
/// opened without following a link, so that one planted after the look is refused too.
class FeedbackInbox {
public:
    static constexpr int64_t kMaxBytes = 1024 * 1024;
    static constexpr size_t kMaxPostBytes = 8 * 1024;  ///< A whole form, encoded.
    static constexpr std::string_view kFileName = "feedback.jsonl";
    /// What a post must hold, in the order in which the lines keep them.
    static constexpr std::string_view kFields[] = {"game_id", "feedback", "age_group", "gender", "v", "device"};

    enum class Verdict { Kept, Malformed, Full, Unwritable };

    explicit FeedbackInbox(std::filesystem::path folder, std::filesystem::path trusted = {});

    /// `body` is the form as posted, URL-encoded UTF-8.
    Verdict Keep(std::string_view body, int64_t nowMilliseconds);
    std::filesystem::path File() const { return folder / kFileName; }

    /// "a=1&b=x+y" as {a: 1, b: "x y"}; none for a broken escape. A later field of the same name wins.
    static std::optional<std::map<std::string, std::string>> DecodeForm(std::string_view body);

private:
    /// Whether the folders from the trusted one down to the file, and the file, are no links.
    bool IsLinkFree() const;

    std::filesystem::path folder;
    std::filesystem::path trusted;
    std::mutex writing;
};

}  // namespace services
