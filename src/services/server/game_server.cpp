#include "services/server/game_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "services/server/feedback_inbox.h"
#include "services/server/served_folder.h"

namespace services {
namespace {

constexpr size_t kMaxRequestBytes = 64 * 1024;
constexpr int kSilentClientSeconds = 2;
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
    for (const auto& [opening, form] : kTokens) {
        for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            const size_t close = text.find("}}", at);
            if (close == std::string::npos) break;
            const size_t countAt = at + opening.size();
            const std::optional<int> days = DayCount(std::string_view(text).substr(countAt, close - countAt));
            if (!days) {
                at = countAt;
                continue;
            }
            const std::string day = form(today + std::chrono::days(*days));
            text.replace(at, close + 2 - at, day);
            at += day.size();
        }
    }
    return text;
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

}  // namespace

class GameServer::Impl {
public:
    explicit Impl(ServerSettings serverSettings)
        : settings(std::move(serverSettings)),
          folder(settings.root),
          inbox(settings.inbox.empty() ? settings.root / ".inbox" : settings.inbox) {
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

    void SendFile(const std::string& name, httplib::Response& response) const {
        const auto contents = folder.Read(name);
        response.status = contents ? 200 : 404;
        if (contents) response.set_content(*contents, ServedFolder::ContentType(name));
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

    httplib::Server http;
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
