#include "services/server/game_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "services/server/feedback_inbox.h"
#include "services/server/served_folder.h"

namespace services {
namespace {

constexpr size_t kMaxRequestBytes = 64 * 1024;
constexpr int kSilentClientSeconds = 2;
constexpr int kStalledReaderSeconds = 5;  ///< How long a client that takes nothing of its answer is waited for.
constexpr const char* kJson = "application/json";

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Unlike the library's default, this does not let a second server share the port unnoticed.
void SetSocketOptions(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// The day count of a token, "2" of "{{end_of_day:2}}": a whole number of days, ahead or back, within ten years.
/// Anything else is no count.
std::optional<int> DayCount(std::string_view text) {
    static constexpr int kMostDays = 3653;
    int days = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, days);
    if (text.empty() || error != std::errc() || stop != end || std::abs(days) > kMostDays) return std::nullopt;
    return days;
}

/// Dates of the served configuration are counted in days from the server's clock, so that its offers are live
/// whenever the server runs. Each token becomes that day in its own form: "{{end_of_day:2}}" the close of the day
/// after tomorrow as an offer's end, "2030-01-03T23:59"; "{{sale_start:3}}" the seasonal sale's start,
/// "2030:01:04:23:59:00"; and "{{day_number:0}}" the day as a count from 1970, "21915", the version of a document
/// whose dates move with the days, so that a game holding yesterday's copy, or one served under another clock, takes
/// the new one as soon as it arrives. A token whose count is no count stays as it is: the game reads it as no date
/// and no version.
std::string WithDaysAhead(std::string text, int64_t nowMilliseconds) {
    using namespace std::chrono;
    using Form = std::string (*)(sys_days);
    struct Token {
        std::string_view opening;
        Form form;
    };
    static constexpr auto kDate = [](sys_days day, const char* format) {
        const year_month_day date{day};
        return fmt::format(fmt::runtime(format), static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()));
    };
    static constexpr Token kTokens[] = {
        {"{{end_of_day:", [](sys_days day) { return kDate(day, "{:04}-{:02}-{:02}T23:59"); }},
        {"{{sale_start:", [](sys_days day) { return kDate(day, "{:04}:{:02}:{:02}:23:59:00"); }},
        {"{{day_number:", [](sys_days day) { return std::to_string(day.time_since_epoch().count()); }},
    };
    const sys_days today = floor<std::chrono::days>(sys_time<milliseconds>(milliseconds(nowMilliseconds)));
    // One pass, copying what lies between the tokens: a value may hold a great many of them. A count is a few digits,
    // so its close is looked for only that far.
    static constexpr size_t kLongestCount = 24;
    std::string served;
    size_t copied = 0;
    for (size_t at = text.find("{{"); at != std::string::npos; at = text.find("{{", at)) {
        const Token* token = std::ranges::find_if(kTokens, [&](const Token& candidate) {
            return std::string_view(text).substr(at).starts_with(candidate.opening);
        });
        if (token == std::end(kTokens)) {
            at += 1;
            continue;
        }
        const size_t countAt = at + token->opening.size();
        const size_t closeIn = std::string_view(text).substr(countAt, kLongestCount + 2).find("}}");
        const std::optional<int> days = closeIn == std::string_view::npos
                                            ? std::nullopt
                                            : DayCount(std::string_view(text).substr(countAt, closeIn));
        if (!days) {
            at = countAt;
            continue;
        }
        served.append(text, copied, at - copied);
        served += token->form(today + std::chrono::days(*days));
        at = copied = countAt + closeIn + 2;
    }
    if (copied == 0) return text;
    served.append(text, copied);
    return served;
}

/// The time to the minute with its zone offset, "2030-01-01T07:00-05:00".
std::string ZonedTime(int64_t nowMilliseconds, int offsetHours) {
    using namespace std::chrono;
    const sys_time<minutes> zoned =
        floor<minutes>(sys_time<milliseconds>(milliseconds(nowMilliseconds)) + hours(offsetHours));
    const year_month_day date{floor<days>(zoned)};
    const hh_mm_ss time{zoned - floor<days>(zoned)};
    return fmt::format(R"({{"currentDateTime":"{:04}-{:02}-{:02}T{:02}:{:02}{}{:02}:00"}})",
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
                       offsetHours < 0 ? '-' : '+', std::abs(offsetHours));
}

/// One connection as the library reads and writes it: each wait for the client is bounded.
class SocketStream final : public httplib::Stream {
public:
    explicit SocketStream(socket_t socket) : socket_(socket) {}

