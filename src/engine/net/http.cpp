/*
 * Keeps a list of running transfers and moves them on in `StepAll`. `Send` registers a transfer
 * and, where allowed, creates its connection; failures are left for `Step` to report, so the
 * callback does not run inside `Send`. The list and the `Transfer` handles share each state, so a
 * result stays readable after the list drops it. Once its outcome is no longer `Pending`, a
 * transfer is stepped no more and leaves the list.
 */
#include "engine/net/http.h"

#include <chrono>

#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/net/connection.h"
#include "engine/net/network.h"
#include "engine/scene/frame.h"
#include "engine/storage/files.h"

namespace http {

using WallClock = std::chrono::steady_clock;

struct TransferState {
    Request request;
    Completion done;
    bool hasOwner = false;
    std::unique_ptr<Connection> connection;  ///< None once ended, and for a request that was refused.
    Response response;

    float age = 0;        ///< Unscaled seconds.
    double received = 0;  ///< Bytes that the game has been shown; behind the wire while throttled.
    int64_t total = 0;
    // Stays at the clock's epoch, and so holds nothing, unless a loopback request is sent on the
    // virtual clock.
    WallClock::time_point holdFramesUntil;
};

namespace {

/// How long the virtual clock stands still for a server that does not answer.
constexpr std::chrono::seconds kLongestHold{5};
constexpr int kPollMilliseconds = 10;

std::vector<std::shared_ptr<TransferState>> running;

// Destroying the connection stops its traffic and discards what it still holds. The callback is
// left to the callers: `Abort` does not run it.
void End(TransferState& transfer, Outcome outcome, std::string error) {
    transfer.connection.reset();
    transfer.response.outcome = outcome;
    transfer.response.error = std::move(error);
}

void Deliver(TransferState& transfer) {
    // The file is committed while the connection still holds it and its outcome, and only after a
    // success, so the body of a 404 does not take its place.
    const bool written = transfer.request.file.empty() || !transfer.connection->response.Succeeded() ||
                         transfer.connection->CommitFile();
    transfer.response = std::move(transfer.connection->response);
    transfer.connection.reset();
    if (!written) End(transfer, Outcome::FileError, "Cannot write the file");
}

/// True once everything has arrived.
bool Receive(TransferState& transfer) {
    const Response& wire = transfer.connection->response;
    const double arrived = static_cast<double>(transfer.connection->Arrived());
    // A throttle of 1000 and a frame of 0.02 seconds show 20 bytes more per frame, up to what has
    // arrived. The transfer is complete only when this count has caught up.
    const double allowed = transfer.received + network::Throttle() * clocks::UnscaledDeltaTime();
    transfer.received = network::Throttle() > 0 ? std::min(arrived, allowed) : arrived;
    transfer.total = ParseLong(wire.Header("content-length")).value_or(0);
    return transfer.connection->HasEnded() && transfer.received >= arrived;
}

void Step(TransferState& transfer) {
    if (transfer.response.outcome != Outcome::Pending) return;
    // With its owner gone the callback tests false; this returns before the call below.
    if (transfer.hasOwner && !transfer.done) return End(transfer, Outcome::Aborted, "Aborted");

    transfer.age += clocks::UnscaledDeltaTime();
    // Tested before the missing connection, since a refused address has none either and would be
    // reported as a lost network.
    if (!IsAllowed(transfer.request.url)) {
        End(transfer, Outcome::ConnectionError, "Only https, or http on this machine, is allowed");
    } else if (!network::IsConnected() || !transfer.connection) {
        End(transfer, Outcome::ConnectionError, "No connection");
    } else if (Receive(transfer)) {
        // Arrival is tested before the timeout, so a reply completed in the very frame that
        // reaches the limit is still delivered.
        Deliver(transfer);
    } else if (transfer.request.timeout > 0 && transfer.age >= transfer.request.timeout) {
        End(transfer, Outcome::TimedOut, "Timed out");
    } else {
        return;
    }
    std::exchange(transfer.done, {})(transfer.response);
}

bool HoldsFrame(const std::shared_ptr<TransferState>& transfer) {
    // The limit is in real time, because the virtual clock stands still while the frame waits.
    return transfer->connection && !transfer->connection->HasEnded() && WallClock::now() < transfer->holdFramesUntil;
}

void StepAll() {
    if (running.empty()) return;
    Connection::AdvanceAll(0);
    while (std::ranges::any_of(running, HoldsFrame)) Connection::AdvanceAll(kPollMilliseconds);

    // Callbacks may start further transfers.
    for (const auto snapshot = running; const auto& transfer : snapshot) Step(*transfer);
    std::erase_if(running, [](const auto& transfer) { return transfer->response.outcome != Outcome::Pending; });
}

const frame::System kStepTransfers{frame::Phase::Services, StepAll};

}  // namespace

std::string Response::Header(std::string_view name) const {
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? "" : found->second;
}

Transfer::Transfer() : state(std::make_shared<TransferState>()) {
    Abort();
}

const Response& Transfer::Result() const {
    return state->response;
}

int64_t Transfer::ReceivedBytes() const {
    return static_cast<int64_t>(state->received);
}

int64_t Transfer::TotalBytes() const {
    return state->total;
}

float Transfer::Progress() const {
    if (Result().Succeeded()) return 1;
    // With 50 of 200 bytes this gives 0.25. The cap covers a count beyond the named length; an
    // unknown length gives 0.
    return state->total > 0 ? static_cast<float>(std::min(1.0, state->received / state->total)) : 0;
}

void Transfer::Abort() const {
    // A finished transfer keeps its result. A running one stays listed until the next `StepAll`,
    // which skips and removes it.
    if (!IsDone()) End(*state, Outcome::Aborted, "Aborted");
}

Until Transfer::operator co_await() const {
    // The lambda holds its own handle, so the state lives on even if the awaited `Transfer` was a
    // temporary.
    return Until([transfer = *this] { return transfer.IsDone(); });
}

Transfer Send(Request request, Completion done) {
    const auto transfer = running.emplace_back(std::make_shared<TransferState>());
    // The connection and the hold below read `request`, so both come before it is moved into the
    // state.
    if (network::IsConnected() && IsAllowed(request.url)) transfer->connection = std::make_unique<Connection>(request);
    if (clocks::IsVirtual() && Connection::IsLoopback(request.url)) {
        transfer->holdFramesUntil = WallClock::now() + kLongestHold;
    }
    transfer->request = std::move(request);
    transfer->hasOwner = static_cast<bool>(done);
    transfer->done = std::move(done);
    return Transfer(transfer);
}

Transfer Get(std::string url, Completion done) {
    return Send({.url = std::move(url)}, std::move(done));
}

Transfer Head(std::string url, Completion done) {
    return Send({.url = std::move(url), .method = Method::Head}, std::move(done));
}

Transfer Post(std::string url, std::string body, std::string contentType, Completion done) {
    Request request{.url = std::move(url), .method = Method::Post, .body = std::move(body)};
    request.headers["Content-Type"] = std::move(contentType);
    return Send(std::move(request), std::move(done));
}

bool IsAllowed(const std::string& url) {
    return url.starts_with("https://") || (url.starts_with("http://") && Connection::IsLoopback(url));
}

void AbortAll() {
    // The list is emptied first. No callback runs, and handles still held show `Aborted` for what
    // was pending.
    for (const auto& transfer : std::exchange(running, {})) Transfer(transfer).Abort();
}

}  // namespace http
