// Paying with rewarded videos in place of the missing currency: for a car, an option or a locked chapter.

#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/garage_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/hub/chapter_unlock_rule.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/mission_event_tracker.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/store/not_enough_popup.h"
#include "game/store/video_handler.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;
using OfferTarget = NotEnoughPopup::OfferTarget;

namespace {

// These words go to the ad helper and into analytics exactly as spelled, so changing a letter
// would split the figures under a new name.
constexpr char kCarPlacement[] = "insufficnt_currency_car";
constexpr char kChapterPlacement[] = "insufficnt_currency_chapter";
constexpr char kOptionPlacement[] = "insufficnt_currency_custmztn";

// A car and an option for a car are both sent as ITEM; the kind of option, 0 for a car, is all
// that tells them apart.
bool IsCar(const NotEnoughPopup::NotEnoughPopupData& data) {
    return data.offerTarget == OfferTarget::ITEM && static_cast<int>(data.customiseOptions) == 0;
}

bool IsOption(const NotEnoughPopup::NotEnoughPopupData& data) {
    return data.offerTarget == OfferTarget::ITEM && static_cast<int>(data.customiseOptions) != 0;
}

// The two modes that can be opened by videos in this code. For other modes `OwesVideos` says no
// and the video count is -1.
bool IsVideoChapter(ChapterMode mode) {
    return mode == ChapterMode::FREE || mode == ChapterMode::CHALLENGES;
}

// The key under which the car's remaining videos are saved. A different key would lose the
// progress of players who have already watched some.
std::string CarCounterKey(const std::string& car) {
    return car + KEY_NOADSWATCHED;
}

/// The videos the car still needs; none for a car the catalogue does not know.
std::optional<int> CarVideosOwed(const std::string& name) {
    const CarRecord car = CarDynamicData::Find(name);
    if (!car) return std::nullopt;
    // The saved number counts down, and the full price stands in until the first video is counted.
    // For a price of 5 with nothing saved this gives 5, and after two videos it gives 3.
    return prefs::GetInt(CarCounterKey(name), car->_AdsValue);
}

int OptionVideosOwed(const NotEnoughPopup::NotEnoughPopupData& data) {
    return data.customisationVideosOwed ? data.customisationVideosOwed() : 0;
}

// Names the option's kind and the missing currency in one value: rims short of keys give
// `CarRimNotEnoughKey`. A kind that is not in the table, or another currency, gives `None`.
IsWatchVideoSource OptionVideoSource(CustomiseOptions kind, StorePreference currency) {
    using enum IsWatchVideoSource;
    struct Row {
        CustomiseOptions kind;
        IsWatchVideoSource coins, keys, blueprints;
    };
    static constexpr Row kRows[] = {
        {CustomiseOptions::COLORS, CarColorNotEnoughCoin, CarColorNotEnoughKey, CarColorNotEnoughBlueprint},
        {CustomiseOptions::DECALS, CarDecalNotEnoughCoin, CarDecalNotEnoughKey, CarDecalNotEnoughBlueprint},
        {CustomiseOptions::RIMS, CarRimNotEnoughCoin, CarRimNotEnoughKey, CarRimNotEnoughBlueprint},
        {CustomiseOptions::SPOILERS, CarSpoilerNotEnoughCoin, CarSpoilerNotEnoughKey, CarSpoilerNotEnoughBlueprint},
        {CustomiseOptions::NEONS, CarNeonNotEnoughCoin, CarNeonNotEnoughKey, CarNeonNotEnoughBlueprint},
    };
    for (const Row& row : kRows) {
        if (row.kind != kind) continue;
        if (currency == StorePreference::COINS) return row.coins;
        if (currency == StorePreference::KEYS) return row.keys;
        if (currency == StorePreference::BLUEPRINTS) return row.blueprints;
    }
    return None;
}

void ClearOptionSource() {
    isWatchVideoSource = IsWatchVideoSource::None;
}

}  // namespace

