#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/routine.h"

/// The HTTP client. Nothing blocks: transfers advance once a frame, and their callbacks run on the main thread, never
/// inside the call that started them. Certificates are checked; plain HTTP is for loopback only.
///
///     http::Get(url, {*this, &Clock::OnTimeArrived});
///     const http::Transfer transfer = http::Get(url);  co_await transfer;  Use(transfer.Result());
///
/// On the virtual clock a frame waits for its loopback transfers, so that runs repeat.
namespace http {

enum class Method { Get, Head, Post };

struct Request {
    std::string url;
    Method method = Method::Get;
    std::map<std::string, std::string> headers{};
    std::string body{};
    std::string file{};    ///< When set, a successful reply replaces this file, whole, and `Response::body` is empty.
    float timeout = 30;    ///< Unscaled seconds for the whole transfer; 0 waits for ever.
    int64_t maxBytes = 0;  ///< A longer body fails the transfer as it arrives; 0 allows 256 MB.
};

enum class Outcome { Pending, Success, ConnectionError, HttpError, TimedOut, FileError, Aborted };

struct Response {
    Outcome outcome = Outcome::Pending;
    int status = 0;
    std::string error;  ///< Empty on success.
    std::string body;
    std::map<std::string, std::string> headers;  ///< By lower-case name.

    bool Succeeded() const { return outcome == Outcome::Success; }
    /// Empty when the reply has no such header. Names ignore case.
    std::string Header(std::string_view name) const;
};

struct TransferState;

/// A handle on a transfer; it may be copied, dropped or awaited. A default one counts as aborted.
class Transfer {
public:
    Transfer();
    explicit Transfer(std::shared_ptr<TransferState> state) : state(std::move(state)) {}

    bool IsDone() const { return Result().outcome != Outcome::Pending; }
    const Response& Result() const;

    int64_t ReceivedBytes() const;
    /// 0 until the server has named it.
    int64_t TotalBytes() const;
    /// 0..1.
    float Progress() const;

    /// Ends the transfer now; its callback does not run.
    void Abort() const;
    Until operator co_await() const;

private:
    std::shared_ptr<TransferState> state;
};

using Completion = Callback<const Response&>;

/// The transfer is aborted when the owner of `done` goes. Without `done` it runs to its end.
Transfer Send(Request request, Completion done = {});
Transfer Get(std::string url, Completion done = {});
Transfer Head(std::string url, Completion done = {});
Transfer Post(std::string url, std::string body, std::string contentType, Completion done = {});

/// Whether the address is https, or http on this machine.
bool IsAllowed(const std::string& url);
void AbortAll();

}  // namespace http
