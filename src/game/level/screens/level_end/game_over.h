#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

class CarUpsellInGameOver;
class ConfirmationPopup;
class GameOverHighlighter;
class Material;
class OfferSlot;
namespace ui {
class Text;
}

/// The level-end screen, which follows every won or lost level: the way to the next level, a replay or the menus.
class GameOver : public Component {
public:
    /// After the car offer, whose status it reads once.
    static constexpr int kPriority = 10;

    static inline Ref<GameOver> _inst;

    /// One pack or offer that the left panel can stand for.
    struct UpsellDataClass {
        std::string name;
        Ref<Object> upsellGO;
        Ref<ui::Text> iapText;  ///< Its label.
    };

    Ref<ui::Text> coinBalance, LevelStatusText, gracePlayMsg;
    Ref<Object> gameOverGOPopupParent;  ///< Holds the lose message.
    Ref<Object> progressPanel;          ///< After a win, where no offer stands.
    Ref<Object> nextButton, skipVideoButton, skipButton;
    Ref<ui::Image> replayButtonImage;                 ///< The replay button's face.
    std::string ReplayLevelOff = "ui/icons/restart";  ///< Its face on this screen, a sprite.
    Ref<Object> feedbackButtonGO, moreOfOurGamesButtonGO;
    Ref<Object> noInternetPopup, RateUsPanel;
    Ref<Object> FeedbackPanel;  ///< The feedback form, opened by the write-to-us button beside the wheel.
    std::vector<Ref<Object>> objectsToHideForFreeDrive;
    std::vector<Ref<Object>> objectsToHideForFreeDriveEntryPass;
    std::vector<Ref<Object>> objectsToShowForFreeDriveEntryPass;
    Ref<OfferSlot> offerSlot;
    Ref<GameOverHighlighter> highlighter;
    Ref<ConfirmationPopup> exitConfirmationPopup;

    // The car offer's buying-options dress, for the car just test-driven: for sale on the left, with a second car to
    // try on the right.
    Ref<Object> firstTestDrive, secondTestDrive;  ///< The offer's panel and the second offer's.
    Ref<Object> secondTestDriveCarSet;            ///< The second car's stage.
    Color buyingOptionsBg;  ///< The edge of the offer's panel: our panels are drawn, not pictures.
    Color buyingOptionsCamColor;
    std::shared_ptr<Material> buyingOptionsSurfaceMaterial;

    void OpenNextLevel();
    void Replay();
    void SkipLevelVideoButtonPressed();
    void SkipLevelButtonPressed();
    /// Unlocks the next level and starts it; `isTriggerEvent` when a video paid for that.
    void SkipLevelWatchAd(bool isTriggerEvent = true);

    void OpenLevelSelect();
    void OpenChapterSelect();
    void OpenStore();
    void CarPopUpStore();
    void LaterCar();
    void OpenSettings();
    void Garage();
    void MoreGames();
    void FeedbackButton();
    void ShowFeedbackForm();
    /// Hides the banner while the feedback form shows, and brings it back unless an ad break holds it.
    void FeedbackFormShown(bool isShown);
    void RateUs();
    void RateUsNow();
    void RateUsLater();

    void GotoOpenWorld();
    void NextOWEvent();
    void BackToOpenWorld();
    void OpenScolvarChapter();
    void ShowExitConfirmationPopup();
    void LearnRoadSigns();

    /// For the back key: hides the popup that is showing, and tells whether there was one.
    bool CloseOpenPopup();
    void UpdateTextAfterLocalization();
    /// Brings the next button back after a highlight has hidden it.
    Routine ShowNextButtonDelayed();
    /// Counts the balance shown from where it stands to `target` over `duration` of game time, after which the
    /// balance follows the wallet again. Nothing on this screen pays coins, so nothing starts it yet.
    Routine CountTo(int target);

    float duration = 2;  ///< Seconds that a count-up takes.

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    int score = 0;             ///< The balance shown while it counts up.
    bool coinsUpdated = true;  ///< The balance shown is the wallet's.

private:
    void ShowResult();
    void ShowButtons();
    void ShowTexts();
    void DressForBuyingOptions(CarUpsellInGameOver& offer);
    void GoToNextLevel();
    Routine GoToNextLevelAfterAd();
    void OpenStoreCommon();
    void OpenStoreToNotEnoughCoinsPopupCar();
    Routine StartSceneCoFree();

    std::string LevelStatusTextKeyForLocalise;  ///< Empty after a win.
    bool showsBuyingOptions = false;            ///< The car offer stands on the left, with a second car beside it.
};

void BuildGameOverScreen(Object& root);