bool NotEnoughPopup::OwesVideos() const {
    const NotEnoughPopupData& data = Data();
    if (IsCar(data)) {
        const CarRecord car = CarDynamicData::Find(data.carName);
        // The car must be in the catalogue, be marked as unlockable by ads and still have videos
        // to go; a counter alone is not enough.
        return car && car->_UnlockByAds && CarVideosOwed(data.carName).value_or(0) > 0;
    }
    // An option is paid by video only where the screen that asked counts the video.
    if (IsOption(data)) return data.customisationVideoWatchSucessEvent && OptionVideosOwed(data) > 0;
    if (data.offerTarget == OfferTarget::CONTENT && IsVideoChapter(data.chapterMode)) {
        const LockedChapter& chapter = LockedChapter::Of(data.chapterMode);
        // The count alone does not decide: a chapter that is already unlocked owes nothing, even
        // with videos left on its counter.
        return !chapter.unlocked && chapter.videosLeft > 0;
    }
    return false;
}

void NotEnoughPopup::SetUpVideoItem(Object& rectTransformPara) {
    if (!videoPrefab) return;
    VideoHandler& video = Instantiate(videoPrefab, "video_unlock", &rectTransformPara).Require<VideoHandler>();
    // Kept so that the count on the tile can be redrawn after each watched video without laying
    // the popup out again.
    videoHandlerRef = video;
    const NotEnoughPopupData& data = Data();
    if (data.offerTarget == OfferTarget::ITEM) {
        if (IsCar(data)) {
            video.init(data.carName);
            // A car that the catalogue does not know gets its tile but no count.
            if (const std::optional<int> owed = CarVideosOwed(data.carName)) video.RefreshVideo(*owed);
        } else {
            video.init(data.carName, data.customiseOptions);
            video.RefreshVideo(OptionVideosOwed(data));
        }
    } else if (data.offerTarget == OfferTarget::CONTENT) {
        video.init(data.chapterMode);
        // The tile is set up for whichever chapter was asked for, but only the two video chapters
        // have a count to show.
        if (IsVideoChapter(data.chapterMode)) video.RefreshVideo(LockedChapter::Of(data.chapterMode).videosLeft);
    }
}

int NotEnoughPopup::GetVideoCountIfVideoAvailable() const {
    const NotEnoughPopupData& data = Data();
    // The two kinds differ here: with a price of 5 and 2 videos watched, an option still reports 5
    // while a car reports 3. A 0 means that nothing is left to watch, and -1 that no number of
    // videos applies.
    if (IsOption(data)) return data.customisationVideoPrice ? data.customisationVideoPrice() : -1;
    if (IsCar(data)) return CarVideosOwed(data.carName).value_or(-1);
    if (data.offerTarget == OfferTarget::CONTENT && IsVideoChapter(data.chapterMode))
        return LockedChapter::Of(data.chapterMode).videosLeft;
    return -1;
}

// Sorts the request by what it is for. An option is handled wholly through callbacks set up in
// this popup, whereas a car or a chapter only raises a flag before the video is shown; its result
// comes back later through `UnlockCarbyAds` or `UnlockChapterByWatchAd`.
void NotEnoughPopup::WatchVideoButtonPressed() {
    const NotEnoughPopupData& data = Data();
    if (IsOption(data)) return WatchVideoToSetCarCustomisation();
    if (IsCar(data)) return WatchVideoToUnlockCar();
    if (data.offerTarget != OfferTarget::CONTENT) {
        return LogError("Hey programmer, Error Here is the error WatchVideoButtonPressed called : " +
                        EnumTableOf(data.offerTarget).Name(static_cast<int>(data.offerTarget)));
    }
    // A handler left by another screen would otherwise pay that screen for this video.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    if (data.chapterMode == ChapterMode::FREE) {
        isWatchVideoForChapterUnlockFreeDriveNotEnoughCoin = true;
    } else if (data.chapterMode == ChapterMode::CHALLENGES) {
        isWatchVideoForChapterUnlockChallengeNotEnoughCoin = true;
    } else {
        LogError(
            "Hey programmer, Error Here is the error WatchVideoButtonPressed chapter unlock called for chapterMode : " +
            EnumName(data.chapterMode));
        return VNLAdHelper::ShowRewardedVideo("");
    }
    VNLAdHelper::ShowRewardedVideo(kChapterPlacement);
}

