#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The folder behind the server. Names come from the network, so every read is confined to the folder.
class ServedFolder {
public:
    explicit ServedFolder(const std::filesystem::path& root);

    /// The contents of a file; none when it is missing, hidden, or (also through a link) outside the folder.
    std::optional<std::string> Read(std::string_view name) const;
    /// Where the file of that name lies, on the same terms as Read: for sending it a piece at a time.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;

    /// "remote_config.json" as clients get it: one JSON object of texts. The file itself may hold numbers and nested
    /// documents, or {"include": NAME} for a document kept in a file of its own. Throws when it is damaged. It is built
    /// in one pass, however many keys it holds.
    std::string RemoteConfig(const std::map<std::string, std::string>& overrides) const;

    static std::string ContentType(std::string_view name);
    /// The folder, whole and without links.
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace services
