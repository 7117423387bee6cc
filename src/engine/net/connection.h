#pragma once

#include "engine/net/http.h"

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
    /// What has arrived so far.
    Response response;

private:
    void Configure(const Request& request);
    void End(int curlCode);
    static size_t OnBody(char* bytes, size_t, size_t count, void* connection);
    static size_t OnHeader(char* bytes, size_t, size_t count, void* connection);

    void* handle = nullptr;
    curl_slist* headerList = nullptr;
};

}  // namespace http
