/*
 * Lets a script set how the network, adverts and purchases behave, then check what the game did.
 * The setters turn a word into a switch, number or enum value, pass it on and return an empty
 * answer. The conditions read analytics events, the mixer and the volume, and return an empty
 * string when they hold, otherwise a complaint saying what was found. The constants at the end
 * join script names to these functions.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/net/network.h"
#include "engine/ui/controls.h"
#include "game/core/lib/server_time_manager.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings.h"
#include "playtest.h"
#include "services/backends/ad_network.h"
#include "services/backends/analytics_log.h"
#include "services/backends/purchases.h"
#include "services/services.h"

namespace playtest {
namespace {

using Supply = services::AdNetwork::Supply;

constexpr std::pair<std::string_view, Supply> kSupplies[] = {{"fill", Supply::Fill},
                                                             {"interstitials", Supply::InterstitialsOnly},
                                                             {"none", Supply::NoFill},
                                                             {"fail", Supply::FailToShow}};

Json SetOnline(const Words& words) {
    network::SetConnected(Switch(words[0]));
    return {};
}

Json SetAds(const Words& words) {
    for (const auto& [word, supply] : kSupplies) {
        if (word != words[0]) continue;
        services::Ads().SetSupply(supply);
        return {};
    }
    // Reached only when no word in the table matched. Fail does not return, so no value follows.
    // This text and the usage line repeat the table's words and must change with it.
    Fail(Format("\"{0}\" is none of fill, interstitials, none and fail", words[0]));
}

using Answer = services::Purchases::Answer;

constexpr std::pair<std::string_view, Answer> kAnswers[] = {
    {"ok", Answer::Pay}, {"fail", Answer::Fail}, {"cancel", Answer::Cancel}, {"unheard", Answer::PayUnheard}};

Json SetPurchases(const Words& words) {
    for (const auto& [word, answer] : kAnswers) {
        if (word != words[0]) continue;
        services::Purchasing().SetAnswer(answer);
        return {};
    }
    Fail(Format("\"{0}\" is none of ok, fail, cancel and unheard", words[0]));
}

Json Ledger() {
    Json purchases = Json::Array();
    for (const services::Purchases::Entry& entry : services::Purchasing().Ledger()) {
        purchases.Add(Json::Object({{"transaction", entry.receipt.transaction},
                                    {"product", entry.receipt.productId},
                                    {"delivered", entry.delivered}}));
    }
    return purchases;
}

Json SetThrottle(const Words& words) {
    if (Number(words[0]) < 0) Fail("the rate cannot be negative");
    network::SetThrottle(Number(words[0]));
    return {};
}

/// A bare word that is not JSON stands for itself, as in `pref`.
Json ValueOf(const std::string& word) {
    // Unquoted, 3 parses as a number and does not equal the string "3". A script asks for the
    // string with 'n="3"', whose single quotes keep the inner ones through SplitLine.
    return Json::Parse(word).value_or(Json(word));
}

/// Whether the event carries each KEY=JSON of the words after its name, type and all.
bool Carries(const services::LoggedEvent& event, const Words& words) {
    const Json params = event.Params();
    for (size_t i = 1; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos) Fail(Format("\"{0}\" is not KEY=JSON", words[i]));
        const std::string key = words[i].substr(0, equals);
        if (!params.Has(key) || !(params[key] == ValueOf(words[i].substr(equals + 1)))) return false;
    }
    return true;
}

std::string MissingEvent(const Words& words) {
    const std::vector<services::LoggedEvent> sent = services::Analytics().Sent(words[0]);
    if (sent.empty()) return Format("no event \"{0}\" was sent", words[0]);
    // One event has to carry all the parameters by itself; they are not gathered from several. Any
    // event of that name will do, though the complaint shows only the last.
    for (const services::LoggedEvent& event : sent) {
        if (Carries(event, words)) return "";
    }
    return Format("no \"{0}\" carried those parameters; the last had {1}", words[0], sent.back().Params().Dump());
}

// The names need not follow one another, only come in this order.
std::string EventsOutOfOrder(const Words& words) {
    // Index of the name looked for next. For `events a b` with a, x, b sent it goes 1, 1, 2 and
    // the condition holds; with b, a sent it stops at 1, and the complaint is that no b came after
    // a. A name given twice needs two events.
    size_t next = 0;
    for (const services::LoggedEvent& event : services::Analytics().Sent()) {
        if (next < words.size() && event.name == words[next]) ++next;
    }
    return next == words.size()
               ? ""
               : Format("no \"{0}\" was sent after \"{1}\"", words[next], next ? words[next - 1] : "the start");
}

// The whole mix is heard unless its master group sits at silence.
std::string SoundComplaint(const Words& words) {
    const bool wanted = Switch(words[0]);
    const auto& audio = AudioManager::aud;
    // Empty when there is no audio manager or master mixer. That counts as not heard, so `sound
    // off` holds then, and the message about a missing mixer can arise only for `sound on`.
    const std::optional<float> master =
        audio && audio->audioMaster ? audio->audioMaster->GetFloat("MasterVolume") : std::nullopt;
    const bool heard = master && *master > AudioMixer::kSilence;
    if (heard == wanted) return "";
    return master ? Format("the master volume is {0} dB", *master) : std::string("there is no master mixer");
}

// The listener's volume, and the master slider's when the settings are open, are that fraction.
std::string VolumeComplaint(const Words& words) {
    // With 0.5 wanted, 0.504 passes and 0.51 does not.
    constexpr float kTolerance = 0.005f;
    const float wanted = Number(words[0]);
    if (std::abs(audio::ListenerVolume() - wanted) > kTolerance)
        return Format("the listener volume is {0}", audio::ListenerVolume());
    const Ref<Settings>& settings = Settings::settings;
    // The slider is compared only while the settings and their volume controller exist; otherwise
    // the listener's volume decides alone.
    if (settings && settings->volumeController && std::abs(settings->volumeController->Value() - wanted) > kTolerance)
        return Format("the volume slider shows {0}", settings->volumeController->Value());
    return "";
}

Json Events() {
    Json events = Json::Array();
    for (const services::LoggedEvent& event : services::Analytics().Sent()) {
        events.Add(Json::Object({{"name", event.name}, {"params", event.Params()}}));
    }
    return events;
}

// Choices are joined by bars without spaces because the usage line's words are counted: "online
// on|off" takes exactly two, name included.
const Command kOnline{"online on|off", SetOnline};
const Command kAds{"ads fill|interstitials|none|fail", SetAds};
const Command kPurchases{"purchases ok|fail|cancel|unheard", SetPurchases};
// Views have their own map, so `purchases` can be both the command that sets the answer and the
// view of the ledger.
const View kLedger{"purchases", Ledger};
const Command kThrottle{"throttle BYTES_PER_SECOND", SetThrottle};
const Condition kEvent{"event NAME [KEY=JSON]...", MissingEvent};
const Condition kEventOrder{"events NAME...", EventsOutOfOrder};
const Condition kSound{"sound on|off", SoundComplaint};
const Condition kVolume{"volume FRACTION", VolumeComplaint};
const View kEvents{"events", Events};
/// The time the game goes by: the server's, once it has answered, in epoch milliseconds.
const View kServerTime{"time", [] { return Json(ServerTimeManager::NOW()); }};

}  // namespace
}  // namespace playtest
