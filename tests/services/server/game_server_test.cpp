/*
 * Runs game servers and their client in one process and checks the answers that come over loopback
 * sockets: the remote configuration, files below a root folder, feedback posts and downloads. The
 * fixture writes a small root folder and starts a server on it before each test; tests that need
 * other limits, a fixed clock or larger data start a second server of their own. Transfers of the
 * http client move on as the test runs frames. Requests which that client would not send, or which
 * threads send, go over plain sockets and need no frames.
 */
#include "services/server/game_server.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <regex>
#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "services/server/feedback_inbox.h"
#include "support/engine_test.h"

namespace {

/// Our server and our client, over real HTTP.
class GameServerTest : public EngineTest {
protected:
    GameServerTest() {
        // Lies beside the root and not in it, so a path that climbs out of the root would find a
        // real file.
        files::Write(files::DataPath("secret.txt"), "secret");
        files::Write(files::DataPath("root/content/bundle"), bundle);
        files::Write(files::DataPath("root/cars.json"), R"({ "Version": 2, "Cardata": [] })");
        files::Write(files::DataPath("root/remote_config.json"),
                     R"({"timer": 60, "name": "a,b", "nested": {"z": 1, "a": 2}, "cars": {"include": "cars.json"}})");
        // The override replaces the 60 of the file, so the timer is served as 5.
        server.emplace(services::ServerSettings{.root = files::DataPath("root"), .remoteOverrides = {{"timer", "5"}}});
    }

    std::string Url(const std::string& path) const { return server->BaseUrl() + path; }

    static http::Response Finish(const http::Transfer& transfer) {
        // Frames have to run for the transfer to end, so its result is read only after this wait.
        EXPECT_TRUE(RunUntil([&] { return transfer.IsDone(); }));
        return transfer.Result();
    }

    /// For requests that no client library would send.
    std::string SendRaw(const std::string& request) const {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(server->Port()), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        std::string reply(4096, '\0');
        // A failed recv returns -1, which is raised to 0 and gives an empty reply. One read of up
        // to 4096 bytes is enough for the status line that callers look at.
        reply.resize(std::max<ssize_t>(0, recv(connection, reply.data(), reply.size(), 0)));
        close(connection);
        return reply;
    }