    bool is_readable() const override { return Await(POLLIN, kSilentClientSeconds * 1000); }
    bool is_writable() const override { return Await(POLLOUT, kStalledReaderSeconds * 1000); }
    ssize_t read(char* to, size_t size) override {
        if (!is_readable()) return -1;
        ssize_t got = 0;
        do got = recv(socket_, to, size, 0);
        while (got < 0 && errno == EINTR);
        return got;
    }
    ssize_t write(const char* from, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent = 0;
        do sent = send(socket_, from, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool Await(short events, int milliseconds) const {
        pollfd watched{socket_, events, 0};
        int ready = 0;
        do ready = poll(&watched, 1, milliseconds);
        while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    void Address(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip.clear();
        port = 0;
        if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        const bool isV6 = address.ss_family == AF_INET6;
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        const void* where = isV6 ? static_cast<const void*>(&v6.sin6_addr) : static_cast<const void*>(&v4.sin_addr);
        if (inet_ntop(address.ss_family, where, text, sizeof text)) ip = text;
        port = ntohs(isV6 ? v6.sin6_port : v4.sin_port);
    }

    socket_t socket_;
};

/// The library's server with two guards against clients that hold its threads: a cap on the connections one address
/// keeps open, and a deadline for each request's arrival, enforced by a watchman who shuts the connection of a client
/// still sending when it passes. A request that is being answered is past the watchman; writes have their own timeout.
class GuardedServer : public httplib::Server {
public:
    GuardedServer(int connectionsPerClient, double requestSeconds)
        : connectionsPerClient(connectionsPerClient),
          requestTime(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(requestSeconds))),
          watchman([this] { Watch(); }) {}

    ~GuardedServer() override {
        {
            const std::lock_guard lock(guarding);
            hasEnded = true;
        }
        woken.notify_all();
        watchman.join();
    }

    /// Called by a handler as it begins: its request has arrived whole.
    static void Answering() {
        if (const std::shared_ptr<Connection> connection = current.lock()) connection->isAnswered = true;
    }

protected:
    bool process_and_close_socket(socket_t socket) override {
        return Serve(socket, PeerAddress(socket), std::make_shared<Connection>(Clock::now() + requestTime));
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        explicit Connection(Clock::time_point deadline) : deadline(deadline) {}
        Clock::time_point deadline;
        int watched = -1;  ///< A second descriptor of the socket, so that it cannot be reused while watched.
        std::atomic<bool> isAnswered = false;
    };

    static std::string PeerAddress(socket_t socket) {
        std::string ip;
        int port = 0;
        SocketStream(socket).get_remote_ip_and_port(ip, port);
        return ip;
    }

    bool Serve(socket_t socket, const std::string& client, const std::shared_ptr<Connection>& connection) {
        {
            const std::lock_guard lock(guarding);
            int& held = connections[client];
            if (connectionsPerClient > 0 && held >= connectionsPerClient) {
                static constexpr std::string_view kBusy =
                    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                send(socket, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                shutdown(socket, SHUT_RDWR);
                close(socket);
                return true;
            }
            ++held;
            connection->watched = dup(socket);
            watched.push_back(connection);
        }
        current = connection;
        SocketStream stream(socket);
        bool isClosed = false;
        const bool served =
            process_request(stream, true, isClosed, [&](httplib::Request& request) { request.remote_addr = client; });
        shutdown(socket, SHUT_RDWR);
        close(socket);
        current.reset();
        const std::lock_guard lock(guarding);
        std::erase(watched, connection);
        if (connection->watched >= 0) close(connection->watched);
        if (--connections[client] == 0) connections.erase(client);
        return served;
    }

    void Watch() {
        std::unique_lock lock(guarding);
        while (!hasEnded) {
            const Clock::time_point now = Clock::now();
            for (const std::shared_ptr<Connection>& connection : watched) {
                if (connection->isAnswered || connection->deadline > now || connection->watched < 0) continue;
                shutdown(connection->watched, SHUT_RDWR);
                connection->deadline = Clock::time_point::max();
            }
            woken.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    static thread_local std::weak_ptr<Connection> current;
    const int connectionsPerClient;
    const Clock::duration requestTime;
    std::mutex guarding;
    std::condition_variable woken;
    std::map<std::string, int> connections;
    std::vector<std::shared_ptr<Connection>> watched;
    bool hasEnded = false;
    std::thread watchman;
};

thread_local std::weak_ptr<GuardedServer::Connection> GuardedServer::current;

}  // namespace

class GameServer::Impl {
public:
    explicit Impl(ServerSettings serverSettings)
        : settings(std::move(serverSettings)),
          folder(settings.root),
          inbox(settings.inbox.empty() ? folder.Root() / ".inbox" : settings.inbox,
                settings.inbox.empty() ? folder.Root() : ""),
          http(settings.connectionsPerClient, settings.requestSeconds) {
        if (!settings.clock) settings.clock = SystemMilliseconds;
        Configure();
        AddRoutes();
        Bind();
        listener = std::thread([this] {
            http.listen_after_bind();
            hasEnded = true;
        });
    }

    ~Impl() {
        // A stop that arrives before the listener runs would be lost.
        while (!http.is_running() && !hasEnded) std::this_thread::yield();
        http.stop();
        listener.join();
    }

    ServerSettings settings;
    ServedFolder folder;
    FeedbackInbox inbox;

private:
    void Configure() {
        http.new_task_queue = [threads = settings.threads] { return new httplib::ThreadPool(threads); };
        http.set_socket_options(SetSocketOptions);
        http.set_tcp_nodelay(true);
        http.set_keep_alive_max_count(1);  // An idle connection would hold one of the few threads.
        http.set_keep_alive_timeout(kSilentClientSeconds);
        http.set_read_timeout(kSilentClientSeconds);
        http.set_payload_max_length(kMaxRequestBytes);
        // Every handler runs once its request has arrived whole, and is past the request's deadline from then on.
        http.set_pre_routing_handler([](const httplib::Request& request, auto&) {
            if (request.method != "POST") GuardedServer::Answering();
            return httplib::Server::HandlerResponse::Unhandled;
        });
        http.set_exception_handler([](const auto&, httplib::Response& response, auto&&) { response.status = 500; });
    }

    void AddRoutes() {
        http.Get("/ping", [](const auto&, auto& response) { response.set_content("{}", kJson); });
        http.Get("/remote-config", [this](const auto&, auto& response) {
            response.set_content(WithDaysAhead(folder.RemoteConfig(settings.remoteOverrides), settings.clock()), kJson);
        });
        // Epoch milliseconds with "e=1", else the time as zoned text.
        http.Get("/feeds/utcnow", [this](const httplib::Request& request, auto& response) {
            if (request.get_param_value("e") == "1") {
                response.set_content(fmt::format(R"({{"currentDateTime":{}}})", settings.clock()), kJson);
            } else {
                response.set_content(ZonedTime(settings.clock(), 0), kJson);
            }
        });
        http.Get("/api/json/est/now",
                 [this](const auto&, auto& response) { response.set_content(ZonedTime(settings.clock(), -5), kJson); });
        http.Get("/games/init", [this](const auto&, auto& response) { SendFile("games/init.json", response); });
        http.Post("/feedback/submit", [this](const httplib::Request& request, httplib::Response& response) {
            TakeFeedback(request, response);
        });
        // Files are looked up after the routes have missed: a catch-all pattern would run a regular expression over
        // whatever path a client sends.
        http.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
            const bool isRead = request.method == "GET" || request.method == "HEAD";
            if (response.status != 404 || !isRead || !request.path.starts_with('/')) return;
            SendFile(request.path.substr(1), response);
        });
    }

    void TakeFeedback(const httplib::Request& request, httplib::Response& response) {
        GuardedServer::Answering();
        using Verdict = FeedbackInbox::Verdict;
        const bool isForm = request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded");
        const Verdict verdict = request.body.size() > FeedbackInbox::kMaxPostBytes ? Verdict::Full
                                : isForm ? inbox.Keep(request.body, settings.clock())
                                         : Verdict::Malformed;
        static constexpr std::pair<Verdict, int> kStatuses[] = {
            {Verdict::Kept, 200}, {Verdict::Malformed, 400}, {Verdict::Full, 413}, {Verdict::Unwritable, 507}};
        response.status = std::ranges::find(kStatuses, verdict, &std::pair<Verdict, int>::first)->second;
        response.set_content(verdict == Verdict::Kept ? R"({"ok":true})" : R"({"ok":false})", kJson);
    }

    /// A piece at a time, through a buffer of its own size.
    void SendFile(const std::string& name, httplib::Response& response) const {
        static constexpr size_t kPieceBytes = 64 * 1024;
        const std::optional<std::filesystem::path> path = folder.Locate(name);
        auto file = path ? std::make_shared<std::ifstream>(*path, std::ios::binary) : nullptr;
        std::error_code error;
        const uintmax_t size = path ? std::filesystem::file_size(*path, error) : 0;
        if (!file || !*file || error) {
            response.status = 404;
            return;
        }
        response.status = 200;
        response.set_content_provider(size, ServedFolder::ContentType(name),
                                      [file, piece = std::make_shared<std::vector<char>>()](
                                          size_t offset, size_t length, httplib::DataSink& sink) {
                                          piece->resize(std::min(length, kPieceBytes));
                                          file->seekg(static_cast<std::streamoff>(offset));
                                          file->read(piece->data(), static_cast<std::streamsize>(piece->size()));
                                          // A file cut short since it was measured ends the answer rather than padding
                                          // it.
                                          if (file->gcount() <= 0) return false;
                                          return sink.write(piece->data(), static_cast<size_t>(file->gcount()));
                                      });
    }

    void Bind() {
        if (settings.port == 0) {
            settings.port = http.bind_to_any_port(settings.host);
            if (settings.port > 0) return;
        } else if (http.bind_to_port(settings.host, settings.port)) {
            return;
        }
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
    }

    GuardedServer http;
    std::thread listener;
    std::atomic<bool> hasEnded = false;
};

GameServer::GameServer(ServerSettings settings) : impl(std::make_unique<Impl>(std::move(settings))) {}

GameServer::~GameServer() = default;

int GameServer::Port() const {
    return impl->settings.port;
}

std::filesystem::path GameServer::FeedbackFile() const {
    return impl->inbox.File();
}

std::string GameServer::BaseUrl() const {
    return fmt::format("http://{}:{}", impl->settings.host, Port());
}

}  // namespace services