void NotEnoughPopup::WatchVideoToUnlockCar() {
    const NotEnoughPopupData& data = Data();
    LogInfo("Watch video for car unlock " + data.carName);
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // One flag is raised, by the currency that was short, before the video is asked for. Whatever
    // is neither keys nor blueprints counts as coins.
    if (data.storePreference == StorePreference::KEYS) {
        isWatchVideoForCarUnlockNotEnoughKey = true;
    } else if (data.storePreference == StorePreference::BLUEPRINTS) {
        isWatchVideoForCarUnlockNotEnoughBlueprint = true;
    } else {
        isWatchVideoForCarUnlockNotEnoughCoin = true;
    }
    VNLAdHelper::ShowRewardedVideo(kCarPlacement);
}

void NotEnoughPopup::WatchVideoToSetCarCustomisation() {
    const NotEnoughPopupData& data = Data();
    // Drops the source left by an earlier try, so that the log and the steps below start from
    // none.
    ClearOptionSource();
    LogInfo(
        Format("Not enough popup--> WatchVideoToSetCarCustomisation itemNumber{0} ,customiseOptions: {1} , "
               "storePreference : {2} Car {3}",
               data.itemNumber, EnumName(data.customiseOptions), EnumName(data.storePreference), data.carName));
    isWatchVideoSource = OptionVideoSource(data.customiseOptions, data.storePreference);
    // The order matters: old subscribers are cleared first, then this popup's are added, and only
    // then is the video shown. Clearing later would remove the handlers just added, and showing
    // earlier could miss an answer that comes at once.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, [this](AdType) {
        const NotEnoughPopupData& request = Data();
        // The screen that asked must count the video before the number owed is read. When its
        // event takes the count from 1 to 0, the tile is redrawn with 0 and the popup closes; read
        // the other way round, the popup would stay open on the old 1.
        if (request.customisationVideoWatchSucessEvent) request.customisationVideoWatchSucessEvent();
        const int owed = OptionVideosOwed(request);
        if (videoHandlerRef) videoHandlerRef->RefreshVideo(owed);
        if (owed < 1) Close();
        ClearOptionSource();
    });
    // The shared answer for both ways a video can fail to show. It is copied into the two handlers
    // below, because this local is gone by the time they run. The reason it is given goes to the
    // screen's own report and to the general one.
    const auto noVideo = [this](const char* why) {
        ClearOptionSource();
        const NotEnoughPopupData& request = Data();
        if (request.customisationNoVideoEvent)
            request.customisationNoVideoEvent("video", ToLower(EnumName(request.customiseOptions)), why,
                                              request.itemNumber);
        DisplayNoAdsNoInternetFirebaseEvent(why, kOptionPlacement);
    };
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [noVideo] { noVideo("no_ads"); });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [noVideo] { noVideo("no_internet"); });
    // Clears the source when the video is closed too, so a video that was left early does not
    // leave it set for the next one.
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, ClearOptionSource);
    VNLAdHelper::ShowRewardedVideo(kOptionPlacement);
}