    // Later tests count on this length: at a throttle of 10,000 a download takes 10 seconds, at
    // 20,000 it takes 5.
    const std::string bundle = std::string(100'000, 'x');
    std::optional<services::GameServer> server;
};

TEST_F(GameServerTest, FlattensTheRemoteConfigurationToTexts) {
    const Json values = *Json::Parse(Finish(http::Get(Url("/remote-config"))).body);
    EXPECT_EQ(values["timer"].String(), "5");
    EXPECT_EQ(values["name"].String(), "a,b");
    // An object is served as compact JSON text with its keys in the order of the file, z before a.
    EXPECT_EQ(values["nested"].String(), R"({"z":1,"a":2})");
    // The include is replaced by the content of the file it names, without that file's spacing.
    EXPECT_EQ(values["cars"].String(), R"({"Version":2,"Cardata":[]})");

    // The configuration is read again for a request, so damage done after the start shows as a
    // 500.
    files::Write(files::DataPath("root/remote_config.json"), "{ damaged");
    EXPECT_EQ(Finish(http::Get(Url("/remote-config"))).status, 500);
}

TEST_F(GameServerTest, DatesOfTheConfigurationCountFromTheServersDayAndANonsenseCountStaysAsItIs) {
    // 2030-01-01T10:30Z by the server's clock.
    const int64_t now = 1'893'493'800'000;
    // Days are added to the date of the clock, and the time of day is dropped: 2 gives the end of
    // January 3rd. 3653 is the largest count accepted; ten years from 2030 hold two leap days, so
    // 3652 days reach 2040-01-01 and one more gives 2040-01-02. The plain day number counts from
    // 1970-01-01.
    const struct {
        std::string token, served;
    } kCases[] = {
        {"{{end_of_day:2}}", "2030-01-03T23:59"},
        {"{{end_of_day:0}}", "2030-01-01T23:59"},
        {"{{end_of_day:-1}}", "2029-12-31T23:59"},
        {"{{end_of_day:3653}}", "2040-01-02T23:59"},
        {"{{sale_start:3}}", "2030:01:04:23:59:00"},
        {"{{day_number:0}}", "21915"},
        {"{{day_number:1}}", "21916"},
        // Not a whole number of days, or more than ten years away: left for the game to reject.
        {"{{end_of_day:}}", "{{end_of_day:}}"},
        {"{{end_of_day:2x}}", "{{end_of_day:2x}}"},
        {"{{end_of_day: 2}}", "{{end_of_day: 2}}"},
        {"{{end_of_day:+2}}", "{{end_of_day:+2}}"},
        {"{{end_of_day:1.5}}", "{{end_of_day:1.5}}"},
        {"{{end_of_day:3654}}", "{{end_of_day:3654}}"},
        {"{{end_of_day:-99999999999999999999}}", "{{end_of_day:-99999999999999999999}}"},
        {"{{day_number:2147483647}}", "{{day_number:2147483647}}"},
        {"{{end_of_day:2", "{{end_of_day:2"},
        // A bad token leaves the good one after it to be read.
        {"{{end_of_day:x}} {{end_of_day:1}}", "{{end_of_day:x}} 2030-01-02T23:59"},
        {"{{end_of_day:{{end_of_day:1}}", "{{end_of_day:2030-01-02T23:59"},
    };
    Json config = Json::Object();
    // Each case gets a key of its own, key0 onwards, so one request covers the whole table.
    for (size_t i = 0; i < std::size(kCases); ++i) config.Set("key" + std::to_string(i), kCases[i].token);
    files::Write(files::DataPath("dated/remote_config.json"), config.Dump());
    // The clock gives milliseconds since 1970 and is fixed, so the expected dates do not depend on
    // the day of the run.
    const services::GameServer dated({.root = files::DataPath("dated"), .clock = [now] { return now; }});

    const Json values = *Json::Parse(Finish(http::Get(dated.BaseUrl() + "/remote-config")).body);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(values["key" + std::to_string(i)].String(), kCases[i].served) << kCases[i].token;
    }
}

TEST_F(GameServerTest, ServesNothingOutsideItsRootAndSurvivesNonsense) {
    // The link itself is inside the root, so checking only the text of the path would let its
    // target through.
    std::filesystem::create_symlink(files::DataPath("secret.txt"), files::DataPath("root/link"));
    // %2e%2e is an encoded "..", and %00 puts a zero byte after the name of a file that exists,
    // which would be served if the name were cut there. /content is a folder, and the last target
    // is longer than a sensible request line.
    const std::string targets[] = {
        "/../secret.txt", "/%2e%2e/secret.txt", "/content/../../secret.txt",         "/link",
        "/content",       "/cars.json%00.png",  "/" + files::DataPath("secret.txt"), "/" + std::string(20'000, 'a')};
    for (const std::string& target : targets) {
        // Any 4xx status will do, since the reason for refusal differs between the targets.
        EXPECT_TRUE(SendRaw("GET " + target + " HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 4")) << target.substr(0, 40);
    }
    EXPECT_TRUE(SendRaw("\x01\x02 nonsense\r\n\r\n").starts_with("HTTP/1.1 400"));
    // An ordinary request still has to succeed after all the broken ones.
    EXPECT_TRUE(Finish(http::Get(Url("/ping"))).Succeeded());
}

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A connection from `from` to the port, or -1.
int Connect(const char* from, int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    // Binding to a chosen loopback address makes the server see different clients on one machine.
    // Port 0 lets the system pick a free one.
    sockaddr_in source{AF_INET, 0, {}, {}};
    inet_pton(AF_INET, from, &source.sin_addr);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

/// Sends a request and reads its whole answer, counting its bytes without keeping them.
size_t Fetch(int port, const std::string& request) {
    const int connection = Connect("127.0.0.1", port);
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::vector<char> piece(64 * 1024);
    size_t total = 0;
    // Reads until the server closes the connection or an error comes, so the total includes the
    // headers.
    for (ssize_t got; (got = recv(connection, piece.data(), piece.size(), 0)) > 0;) total += static_cast<size_t>(got);
    close(connection);
    return total;
}

// Reads the highest resident memory of this process, in kB. The 6 skips the label "VmHWM:", and
// stoll passes over the blanks and stops at the unit. The result is 0 if the line is not there.
int64_t PeakKilobytes() {
    const std::string status = files::Read("/proc/self/status").value_or("");
    const size_t at = status.find("VmHWM:");
    return at == std::string::npos ? 0 : std::stoll(status.substr(at + 6));
}

}  // namespace

TEST_F(GameServerTest, ClientsThatSendTheirRequestsSlowlyHoldNoOneElseUp) {
    // Eight connections from one address could fill all four threads; the limit of two per client
    // and the deadline of one second are what keep room for others.
    const services::GameServer guarded(
        {.root = files::DataPath("root"), .threads = 4, .connectionsPerClient = 2, .requestSeconds = 1});
    // Eight clients from one address, each sending a byte of its headers every tenth of a second, for four seconds:
    // never silent long enough for a read to time out.
    std::atomic<int> cutOff = 0;
    std::vector<std::thread> slow;
    for (int client = 0; client < 8; ++client) {
        slow.emplace_back([&, port = guarded.Port()] {
            const int connection = Connect("127.0.0.2", port);
            // The text has 71 characters and no blank line at its end. At ten bytes a second, four
            // seconds send about 40 of them, so the request is never complete.
            const std::string request = "GET /ping HTTP/1.1\r\nX-Padding: " + std::string(40, 'a');
            const Clock::time_point start = Clock::now();
            for (size_t at = 0; SecondsSince(start) < 4; ++at) {
                char answer = 0;
                // recv without waiting returns -1 while the server is silent, and the loop goes
                // on. 0 means that the connection was closed and 1 that an answer arrived; both
                // end the client, as does a failed send.
                if (send(connection, &request[at % request.size()], 1, MSG_NOSIGNAL) != 1 ||
                    recv(connection, &answer, 1, MSG_DONTWAIT) >= 0) {
                    // Two seconds leave room for the deadline of one second on a busy machine. A
                    // client that lasts longer is not counted, and the total stays below eight.
                    if (SecondsSince(start) < 2) ++cutOff;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            close(connection);
        });
    }
    // Gives the slow clients time to connect first, so that the request below meets a server
    // already busy with them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Clock::time_point asked = Clock::now();
    EXPECT_GT(Fetch(guarded.Port(), "GET /ping HTTP/1.1\r\n\r\n"), 0u);
    const double waited = SecondsSince(asked);
    // The count is final only once all the threads have ended.
    for (std::thread& client : slow) client.join();
    EXPECT_LT(waited, 0.5) << "another client's request waited behind the slow ones";
    EXPECT_EQ(cutOff, 8) << "every slow client is refused or cut off at its request's deadline";
}

TEST_F(GameServerTest, SendsALargeFileAPieceAtATime) {
    constexpr size_t kFileBytes = 100 << 20;
    // Grows the file in place: building 100 MB in this process would raise the very peak that is
    // measured.
    std::filesystem::resize_file(files::DataPath("root/content/bundle"), kFileBytes);
    const services::GameServer wide({.root = files::DataPath("root"), .threads = 4});
    const int64_t before = PeakKilobytes();
    files::Write("/proc/self/clear_refs", "5");  // Starts the peak afresh.
    std::vector<std::thread> clients;
    std::atomic<size_t> received = 0;
    for (int client = 0; client < 4; ++client) {
        // Server and clients share this process and its memory, which is why the bodies are
        // counted and not kept.
        clients.emplace_back([&] { received += Fetch(wide.Port(), "GET /content/bundle HTTP/1.1\r\n\r\n"); });
    }
    for (std::thread& client : clients) client.join();
    // The headers come on top of the four bodies, hence more than and not equal.
    EXPECT_GT(received, 4 * kFileBytes);
    const int64_t peak = PeakKilobytes();
    std::cout << "peak memory " << peak / 1024 << " MB, " << before / 1024 << " MB before\n";
    // 64 << 10 kB is 64 MB, far below the 400 MB of four whole bodies. If the new peak is lower
    // than the old one, the difference becomes 0.
    EXPECT_LT(peak - std::min(before, peak), 64 << 10) << "four answers of 100 MB held in memory";
}

TEST_F(GameServerTest, BuildsAHugeRemoteConfigurationAndExpandsItsDatesInOnePass) {
    // A configuration of `keys` keys, one of them holding `tokens` date tokens, served once: the processor time it
    // took, which a loaded machine does not stretch as it does the clock.
    const auto serve = [](int keyCount, int tokens) {
        std::vector<Json::Member> keys;
        for (int key = 0; key < keyCount; ++key) keys.emplace_back("key" + std::to_string(key), key);
        std::string dates;
        for (int token = 0; token < tokens; ++token) dates += "{{end_of_day:1}}";
        keys.emplace_back("dates", dates);
        // A folder for each size keeps the two runs from reading each other's configuration.
        const std::string folder = Format("huge{0}", keyCount);
        files::Write(files::DataPath(folder + "/remote_config.json"), Json::Object(std::move(keys)).Dump());
        // Overriding the last key is the costliest case for a search that starts at the front.
        const std::string last = Format("key{0}", keyCount - 1);
        const services::GameServer huge({.root = files::DataPath(folder),
                                         .remoteOverrides = {{last, "last"}, {"added", "new"}},
                                         .clock = [] { return int64_t{1'893'493'800'000}; }});
        // Counts the processor time of the whole process, so the server's threads are included.
        // Writing the configuration comes before it and parsing the answer after it.
        const std::clock_t start = std::clock();
        const std::string body = Finish(http::Get(huge.BaseUrl() + "/remote-config")).body;
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        const Json values = Json::Parse(body).value_or(Json());
        // The two extra keys are "dates" and "added"; the override of the last key replaces a
        // value and adds none.
        EXPECT_EQ(values.Size(), static_cast<size_t>(keyCount) + 2);
        EXPECT_EQ(values["key5"].String(), "5");
        EXPECT_EQ(values[last].String(), "last");
        EXPECT_EQ(values["added"].String(), "new");
        std::string expanded;
        for (int token = 0; token < tokens; ++token) expanded += "2030-01-02T23:59";
        // Compared as a plain truth value, so a failure does not print two texts of up to
        // 2,000,000 characters, 125,000 tokens of 16 each.
        EXPECT_TRUE(values["dates"].String() == expanded);
        return seconds;
    };
    // Ten times the keys and tokens take about ten times as long in one pass; a linear look-up per key, or a copy of
    // the text per token, takes about a hundred times as long.
    const double small = serve(10'000, 12'500);
    const double large = serve(100'000, 125'000);
    std::cout << "served in " << small << " s and " << large << " s of processor time\n";
    // 30 lies between the factor of 10 for one pass and that of 100 for quadratic work. The floor
    // of 0.01 s keeps a very short first run from making the limit too tight.
    EXPECT_LT(large, 30 * std::max(small, 0.01)) << "a linear look-up per key, or a copy of the text per token";
}

TEST_F(GameServerTest, RefusesAPortThatIsTaken) {
    // The fixture's server holds the port, and the second has to throw instead of moving to
    // another one.
    EXPECT_THROW(services::GameServer({.root = ".", .port = server->Port()}), std::runtime_error);
}

TEST_F(GameServerTest, ALoopbackTransferEndsInTheNextFrame) {
    const http::Transfer size = http::Head(Url("/content/bundle"));
    const http::Transfer download = http::Send({.url = Url("/content/bundle"), .file = files::DataPath("copy")});
    // Sending only starts a transfer; even over loopback it is not done before a frame has run.
    EXPECT_FALSE(download.IsDone());
    RunFrames();
    EXPECT_EQ(size.Result().Header("Content-Length"), "100000");
    EXPECT_EQ(files::Read(files::DataPath("copy")), bundle);
}

TEST_F(GameServerTest, AFailedDownloadLeavesTheOldFile) {
    const std::string file = files::DataPath("copy");
    files::Write(file, "old");
    // The error page of a failed request must not end up in the file.
    EXPECT_EQ(Finish(http::Send({.url = Url("/missing"), .file = file})).outcome, http::Outcome::HttpError);

    network::SetThrottle(10'000);
    // At 10,000 bytes a second the bundle needs 10 seconds, so the limit of 2 is reached first.
    EXPECT_EQ(Finish(http::Send({.url = Url("/content/bundle"), .file = file, .timeout = 2})).outcome,
              http::Outcome::TimedOut);

    const http::Transfer cutOff = http::Send({.url = Url("/content/bundle"), .file = file});
    RunFor(5);
    // Five seconds at 10,000 bytes are half of the 100,000.
    EXPECT_NEAR(cutOff.Progress(), 0.5f, 0.02f);
    network::SetConnected(false);
    EXPECT_EQ(Finish(cutOff).outcome, http::Outcome::ConnectionError);
    // Checked after an HTTP error, a timeout and a lost connection, none of which may touch the
    // old content.
    EXPECT_EQ(files::Read(file), "old");
}

TEST_F(GameServerTest, ADownloadGoesStraightToDiskAndIntoPlaceOnlyWhenWhole) {
    const std::string file = files::DataPath("copy");
    files::Write(file, "old");
    network::SetThrottle(20'000);
    const http::Transfer download = http::Send({.url = Url("/content/bundle"), .file = file});
    RunFor(2);
    ASSERT_FALSE(download.IsDone());
    // The temporary file has its full size after 2 of the 5 seconds, so the throttle delays the
    // end of the transfer, and the size on disk does not tell its progress.
    EXPECT_EQ(files::Size(file + ".tmp"), 100'000) << "the body waits on disk, beside the old file";
    EXPECT_EQ(files::Read(file), "old");
    ASSERT_EQ(Finish(download).outcome, http::Outcome::Success);
    // A download to a file leaves the body of the response empty.
    EXPECT_TRUE(download.Result().body.empty());
    EXPECT_EQ(files::Read(file), bundle);
    EXPECT_FALSE(files::Exists(file + ".tmp"));

    const http::Transfer cutOff = http::Send({.url = Url("/content/bundle"), .file = file});
    RunFor(1);
    cutOff.Abort();
    // The temporary file is looked for only after a frame has followed the abort.
    RunFrames();
    EXPECT_FALSE(files::Exists(file + ".tmp")) << "an abort leaves nothing behind";
    EXPECT_EQ(files::Read(file), bundle);

    // A file that cannot be made, under a name that is already a plain file, fails as a file error.
    network::SetThrottle(0);
    EXPECT_EQ(Finish(http::Send({.url = Url("/content/bundle"), .file = file + "/inside"})).outcome,
              http::Outcome::FileError);
}

TEST_F(GameServerTest, ACallbackIsDroppedWithItsOwnerOrByAnAbort) {
    int calls = 0;
    Owner stays;
    // Held in an optional so that it can be destroyed while its transfer is still under way.
    std::optional<Owner> goes(std::in_place);
    http::Get(Url("/ping"), {stays, [&] { calls += 1; }});
    http::Get(Url("/ping"), {stays, [&] { calls += 10; }}).Abort();
    const http::Transfer orphan = http::Get(Url("/ping"), {*goes, [&] { calls += 100; }});
    goes.reset();
    RunFrames(2);
    // The steps of 1, 10 and 100 show which callbacks ran: 101, for example, would mean that the
    // one of the destroyed owner was called.
    EXPECT_EQ(calls, 1);
    // Losing the owner does more than silence the callback: the transfer itself ends as aborted.
    EXPECT_EQ(orphan.Result().outcome, http::Outcome::Aborted);
}

TEST(Http, AllowsPlainHttpOnThisMachineOnly) {
    for (const char* url : {"https://example.com/a", "http://127.0.0.1:80/", "http://localhost/", "http://[::1]:9/"}) {
        EXPECT_TRUE(http::IsAllowed(url)) << url;
    }
    // The second address only begins like the loopback one and names another host. In the third,
    // localhost is the user name before the @ and the host is example.com.
    for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/", "http://localhost@example.com/",
                            "file:///etc/passwd", ""}) {
        EXPECT_FALSE(http::IsAllowed(url)) << url;
    }
}

}  // namespace

namespace {

const std::string kForm = "application/x-www-form-urlencoded";
// Form encoding: %C3%A9 is é in UTF-8, + is a space and %26 an & that does not separate fields.
const std::string kPost =
    "game_id=murtavel_android&feedback=Caf%C3%A9+lights+%26+signs&age_group=NONE&gender=X&v=1.9"
    "&device=Phone+7";

std::vector<Json> KeptLines(const services::GameServer& server) {
    std::vector<Json> lines;
    // A file not yet made reads as no lines, and the empty piece after the last line break is
    // skipped. Any other line has to be valid JSON, since the parsed value is used unchecked.
    for (const std::string& line : Split(files::Read(server.FeedbackFile().string()).value_or(""), '\n')) {
        if (!line.empty()) lines.push_back(*Json::Parse(line));
    }
    return lines;
}

}  // namespace

TEST_F(GameServerTest, KeepsAFeedbackPostInAHiddenFileOfItsFolder) {
    EXPECT_EQ(Finish(http::Post(Url("/feedback/submit"), kPost, kForm)).status, 200);
    const std::vector<Json> lines = KeptLines(*server);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["feedback"].String(), "Café lights & signs");
    EXPECT_EQ(lines[0]["device"].String(), "Phone 7");
    std::vector<std::string> names;
    for (const auto& [name, value] : lines[0].Members()) names.push_back(name);
    // The server puts its time first, and the fields follow in the order in which they were
    // posted.
    EXPECT_EQ(names, (std::vector<std::string>{"time", "game_id", "feedback", "age_group", "gender", "v", "device"}));
    // What players wrote is never served back.
    EXPECT_EQ(Finish(http::Get(Url("/.inbox/feedback.jsonl"))).status, 404);
}

TEST_F(GameServerTest, RefusesFeedbackThatIsBrokenOversizeOrTooMuchForTheFile) {
    // Broken posts get 400 and oversize ones 413. "+%20+" decodes to three spaces, so a blank text
    // counts as broken; %ZZ is not hexadecimal, and %C3 alone is the first half of a two-byte
    // character. The last body exceeds the limit by the length of the ordinary post and more.
    const struct {
        std::string body, type;
        int status;
    } kCases[] = {
        {kPost, "text/plain", 400},
        {"game_id=murtavel_android&feedback=hi", kForm, 400},  // Fields are missing.
        {std::regex_replace(kPost, std::regex("feedback=[^&]*"), "feedback=+%20+"), kForm, 400},
        {std::regex_replace(kPost, std::regex("feedback=[^&]*"), "feedback=%ZZ"), kForm, 400},
        {std::regex_replace(kPost, std::regex("feedback=[^&]*"), "feedback=%C3"), kForm, 400},  // Not UTF-8.
        {kPost + "&feedback=" + std::string(services::FeedbackInbox::kMaxPostBytes, 'a'), kForm, 413},
    };
    for (const auto& [body, type, status] : kCases) {
        EXPECT_EQ(Finish(http::Post(Url("/feedback/submit"), body, type)).status, status) << body.substr(0, 80);
    }
    // A refused post must not leave even a partial line.
    EXPECT_TRUE(KeptLines(*server).empty());

    // A full file keeps what it has and refuses more.
    const std::string kept(services::FeedbackInbox::kMaxBytes - 100, 'k');
    // Leaves 100 bytes of room, less than the line of this post needs with its field names.
    files::Write(server->FeedbackFile().string(), kept);
    EXPECT_EQ(Finish(http::Post(Url("/feedback/submit"), kPost, kForm)).status, 413);
    EXPECT_EQ(files::Read(server->FeedbackFile().string()), kept);
}

TEST_F(GameServerTest, NeverWritesFeedbackThroughALink) {
    namespace fs = std::filesystem;
    // Has the same name as the inbox's own file, so a write through the linked folder would land
    // in it.
    const std::string outside = files::DataPath("outside/feedback.jsonl");
    files::Write(outside, "mine");
    const fs::path inbox = server->FeedbackFile().parent_path();
    // A link in place of the file, a second name of the file outside, and a link in place of the hidden folder that
    // holds it.
    const std::function<void()> plant[] = {
        [&] {
            fs::create_directories(inbox);
            fs::create_symlink(outside, server->FeedbackFile());
        },
        [&] {
            fs::create_directories(inbox);
            // A hard link is an ordinary file to a check for symbolic links; only its count of
            // names tells it apart.
            fs::create_hard_link(outside, server->FeedbackFile());
        },
        [&] { fs::create_directory_symlink(fs::path(outside).parent_path(), inbox); },
    };
    for (const auto& link : plant) {
        // Clears what the step before planted. remove_all deletes a link and not what it points
        // to, so the outside file is still there for the next step.
        fs::remove_all(inbox);
        link();
        EXPECT_EQ(Finish(http::Post(Url("/feedback/submit"), kPost, kForm)).status, 507);
        EXPECT_EQ(files::Read(outside), "mine");
    }
}
