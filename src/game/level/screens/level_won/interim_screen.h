#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Animator;
class CrateFTUEHandler;
class CratePanel;
class InterimHighlighter;
class PopupTemplate;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The level-won screen. The level's pay is already in the wallet; this reveals the stars and the coins, offers to
/// multiply them for a video, and leads on to the next level or the level-end screen.
class InterimScreen : public Component {
public:
    enum class RightSidePanelType {
        None,
        Multipler2x,
        Multipler3x,
        FreeCrateDirectlyAvailable,
        FreeCrateDirectlyNotAvailable,
        VIPCrateDirectlyAvailable,
        Max
    };

    struct EarnedRewardUIClass {
        Ref<Object> coinValueGO, blueprintValueGO, keyValueGO;
        Ref<ui::Text> coinValueText, blueprintValueText, keyValueText;
    };

    /// The dress of the multiplier panel.
    struct RightSideBGData {
        Color colorOfFont = kWhite;
        std::string bgSprite;
    };

    // Animator parameters.
    static constexpr char triggerSet1Const[] = "Set1";
    static constexpr char triggerSet2Const[] = "Set2";
    static constexpr char triggerSet3Const[] = "Set3";
    static constexpr char triggerDestroyConst[] = "DestroyTrigger";
    static constexpr char boolMoveLeftConst[] = "MoveLeft";
    static constexpr char triggerMoveLeftFreeConst[] = "MoveLeftFree";
    static constexpr char triggerMoveLeftVIPConst[] = "MoveLeftVip";
    static constexpr char triggerStartConst[] = "StartTrigger";
    static constexpr char triggerMissItOnlyConst[] = "MissItOnlyTrigger";
    static constexpr char triggerTurnOffNextButtonConst[] = "TurnOffButtonTrigger";
    static constexpr char triggerCoinMultipleConst[] = "CoinMultipleTrigger";
    static constexpr char eventNameDisplayInterimScreen[] = "display_interim_screen";

    static inline Ref<InterimScreen> instance;
    static inline bool comingFromInterimScreenPopup = false;
    static inline bool GarageFromInterimScreen = false;

    float duration = 2;  ///< Seconds that a count-up takes.
    bool crateFTUEShown = false;

    // The result, on the left.
    Ref<Animator> star1Animator, star2Animator, star3Animator, leftPanelLevelScroreStatusAnimator;
    Ref<ui::Text> coinBalanceText, captionText, ruleFollowedText, carHealthText, starDeductionReasonText;
    Ref<ui::Text> youEarnedCoinsText, earnedCoins;
    Ref<Object> earnedCoinParentGO;
    EarnedRewardUIClass earnedRewardUIClass;

    // The multiplier, on the right.
    Ref<Animator> rightPanelCoinMultiplerAnimator;
    Ref<Object> DoubleCoinPopUp, RewardVideoButton, coinCollectedGO, rewardWheelMultiplierPanel;
    Ref<ui::Image> multiplierCountImage, rightSideBG;
    Ref<ui::Text> coinMultiplierTitleText, claimNowMultiplierButtonMessageText;
    EarnedRewardUIClass coinMultiplierEarnedRewardUIClass;
    RightSideBGData rightSideBGData2X, rightSideBGData3X;
    std::string image2X, image3X;  ///< The badges of the two multipliers, sprites.

    // Crates, which may take the multiplier's place.
    Ref<CratePanel> crateSystemUIHandler;
    Ref<CrateFTUEHandler> crateFTUEHandler;  ///< The first-time crate tutorial's hook.
    Ref<Object> vipCratePanel, freeCratePanel, crateRewardPanel;
    Ref<InterimHighlighter> highlighter;

    std::shared_ptr<PopupTemplate> RateUsPopupPrefab;  ///< Asks for a rating on the days it is due.

    Ref<Animator> nextReplayPanelLeftPanelAnimator;
    Ref<Object> adFreeButton, noInternetPopup;

    void NextButtonPressed();
    void Replay();
    void OpenStore();
    void OpenGarage(bool comingFromPopup);
    /// Asks for the video that pays a bonus and ends the banners for this run.
    void PauseAds();
    void ShowEndScreen();
    void StartNextLevelOfScolvarFTUE();
    void UpdateTextAfterLocalization();

    /// Starts the reveal. The balance counts up to `target`, or to the wallet's when that is 0.
    void StartCoinAnim(bool isXpAnim, int target);

    /// Takes the turn of x3 or x2, shows what it would pay and returns it.
    int SetMultiplier(int coins, int blueprints, int keys);
    /// The multiplier of this screen, x3 and x2 by turns from one level-won screen to the next, whether it is offered
    /// or a crate takes its place.
    int TurnMultiplierOver();
    void DoubleCoins();
    void StartCoinMultiplierAnim(bool isXpAnim, int startCoin, int target);

    // For the ad service, when a video has paid.
    void CoinMultiplierDone();
    void ShowAdFreeBonus(int coins);

    void OpenVipCratePanel();
    void OpenFreeCratePanel();
    /// Listens to the crate tutorial, once.
    void HighlightRightPanel();
    void CrateFTUEEvent(const std::string& action);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowRewards();
    void ShowResultTexts();
    void ShowMultiplierTexts();
    void OfferMultiplier();
    bool ShowRateUsIfDue();
    void RateUsClose();
    void LeaveAfter(float delay);
    Routine GoToNextScreen(float delay);

    void StartStarAnimations();
    Routine StartStar1Animation(std::string trigger, float delay);
    Routine StartStar2Animation(std::string trigger, float delay);
    Routine StartStar3Animation(std::string trigger, float delay);
    Routine SetStarTrigger(Ref<Animator> star, std::string trigger, float delay);
    void Restart(RoutineHandle& handle, Routine routine);
    Routine CountUp(int start, int target, std::function<void(int)> show);
    Routine CountTo(int target, float delay);
    Routine TrunOnEarnedCoinParentGOCoroutine(int start, int target, float delay);
    Routine CoinMultiplierCountTo(int start, int target);
    Routine StartMoveLeftAnimation(float delay);
    Routine StartReplayNextLeftAnimation(float delay);
    void ShowEarnedCoins(int coins);

    bool HoldsFreeCrate() const;
    bool HoldsVipCrate() const;
    void WaitForCrateClaim();
    void CrateAnswered(CratePanel& panel);
    void OnCrateClaimed();

    RightSidePanelType rightSidePanelType = RightSidePanelType::None;
    int score = 0;       ///< The balance shown while it counts up.
    int coinsToAdd = 0;  ///< What the level paid, with its bonus.
    int adFreeBonus = 0;
    int multiplierDoneCount = 0;
    bool coinsUpdated = false;  ///< The balance shown is the wallet's.
    bool coinsUpdatedMultiplier = false;
    RoutineHandle balanceCount, earnedCount, panelSlide, buttonReveal, leaving;
};

/// Marks where the level-won screen would count up experience; experience is not counted yet.
class InterimScreenXPManager : public Component {};

void BuildInterimScreen(Object& root);
