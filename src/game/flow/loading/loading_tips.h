#pragma once

#include "engine/scene/scenes.h"

struct RoadSignData;

namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

/// A tile that shows one road sign.
class roadsignForIntro : public Component {
public:
    Ref<ui::Image> roadsignImage;

    void Init(const RoadSignData& roadsignImageData);
};

/// The panel of the loading screen that introduces the level: a lesson's sign, or all the signs on a route.
class LoadingTips : public Component {
public:
    Ref<Object> normalLoadingScreenGO, scolvarLoadingScreenGO, freeDriveLoadingScreenGO;
    Ref<ui::Image> scolvarSignImage;
    Ref<ui::Text> levelNumberTextForNormal;  ///< On the lesson's panel.
    Ref<ui::Text> levelNumberTextForChapters;
    Ref<Object> header;               ///< Over the sign tiles.
    Ref<Object> signImage, carImage;  ///< Hidden in free drive.
    Builder levelIntroDataRoadsignPrefab;
    Ref<Object> LinearArrangementTransform;
    Ref<Object> DiamondArrangement1Transform, DiamondArrangement2Transform;  ///< Two rows that interlock.

    // A mode in which the panel fills a bar of its own and starts the level itself. No screen of the game uses it.
    Ref<ui::Slider> loadingSlider;
    Ref<ui::Text> loadingPercentage;
    Ref<Object> okButton;
    float t = 0;
    bool startLoadingAnim = false;

    void OnCreate() override;
    void OnDestroy() override;

    /// One step of the panel's own bar. Past 0.7 the bar stops, tops itself up by chance, and the level of `levelNo`
    /// starts: free drive by preparing its time of day, any other level by loading it over the road signs.
    void LoadingAnimStep();

private:
    void ShowOnly(const Ref<Object>& panel);
    void IntroduceFreeDrive();
    void IntroduceLesson();
    void IntroduceRoute();
    Routine TopUpBar();
    Routine StartLevel();
    void PrepareFreeDrive();

    float loadingfloat = 0;  ///< How far the bar has eased.
};

/// The pictures of one city.
struct LoadingPics {
    std::string Name;
    std::vector<std::string> pics;
};

/// Goes once through the pictures of the city, from a random one.
class LoadingSlideShow : public Component {
public:
    std::vector<LoadingPics> loadingPics;  ///< In the order of `LevelDataManager::MAPS`.
    Ref<ui::Image> pic;
    Ref<Object> loadingBar, OW_loadingBar;
    int index = 0;    ///< Of the picture on show.
    int set = 0;      ///< The city's entry of `loadingPics`.
    float speed = 1;  ///< Not read.

    void OnStart() override;

private:
    Routine Play(std::vector<std::string> pictures);
};

void BuildLoadingScreen(Object& root);
