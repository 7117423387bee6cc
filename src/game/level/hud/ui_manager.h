#pragma once

#include "engine/render/texture.h"
#include "game/level/hud/hud_widgets.h"
#include "game/level/hud/notification_type.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weather/config_presets.h"

class NightTutorial;
class WaToDConfigTray;

/// The in-level display, in the scene "HUD": the one face through which the level, the road rules and the overlay
/// screens change what the driver sees. Each group of operations below has a source file of its own.
class UIManager : public Component,
                  public HudDrivingControls,
                  public HudSafetyControls,
                  public HudNotices,
                  public HudReadouts,
                  public HudSecondChance {
public:
    /// The HUD scene that the older start button loads for free drive; the level controller loads "HUD" in every mode.
    static constexpr char kFreeDriveScene[] = "HUD_free";

    /// None outside a level.
    static Ref<UIManager> ui();

    /// The HUD itself paused the game; the pause screen clears it.
    static inline bool IsEscapePause = false;
    static inline Signal<>& onForceRespawn = CarHud::respawnAsked;  ///< The car's respawner listens.
    /// Runs `OnTutorialPanelClosed` once as the first-run panel closes.
    static inline Signal<> OnTutorialPanelClosedEvent;
    Signal<bool> eventListClosed;

    Ref<Object> onScreenUIPanel;  ///< All driving controls.
    Ref<Object> tutorialPanel;    ///< Explains the controls on the first run.
    Ref<Object> startbutton2, startbutton3, firstTimeTutorial;
    Ref<Object> eventsButton, GarageButton;
    Ref<Object> respawnButton;  ///< Back to the last safe point, in free drive.
    Ref<Object> map;
    Ref<NightTutorial> nightTutorial;
    Ref<WaToDConfigTray> waToDConfigTray;
    bool transferCharacters = true;     ///< The level keeps its normal camera range.
    bool doNotShowStartScreen = false;  ///< Shows the controls during set-up, which hides them again at its end.
    bool bGameWon = false;              ///< The level has been won.
    bool externalLinkclicked = false;
    std::string myLoadedLevel;      ///< The scene that was active at set-up.
    std::string currentCoinString;  ///< The coin text last written.

    // Set-up and screen state.
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnPause(bool pauseStatus) override;
    void OnFocus(bool hasFocus) override;
    void ShowOnScreenUI();
    void HideOnScreenUI();
    void StartGame();
    void StartGame2();
    void ShowStartButton();
    void ShowFirstTimeTutorial();
    void skipIntro();
    void WinLevel();
    void LoseLevel();
    void UpdateStars(int num);
    /// The older level-end panel draws its stars when it starts; there is nothing to refresh.
    void UpdateStars() {}
    void InGameTutorialPanel();
    void InGameChallengesTutorialPanel();
    void InGameonBoardingTutorialPanel();
    void OnTutorialPanelClosed();

    // Driving controls.
    /// Applies the stored drive side, steering kind and gearbox.
    void UpdateDrive();
    /// 1 presses, 0 releases.
    void Accelerator(float value);
    /// -1 presses, 0 releases.
    void Brake(float value);
    void ResetBackward();
    void Turn(float amount);
    void TurnLeftButton(float value);
    void TurnRightButton(float value);
    void SwitchGear();
    void Honk();
    void BackCam();
    void NormalCam();
    void ToggleWiper();
    /// Rain, from the level or the weather, trades the camera buttons for the wiper.
    void ShowRainControls(bool raining);
    void UpdateSpeed(float value);
    void SetEventTriggerStatus(bool enabled);
    /// The weather's change of preset; only noted.
    void OnConfigChanged(VNL::WaToD::ConfigPresets preset);

    // Instructor notices.
    /// `message` is a text key unless `isLocalise`. `rewardOrPenalty` picks the coloured panel, `rewardPopup` its
    /// green side; `isCopBusting` lets the notice through during a police stop.
    void ShowNotificationPanel(const std::string& message, bool isImportant, bool rewardOrPenalty = false,
                               bool rewardPopup = false, bool isLocalise = false, bool isCopBusting = false,
                               InGameNotificationType notificationType = InGameNotificationType::NONE);
    /// `reason` is a text key.
    void ShowRewardPenaltyNotification(int reward, const std::string& reason);
    /// Ends the current notice's hold on the panels.
    void HideNotificationPanel();
    void ShowNotificationFull(const std::string& message);
    void OKOnFullNotification();
    void HideReward();
    void ShowBlinkersNotification();
    void HideBlinkersNotification();
    void ShowEngineStartNotification();
    void HideNoMap();
    void UpdateInstructor();
    void UpdateCharacter();
    std::string GetOWActiveEventName() const;

    // Seat belt, engine and lights.
    void SeatBelt();
    void ResetSeatBelt();
    void StartSeatBeltWarn();
    void StopSeatBeltWarn();
    void StopBlinkerOfSeatBelt();
    void StartEngine();
    void ToggleHeadlights();
    void ToggleUpperDipper();
    /// Sets the car's beam to `status` (High, Dim or Off); any other status takes one step.
    void ToggleUpperDipper(VehicleControl::HeadlightStatus status);
    void UpdateUpperDipperButtonForNight(bool status);
    /// 0 high beam, 1 dipped, 2 off.
    void UpdateHeadlightButton(int state);
    void BlinkHeadlightsButton();
    void BlinkHeadLightsButtonNonStop();
    void LightBlinkBeganEvents();
    void StopHeadlightBlink();
    void FTUIButtonEvents(const std::string& action, const std::string& name);

    /// A parked car has no words of its own: the target's notice says what there is to say.
    void ShowGoodText() {}
    void HideGoodText() {}

    // Health.
    void UpdateDamage();
    void ShowHealth(bool show);

    // Revive.
    void ShowRevivePanel(bool show);
    void ReviveUsingCoins();
    void NoThanksOnRevive();
    /// Gives up as `NoThanksOnRevive` does, for an ad screen's close button; the placement is not needed.
    void CloseAd(const std::string& placement);
    void ReviveVehicle();
    void UpdateReviveTimer(float amount);

    // Police stop.
    void FadeIn();
    void FadeOut();
    void ShowCopBustingPanel(bool show);
    void ShowCopBustingAnimation();
    void CopBustingBottomPanelShow();
    void ShowCopBustingBottomPanel();
    bool CanShowPoliceDecalPopup();
    void ReviveUsingCoinsCopBusting();
    void WatchAdForCopBusting();
    void RevivedUsingCopBustingVideo();
    void ReviveVideoNotPlayedBecauseNoAdsCopBusting();
    void NoThanksOnReviveCopBusting();
    void RestartFromCopBusting();
    void RestartFromCopBustingPoliceDecalPurchase();
    void temp() {}

    // The free-drive event list.
    /// Null while the challenge screens are not loaded.
    static Object* eventlistPanel();
    void EnableEventListPanel();
    void TapOnEventsListButton();
    void CloseEventListPanel();
    void CloseEventListPanelFirebaseEventsOn();
    void FreeDriveButtonFirebaseEvent();
    void SpawnCarPropertyMarker();
    bool OpenWorldEventsUIEnabled() const;
    bool OpenWorldPassengerMissionUIEnabled() const;

    // Pausing and ways out.
    /// Whether the key was used.
    bool HandleBackButton();
    void _Pause();
    static bool CanShowPauseSceen();
    void PauseBackToOpenWorld(const std::string& placement);
    void RespawnCarButtonPressed();
    void ForceRespawnCar();
    void OpenGarage();
    void ToGarage();
    void GotoModeSelect();
    void ShowMap();
    void OpenSettings();
    void ShowOfferWall();
    /// Offline these only say so; the form and the purchase have nothing more to do here.
    void ShowFeedbackPanel();
    void BuyInvincibility();
    /// Empties the feedback form.
    void HideFeedbackPanel();
    void HideFeedbackPanelLater();
    // Buttons of older HUD scenes that have nothing to do any more.
    void MoreGames() {}
    void HideBanner() {}

    // Developer tools.
    /// Puts the next built-in car in the player's place; meant to be repeated with `Every` until the last one.
    void PlayTest();
    /// Forgets the city-driving stars and bonus.
    static void DeleteAllForTesting();

    /// A picture for the HUD's images from a texture of the game's resources.
    static TexturePtr GetSpriteFromResources(std::string_view path) { return Texture::Load(path); }

private:
    void SetUpButtons();
    void SetUpFirstLevelButtons();
    void StartFirstLevel();
    void BeginPlay();
    void ShowFreeDriveIntroductions();
    bool CloseTutorialPanel();
    static void ReleaseOlderCamera();
    bool IsCovered() const;
    void PauseForAbsence(bool goingAway);
    void FreezeAndOpenPause();

    void PlaceControls(bool wheelOnRight);
    void ShowSteering(bool wheelOnRight);
    /// False when the press only closed the first-run panel.
    bool BeginPedalPress(bool isAccelerator);
    void PunishUnbeltedStart(bool isAccelerator);
    void MarkEngineStarted();

    void LoadFaces();
    void Present(const Panel& panel, const std::string& words, bool isImportant);

    Routine BlinkSeatBelt();
    Routine ShowSeatBeltWarning();
    Routine KeepBeltWarningUnderNightTutorial();
    bool NightTutorialShows() const;

    void ResumeAfterPoliceStop();
    void RestartAfterPoliceStop(bool afterLiveryPurchase);
    Routine MinimiseEventList();
    void HaltForRespawn();
    Routine LoadFirstSceneAfterLoader();

    void FollowWithOlderCamera(Object& car, bool);

    int playTestCar = 0;  ///< The next built-in car that `PlayTest` puts in.
    bool minimisingEventList = false;
    int64_t pauseAskedInFrame = -1;
    std::optional<int> shownSpeed;
    std::string speedLanguage;  ///< The language that the speed read-out is in.
};
