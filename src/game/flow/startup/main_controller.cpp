#include "game/flow/startup/main_controller.h"

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "game/analytics/analytics.h"
#include "game/analytics/date_master.h"
#include "game/analytics/ga_helper.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/chapters/hub/chapter_unlock_rule.h"
#include "game/chapters/tutorials/onboarding_tutorial.h"
#include "game/content/content_state.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/missions/core/mission_manager.h"
#include "game/openworld/entry_pass_timer_handler.h"

using namespace VNLGameConstants;
using VNLFirebaseHelper::UserProperty;

namespace {

constexpr Stored<bool> kIsExistingPlayer{"YouAreOld"};

/// A level that once ended its chapter, so that winning it unlocked nothing.
struct FormerLastLevel {
    ChapterMode mode;
    int level;
    bool onlyWhenLocked;  ///< Leaves any other value of the next level's flag alone.
};

constexpr FormerLastLevel kFormerLastLevels[] = {{ChapterMode::SCOLVAR, 50, false},
                                                 {ChapterMode::SCOLVAR, 80, false},
                                                 {ChapterMode::NIGHT, 25, true},
                                                 {ChapterMode::CHALLENGES, 25, true}};

void RepairLevelUnlocks() {
    for (const auto& [mode, level, onlyWhenLocked] : kFormerLastLevels) {
        if (!prefs::Has(KEY_LEVELSTARS + ScoreManager::ProgressName(mode, level))) continue;
        const std::string next = KEY_ISLEVELUNLOCKED + ScoreManager::ProgressName(mode, level + 1);
        if (onlyWhenLocked && prefs::GetInt(next) != 0) continue;
        prefs::SetInt(next, 1);
    }
}

void ReportSession() {
    AnalyticsEvent("app_open").Add("session_count", SessionCounter).Add("version", ApplicationVersion).Send();
    AnalyticsEvent("internet").Add("status", IsInternetAvailable() ? "1" : "0").Send();
    AnalyticsEvent("session_count").Add("Count", SessionCounter).LeaveOpen();
    for (const char* name : {"intent_iap", "unlock_challenges", "unlock_night_drive", "unlock_free_drive"})
        UserProperty(name, "0");
    UserProperty("session_count", std::to_string(SessionCounter));
    UserProperty("total_coins_balance", std::to_string(ScoreManager::GetCoinBalance()));
}

void CountConsecutiveDays() {
    const double daysSinceLastPlay = DateMaster::instance ? DateMaster::instance->ConsecutiveDays() : 0;
    if (daysSinceLastPlay == 1) {
        ConsecutiveDay += 1;
        UserProperty("consec_days_played", std::to_string(ConsecutiveDay));
    } else if (daysSinceLastPlay > 1) {
        UserProperty("days_since_lastplay", std::to_string(ConsecutiveDay));
        ConsecutiveDay = 0;
    }
    // Every start stores its day. Stored only after a day of exactly one, a first install would never store one and
    // its count would stay at 0 for good, and a gap of several days would be reported again at every later start.
    DateMaster::lastSavedDateString = std::to_string(clocks::LocalNow().Date().DateCode());
}

/// Makes the documents that changed with the update count as older than the built-in ones.
void ForgetOutdatedDocuments() {
    if (CurrentAppVersion < ApplicationVersionWhenAssetBundleChange) dynamicVersionDynamicCars = 0;
    if (CurrentAppVersion < ApplicationVersionWhenCarCustomisationPriceDataChange)
        dynamicCarCustomisationPriceDataVersion = 0;
    if (CurrentAppVersion < ApplicationVersionWhenSpecialOfferChanged) Special_Offer_Data = "";
}

void WelcomeBack() {
    LogInfo("Updated Users");
    isNewUser = false;
    if (prefs::GetInt(KEY_FTUE_INTRO_OVER_LEVEL_1) > 1) OnboardingTutorial::OnboardingTutorialDone = true;
    if (IsUpdatedInstall()) {
        VNLFirebaseEventsManager::UnlockChaptersByLevelIfPossible("update");
        ForgetOutdatedDocuments();
    }
    // Somebody who left at the privacy popup has not consented.
    if (VNLGDPRPopupShown) VNLConsentShown = 2;
    MissionSystem::MissionManager::StartTheFirstMissionSet(true);
}

/// Remote configuration grants the first wallet when it arrives. Booking the grant here keeps it from coming twice.
void GrantFirstBalance(const char* key, int amount, const Stored<int>& granted) {
    if (granted > 0) return;
    granted = amount;
    if (prefs::GetInt(key) < 1) prefs::SetInt(key, amount);
}

void WelcomeNewPlayer() {
    kIsExistingPlayer = true;
    prefs::SetBool("UnlockOlderCar", true);
    LogInfo("New Users");
    AutoParkingOn = true;
    isNewUser = true;
    if (!IsInternetAvailable() || VNLFirebaseRemoteConfig::IsSettled()) {
        GrantFirstBalance(KEY_COINBALANCE, DefaultCoinBalance, AdditionalGiveAwayCoins);
        GrantFirstBalance(KEY_BLUEPRINTBALANCE, DefaultBlueprintBalance, AdditionalGiveAwayBlueprints);
        GrantFirstBalance(KEY_KEYSBALANCE, DefaultKeyBalance, AdditionalGiveAwayKeys);
    }
    ChallengesUpdatedUserPopupShown = true;
    NewChallengesLevelBannerShown = true;
    MissionSystem::MissionManager::MissionSetNotStarted();
}

/// A save that could not be read is never passed over in silence: the player learns that a new game begins and where
/// the damaged files are kept. The notice stays over the intro until it is answered.
void TellOfLostProgress() {
    if (!prefs::LastReading().progressLost) return;
    ui::Dialog* notice = PopupManager::OpenDialog(ui::kAlertTemplate, {.title = Tr("ProgressLost.Title"),
                                                                       .text = Tr("ProgressLost.Text"),
                                                                       .secondText = files::DataFolder(),
                                                                       .buttons = ui::DialogButtons::Ok});
    if (!notice) return LogError("There is no template for the notice of lost progress");
    notice->okButton->name = "new_game";
    notice->okButton->GetInChildren<ui::Text>()->text = Tr("ProgressLost.Button");
    notice->Self().KeepAcrossLoads();
}

void OpenIntro() {
    gameState = GameStates::INTRO;
    scenes::Load(sceneNameIntro);
}

}  // namespace

