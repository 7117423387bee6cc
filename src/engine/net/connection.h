#pragma once

#include <memory>

#include "engine/net/http.h"
#include "engine/storage/files.h"

struct curl_slist;

namespace http {

/// One request on the wire. It knows nothing of frames, owners or the game's clock.
class Connection {
public:
    explicit Connection(const Request& request);
    Connection(const Connection&) = delete;
    ~Connection();

    /// Moves every connection forward, after waiting up to that long for one of them to have work.
    static void AdvanceAll(int waitMilliseconds);
    static bool IsLoopback(const std::string& url);

    bool HasEnded() const { return response.outcome != Outcome::Pending; }
    /// Bytes of the body that have arrived so far, in memory or in the file.
    int64_t Arrived() const { return arrived; }
    /// For a request with a file: puts what arrived in its place. False if it could not be written.
    bool CommitFile();
    /// What has arrived so far; a request with a file streams its body there instead.
    Response response;

private:
    void Configure(const Request& request);
    void End(int curlCode);
    static size_t OnBody(char* bytes, size_t, size_t count, void* connection);
    static size_t OnHeader(char* bytes, size_t, size_t count, void* connection);

    void* handle = nullptr;
    curl_slist* headerList = nullptr;
    std::unique_ptr<files::Writer> file;
    int64_t arrived = 0;
    int64_t maxBytes = 0;
    bool fileFailed = false;
    bool tooLong = false;
};

}  // namespace http