// Counts one video towards the car, reports it, saves the new count and unlocks the car when none
// remain. An empty name, a car missing from the catalogue or a count already used up ends it
// before anything is changed.
void NotEnoughPopup::UnlockCarbyAds() {
    const NotEnoughPopupData& data = Data();
    const CarRecord car = CarDynamicData::Find(data.carName);
    if (data.carName.empty() || !car) return;
    const int owed = prefs::GetInt(CarCounterKey(data.carName), car->_AdsValue);
    // Keeps the counter from falling below 0 and the unlock from running again if a further video
    // is reported after the last one.
    if (owed < 1) return;

    // The coin wording is the default; keys and blueprints replace all three words together.
    std::string attemptSource = "not_enough_coins_popup", typeWord = "car_video_catalogue_no_coins",
                videoSource = "not_enough_coin_popup_garage";
    if (data.storePreference == StorePreference::KEYS) {
        attemptSource = "not_enough_key_popup", typeWord = "car_video_catalogue_no_keys",
        videoSource = "not_enough_keys_popup_garage";
    } else if (data.storePreference == StorePreference::BLUEPRINTS) {
        attemptSource = "not_enough_bp_popup", typeWord = "car_video_catalogue_no_bp",
        videoSource = "not_enough_bp_popup_garage";
    }
    // On the level's end screen this source replaces the garage one, whichever currency was short.
    if (GameOver::_inst) videoSource = "not_enough_coin_popup_endscreen";

    // Read before `UnlockCar` runs, since afterwards it would be true in every case. A car that
    // was already unlocked still has its counter lowered, but nothing about it is reported.
    const bool wasUnlocked = IsCarUnlocked(data.carName);
    // For a price of 5 with 3 owed, this video leaves 2 remaining and makes 3 watched.
    const int remaining = owed - 1, watched = car->_AdsValue - remaining;
    // The index counts from 0; the reports that add 1 to it number the cars from 1.
    const int number = Last_Current_Index;
    const std::string category = CurrentCarCategory;
    if (!wasUnlocked) {
        // The same video is reported under two sources, the popup and the garage, and the attempt
        // below likewise under the popup and the catalogue. Adding the sources together would
        // therefore count each video twice.
        CarUnlockedByVideo(data.carName, number, videoSource, watched, category, true);
        CarUnlockedByVideo(data.carName, number, "garage", watched, category, false);
        UnlockedItem attempt{.item_type = "car",
                             .source = attemptSource,
                             .item_category = category,
                             .item_name = data.carName,
                             .item_no = std::to_string(number + 1),
                             .type = kCarPlacement,
                             .type_old = typeWord,
                             .count = std::to_string(watched),
                             .action = "video"};
        UnlockItemAttemptFirebaseEvent(attempt);
        attempt.source = "catalogue";
        UnlockItemAttemptFirebaseEvent(attempt);
    }
    LogInfo(Format("{0} Video watched for car {1}", remaining, data.carName));
    // Saved after every video, before any unlock, so that a player who leaves halfway keeps the
    // videos already watched.
    prefs::SetInt(CarCounterKey(data.carName), remaining);
    prefs::Save();

    if (remaining < 1) {
        LogInfo("Unlocking car by video " + data.carName);
        UnlockCar(data.carName);
        if (!wasUnlocked) {
            CarUnlock(data.carName, number, "garage", "videos", car->_AdsValue, "", "", category);
            AnalyticsEvent("car_unlocked_by_video_cumulative")
                .Add("content_name", GetTheCurrentModeStringForFirebaseEvents())
                .Add("level", lastPlayedLevelInt())
                .Add("source", videoSource)
                .Add("car_name", data.carName)
                .Add("car_no", number + 1)
                .Add("video_count", car->_AdsValue)
                .Send();
            UnlockedItem unlock{.item_type = "car",
                                .source = "catalogue",
                                .item_category = EnumName(car->_CarCategory),
                                .item_name = data.carName,
                                .item_no = std::to_string(number + 1),
                                .type = typeWord,
                                .count = std::to_string(car->_AdsValue),
                                .action = "video"};
            UnlockItemFirebaseEvent(unlock);
            // The second report reuses the record with another category and type. The last video
            // leaves 0 remaining, so `watched` equals the full price here and both reports carry
            // the same count.
            unlock.item_category = category, unlock.type = "car_video_catalogue",
            unlock.count = std::to_string(watched);
            UnlockItemFirebaseEvent(unlock);
        }
        if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
        Close();
    }
    // Runs after each counted video, not just the last, so that the garage and the tile show the
    // new number. The references are tested first, as the garage need not be open and the popup
    // may have been laid out without a video item.
    if (BaseGarage::_inst) BaseGarage::_inst->ReInitNow();
    if (videoHandlerRef) videoHandlerRef->RefreshVideo(remaining);
}

