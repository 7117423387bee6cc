/*
 * Keeps texts that the server can replace, falling back to an address or a shipped file, and
 * checks new documents before they enter the save. The Computed constants read the stored text if
 * the key exists and otherwise build the default on the spot. Crate and spin wheel documents go
 * through KeepDocument, which runs the intake checks together with a fault function for that kind
 * of document.
 */
#include "game/core/constants/documents.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "services/services.h"

namespace VNLGameConstants {
namespace {

/// A stored text whose default is not a literal: an address on the server in use, or a shipped document.
struct Document {
    std::string_view key;
    // A function and a path rather than a finished text, so the default is worked out at each read
    // while nothing is stored, and an address follows the server in use at that time.
    std::string (*builtIn)(const std::string& path);
    const char* path;
};

std::string OnServer(const std::string& path) {
    return services::Url(path);
}

// A missing file gives an empty text, which readers have to expect.
std::string Shipped(const std::string& path) {
    return assets::Read(path).value_or("");
}

constexpr Document kSummerSale{"SummerSaleImageUrl", OnServer, "/content/murtavel/halloween_offer.png"};
// The value is the document's own text, whereas the keys built with OnServer hold an address by
// default.
constexpr Document kMoreGames{"more_games", Shipped, "promotion/more_games.json"};
constexpr Document kInGamePromo{"Ingame_multi_promo", Shipped, "promotion/ingame_multi_promo.json"};
constexpr Document kLessonTargets{"CityDrivingDynamicLevelDataURL", OnServer,
                                  "/dynamic_values/murtavel/android/3_5/Scolvar_Level_Data_MT_Android_3_5_v1.json"};
constexpr Document kChallengeTargets{"MissionDynamicLevelDataURL", OnServer,
                                     "/dynamic_values/murtavel/android/3_5/Mission_Level_Data_MT_Android_3_5_v1.json"};

// Computed takes plain function pointers, so its lambdas cannot capture; passing the document as a
// template argument gives each one its own pair. The test is for the key, so a stored empty text
// hides the default.
template <const Document& document>
constexpr Computed<std::string> kStoredOrBuiltIn{
    [] { return prefs::Has(document.key) ? prefs::GetString(document.key) : document.builtIn(document.path); },
    [](const std::string& text) { Stored<std::string>(document.key).Set(text); }};

}  // namespace

constinit const Computed<std::string> SummerSaleImageUrl = kStoredOrBuiltIn<kSummerSale>;
constinit const Computed<std::string> More_games = kStoredOrBuiltIn<kMoreGames>;
constinit const Computed<std::string> Ingame_multi_promo = kStoredOrBuiltIn<kInGamePromo>;
constinit const Computed<std::string> CityDrivingDynamicLevelDataURL = kStoredOrBuiltIn<kLessonTargets>;
constinit const Computed<std::string> MissionDynamicLevelDataURL = kStoredOrBuiltIn<kChallengeTargets>;

namespace {

/// The intake kind of the documents kept in the save.
constexpr char kStoredKind[] = "storedDocument";

// The fault function answers with an empty string when it finds nothing wrong. If none is set,
// only the checks of the stored kind apply.
intake::Result Checked(std::string_view text, const DocumentFault& fault) {
    return intake::Document(kStoredKind, text, {.more = [&fault](const Json& document) {
                                return fault ? fault(document) : std::string();
                            }});
}

}  // namespace

bool KeepDocument(std::string_view key, const std::string& text, const DocumentFault& fault) {
    // An empty text skips the checks and overwrites what was stored, which is how a document is
    // cleared.
    if (text.empty() || Checked(text, fault)) {
        prefs::SetString(key, text);
        return true;
    }
    LogError(Format("The server's document {0} was refused; the stored one stays", key));
    // Refusing the new text says nothing about the old one, so that is checked too and deleted if
    // it fails. The answer is false either way, so it does not tell whether a stored document
    // remains.
    const std::string stored = prefs::GetString(key);
    if (!stored.empty() && !Checked(stored, fault)) {
        LogError(Format("The stored document {0} fails the same checks and is dropped", key));
        prefs::Delete(key);
    }
    return false;
}

// Tests only whether the stored text fits the cap, not its content. After a false answer the key
// is gone.
bool KeepsToCap(std::string_view key) {
    if (intake::Fits(kStoredKind, prefs::GetString(key))) return true;
    LogError(Format("The stored document {0} is above the cap of stored documents and is dropped", key));
    prefs::Delete(key);
    return false;
}

void SetVIPCrateData(const std::string& document) {
    LogInfo("Vip crate: data : " + document);
    // An empty text is ignored here and the stored table stays, unlike in SetSpinWheelUnlockData,
    // where it clears the table.
    if (!document.empty()) KeepDocument("vip_crate_reward_data", document, crateDocumentFault);
}

void SetFreeCrateData(const std::string& document) {
    if (!document.empty()) KeepDocument("free_crate_reward_data", document, crateDocumentFault);
}

void SetSpinWheelUnlockData(const std::string& document) {
    KeepDocument("spin_wheel_unlock", document, spinWheelTableFault);
}

std::string dynamicDataLink() {
    return OnServer("/games/init?game_id=murtavel_android_1_9");
}

}  // namespace VNLGameConstants
