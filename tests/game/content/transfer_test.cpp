#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/downloader/download_request.h"
#include "game/content/downloader/network_connectivity.h"
#include "services/server/game_server.h"
#include "support/engine_test.h"

using namespace VNL::Downloader;
using Request::Providers::WebRequestDownload;

namespace {

/// A server with one file of 40 kB, and what a transfer of it told its listeners.
class TransferTest : public EngineTest {
protected:
    TransferTest() {
        files::MakeFolders(root + "/files");
        EXPECT_TRUE(files::Write(root + "/files/bundle", std::string(40000, 'x')));
        EXPECT_TRUE(files::Write(root + "/files/other", std::string(20000, 'y')));
        CacheManager::Setup();
        DownloadManager::Initialize();
    }
    ~TransferTest() override { network::SetThrottle(0); }

    std::string Url(const std::string& name) const { return server.BaseUrl() + "/files/" + name; }

    /// Sends the request and runs until it ends: empty on success, else the failure's text.
    std::string Await(const std::shared_ptr<VNL::Processes::Request<std::string>>& request, float seconds = 120) {
        std::string outcome = "pending";
        request->OnStarted.Add(Forever(), [this] { ++starts; });
        request->OnCompleted.Add(Forever(), [&outcome](const std::string&) { outcome.clear(); });
        request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
        request->Send();
        EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, seconds));
        return outcome;
    }

    std::shared_ptr<WebRequestDownload> Transfer(const std::string& name, int retries = 3, float timeout = 60) {
        return std::make_shared<WebRequestDownload>(Url(name), file, retries, timeout, 15);
    }

    std::string root = files::MakeTemporaryFolder();
    services::GameServer server{services::ServerSettings{.root = root}};
    std::string file = files::MakeTemporaryFolder() + "/cache/bundle";
    int starts = 0;
};

TEST_F(TransferTest, TheFileArrivesWhole) {
    const auto request = Transfer("bundle");
    int64_t reported = 0;
    request->DataDownloaded.Add(Forever(), [&reported](int64_t bytes) { reported = bytes; });
    EXPECT_EQ(Await(request), "");
    EXPECT_EQ(files::Size(file), 40000);
    EXPECT_EQ(reported, 40000);
    EXPECT_EQ(request->Status, VNL::Processes::RequestBase::State::COMPLETED);
}

TEST_F(TransferTest, StallsAndTimeOutsAreRetriedThreeTimesThenNamed) {
    struct Case {
        double throttle;  ///< Bytes a second; a trickle too thin to show as progress is a stall.
        float timeout;
        const char* failure;
    };
    for (const Case& test : {Case{1e-300, 600, "ProgressStuck"}, Case{1000, 2, "TimeOut"}}) {
        starts = 0;
        network::SetThrottle(test.throttle);
        const auto request = Transfer("bundle", 3, test.timeout);
        EXPECT_EQ(Await(request), test.failure);
        EXPECT_EQ(starts, 4) << test.failure << ": one try and three retries";
        EXPECT_EQ(request->Status, VNL::Processes::RequestBase::State::TIMED_OUT);
        RunFor(1);
        EXPECT_FALSE(files::Exists(file)) << "the abandoned transfer writes nothing afterwards";
    }
}

TEST_F(TransferTest, AnHttpErrorIsNotRetriedAndAStopIsAnAbort) {
    EXPECT_EQ(Await(Transfer("missing")), "NoConnectionToServer");
    EXPECT_EQ(starts, 1);

    network::SetThrottle(5000);
    const auto request = Transfer("bundle");
    std::string outcome;
    request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
    request->Send();
    RunFor(1);
    request->Stop();
    EXPECT_EQ(outcome, "Aborted");
    EXPECT_EQ(request->Status, VNL::Processes::RequestBase::State::ABORTED);
    RunFor(10);
    EXPECT_FALSE(files::Exists(file));
}

TEST_F(TransferTest, TheSizeComesFromTheHeadRequestAndIsZeroWhenItCannotBeHad) {
    for (const auto& [name, expected] : {std::pair{"bundle", int64_t{40000}}, std::pair{"missing", int64_t{0}}}) {
        const auto request = Transfer(name);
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
    cancellation.Cancel();
    EXPECT_TRUE(RunUntil([&query] { return !query.IsRunning(); }, 10));
    EXPECT_EQ(length, -2);
}

TEST_F(TransferTest, AProcessWhoseStalledTransferSucceedsOnARetryIsRecordedAsDownloaded) {
    network::SetThrottle(1e-300);
    const auto process = DownloadManager::Download(Url("bundle"), "bundle");
    std::string outcome = "pending";
    process->OnCompleted.Add(Forever(), [&outcome](const std::string&) { outcome.clear(); });
    process->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
    process->Send();
    RunFor(20);  // The first stall removed the entry, and the retry is under way.
    EXPECT_EQ(outcome, "pending");
    network::SetThrottle(0);
    EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 60));
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(DownloadManager::IsFileDownloaded(Url("bundle")));
    EXPECT_EQ(files::Size(CacheManager::CacheFilePath("bundle")), 40000);
}

