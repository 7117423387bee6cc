#pragma once

#include <array>
#include <functional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/core/constants/enums.h"

namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui

/// The hub, to which the game returns between plays: the chapter tiles, their lock popups and the ways to unlock them.
class ChapterSelect : public Component {
public:
    /// The three ways out of a lock, as one popup words them.
    struct LockTexts {
        Ref<ui::Text>&levels, &price, &videos;
    };

    /// Alive only while the hub is the screen.
    static inline Ref<ChapterSelect> _inst;
    /// Raised with true whenever the challenges become, or are found, unlocked.
    static inline Signal<bool> OnChallengesLocked;
    /// Makes the next hub open the free-drive lock popup.
    static inline bool autoOWEntryPass = false;

    Ref<ui::Text> coinBalance;
    Ref<ui::ScrollView> scrollSnapRect;
    Ref<Object> challengeLock, nightLock;
    Ref<Object> ftueBlackScreen;
    std::vector<Ref<Object>> containerItemsToDisable;  ///< First-visit hints. Each disables the button it sits on.
    Ref<Object> updateGamePopup, noInternetPopup, instructorChoice, helpPages, moreGames;
    // The tiles of the other games, in the more-games dialog.
    Ref<ui::Image> alsoPlayImg01, alsoPlayImg02, alsoPlayImg03, alsoPlayImg04, alsoPlayImg05, alsoPlayImg06;
    Signal<> textsOutdated;  ///< For texts of the layout that hold a number, which do not retranslate themselves.

    Ref<Object> FreeDriveLockedPopUp, CongratsPopUp;
    Ref<Object> FreeDrivePopups;         ///< Their parent, brought to the front on the first visit.
    Ref<Object> ChallengeLockedPopUp;    ///< While the player cannot afford the price.
    Ref<Object> ChallengeUnLockedPopUp;  ///< While they can.
    Ref<Object> ChallengeCongratsPopUp;

    // The texts of the lock popups: levels needed, price and videos needed.
    Ref<ui::Text> RequiredXPTextLOCKED, RequiredCoinTextToUnlockChallengeLOCKED,
        RequiredAdsToWatchTextToUnlockChallengeLOCKED;
    Ref<ui::Text> RequiredXPText, RequiredCoinTextToUnlockChallengeENOUGHCOINLOCKED,
        RequiredAdsToWatchTextToUnlockChallengeENOUGHCOINLOCKED;
    Ref<ui::Text> RequiredLevelTextFreeDriveLOCKED, RequiredCoinTextToUnlockFreeDriveLOCKED,
        RequiredAdsToWatchTextToUnlockFreeDriveLOCKED;

    LockTexts ChallengeTexts() {
        return {RequiredXPTextLOCKED, RequiredCoinTextToUnlockChallengeLOCKED,
                RequiredAdsToWatchTextToUnlockChallengeLOCKED};
    }
    LockTexts AffordableChallengeTexts() {
        return {RequiredXPText, RequiredCoinTextToUnlockChallengeENOUGHCOINLOCKED,
                RequiredAdsToWatchTextToUnlockChallengeENOUGHCOINLOCKED};
    }
    LockTexts FreeDriveTexts() {
        return {RequiredLevelTextFreeDriveLOCKED, RequiredCoinTextToUnlockFreeDriveLOCKED,
                RequiredAdsToWatchTextToUnlockFreeDriveLOCKED};
    }

    ChapterMode currentModeForRewardVideo = ChapterMode::SCOLVAR;

    /// Kept for the content packs that the hub once offered; nothing reads it.
    enum class DOWNLOAD_ASSET_TYPE { PACK_1, ASSET_TYPE_NONE };
    DOWNLOAD_ASSET_TYPE assetType = DOWNLOAD_ASSET_TYPE::ASSET_TYPE_NONE;
    static inline bool HasAskedForPermission = false;  ///< Not read.

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    /// Starts the level of that name in the current chapter. Offline, a level above the grace count is refused with an
    /// alert.
    static void StartLevel(const std::string& levelNo, const std::string& levelFromSource = "level_select");
    /// The last unlocked level of the current chapter.
    static std::string GetLevelName();

    /// The chapter that play more levels goes on with: the one played last if it is the lessons or the challenges,
    /// else OTHER, where it has nothing to go on with.
    static ChapterMode ChapterToContinue();

    /// The picture at a resource path, or none.
    static TexturePtr GetSpriteFromResources(std::string_view path) { return Texture::Load(path); }
    /// Takes one video off a count of videos still needed, if any are; `unlocked` tells whether that was the last.
    static bool CanReduceAdCounter(int& count, bool& unlocked);

