#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace services {

struct ServerSettings {
    std::filesystem::path root;  ///< The folder that is served; nothing outside it ever is.
    std::string host = "127.0.0.1";
    int port = 0;     ///< 0 picks a free one.
    int threads = 2;  ///< Requests answered at once.
    /// Connections one address may hold open at once; those past it are refused at once. 0 is no cap.
    int connectionsPerClient = 0;
    /// How long a client may take to send its whole request, however slowly its bytes arrive; then it is cut off.
    double requestSeconds = 10;
    std::map<std::string, std::string> remoteOverrides{};  ///< Replace keys of the remote configuration.
    std::function<int64_t()> clock{};  ///< UTC epoch milliseconds, called on server threads; empty is the system's.
    /// The folder where the feedback form's posts are kept. Empty: the hidden folder ".inbox" of the root, which is
    /// never served.
    std::filesystem::path inbox{};
};

/// The game's web server: remote configuration, the time, the legal pages and every file under its root (bundles,
/// text tables, pictures), and the feedback form's posts to "/feedback/submit". It answers on threads of its own from
/// construction to destruction. Files are sent a piece at a time, so that many clients fetching a large one cost little
/// memory.
class GameServer {
public:
    /// Throws std::runtime_error when the address cannot be bound.
    explicit GameServer(ServerSettings settings);
    ~GameServer();

    int Port() const;
    /// "http://host:port", without a closing slash.
    std::string BaseUrl() const;
    /// The file that keeps the feedback form's posts, one JSON object a line.
    std::filesystem::path FeedbackFile() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace services
