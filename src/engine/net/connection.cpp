/*
 * Runs HTTP requests through libcurl, all on one shared multi handle. A `Connection` sets up its
 * own easy handle and joins the shared one; `AdvanceAll` must then be called repeatedly to move
 * data, and libcurl calls `OnHeader` and `OnBody` from within it to fill `response` or the file.
 * When a transfer finishes, `AdvanceAll` finds its `Connection`, and `End` sets the outcome that
 * `HasEnded` looks at.
 */
#include "engine/net/connection.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/strings.h"

namespace http {
namespace {

constexpr int64_t kMaxBodyBytes = 256 << 20;
constexpr long kMaxRedirects = 5;

CURLM* AllConnections() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

/// Parsed by the library that will connect, so that both read the same host.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    // An unreadable address gives an empty name, for which `IsLoopback` is false.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    const std::string name = ToLower(host);
    curl_free(host);
    return name;
}

}  // namespace

// A request can lower the size limit but not raise it: asking for 1 GB still gives 256 MB.
Connection::Connection(const Request& request)
    : maxBytes(request.maxBytes > 0 ? std::min(request.maxBytes, kMaxBodyBytes) : kMaxBodyBytes) {
    if (!request.file.empty()) file = std::make_unique<files::Writer>(request.file);
    CURLM* const all = AllConnections();
    handle = curl_easy_init();
    Configure(request);
    curl_multi_add_handle(all, handle);
}

Connection::~Connection() {
    // The handle must leave the shared one before it is freed, and the header list, which libcurl
    // does not copy, must outlast the handle. Destroying a running connection cuts it off.
    curl_multi_remove_handle(AllConnections(), handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headerList);
}

void Connection::Configure(const Request& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Lets `AdvanceAll` get from a finished handle back to this object, whose address therefore
    // must not change.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Aborting must not wait for a name look-up.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A redirect to plain http fails, even on loopback.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // An empty proxy overrides one set in the environment, so loopback requests go direct.
    if (IsLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");

    // A server that names a longer body is refused before it sends any.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);

    for (const auto& [name, value] : request.headers) {
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList);

    if (request.method == Method::Head) curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    if (request.method == Method::Post) {
        // The size must be set before the copy is made, or libcurl would stop at the first zero
        // byte. The copy lets the request go away while the body is being sent.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
}

void Connection::AdvanceAll(int waitMilliseconds) {
    if (waitMilliseconds > 0) curl_multi_poll(AllConnections(), nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(AllConnections(), &count);
    while (const CURLMsg* message = curl_multi_info_read(AllConnections(), &count)) {
        Connection* connection = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
        if (message->msg == CURLMSG_DONE) connection->End(message->data.result);
    }
}

bool Connection::IsLoopback(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr address{};
    // Compares the first of the four numbers, 127 for loopback, so the whole block counts. Other
    // names are not looked up.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

void Connection::End(int curlCode) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The flags come before the curl code: a callback that refuses data makes libcurl report a
    // mere write error, which would hide the reason.
    if (fileFailed) {
        response.outcome = Outcome::FileError;
        response.error = "Cannot write the file";
    } else if (tooLong || curlCode == CURLE_FILESIZE_EXCEEDED) {
        response.outcome = Outcome::ConnectionError;
        response.error = Format("The answer is longer than {0} bytes", maxBytes);
    } else if (curlCode != CURLE_OK) {
        response.outcome = Outcome::ConnectionError;
        response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (status / 100 != 2) {
        // libcurl itself reports a 404 as done without error; 404 / 100 is 4, so it ends here,
        // with its status and headers kept.
        response.outcome = Outcome::HttpError;
        response.error = Format("HTTP {0}", status);
    } else {
        response.outcome = Outcome::Success;
    }
}

bool Connection::CommitFile() {
    return file && file->Commit();
}

size_t Connection::OnBody(char* bytes, size_t, size_t count, void* connection) {
    Connection& self = *static_cast<Connection*>(connection);
    // Checked before storing: with a limit of 10 and 8 bytes there, 2 more pass and 3 do not.
    // Returning less than `count` makes libcurl end the transfer.
    if (self.arrived + static_cast<int64_t>(count) > self.maxBytes) {
        self.tooLong = true;
        return 0;
    }
    // A body bound for a file never waits in memory; a failed write ends the transfer.
    if (!self.file) {
        self.response.body.append(bytes, count);
    } else if (!self.file->Add({bytes, count})) {
        self.fileFailed = true;
        return 0;
    }
    self.arrived += static_cast<int64_t>(count);
    return count;
}

size_t Connection::OnHeader(char* bytes, size_t, size_t count, void* connection) {
    auto& headers = static_cast<Connection*>(connection)->response.headers;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // After a redirect only the last reply counts.
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        // "Content-Length: 42" is stored as "42" under "content-length"; `Trim` also removes the
        // line end. Of repeated headers the last one stays.
        headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return count;
}

}  // namespace http