void MainController::OnCreate() {
    clocks::SetTimeScale(1);
    TellOfLostProgress();
    ApplicationVersion = ParseFloat(InstalledVersion).value();
    SessionCounter += 1;
    GAHelper::StartSession();
    if (!prefs::Has(std::string(KEY_ISCARUNLOCKED) + DefaultCar)) UnlockCar(DefaultCar);
    isPhoneX = platform::ScreenSize().x >= 2 * platform::ScreenSize().y;
    prefs::SetInt(KEY_COINBALANCE, ScoreManager::GetCoinBalance());
    RepairLevelUnlocks();
    ReportSession();
    CountConsecutiveDays();
    if (kIsExistingPlayer) {
        WelcomeBack();
    } else {
        WelcomeNewPlayer();
    }
    isWashingtonCarUnlockedinPreviousVersion = IsCarUnlocked(WashingtonCar);
    if (!totalStarCount.Exists()) TotalStarCalculator();
    EntryPassTimerHandler::SetStartTime();
    OpenIntro();
}

void MainController::TotalStarCalculator() {
    int stars = 0;
    for (ChapterMode mode : {ChapterMode::SCOLVAR, ChapterMode::NIGHT, ChapterMode::CHALLENGES}) {
        for (int level = 1; level <= ScoreManager::LevelCount(mode); ++level)
            stars += ScoreManager::GetStarsFor(mode, level);
    }
    totalStarCount += stars;
}

Routine MainController::DelayIntro() {
    co_await Seconds(5);
    OpenIntro();
}
