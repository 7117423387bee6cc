#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"

/// The one way in for data from outside the game: remote documents, the time service's answer, text tables,
/// downloaded pictures and bundles. Whatever comes in is capped in size for its kind, parsed in linear time (a repeated
/// key keeps its last value) and checked against what its reader expects, before anything uses it. A reader is one
/// line:
///
///     const auto prices = intake::Document("priceDocument", text, {.required = {"cars"}});
///
/// The caps are the "intake" table of the settings file, `services.json`, in bytes unless their name says otherwise
/// ("bundleFiles" counts files, "picturePixels" and "bundlePixels" count pixels); a kind that the table does not name
/// takes nothing at all, so a new kind is a line there and a line at its reader. Numbers are clamped where they enter,
/// by the helpers at the end.
namespace intake {

/// What a reader expects of a document.
struct Checks {
    enum class Top { Object, Array, Any };
    Top top = Top::Object;
    std::vector<std::string_view> required{};  ///< Members the top object must have; names that outlive the checks.
    /// Anything further; returns what is wrong, or an empty text.
    std::function<std::string(const Json&)> more{};
};

/// A document, or why it was refused.
struct Result {
    std::optional<Json> document;
    std::string error;  ///< Empty when `document` is set.

    explicit operator bool() const { return document.has_value(); }
    const Json& operator*() const { return *document; }
    const Json* operator->() const { return &*document; }
};

/// The cap of a kind from the settings; 0 for a kind they do not name.
int64_t Cap(std::string_view kind);

/// A request for `url` whose answer stops arriving at the cap of `kind`: `http::Send(intake::Get("time", url), done)`.
http::Request Get(std::string_view kind, std::string url);

/// Caps, parses and checks `text` as a document of `kind`, on the calling thread; a refusal is logged with its kind.
Result Document(std::string_view kind, std::string_view text, const Checks& checks = {});

/// Whether a text that is no JSON (a table, a page) keeps to the cap of `kind`; a refusal is logged.
bool Fits(std::string_view kind, std::string_view text);

/// Why the bytes of a PNG or JPEG file are no picture of a size the game takes (the cap "picturePixels"), or an
/// empty text. Reads only the file's header. `pixels`, when given, receives its size.
std::string CheckPicture(std::string_view bytes, int64_t* pixels = nullptr);

/// Work that leaves the main thread: a routine awaits it (`co_await work;`) and then reads `work.Get()`. On the
/// virtual clock the frame waits for it instead, so that runs repeat.
template <class T>
class Work {
public:
    explicit Work(std::function<T()> job)
        : result(std::make_shared<std::shared_future<T>>(std::async(std::launch::async, std::move(job)).share())) {}

    bool IsDone() const;
    /// Waits for the result if need be. The awaiting routine is its one reader, so it may move it out.
    T& Get() const { return const_cast<T&>(result->get()); }
    Until operator co_await() const {
        return Until([result = result] { return IsReady(*result); });
    }

private:
    static bool IsReady(const std::shared_future<T>& future);
    std::shared_ptr<std::shared_future<T>> result;
};

/// `Document` on a worker thread.
Work<Result> DocumentLater(std::string kind, std::string text, Checks checks = {});

/// The range of the game's times, in milliseconds: the epoch to the start of the year 9999, so that a clock set to
/// the latest still runs on within what dates can show.
int64_t EpochMilliseconds(int64_t value);
/// Counts, prices, rewards and balances: 0 to a billion.
int64_t Amount(int64_t value);
double Amount(double value);

namespace detail {
bool WaitsForWork();
}

template <class T>
bool Work<T>::IsReady(const std::shared_future<T>& future) {
    if (detail::WaitsForWork()) future.wait();
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

template <class T>
bool Work<T>::IsDone() const {
    return IsReady(*result);
}

}  // namespace intake
