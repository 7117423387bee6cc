#pragma once

#include "engine/ui/dialog.h"
#include "game/ads/ad_type.h"

class CarUpsellInGameOver;
class Light;

/// The second chance that a lost level offers before the level-end screen. It stays open until the player chooses.
class ShowRevivePopup : public Component {
public:
    static inline Ref<ShowRevivePopup> Instance;

    Ref<ui::Dialog> PopUp;
    Ref<Object> titleTextPanel;
    Ref<ui::Text> titleText, reviveTitle, reviveMessage, reviveNowButtonText, skipButtonText;
    // Text keys. Each message list holds the lesson's words first and the challenge's second.
    std::string reviveMainTitle, reviveMainTitle_Pedestrain, skipButton, skipButtonFreeDrive;
    std::string passengerReviveTitle, genericReviveTitle, pedestrianHitTitle;
    std::string genericReviveNowButtonText, pedestrianHitButtonText;
    std::vector<std::string> genericReviveMessages, pedestrianHitReviveMessage;
    Ref<Object> skipBtn, continueBtn, garageBtn, openWorldBtn;
    std::vector<Ref<Object>> pedestrianHitSprite, carDamageSprite;  ///< Shown in turn.
    Ref<ui::Image> Character;                                       ///< Frames the pictures; without it none shows.

    Ref<Object> CarSetup;                      ///< The stage of the offered car, up while the popup is open.
    Ref<Light> CarLight;                       ///< The stage's own light, the only sun while the popup is open.
    Ref<CarUpsellInGameOver> carUpsellScript;  ///< The car offered beside the popup, seen through its panel.

    void Show();
    void Skip();
    void WatchVideoToReviveNow();
    void WatchVideoToContinueOWDrive();
    void BackToOpenWorld();
    void Replay();
    void GoToChapterSelection();
    void GoToGarage();

    void OnCreate() override { Instance = this; }

private:
    void ShowTexts();
    void ShowNextPicture();
    void ShowOffer();
    /// Puts the scenes' suns out and the stage's light on, or the other way round.
    void LightShowcase(bool on);
    /// `resetOnWatchedClose`: whether a video that paid and then closed also clears the video source; the continue
    /// offer leaves that to its own reward.
    void AskForVideo(const std::string& placement, Callback<AdType> paid, bool resetOnWatchedClose = true);
    void OnReviveVideoPaid(const std::string& placement, AdType type);
    void DriveOn();
    Routine RearmRoadSigns();

    int pedestrianIndex = 0, carDamageIndex = 0;
    std::vector<Ref<Light>> dimmedSuns;
};
