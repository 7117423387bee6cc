#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/freedrive/rides/ride_fares.h"
#include "game/openworld/free_drive_point_manager.h"

class ConfirmationPopup;
class StarDisplay;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The offer of a ride: who waits, where to, how far and for what fare. Accepting or declining hides it.
class MissionIntroScreen : public Component {
public:
    Ref<ui::Text> distanceValueText, destinationValueText;
    Ref<Object> ThisPanal;
    Ref<Object> AcceptBtn, RejectBtn;
    Ref<ui::Text> MaximumFareValue;
    Ref<ui::Text> DebugStartingPointText;   ///< Hidden: the pick-up's name, for developers.
    std::function<void(bool)> IntroAction;  ///< Told whether the ride was accepted.
    int coinValue = 0;                      ///< The fare shown.
    std::string startPlace, endPlace, passenger;
    bool introEventTriggered = false;
    ParkingSpotEnterData tempEnterdata;
    Ref<ui::Text> passengerText;  ///< Who waits.

    void OnStart() override;
    void Show(const ParkingSpotEnterData& data, std::function<void(bool)> introAction);
    void Hide();
    /// Route guidance has found the way to the drop: its length in miles, and a fare drawn for it.
    void UpdateDistanceText();
    void ChangeIntroText(const std::string& text);
    void ChangeMissionTextCheat() { ChangeIntroText(endPlace); }
    const std::string& GetStartPlace() const { return startPlace; }
    const std::string& GetEndPlace() const { return endPlace; }
    const std::string& GetPassinger() const { return passenger; }

    void AcceptMission();
    void RejectMission();
    bool IsShowing() const { return ThisPanal && ThisPanal->IsActive(); }
};

/// The end of a ride: its stars, the fare, the penalties for damage and broken rules, and what it pays; then on to
/// the next passenger, back to the city or to the garage.
class MissionRewardsScreen : public Component {
public:
    /// Told the net fare when a ride's result is worked out.
    static inline std::function<void(int)> rewardUpdateEvent;
    static inline bool isCarUpsellPopupShowing = false;

    Ref<Object> thisPanel;
    Color penaltyColor = Color::Hex(0xff3b30);
    Ref<ui::Text> titleText;
    std::vector<std::string> titleTextForStars;  ///< Text keys of the title for 1, 2 and 3 stars.
    Ref<StarDisplay> starDisplay;
    Ref<ui::Text> totalFaretext, damagesNoText, damagePenaltyText, rulesBrokenText, rulesPenaltyText, totalEarningstext;
    Ref<ui::Image> multiplierBGImage, multiplierTextImage;
    Ref<ui::Text> multipliedEarningsText, multiplierTagText, rewardVideoButtonText;
    Ref<Object> rewardButtonsPanel, rewardsClaimedPanel, nextPassengerPanel, vipProgresspanel;
    std::string _2XBG, _2XText, _3XBG, _3XText;  ///< Sprites of the 2X and 3X offer.
    RideResult result;
    ParkingSpotEnterData parkingSpotEnterData;
    Ref<ui::Text> destinationText;  ///< Who was taken where.

    void OnEnable() override;
    void Show(const ParkingSpotEnterData& data);
    void Hide();
    void NextMission();
    void BackToOpenWorld();
    void GoToGarage();
    void WatchVideoToMultiplyCoins();
    void GiveMultipliedCoins();
    void GiveTotalEarnings();
    void OpenScolvarChapterFirebaseEvent();

    void ShowNextPassengerPanel(bool toShow);
    void ShowRewardClaimedPanel(bool toShow);
    void ShowRewardButtonsPanel(bool toShow);
    void InitMultiplierPanel() { ShowNextPassengerPanel(true); }
    void OnRewardsClaimed() { ShowRewardClaimedPanel(true); }
    bool IsShowing() const { return thisPanel && thisPanel->IsActive(); }

private:
    void SetRewardMultiplier();
    void CalculateStats();
    void UpdateStatsDisplay();
    void ReportEndScreen(const std::string& action, int missionTime, const std::string& button) const;
    void OnCarSpawned();
    Routine MoveToNextPickup();
    std::string multiplyPlacement;
};

/// A marker for layouts of the ride's end; it holds nothing and does nothing.
class MissionCompleteUI : public Component {};

/// The hub of the ride screens: other features ask it whether a ride screen shows, and it leads from a finished ride
/// to the road-sign lesson.
class MissionUIManager : public Component {
public:
    static inline Ref<MissionUIManager> instance;
    Ref<MissionIntroScreen> missionIntroScreen;
    Ref<MissionRewardsScreen> missionRewardsScreen;
    Ref<Object> CheatPanel;  ///< Developer shortcuts; hidden.
    Ref<Object> NextPickUpButton, GoToDropPointButton;
    Ref<ConfirmationPopup> exitConfirmation;  ///< Asks before leaving for the lessons; its exit source is the ride's.
    Ref<Object> rideBanner;
    Ref<ui::Text> rideBannerText;

    void OnCreate() override;
    void Update() override;

    bool IsMissionRewardScreenActive() const;
    static bool IsIntroScreenShowing() { return instance && instance->missionIntroScreen->IsShowing(); }
    static bool IsRewardScreenShowing() { return instance && instance->missionRewardsScreen->IsShowing(); }
    void OpenScolvarChapter();
    void LearnRoadSigns();

    Routine NextPickUpPoint();
    Routine GoToDropPoint();
    void NextSpawnPoint();
};

/// The drive-passengers entry of the free-drive event list: shows the passenger spots and puts the car before the
/// next one.
class DrivePassengerEventUI : public Component {
public:
    /// The entry of the city's ride screens, which the event list's card calls on. It lives beside the ride hub
    /// rather than on the list, whose closing would end its routines.
    static inline Ref<DrivePassengerEventUI> instance;
    /// Passenger driving started, with the player car's object.
    static inline Signal<Object&> OnStartPassengerDrive;

    void OnCreate() override { instance = this; }
    /// The card's button: the list closes, and passenger driving starts.
    void DriveFromList();
    void StartDrivePassengers();
    void AssignSouce() {}

private:
    Routine Movecar();
    Routine ShowHudLater();
    Routine StartCarLater();
};

/// Builds the ride screens and the ride line under a free-drive scene.
void BuildRideScreens(Object& root);
