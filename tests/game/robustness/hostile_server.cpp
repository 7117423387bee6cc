/*
 * Serves a private copy of the shipped server folder over HTTP on the loopback address for as long
 * as the object lives. A request is first looked up among the test's replacement answers, and
 * without a match goes on to the mounted files and the routes.
 */
#include "hostile_server.h"

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "services/server/served_folder.h"

namespace fs = std::filesystem;

class HostileServer::Impl {
public:
    Impl(const fs::path& root, std::map<std::string, std::string> spoilt) : answers(std::move(spoilt)), folder(root) {
        http.set_mount_point("/", root.string());
        http.Get("/ping", [](const auto&, auto& response) { response.set_content("{}", "application/json"); });
        http.Get("/remote-config", [this](const auto&, auto& response) {
            response.set_content(folder.RemoteConfig({}), "application/json");
        });
        http.Get("/feeds/utcnow", [](const auto&, auto& response) {
            using namespace std::chrono;
            const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
            // Doubled braces come out as single ones: 1700000000000 gives
            // {"currentDateTime":1700000000000}.
            response.set_content(Format(R"({{"currentDateTime":{0}}})", now), "application/json");
        });
        // A spoilt answer goes before the routes and the files.
        http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            // The path must match whole; its query string plays no part.
            const auto found = answers.find(request.path);
            if (found == answers.end()) return httplib::Server::HandlerResponse::Unhandled;
            response.set_content(found->second, "application/json");
            return httplib::Server::HandlerResponse::Handled;
        });
        // Bound before the thread starts, so the port is known once the constructor returns.
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~Impl() {
        // Makes the listening call return; without it the join would wait for ever.
        http.stop();
        listener.join();
    }

    int port = 0;

private:
    std::map<std::string, std::string> answers;
    services::ServedFolder folder;
    httplib::Server http;
    std::thread listener;
};

// The folder is named by process id, so a process may hold one server at a time: a second would
// wipe the first's files.
HostileServer::HostileServer(std::map<std::string, std::string> answers)
    : root(fs::temp_directory_path() / Format("pardovix-hostile-{0}", getpid())) {
    fs::remove_all(root);
    fs::copy(assets::Folder() + "/server", root, fs::copy_options::recursive);
    // Comes after the copy, because the mount needs an existing folder.
    impl = std::make_unique<Impl>(root, std::move(answers));
}

HostileServer::~HostileServer() {
    // The server must stop before its files go.
    impl.reset();
    fs::remove_all(root);
}

fs::path HostileServer::Bundles() const {
    return root / "content/QMZRT/android/1_1/live/Android";
}

std::string HostileServer::BaseUrl() const {
    return Format("http://127.0.0.1:{0}", impl->port);
}