void NotEnoughPopup::UnlockChapterByWatchAd() {
    const NotEnoughPopupData& data = Data();
    const StorePreference currency = data.storePreference;
    const std::string source = currency == StorePreference::COINS        ? "not_enough_coins_popup"
                               : currency == StorePreference::KEYS       ? "not_enough_key_popup"
                               : currency == StorePreference::BLUEPRINTS ? "not_enough_bp_popup"
                                                                         : "";
    // Other modes are turned away before `LockedChapter::Of` is asked about them; nothing has been
    // counted or reported by then.
    if (!IsVideoChapter(data.chapterMode))
        return LogError(
            "<color=red>Hey Programmer, You made the mistake this should not call UnlockChapterByWatchAd</color>");
    const bool isFreeDrive = data.chapterMode == ChapterMode::FREE;
    const std::string word = isFreeDrive ? "free_drive" : "challenges";
    const LockedChapter& chapter = LockedChapter::Of(data.chapterMode);

    // A report that comes after the last video is ignored, so the chapter is not unlocked and
    // announced twice.
    if (chapter.videosLeft < 1) return;
    // The count has to fall before `watched` is derived from it. With 3 needed and 2 left, it
    // drops to 1 and `watched` becomes 2.
    chapter.videosLeft = chapter.videosLeft - 1;
    const int total = chapter.videosNeeded, watched = total - chapter.videosLeft;
    AnalyticsEvent("chapter_unlock_video_watched")
        .Mode()
        .Level()
        .Add("chapter_unlocked", word)
        .Add("source", source)
        .Add("video_watched_count", watched)
        .Send();
    // Sends one event twice, first with the popup as its source and then with the home screen's.
    // The sender is a parameter, so attempts and the final unlock share this code. For free drive
    // the second send changes `type` and `homeOldType` is not used; for challenges `type` stays
    // the placement and `type_old` changes.
    const auto report = [&](void (*send)(const UnlockedItem&), int count, const char* homeSource,
                            const char* homeOldType) {
        UnlockedItem item{.item_type = "chapter", .source = source, .item_name = word, .count = std::to_string(count)};
        item.action = "video";
        if (isFreeDrive) {
            item.type = "chapter_video_fd_no_coins";
        } else {
            item.type = kChapterPlacement, item.type_old = "chapter_video_chlng_no_coins";
        }
        send(item);
        item.source = homeSource;
        if (isFreeDrive) {
            item.type = "chapter_video_freedrive_home";
        } else {
            item.type_old = homeOldType;
        }
        send(item);
    };
    // Every counted video is an attempt, the last one included, so the final video sends both the
    // attempts and the unlocks.
    report(UnlockItemAttemptFirebaseEvent, watched, "home", "chapter_video_chlng_no_coins");

    if (chapter.videosLeft < 1) {
        LogInfo("Unlock Chapter by video " + EnumName(data.chapterMode));
        AnalyticsEvent("chapter_unlock")
            .Mode()
            .Level()
            .Add("chapter_unlocked", word)
            .Add("source", source)
            .Add("type", "video")
            .Add("video_watched_cumulative", total)
            .Send();
        report(UnlockItemFirebaseEvent, total, "chapter_select_screen", "chapter_video_challenges_home");
        // Set ahead of the unlock and the mission event, which is given `curMode` and so names the
        // chapter just opened.
        curMode = data.chapterMode;
        chapter.Unlock();
        prefs::Save();
        // The congratulation belongs to the chapter screen and is left out when that screen is not
        // there; the unlock itself has already been saved.
        if (ChapterSelect::_inst) {
            if (isFreeDrive) {
                ChapterSelect::_inst->ShowFreeDriveUCongratsPopup();
            } else {
                ChapterSelect::_inst->ShowChallengeCongratsPopup();
            }
        }
        MissionSystem::MissionEventTracker::ChapterUnlock(curMode);
        Close();
    }
    // Reached after each counted video, so the chapter screen and the tile follow the count down
    // to 0, even when the popup has just been told to close.
    if (ChapterSelect::_inst) ChapterSelect::_inst->RefreshPopupAccordingToCurrentStatus(data.chapterMode);
    if (videoHandlerRef) videoHandlerRef->RefreshVideo(chapter.videosLeft);
}
