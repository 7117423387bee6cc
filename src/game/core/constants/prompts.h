#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/storage/saved_later.h"
#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// The garage's blips: a dot on a button that shows what is new behind it.
NAMED_ENUM(GarageBlipType, None, ColorFinish, Neon, PoliceDecal, Max)

/// Things that happen once or a few times: tutorials, consent, rating prompts and the garage's blips.
namespace VNLGameConstants {

inline constexpr char KEY_FTUE_INTRO_OVER[] = "ftueIntroOver";

/// Stores the one-shot marker `key`. True only the first time in the life of the install.
bool MarkFirstTime(const std::string& key);

// The first-visit flags, the tip count and the challenge banners go to disk with the next save.
inline constexpr SavedLater<bool> ScolvarFtue{"ScolvarFtue", true};
inline constexpr SavedLater<bool> LAFtue{"LAFtue", true};
inline constexpr SavedLater<bool> WashintonFtue{"WashintonFtue", true};
inline constexpr Stored<int> FtueChapterContentSelect{"FTUE_CHAPTER_CONTENT_SELECT", 0};
/// A crate or spin-wheel reward was claimed at least once.
inline constexpr Stored<bool> isRewardCollectedFirstTIME{"is_ftue_reward", false};
/// The rentals screen's tutorial: 0 its first page, 1 its second, 2 the first rent collected, 3 done.
inline constexpr Stored<int> Ftue_carRentals{"Ftue_carRentals", 0};
/// 1 once the rentals screen has been closed.
inline constexpr Stored<int> Ftue_carRentals_popup{"Ftue_carRentals_popup", 0};
inline constexpr SavedLater<int> OpenWorldTipCount{"OpenWorldTipCount", 0};
inline constexpr int OpenWorldMaxTips = 4;
inline constexpr SavedLater<bool> NewChallengesLevelBannerShown{"NewChallengesLevelShown", false};
inline constexpr SavedLater<bool> ChallengesUpdatedUserPopupShown{"ChallengesUpdatedUserPopupShown", false};
inline constexpr Stored<int> TimesUpdatePopupShown{"TimesUpdatePopupShown", 0};

inline constexpr Stored<int> VNLConsentShown{"VNLCONSENTSHOWN", 0};  ///< 1 once given, 2 once handed to the ad service.
// Consent flags; each read and write is logged with the value stored before it.
extern const Computed<bool> VNLGDPRPopupShown;
extern const Computed<bool> MopubGDPRConsentDone;
inline constexpr Stored<int> ftue_location_permission_popup{"ftue_location_permission_popup", 0};

/// Kept for older saves and read by no one: the level-won screen asks for a rating by the days since install and
/// the event reward screen by its own count of completed events. A fifth-check prompt beside them would show the
/// player more prompts, and one in front of them would hide the first days' prompts.
inline constexpr Stored<int> RateUsPopupCount{"RateUsPopupCount", 0};
inline constexpr Stored<bool> RateUsDone{"RateUsDone", false};
inline constexpr Stored<int> AskedForReviewCounter{"AskedForReviewCounter", 0};
inline constexpr Stored<int> gameplaysAfter3Stars{"gameplaysAfter3Stars", 0};
// Wins on each of the first three days of the install, and whether that day's rating popup was shown. Days count
// from 1, the day of the install; the day forms below reach the same values.
inline constexpr Stored<int> RateUs_3_StarCountDay_1{"RateUs_3_StarCountDay_1", 0};
inline constexpr Stored<int> RateUs_3_StarCountDay_2{"RateUs_3_StarCountDay_2", 0};
inline constexpr Stored<int> RateUs_3_StarCountDay_3{"RateUs_3_StarCountDay_3", 0};
inline constexpr Stored<bool> RateUs_3_StarPopupShownDay_1{"RateUs_3_StarPopupShownDay_1", false};
inline constexpr Stored<bool> RateUs_3_StarPopupShownDay_2{"RateUs_3_StarPopupShownDay_2", false};
inline constexpr Stored<bool> RateUs_3_StarPopupShownDay_3{"RateUs_3_StarPopupShownDay_3", false};
int GetRateUs_StarCountForDay(int day);
void SetRateUs_StarCountForDay(int day, int count);
bool GetRateUs_PopUpShownStatusForDay(int day);
void SetRateUs_PopUpShownStatusForDay(int day, bool shown);
/// Counts a win and asks for a review on a three-star win, at most every third win and three times in all.
bool AskForReview(int stars);

inline constexpr Stored<int> CarUnlockPopUpNumber{"CarUnlockPopUpNumber", 0};
inline constexpr Stored<bool> CarUnlockBlip{"CarUnlockBlip", false};
inline constexpr Stored<bool> PinkLamboAfterSlider{"PinkLamboAfterSlider", false};
inline constexpr int CarUnlockPopUpCount = 49;
extern const Computed<std::vector<bool>> isCarUnlockPopUpShown;

inline constexpr int GarageBlipShowMaxCount = 3;  ///< A blip goes once its feature was seen this often.
inline constexpr int GarageBlipForColorFinishShowMaxCount = 3;
inline constexpr Stored<int> GarageEnterCount{"GarageEnterCount", 0};
bool GarageBlipShow();
extern const Computed<int> GarageBlipForColorFinishEnterCount;  ///< Writing tells `GameEvents`.
bool GarageBlipForColorFinishShow();
int GarageBlipCountFor(GarageBlipType type);
void SetGarageBlipCountFor(GarageBlipType type, int count);
bool GarageBlipForShow(GarageBlipType type);

}  // namespace VNLGameConstants