    // The hub's buttons.
    void OpenChapter();
    void OpenChapterSkipLevelSelect();
    void OpenMission();
    void OpenNight();
    void OpenSeasons();
    void OpenFreeDrive();
    void OpenLastPlayedChapter();
    void OpenStore();
    void OpenStoreNotEnoughCoinsChapter();
    void Garage();
    void OpenSettings();
    void OnGameCenter();
    void BacktoIntro();
    void BacktoScolvar();
    /// Builds the hub afresh.
    void OpenScolvar();
    void OnClickNoInternetPopupOkay();
    /// The other games' tiles show their downloaded pictures if all six are there and `forcelocal` is false, else the
    /// built-in ones.
    void SetAlsoPlayData(bool forcelocal);
    void promoClick1() { promoClick(1); }
    void promoClick2() { promoClick(2); }
    void promoClick3() { promoClick(3); }
    void promoClick4() { promoClick(4); }
    void promoClick5() { promoClick(5); }
    void promoClick6() { promoClick(6); }

    /// Shows the update prompt if there is a newer version, at most three times an install.
    void ShowUpdatePopup();
    void UpdateNow();
    void UpdateLater();

    // For developers: load and show an interstitial, start the ad service, ask for the location permission.
    void Request();
    void Show();
    void StartAds();
    void ShowNativePermissionPopup();
    // They do nothing.
    void RequestPermission();
    void AttemptToShowFeaturePromoPopup();

    /// For the back key: hides the dialogs, or else the free-drive popups, or else the challenges' popups, that show,
    /// and tells whether there were any.
    bool CloseOpenPopups();

    // Locks. Opened from its tile, a lock states the levels still needed in capitals.
    void ShowOpenWorldLockScreen();
    void RefreshPopupAccordingToCurrentStatus(ChapterMode mode);
    void UpdateTextAfterLocalization();
    void LaterLocked();
    void LaterUnlocked();
    void ChallegneLaterLocked();
    void ChallengeLaterUnlocked();

    // Unlocking by coins.
    /// Unlocks free drive for its price, or offers coins when the player has too few.
    void FreeDriveUnlockWithCoin();
    void UnlockNowFreeDriveWithCoin();
    void FreeDriveNotEnoughCoinLocked();
    void ChallengeUnlockedNowUnlocked();
    void ChallengeStoreLocked();
    void StoredOpenCloseAllTheOpenPopup();

    // Unlocking by videos.
    void WatchVideoToUnlockChapter(ChapterMode mode);
    void WatchVideoToUnlockChapterChallenge() { WatchVideoToUnlockChapter(ChapterMode::CHALLENGES); }
    void WatchVideoToUnlockChapterFreeDrive() { WatchVideoToUnlockChapter(ChapterMode::FREE); }
    /// No video unlocks the night drives: they open with the challenges.
    void WatchVideoToUnlockChapterNightDriving() { WatchVideoToUnlockChapter(ChapterMode::NIGHT); }
    /// For the ad service: counts a paid video for `currentModeForRewardVideo`.
    void UnlockChapterByWatchAd();
    /// Counts one video towards free drive; true if it was the last one needed.
    bool AttemptToUnlockFreeDrive(const Action& onAttempt = {}, const Action& onUnlocked = {});

    // Congratulations.
    void ShowChallengeCongratsPopup();
    void ShowFreeDriveUCongratsPopup();
    void ChallengeDriveNowCongrats();
    void ChallengeDriveNowCongratsNight();
    void ChallengeLaterCongrats();
    void DriveNowCongrats();
    void LaterCongrats();
    /// The drive now of free drive, unreported.
    void StartFreeMode(int unused = 0);

private:
    void HandleFtue();
    Routine OpenChallengesGrid();
    /// The other games' download may finish as the hub starts.
    Routine FillPromotionTiles();
    void promoClick(int slot);
    void UpdateChallangesLock(bool unlocked);
    void ShowChallengeLockScreen();
    void UnlockWithCoins(ChapterMode mode);
    /// Opens the chapter and its congratulations; only a coin unlock reports the popup as shown.
    void FinishUnlock(ChapterMode mode, bool isShowingReported);
    bool CountVideo(ChapterMode mode, const Action& onAttempt, const Action& onUnlocked);

    RoutineHandle tilesShown;  ///< The other games' tiles, while their pictures decode.
};
