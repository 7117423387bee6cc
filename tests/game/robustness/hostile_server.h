#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

/// A server that answers as the game's own does, from a copy of the shipped server folder that a test may spoil, and
/// with any answer that a test puts in place of the real one. The game is pointed at it with `--server`.
class HostileServer {
public:
    /// `answers` replace what a path would give, byte for byte, "/remote-config" and "/feeds/utcnow" among them.
    explicit HostileServer(std::map<std::string, std::string> answers = {});
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    /// The served folder; files written here are served as they are.
    const std::filesystem::path& Root() const { return root; }
    /// The folder of the car bundles.
    std::filesystem::path Bundles() const;
    std::string BaseUrl() const;

private:
    class Impl;
    std::filesystem::path root;
    std::unique_ptr<Impl> impl;
};
