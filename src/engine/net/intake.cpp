/*
 * Takes in text and pictures from outside in a fixed order: the size is held against the kind's
 * cap, then the text is parsed, then its shape is checked, and the first step that fails ends the
 * attempt with a reason. Document and Fits log a refusal, while CheckPicture just returns its
 * reason. DocumentLater runs the same path on a worker, so both threads share the settings table
 * kept in Caps. An empty reason means success throughout.
 */
#include "engine/net/intake.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"

namespace intake {
namespace {

/// 9999-01-01T00:00:00Z: a clock set there still runs for a year within what dates can show.
constexpr int64_t kLatestTime = 253370764800000;
constexpr int64_t kMostAmount = 1'000'000'000;

/// Read once, on whichever thread asks first.
const Json& Caps() {
    // The language guards the first run of a local static, so a worker and the main thread may
    // arrive here together.
    static const Json caps = assets::ReadJson("services.json")["intake"];
    return caps;
}

// Check calls this after a failed Object or Array test, so Any does not reach it.
std::string_view TopName(Checks::Top top) {
    return top == Checks::Top::Object ? "an object" : "an array";
}

// The order matters to `more`: it runs last and can rely on the top type and the required members.
// With Top::Any, required members still demand an object, so an array is refused for lacking the
// first of them.
std::string Check(const Json& document, const Checks& checks) {
    const bool isObject = document.IsObject();
    if (checks.top == Checks::Top::Object && !isObject) return Format("it is not {0}", TopName(checks.top));
    if (checks.top == Checks::Top::Array && !document.IsArray()) return Format("it is not {0}", TopName(checks.top));
    for (const std::string_view member : checks.required) {
        if (!isObject || !document.Has(member)) return Format("it has no \"{0}\"", member);
    }
    return checks.more ? checks.more(document) : std::string();
}

Result Refuse(std::string_view kind, std::string why) {
    LogError(Format("Refused {0}: {1}", kind, why));
    return {.document = std::nullopt, .error = std::move(why)};
}

// A text of exactly the cap passes: with a cap of 100, 100 bytes are taken and 101 refused. A cap
// of 0 lets through an empty text alone.
std::string CheckSize(std::string_view kind, std::string_view text) {
    const int64_t cap = Cap(kind);
    if (static_cast<int64_t>(text.size()) <= cap) return {};
    return Format("{0} bytes, above its cap of {1}", text.size(), cap);
}

}  // namespace

int64_t Cap(std::string_view kind) {
    return std::max<int64_t>(Caps()[kind].Long(), 0);
}

// For a kind capped at 0 one byte may arrive, and CheckSize then refuses it, as 1 is above 0.
http::Request Get(std::string_view kind, std::string url) {
    // A kind without a cap takes nothing, but 0 would mean the transfer's own limit.
    return {.url = std::move(url), .maxBytes = std::max<int64_t>(Cap(kind), 1)};
}

bool Fits(std::string_view kind, std::string_view text) {
    const std::string wrong = CheckSize(kind, text);
    // The comma runs Refuse for its log line and then yields false.
    return wrong.empty() || (Refuse(kind, wrong), false);
}

Result Document(std::string_view kind, std::string_view text, const Checks& checks) {
    if (std::string wrong = CheckSize(kind, text); !wrong.empty()) return Refuse(kind, std::move(wrong));
    std::optional<Json> document = Json::Parse(text);
    if (!document) return Refuse(kind, "it is not JSON");
    if (std::string wrong = Check(*document, checks); !wrong.empty()) return Refuse(kind, std::move(wrong));
    return {.document = std::move(document), .error = {}};
}

Work<Result> DocumentLater(std::string kind, std::string text, Checks checks) {
    // The job owns its strings because Document takes views, and the caller's may be gone when the
    // worker runs.
    return Work<Result>([kind = std::move(kind), text = std::move(text), checks = std::move(checks)] {
        return Document(kind, text, checks);
    });
}

std::string CheckPicture(std::string_view bytes, int64_t* pixels) {
    int width = 0, height = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (bytes.size() > static_cast<size_t>(Cap("picture"))) return Format("a picture of {0} bytes", bytes.size());
    if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels)) {
        return "not a picture";
    }
    // Widened before multiplying: 70000 x 70000 is 4,900,000,000, too much for an int.
    const int64_t size = int64_t{width} * height;
    if (width <= 0 || height <= 0 || size > Cap("picturePixels")) return Format("a picture of {0}x{1}", width, height);
    // Written on success alone; after a refusal the caller's value is untouched.
    if (pixels) *pixels = size;
    return {};
}

int64_t EpochMilliseconds(int64_t value) {
    return std::clamp<int64_t>(value, 0, kLatestTime);
}

int64_t Amount(int64_t value) {
    return std::clamp<int64_t>(value, 0, kMostAmount);
}

double Amount(double value) {
    // NaN would pass through clamp unchanged, since its comparisons are false. Infinity becomes 0,
    // not the maximum, while 2.5e9 becomes 1e9.
    return std::isfinite(value) ? std::clamp<double>(value, 0, kMostAmount) : 0;
}

namespace detail {
bool WaitsForWork() {
    return clocks::IsVirtual();
}
}  // namespace detail

}  // namespace intake
