/*
 * Limits how often prompts and blips appear by keeping counters and flags in the preference store.
 * Rating and blip functions build a key from a day or a blip type, then read or write under it,
 * while the show checks compare a count with its maximum. Setting either kind of blip count stores
 * it first and then raises an event, so a listener that reads the count gets the new one.
 */
#include "game/core/constants/prompts.h"

#include "engine/base/strings.h"
#include "game/core/constants/stored_lists.h"
#include "game/core/game_events.h"

namespace VNLGameConstants {
namespace {

constexpr Stored<std::vector<bool>> kCarPopupsShown{"isCarUnlockPopUpShown"};
constexpr Stored<int> kFinishViews{"GarageBlipForColorFinishEnterCount"};
// The day replaces {0}, so day 2 gives "RateUs_3_StarCountDay_2", the very key of the constant in
// the header. Both must change together.
constexpr char kStarCountKey[] = "RateUs_3_StarCountDay_{0}";
constexpr char kPopupShownKey[] = "RateUs_3_StarPopupShownDay_{0}";

constexpr Stored<bool> kPrivacyAccepted{"VNLGDPRPopupShown", false};
constexpr Stored<bool> kAdConsentDone{"MopubGDPRConsentDone", false};

std::string Said(bool value) {
    return value ? "True" : "False";
}

bool ReadPrivacyAccepted() {
    const bool value = kPrivacyAccepted;
    LogInfo("VNLGDPRPopupShown get : " + Said(value));
    return value;
}

void WritePrivacyAccepted(const bool& value) {
    LogInfo("VNLGDPRPopupShown set : " + Said(kPrivacyAccepted));
    kPrivacyAccepted = value;
}

bool ReadAdConsentDone() {
    const bool value = kAdConsentDone;
    LogInfo("MopubGDPRConsentDone get : " + Said(value));
    return value;
}

void WriteAdConsentDone(const bool& value) {
    LogInfo("MopubGDPRConsentDone set : " + Said(kAdConsentDone));
    kAdConsentDone = value;
}

// The enumerator's name is part of the key, so renaming one would leave its stored count behind.
std::string BlipKey(GarageBlipType type) {
    return "blip" + EnumName(type);
}

void SetFinishViews(const int& count) {
    kFinishViews = count;
    GameEvents::TiggerCarFinishCountChangeEvent();
}

}  // namespace

constinit const Computed<bool> VNLGDPRPopupShown{ReadPrivacyAccepted, WritePrivacyAccepted};
constinit const Computed<bool> MopubGDPRConsentDone{ReadAdConsentDone, WriteAdConsentDone};
// Reads as 49 false flags while nothing is stored; a stored list comes back at its own length.
constinit const Computed<std::vector<bool>> isCarUnlockPopUpShown = kFlagsOrFalse<kCarPopupsShown, CarUnlockPopUpCount>;
constinit const Computed<int> GarageBlipForColorFinishEnterCount{[] { return kFinishViews.Get(); }, SetFinishViews};

// The key's presence alone decides; the text stored under it is not looked at here.
bool MarkFirstTime(const std::string& key) {
    if (prefs::Has(key)) return false;
    Stored<std::string>(key).Set("oneTime");
    return true;
}

int GetRateUs_StarCountForDay(int day) {
    return prefs::GetInt(Format(kStarCountKey, day));
}

void SetRateUs_StarCountForDay(int day, int count) {
    Stored<int>(Format(kStarCountKey, day)).Set(count);
}

bool GetRateUs_PopUpShownStatusForDay(int day) {
    return prefs::GetBool(Format(kPopupShownKey, day));
}

void SetRateUs_PopUpShownStatusForDay(int day, bool shown) {
    LogInfo(Format("RATE_US: shown for {0}", day));
    Stored<bool>(Format(kPopupShownKey, day)).Set(shown);
}

// Every win counts until the third ask, whatever its stars, but only a three-star win can ask.
// After wins of 3, 3 and 2 stars the counter stands at 3 without asking; a fourth win with 3 stars
// asks and resets it to 0.
bool AskForReview(int stars) {
    constexpr int kMostAsks = 3, kWinsBetweenAsks = 3, kStarsNeeded = 3;
    if (AskedForReviewCounter >= kMostAsks) return false;
    LogInfo(Format("gameplay counter ------------------------- {0}", gameplaysAfter3Stars.Get()));
    gameplaysAfter3Stars += 1;
    if (stars < kStarsNeeded || gameplaysAfter3Stars < kWinsBetweenAsks) return false;
    LogInfo("Asked For review ==============================");
    gameplaysAfter3Stars = 0;
    AskedForReviewCounter += 1;
    return true;
}

bool GarageBlipShow() {
    return GarageEnterCount < GarageBlipShowMaxCount;
}

bool GarageBlipForColorFinishShow() {
    return kFinishViews < GarageBlipForColorFinishShowMaxCount;
}

int GarageBlipCountFor(GarageBlipType type) {
    return prefs::GetInt(BlipKey(type));
}

void SetGarageBlipCountFor(GarageBlipType type, int count) {
    Stored<int>(BlipKey(type)).Set(count);
    GameEvents::TiggerOnGarageBlipCountChangeEvent(type);
}

// Shows at counts 0, 1 and 2 and stops at 3.
bool GarageBlipForShow(GarageBlipType type) {
    return GarageBlipCountFor(type) < GarageBlipShowMaxCount;
}

}  // namespace VNLGameConstants
