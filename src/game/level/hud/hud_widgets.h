#pragma once

#include <array>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

class Animator;
class CopBustingPoliceDecalPopupManager;
class CopBustingUIHandler;
class HideNotification;
class Steering;

// The HUD's widgets and state, by concern. The layout fills them in; `UIManager` drives them.

/// What steers and moves the car.
struct HudDrivingControls {
    Ref<Object> acc, brakes, steeringWheel, touchButtonsLeft, touchButtonsRight;
    Ref<Steering> steering;
    Ref<ui::Image> brakeButton;
    Ref<Object> manualGearButton, gearOn, gearReverse;
    int currentGear = 0;  ///< 0 forward, 1 reverse.
    Ref<Object> leftBlinkerButton, rightBlinkerButton, honkButton, camButton, camButton2, pauseButton;
    Ref<Object> wiperBtn;
    Ref<ui::Image> wiperBtnImage;
    int wiperCount = 0;  ///< 1 while the wipers run.
    /// The controls that are held rather than tapped.
    std::vector<Ref<ui::Control>> eventTriggers;
};

/// What a careful driver sees to before setting off.
struct HudSafetyControls {
    Ref<Object> seatBeltButton, seatBeltWarning;
    Ref<Component> seatBeltAnimator;  ///< Blinks the button while enabled.
    bool seatBeltOn = false;
    bool seatBeltRewarded = false;  ///< The belt check of this run is over, by reward or by a pedal press.

    Ref<Object> engineStartButton;
    Ref<ui::Image> engineButton;  ///< The engine button's face: stopped or started.
    bool engineStarted = false;

    /// The main switch, shown in every mode: high beam or off, in one tap.
    Ref<Object> headlightButton;
    /// Steps through off, dipped and high beam; shown after dark and in the seasons.
    Ref<Object> highLowHeadlightButton;
    Ref<ui::Image> headlightButtonImage;  ///< The beam button's face, which shows the car's beam.
    Ref<Component> headlightAnimator;     ///< Blinks the beam button while enabled.
    bool headlightsOn = false;            ///< What the main switch shows: any beam is on.
};

/// What the instructor says.
struct HudNotices {
    /// A speech panel with the instructor's face.
    struct Panel {
        Ref<HideNotification> hider;
        Ref<ui::Text> text;
        Ref<ui::Image> face, background;
    };

    /// The centre panel, for the instructor's words.
    Ref<Object> notificationPanel;
    Ref<ui::Text> notificationTextCenter;
    Ref<ui::Image> characterImageCenterPanel;
    Ref<HideNotification> notificationPanelHideNotification;
    /// The coloured panel, for rewards and penalties.
    Ref<Object> rewardPenaltyObj;
    Ref<ui::Text> rewardText;
    Ref<ui::Image> rewardPenaltyCharacter, rewardPenaltyImage;
    Ref<HideNotification> rewardPenaltyObjHideNotification;

    Panel CentrePanel() const {
        return {notificationPanelHideNotification, notificationTextCenter, characterImageCenterPanel, {}};
    }
    Panel RewardPanel() const {
        return {rewardPenaltyObjHideNotification, rewardText, rewardPenaltyCharacter, rewardPenaltyImage};
    }
    Ref<Object> noticeStrip;  ///< Holds both notice panels; steps down below a banner.
    Ref<Object> notificationPanelFull;
    Ref<ui::Text> FullNotificationText;
    Ref<Object> blinkersNotificationPanel, leftBlinkersNotification, rightBlinkersNotification;
    Ref<Object> noMapNotification;  ///< The hint to start the engine: holds the two below.
    /// The hint's bubble for each drive side; the layout shows the one of its side by scale.
    Ref<Object> leftStartEngineNotification, rightStartEngineNotification;

    Ref<ui::Image> instructorFace, characterImageCenterSeatBeltPanel;
    std::string happyFace, angryFace;  ///< Sprites.

    bool isShowingImportantNotifiacation = false;
    std::string pendingNotification;  ///< The one ordinary notice that waits for an important one to end.
};

/// Speed, lives, time and coins.
struct HudReadouts {
    /// One bar for each number of lives a car can have, three to six.
    Ref<Object> healthPanel3, healthPanel4, healthPanel5, healthPanel6;
    /// Each bar's segments, one a life; those of the six-life bar are `lives`.
    std::vector<Ref<ui::Image>> lives3Health, lives4Health, lives5Health, lives;

    struct HealthBar {
        Object* panel;
        const std::vector<Ref<ui::Image>>* lives;
    };
    /// The four bars, the shortest first.
    std::array<HealthBar, 4> HealthBars() const {
        return {{{healthPanel3.Get(), &lives3Health},
                 {healthPanel4.Get(), &lives4Health},
                 {healthPanel5.Get(), &lives5Health},
                 {healthPanel6.Get(), &lives}}};
    }
    std::vector<Ref<Object>> objectsToHideOnInstructorPopUp;
    Ref<ui::Text> speedText, timer, coinsText;
    Ref<Object> coinsPanel;
    std::vector<Ref<ui::Image>> stars;
};

/// The police stop and the revive.
struct HudSecondChance {
    Ref<Object> copBustingPanel;
    Ref<Animator> copBustingAnimator, fadeInOutAnimator;
    Ref<CopBustingUIHandler> copBustingUIHandler;
    Ref<CopBustingPoliceDecalPopupManager> copBustingPoliceDecalPopupManager;
    Ref<ui::Image> reviveTimer;
    int originalMaxTimeInSec = 0;
    float reviveScreenCalledTime = 0;  ///< Seconds of game time at which the player gave up the revive.
};