TEST_F(TransferTest, ASizeQueryAsksTheServerOnceAndThenTheIndexAnswers) {
    DownloadManager::SetRemoteBaseUrl(server.BaseUrl());
    DownloadManager::SetRelativeDownloadPath("files");
    const auto measure = [](const std::string& name) {
        const std::shared_ptr<DownloadProcess> query = DownloadManager::GetContentSize(name);
        EXPECT_TRUE(query);
        if (!query) return int64_t{-1};
        const RoutineHandle asking = StartRoutine(Forever(), query->GetDownloadLength());
        EXPECT_TRUE(RunUntil([&asking] { return !asking.IsRunning(); }, 10));
        return query->DownloadLength();
    };
    EXPECT_EQ(measure("bundle"), 40000);
    EXPECT_EQ(measure("missing"), 0);
    network::SetConnected(false);
    EXPECT_EQ(measure("bundle"), 40000) << "offline, the index still knows it";
    EXPECT_FALSE(DownloadManager::IsFileDownloaded(DownloadManager::AddressOf("bundle"))) << "asking downloads nothing";
    network::SetConnected(true);
}

TEST(DownloadManagerTest, BeforeItsConfigurationIsReadItHandsOutNothingAndTakesNoAddress) {
    EXPECT_EQ(DownloadManager::Download("https://content.test/a", "a"), nullptr);
    DownloadManager::SetRemoteBaseUrl("https://content.test/");
    EXPECT_NE(DownloadManager::Config().remoteBaseURL, "https://content.test/");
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
    EXPECT_EQ(local.GetDownloadURL(true), "/app/bundles/Android");
    local.useLocalHostUrl = true;
    EXPECT_EQ(local.GetDownloadURL(), local.localHostBaseURL + "Android");
}

TEST_F(TransferTest, TheManagerBuildsAddressesFromItsSettersAndDeletesByPath) {
    DownloadManager::Initialize();
    DownloadManager::SetRemoteBaseUrl(server.BaseUrl() + "/");
    DownloadManager::SetRelativeDownloadPath("files");
    EXPECT_EQ(DownloadManager::AddressOf("bundle"), Url("bundle"));
    EXPECT_EQ(Await(DownloadManager::Download(DownloadManager::AddressOf("bundle"), "bundle")), "");
    EXPECT_TRUE(DownloadManager::DeleteFile("bundle"));
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("bundle")));
    EXPECT_FALSE(DownloadManager::IsFileDownloaded(Url("bundle")));
    EXPECT_FALSE(CacheManager::HasEntity(Url("bundle"))) << "no entry any more";
    EXPECT_TRUE(DownloadManager::DeleteFile("bundle")) << "nothing left to delete is no failure";
}

TEST_F(TransferTest, TheConnectionWaitEndsWithTheConnectionOrItsCancellation) {
    const auto waitFor = [](Routine wait) {
        const RoutineHandle handle = StartRoutine(Forever(), std::move(wait));
        RunFor(0.5f);
        return handle;
    };
    EXPECT_FALSE(waitFor(NetworkConnectivity::WaitForInternet()).IsRunning()) << "online, the first check ends it";

    network::SetConnected(false);
    const RoutineHandle waiting = waitFor(NetworkConnectivity::WaitForInternet());
    const CancellationSource cancellation;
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
    DownloadManager::OnDownloadsCompleted.Add(Forever(),
                                              [&summaries](const std::string& text) { summaries.push_back(text); });
    const auto first = DownloadManager::Download(Url("bundle"), "bundle");
    EXPECT_EQ(DownloadManager::Download(Url("bundle"), "bundle"), first) << "the same file, the same process";
    const auto second = DownloadManager::Download(Url("other"), "other");
    EXPECT_EQ(Await(first), "");
    EXPECT_TRUE(summaries.empty()) << "one is still to come";
    EXPECT_EQ(Await(second), "");
    EXPECT_EQ(summaries, std::vector<std::string>{"ALL 2 downloads DONE!!"});

    // A failure leaves the round; the rest still ends it.
    summaries.clear();
    const auto missing = DownloadManager::Download(Url("missing"), "missing");
    const auto third = DownloadManager::Download(Url("other"), "other_again");
    EXPECT_EQ(Await(missing), "NoConnectionToServer");
    EXPECT_EQ(Await(third), "");
    EXPECT_EQ(summaries, std::vector<std::string>{"ALL 1 downloads DONE!!"});
}

TEST_F(TransferTest, AResumableProcessReportsProgressFromWhereTheSavedTransferStopped) {
    CacheInfo& saved = CacheManager::Store(Url("bundle"), "bundle");
    saved.ProcessedBytes = 20000;
    saved.DownloadLength = 40000;
    const auto process = std::make_shared<ResumableDownloadProcess>(Url("bundle"), "bundle");
    EXPECT_EQ(process->GetSavedProgress(), 0.5f);
    float lowest = 2;
    process->OnProgress.Add(Forever(),
                            [&lowest](const std::string&, float value) { lowest = std::min(lowest, value); });
    network::SetThrottle(20000);
    EXPECT_EQ(Await(process), "");
    EXPECT_GE(lowest, 0.5f) << "the saved half counts";
    EXPECT_EQ(process->GetSavedProgress(), -1) << "nothing is left to resume";
    EXPECT_TRUE(DownloadManager::IsFileDownloaded(Url("bundle")));

    network::SetConnected(false);
    EXPECT_EQ(Await(std::make_shared<ResumableDownloadProcess>(Url("other"), "other")), "NetworkError");
    network::SetConnected(true);
}

}  // namespace
