/*
 * Runs the downloader against a real HTTP server on this machine and checks the files, statuses
 * and listener calls that result. The fixture serves a temporary folder, brings the download
 * manager through its initialisation and points it at that server. Tests then drive either a bare
 * WebRequestDownload or a process handed out by the manager, and RunUntil and RunFor let the
 * engine advance while they wait. The manager, the cache index, the throttle and the connection
 * are shared state: the fixture lifts the throttle at the end, and a test that cuts the connection
 * restores it itself.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/downloader/download_request.h"
#include "game/content/downloader/network_connectivity.h"
#include "services/server/game_server.h"
#include "support/engine_test.h"

using namespace VNL::Downloader;
using namespace VNL::Downloader::Cache;
using Request::Providers::WebRequestDownload;

namespace {

/// A server with one file of 40 kB, and what a transfer of it told its listeners.
class TransferTest : public EngineTest {
protected:
    // The members below are already built when this body runs, so the server is up before the two
    // files it serves are written.
    TransferTest() {
        files::MakeFolders(root + "/files");
        EXPECT_TRUE(files::Write(root + "/files/bundle", std::string(40000, 'x')));
        EXPECT_TRUE(files::Write(root + "/files/other", std::string(20000, 'y')));
        InitialiseDownloader();
        CacheManager::Setup();
        // The setters have to follow the initialisation: a manager that has not read its
        // configuration yet ignores an address given to it, as DownloadManagerTest below checks.
        DownloadManager::Instance().SetRemoteBaseUrl(server.BaseUrl());
        DownloadManager::Instance().SetRelativeDownloadPath("files");
    }
    // Lifting the throttle here and not in the tests covers a test that an ASSERT leaves early; 0
    // means no limit.
    ~TransferTest() override { network::SetThrottle(0); }

    std::string Url(const std::string& name) const { return server.BaseUrl() + "/files/" + name; }

    /// Runs the downloader's initialisation, which reads its configuration over frames, to its end.
    static void InitialiseDownloader() {
        const RoutineHandle initialising = StartRoutine(Forever(), DownloadManager::Instance().Initialize());
        EXPECT_TRUE(RunUntil([&initialising] { return !initialising.IsRunning(); }, 5));
    }

    /// Sends the request and runs until it ends: empty on success, else the failure's text.
    std::string Await(const std::shared_ptr<VNL::Processes::Request<std::string>>& request, float seconds = 120) {
        // The marker differs from the empty text of a success and from the failure texts expected
        // here, so the loop below can tell "still running" from both ends.
        std::string outcome = "pending";
        // Handlers go on before Send, because a process whose file is already there completes
        // inside Send. The count in `starts` adds up over all requests awaited in a test, so tests
        // that await more than one reset it.
        request->OnStarted.Add(Forever(), [this] { ++starts; });
        request->OnCompleted.Add(Forever(), [&outcome](const std::string&) { outcome.clear(); });
        request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
        request->Send();
        EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, seconds));
        return outcome;
    }

    /// A transfer whose completion handler counts into `handled`.
    std::shared_ptr<WebRequestDownload> Transfer(const std::string& name, int retries = 3, float timeout = 60) {
        // The transfer writes straight to `file`, and the handler gets only a result text, not the
        // body.
        return std::make_shared<WebRequestDownload>(
            Url(name),
            Callback<const std::string&>{Forever(), [this](const std::string& result) { handled.push_back(result); }},
            file, retries, timeout, 15);
    }

    // Has to stay above `server`, whose initialiser reads it: members are built in the order of
    // their declaration.
    std::string root = files::MakeTemporaryFolder();
    services::GameServer server{services::ServerSettings{.root = root}};
    // The "cache" folder is not made here, so a transfer that succeeds must have created it.
    std::string file = files::MakeTemporaryFolder() + "/cache/bundle";
    int starts = 0;
    std::vector<std::string> handled;
};

TEST_F(TransferTest, TheFileArrivesWhole) {
    const auto request = Transfer("bundle");
    int64_t reported = 0;
    // Each report overwrites the last, so the check below is about the final one: it has to stand
    // for all 40000 bytes and not for the last piece.
    request->DataDownloaded.Add(Forever(), [&reported](const std::string* data, int64_t bytes) {
        EXPECT_EQ(data, nullptr) << "the body went into the file";
        reported = bytes;
    });
    EXPECT_EQ(Await(request), "");
    EXPECT_EQ(files::Size(file), 40000);
    EXPECT_EQ(reported, 40000);
    EXPECT_EQ(request->Status, VNL::Processes::RequestBase::State::COMPLETED);
    EXPECT_EQ(handled, std::vector<std::string>{"Success"}) << "the handler given at construction hears the end once";
}

TEST_F(TransferTest, StallsAndTimeOutsAreRetriedThreeTimesThenNamed) {
    struct Case {
        // At 1000 bytes a second, the two seconds of the second case bring about 2000 of the 40000
        // bytes, so there is progress and only the time limit can end the try. In the first case
        // the limit of 600 seconds lies far beyond the 120 that Await allows, so only the stall
        // check can end it.
        double throttle;  ///< Bytes a second; a trickle too thin to show as progress is a stall.
        float timeout;
        const char* failure;
    };
    for (const Case& test : {Case{1e-300, 600, "ProgressStuck"}, Case{1000, 2, "TimeOut"}}) {
        starts = 0;
        network::SetThrottle(test.throttle);
        const auto request = Transfer("bundle", 3, test.timeout);
        // The listener hears of the failure after the last try only: had an earlier try reported
        // it, Await would have returned with fewer than four starts.
        EXPECT_EQ(Await(request), test.failure);
        EXPECT_EQ(starts, 4) << test.failure << ": one try and three retries";
        EXPECT_EQ(request->Status, VNL::Processes::RequestBase::State::TIMED_OUT);
        // Gives a transfer that was dropped but still alive the time to touch the file.
        RunFor(1);
        EXPECT_FALSE(files::Exists(file)) << "the abandoned transfer writes nothing afterwards";
    }
}

TEST_F(TransferTest, AnHttpErrorIsNotRetriedAndAStopIsAnAbort) {
    // Three retries are allowed here, yet one start is counted: a server that answers with an
    // error has answered, and asking again is kept for stalls and time-outs.
    EXPECT_EQ(Await(Transfer("missing")), "NoConnectionToServer");
    EXPECT_EQ(starts, 1);

    // One second at this rate moves about 5000 of the 40000 bytes, so the stop falls in the middle
    // of the body.
    network::SetThrottle(5000);
    const auto request = Transfer("bundle");
    std::string outcome;
    request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
    request->Send();
    RunFor(1);
    request->Stop();
    // No frame runs between Stop and this check, so the abort has to be reported from within Stop.
    EXPECT_EQ(outcome, "Aborted");
    EXPECT_EQ(request->Status, VNL::Processes::RequestBase::State::ABORTED);
    // The 35000 bytes left would take some seven seconds, so a transfer that ignored the stop
    // would have finished and left its file by now.
    RunFor(10);
    EXPECT_FALSE(files::Exists(file));

    // A stop in the frame that a retry waits calls the retry off and is an abort too.
    network::SetThrottle(1000);
    // Two seconds at 1000 bytes a second cannot finish the file, so the first try is sure to time
    // out with three retries still to come.
    const auto timedOut = Transfer("bundle", 3, 2);
    std::string stopped;
    int tries = 0;
    // This request is sent by hand and not through Await, so it needs a count of its own.
    timedOut->OnStarted.Add(Forever(), [&tries] { ++tries; });
    timedOut->OnFailed.Add(Forever(), [&stopped](const std::string& message) { stopped = message; });
    timedOut->Send();
    // TIMED_OUT is also the status between two tries, and the condition catches that short moment.
    // If it were missed, the stop would hit a running transfer and the rest would test something
    // else, hence the ASSERT.
    ASSERT_TRUE(
        RunUntil([&timedOut] { return timedOut->Status == VNL::Processes::RequestBase::State::TIMED_OUT; }, 10));
    timedOut->Stop();
    RunFor(5);
    EXPECT_EQ(stopped, "Aborted");
    EXPECT_EQ(tries, 1) << "no retry follows the stop";
    EXPECT_EQ(timedOut->Status, VNL::Processes::RequestBase::State::ABORTED);
}

TEST_F(TransferTest, TheSizeComesFromTheHeadRequestAndIsZeroWhenItCannotBeHad) {
    for (const auto& [name, expected] : {std::pair{"bundle", int64_t{40000}}, std::pair{"missing", int64_t{0}}}) {
        const auto request = Transfer(name);
        // A value that no answer can give: a missing file reports 0, so -2 at the end means that
        // the listener was never called.
        int64_t length = -2;
        request->ContentLengthReceived.Add(Forever(), [&length](int64_t bytes) { length = bytes; });
        const RoutineHandle query = StartRoutine(Forever(), request->GetDownloadLength());
        EXPECT_TRUE(RunUntil([&query] { return !query.IsRunning(); }, 10));
        EXPECT_EQ(length, expected) << name;
        EXPECT_FALSE(files::Exists(file)) << "a size query writes nothing";
    }

    // A cancelled query ends without an answer.
    const auto request = Transfer("bundle");
    int64_t length = -2;
    request->ContentLengthReceived.Add(Forever(), [&length](int64_t bytes) { length = bytes; });
    CancellationSource cancellation;
    const RoutineHandle query = StartRoutine(Forever(), request->GetDownloadLength(cancellation));
    // Comes right after the start, with no frame in between, so the query is cancelled before the
    // server's answer can be handled. Unlike a failed query, which reports 0, it calls no
    // listener.
    cancellation.Cancel();
    EXPECT_TRUE(RunUntil([&query] { return !query.IsRunning(); }, 10));
    EXPECT_EQ(length, -2);
}

TEST_F(TransferTest, ASizeQueryToAServerThatNeverAnswersEndsWithTheTransfersTimeOut) {
    // A port that takes connections and never answers them.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address asks for port 0, which lets the system pick a free one; getsockname then
    // tells which it was.
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // There is no accept after this. The system itself completes connections that fit the backlog,
    // so the client gets connected and then waits for an answer that does not come.
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);

    // No handler, no retries and a time-out of 3 seconds, well under the 30 that the wait below
    // allows. The port is stored in network byte order, so it is swapped back for the address
    // text.
    const auto request = std::make_shared<WebRequestDownload>(
        Format("http://127.0.0.1:{0}/files/bundle", ntohs(address.sin_port)), nullptr, file, 0, 3, 15);
    int64_t size = -2;
    request->ContentLengthReceived.Add(Forever(), [&size](int64_t got) { size = got; });
    const RoutineHandle query = StartRoutine(Forever(), request->GetDownloadLength());
    EXPECT_TRUE(RunUntil([&query] { return !query.IsRunning(); }, 30)) << "the query is bounded like the transfer";
    EXPECT_EQ(size, 0);
    // The socket has to stay open until the query has ended; closing it sooner would break the
    // connection, and the query would end by that error and not by its time limit.
    close(silent);
}

TEST_F(TransferTest, AProcessWhoseStalledTransferSucceedsOnARetryIsRecordedAsDownloaded) {
    // Too slow for any progress to show, so each try stalls until the throttle is lifted further
    // down.
    network::SetThrottle(1e-300);
    const auto process = DownloadManager::Instance().Download("bundle");
    std::string outcome = "pending";
    process->OnCompleted.Add(Forever(), [&outcome](const std::string&) { outcome.clear(); });
    process->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
    process->Send();
    RunFor(20);  // The first stall removed the entry, and the retry is under way.
    EXPECT_EQ(outcome, "pending");
    // The same process goes on: its running retry, or the next one, now gets the whole file.
    network::SetThrottle(0);
    EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 60));
    EXPECT_EQ(outcome, "");
    // The record and the file are checked apart, because the first stall dropped the entry and the
    // successful retry has to put it back.
    EXPECT_TRUE(DownloadManager::Instance().IsFileDownloaded("bundle"));
    EXPECT_EQ(files::Size(CacheManager::CacheFilePath("bundle")), 40000);
}

TEST_F(TransferTest, ASizeQueryAsksTheServerOnceAndThenTheIndexAnswers) {
    DownloadManager::Instance().SetRemoteBaseUrl(server.BaseUrl());
    DownloadManager::Instance().SetRelativeDownloadPath("files");
    // Runs one size query to its end and gives the length that the process then holds.
    const auto measure = [](const std::string& name) {
        const std::shared_ptr<DownloadProcess> query = DownloadManager::Instance().GetContentSize(name);
        EXPECT_TRUE(query);
        // The lambda names no return type, so all its returns must have the same one; a plain -1
        // would be an int and would not compile beside the length.
        if (!query) return int64_t{-1};
        const RoutineHandle asking = StartRoutine(Forever(), query->GetDownloadLength());
        EXPECT_TRUE(RunUntil([&asking] { return !asking.IsRunning(); }, 10));
        return query->DownloadLength();
    };
    EXPECT_EQ(measure("bundle"), 40000);
    EXPECT_EQ(measure("missing"), 0);
    // With the connection cut, a right answer can come only from what the first query left behind.
    network::SetConnected(false);
    EXPECT_EQ(measure("bundle"), 40000) << "offline, the index still knows it";
    EXPECT_FALSE(DownloadManager::Instance().IsFileDownloaded("bundle")) << "asking downloads nothing";
    network::SetConnected(true);
}

// Stands outside the fixture, whose constructor would initialise the manager. Config() can be read
// even then, which is how the test sees that the address was not taken.
TEST(DownloadManagerTest, BeforeItsConfigurationIsReadItHandsOutNothingAndTakesNoAddress) {
    EXPECT_EQ(DownloadManager::Instance().Download("a"), nullptr);
    DownloadManager::Instance().SetRemoteBaseUrl("https://content.test/");
    EXPECT_NE(DownloadManager::Instance().Config().remoteBaseURL, "https://content.test/");
}

TEST(DownloadConfigTest, TheDownloadAddressJoinsBaseAndRelativePathAsPathParts) {
    const struct {
        std::string base, relative, want;
    } cases[] = {
        {"http://host/content/", "Android", "http://host/content/Android"},
        {"http://host/content", "Android", "http://host/content/Android"},
        {"http://host/content", "", "http://host/content"},
        {"http://host/content", "/abs", "/abs"},
    };
    // A slash is put in only where the base lacks one, an empty relative path adds nothing, and an
    // absolute one replaces the base altogether, as when std::filesystem paths are joined.
    for (const auto& [base, relative, want] : cases) {
        DownloadConfig config;
        config.remoteBaseURL = base;
        config.relativeDownloadPath = relative;
        EXPECT_EQ(config.GetDownloadURL(), want) << base << " + " << relative;
    }
    DownloadConfig local;
    local.remoteBaseURL = "http://remote/";
    local.clientPath = "/app/bundles";
    local.relativeDownloadPath = "Android";
    // Asking for the client's address swaps the remote base for the client path; the relative path
    // is joined on in the same way.
    EXPECT_EQ(local.GetDownloadURL(true), "/app/bundles/Android");
    local.useLocalHostUrl = true;
    // The expected text has no separator of its own, so the built-in local base has to end in a
    // slash.
    EXPECT_EQ(local.GetDownloadURL(), local.localHostBaseURL + "Android");
}

TEST(DownloaderUtilityTest, ByteCountsAreCutTowardZeroInTheirUnit) {
    using Metric = DownloaderUtility::ByteSizeMetric;
    // 1992294 bytes divided by 1048576 give 1.9, which is cut to 1 and not rounded to 2. The large
    // counts are widened to 64 bits before the shift, since 5 << 30 does not fit an int.
    const struct {
        int64_t bytes;
        Metric metric;
        int want;
    } cases[] = {
        {1023, Metric::B, 1023},           {1023, Metric::KB, 0},
        {1992294, Metric::MB, 1},  // 1.9 MB
        {int64_t{5} << 30, Metric::GB, 5}, {int64_t{3} << 40, Metric::TB, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(DownloaderUtility::GetBytes(c.bytes, c.metric), c.want) << c.bytes;
}

TEST_F(TransferTest, TheManagerBuildsAddressesFromItsSettersAndDeletesByPath) {
    InitialiseDownloader();
    // The base ends in a slash here and has none in the constructor; both have to give the address
    // that Url builds, with a single slash before "files".
    DownloadManager::Instance().SetRemoteBaseUrl(server.BaseUrl() + "/");
    DownloadManager::Instance().SetRelativeDownloadPath("files");
    EXPECT_EQ(DownloadManager::Instance().AddressOf("bundle"), Url("bundle"));
    EXPECT_EQ(Await(DownloadManager::Instance().Download("bundle")), "");
    // Deleting has to undo three things together: the file, the manager's record and the cache
    // entry, which is found by the full address and not by the name.
    EXPECT_TRUE(DownloadManager::Instance().DeleteFile("bundle"));
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("bundle")));
    EXPECT_FALSE(DownloadManager::Instance().IsFileDownloaded("bundle"));
    EXPECT_FALSE(CacheManager::HasEntity(Url("bundle"))) << "no entry any more";
    EXPECT_TRUE(DownloadManager::Instance().DeleteFile("bundle")) << "nothing left to delete is no failure";
}

TEST_F(TransferTest, TheConnectionWaitEndsWithTheConnectionOrItsCancellation) {
    // Starts the wait and lets half a second pass, so the handle returned shows whether it ended
    // by itself in that time.
    const auto waitFor = [](Routine wait) {
        const RoutineHandle handle = StartRoutine(Forever(), std::move(wait));
        RunFor(0.5f);
        return handle;
    };
    EXPECT_FALSE(waitFor(NetworkConnectivity::WaitForInternet()).IsRunning()) << "online, the first check ends it";

    network::SetConnected(false);
    const RoutineHandle waiting = waitFor(NetworkConnectivity::WaitForInternet());
    const CancellationSource cancellation;
    // Two waits run side by side and only this one has a cancellation, so the checks below show
    // that cancelling ends its own wait and leaves the other alone.
    const RoutineHandle cancelled = waitFor(NetworkConnectivity::WaitForInternet(cancellation));
    EXPECT_TRUE(waiting.IsRunning());
    EXPECT_TRUE(cancelled.IsRunning());
    cancellation.Cancel();
    RunFor(0.5f);
    EXPECT_FALSE(cancelled.IsRunning());
    EXPECT_TRUE(waiting.IsRunning());
    network::SetConnected(true);
    RunFor(0.5f);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(TransferTest, ARoundOfDownloadsEndsOnceWithItsSummaryAndOneFileIsFetchedOnce) {
    std::vector<std::string> summaries;
    DownloadManager::Instance().OnDownloadsCompleted.Add(
        Forever(), [&summaries](const std::string& text) { summaries.push_back(text); });
    const auto first = DownloadManager::Instance().Download("bundle");
    EXPECT_EQ(DownloadManager::Instance().Download("bundle"), first) << "the same file, the same process";
    // Has to be asked for before the first one is awaited. Otherwise the round would hold a single
    // file and end with it.
    const auto second = DownloadManager::Instance().Download("other");
    EXPECT_EQ(Await(first), "");
    EXPECT_TRUE(summaries.empty()) << "one is still to come";
    EXPECT_EQ(Await(second), "");
    EXPECT_EQ(summaries, std::vector<std::string>{"ALL 2 downloads DONE!!"});

    // A failure leaves the round; the rest still ends it.
    summaries.clear();
    // Both are in the round before either ends, so the failure comes while another file is still
    // to come. The summary then counts 1, the file that arrived.
    const auto missing = DownloadManager::Instance().Download("missing");
    ASSERT_TRUE(files::Write(root + "/files/other_again", std::string(100, 'z')));
    const auto third = DownloadManager::Instance().Download("other_again");
    EXPECT_EQ(Await(missing), "NoConnectionToServer");
    EXPECT_EQ(Await(third), "");
    EXPECT_EQ(summaries, std::vector<std::string>{"ALL 1 downloads DONE!!"});

    // A completion before a failure ends nothing: the completed process stays in the round.
    summaries.clear();
    ASSERT_TRUE(files::Write(root + "/files/fourth", std::string(100, 'w')));
    const auto fourth = DownloadManager::Instance().Download("fourth");
    const auto gone = DownloadManager::Instance().Download("gone");
    EXPECT_EQ(Await(fourth), "");
    EXPECT_EQ(Await(gone), "NoConnectionToServer");
    EXPECT_TRUE(summaries.empty());
    EXPECT_EQ(DownloadManager::Instance().Download("fourth"), fourth) << "the completed one is still in the round";
}

TEST_F(TransferTest, AFileOnTheDeviceOrInTheAppCompletesWithinSendWithoutATransfer) {
    // Returns straight after Send without running a frame, so any path other than "none" proves
    // that the completion came from within Send.
    const auto sendNow = [this](const std::shared_ptr<DownloadProcess>& process) {
        std::string path = "none";
        process->OnStarted.Add(Forever(), [this] { ++starts; });
        process->OnCompleted.Add(Forever(), [&path](const std::string& got) { path = got; });
        process->Send();
        return path;
    };
    // The client path takes the place of the remote base, so with the relative path "files" the
    // process looks for root/files/bundle, which the constructor wrote.
    DownloadManager::Instance().SetClientPath(root);
    network::SetConnected(false);
    EXPECT_EQ(sendNow(DownloadManager::Instance().Download("bundle", true)), root + "/files/bundle")
        << "a file of the app, found offline";
    network::SetConnected(true);

    // Puts the file into the cache for the check that follows. Await adds to `starts`, so the
    // count is cleared before the second process is sent.
    EXPECT_EQ(Await(DownloadManager::Instance().Download("bundle")), "");
    starts = 0;
    EXPECT_EQ(sendNow(DownloadManager::Instance().Download("bundle")), CacheManager::CacheFilePath("bundle"));
    EXPECT_EQ(starts, 0) << "no transfer";
}

TEST_F(TransferTest, AFileLargerThanTheFreeSpaceFailsBeforeAnythingIsSent) {
    // Store gives back a reference to the entry, so this sets the length that the process goes by
    // in place of the real 40000. The 2 MiB on top keep it too large even if a little space is
    // freed meanwhile.
    CacheManager::Store(Url("bundle"), "bundle").DownloadLength = files::FreeSpace() + 2 * 1024 * 1024;
    const auto process = DownloadManager::Instance().Download("bundle");
    EXPECT_EQ(Await(process), "LowMemory");
    EXPECT_EQ(process->Status, VNL::Processes::RequestBase::State::ERROR);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("bundle")));
}

TEST_F(TransferTest, AStallWithoutRetriesLeftTimesTheProcessOutAndLeavesTheRound) {
    std::vector<std::string> summaries;
    DownloadManager::Instance().OnDownloadsCompleted.Add(
        Forever(), [&summaries](const std::string& text) { summaries.push_back(text); });
    network::SetThrottle(1e-300);
    const auto process = DownloadManager::Instance().Download("bundle");
    // Four tries have to stall one after the other, so the wait is longer than the usual 120
    // seconds.
    EXPECT_EQ(Await(process, 200), "ProgressStuck");
    EXPECT_EQ(process->Status, VNL::Processes::RequestBase::State::TIMED_OUT);
    EXPECT_EQ(starts, 4);
    // Nothing else is in the round, so here the failure itself ends it and is counted in the text.
    EXPECT_EQ(summaries, std::vector<std::string>{"0 downloads DONE 1 FAILED"});
}

TEST_F(TransferTest, AStopWhileTheSizeIsAskedEndsTheProcessAndSendsNothing) {
    const auto process = DownloadManager::Instance().Download("bundle");
    std::vector<std::string> failures;
    process->OnFailed.Add(Forever(), [&failures](const std::string& message) { failures.push_back(message); });
    process->OnStarted.Add(Forever(), [this] { ++starts; });
    process->Send();
    // Follows Send with no frame in between, so the process is still at the size query that goes
    // before the transfer.
    process->Stop();
    // Leaves time for a late answer to the size query, which must neither start the transfer nor
    // report a second failure.
    RunFor(3);
    EXPECT_EQ(failures, std::vector<std::string>{"Aborted"});
    EXPECT_EQ(process->Status, VNL::Processes::RequestBase::State::ABORTED);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("bundle")));
}

TEST_F(TransferTest, ANameThatWouldLeaveTheCacheOrAMissingConfigurationGetsNoTransfer) {
    // The name climbs out of the cache folder, so the process fails with its own text before a
    // transfer starts; the manager still hands out a process for it.
    EXPECT_EQ(Await(DownloadManager::Instance().Download("../bundle")), "Error");
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(files::Exists(files::DataPath("bundle")));

    // From here on the configuration loads as null. The initialisation still counts as done, so
    // being initialised does not promise a process: callers have to check for null.
    assets::Register<DownloadConfig>(DownloadConfig::ResourcePath, [] { return std::shared_ptr<DownloadConfig>(); });
    InitialiseDownloader();
    EXPECT_TRUE(DownloadManager::Instance().IsInitialized());
    EXPECT_EQ(DownloadManager::Instance().Download("bundle"), nullptr);
    EXPECT_EQ(DownloadManager::Instance().GetContentSize("bundle"), nullptr);
}

TEST_F(TransferTest, InitialisingAgainTakesAFrameAndKeepsTheOneSharedConfiguration) {
    // The address is kept and not a copy, because the check is that a second initialisation leaves
    // the same object in place and pointers to it stay good.
    const DownloadConfig* shared = &DownloadManager::Instance().Config();
    EXPECT_EQ(shared->requestProvider, Request::Providers::RequestProviderType::WEBREQUEST) << "as shipped";
    const RoutineHandle again = StartRoutine(Forever(), DownloadManager::Instance().Initialize());
    EXPECT_TRUE(again.IsRunning()) << "the configuration is read over a frame";
    ASSERT_TRUE(RunUntil([&again] { return !again.IsRunning(); }, 5));
    EXPECT_EQ(&DownloadManager::Instance().Config(), shared);
    EXPECT_EQ(shared->remoteBaseURL, server.BaseUrl()) << "what was set stays";
    EXPECT_EQ(shared->relativeDownloadPath, server.BaseUrl()) << "until the agent sets it again";
}

TEST_F(TransferTest, AResumableProcessReportsProgressFromWhereTheSavedTransferStopped) {
    CacheInfo& saved = CacheManager::Store(Url("bundle"), "bundle");
    // 20000 of 40000 bytes give the saved progress of 0.5 that is expected below.
    saved.ProcessedBytes = 20000;
    saved.DownloadLength = 40000;
    // Builds the process directly and gives it a copy of the manager's configuration, so nothing
    // it did to its settings would reach the manager.
    const auto resumable = [](const std::string& name) {
        const auto process = std::make_shared<ResumableDownloadProcess>(
            name, std::make_shared<DownloadConfig>(DownloadManager::Instance().Config()));
        process->Initialize();
        return process;
    };
    const auto process = resumable("bundle");
    EXPECT_EQ(process->GetSavedProgress(), 0.5f);
    // Starts above any progress, which ends at 1, so the first report replaces it.
    float lowest = 2;
    process->OnProgress.Add(Forever(),
                            [&lowest](const std::string&, float value) { lowest = std::min(lowest, value); });
    // Even the second half alone takes about a second at this rate, so progress is reported over
    // many frames and not just at the end.
    network::SetThrottle(20000);
    EXPECT_EQ(Await(process), "");
    EXPECT_GE(lowest, 0.5f) << "the saved half counts";
    EXPECT_EQ(process->GetSavedProgress(), -1) << "nothing is left to resume";
    EXPECT_TRUE(DownloadManager::Instance().IsFileDownloaded("bundle"));

    network::SetConnected(false);
    // Without a connection this process fails at once with its own text; it does not wait for the
    // network to return.
    EXPECT_EQ(Await(resumable("other")), "NetworkError");
    network::SetConnected(true);
}

}  // namespace
