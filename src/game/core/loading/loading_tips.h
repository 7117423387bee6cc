#pragma once

#include "engine/scene/scenes.h"

struct RoadSignData;

namespace ui {
class Image;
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
    Ref<Object> header;  ///< Over the sign tiles.
    Builder levelIntroDataRoadsignPrefab;
    Ref<Object> LinearArrangementTransform;
    Ref<Object> DiamondArrangement1Transform, DiamondArrangement2Transform;  ///< Two rows that interlock.

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowOnly(const Ref<Object>& panel);
    void IntroduceLesson();
    void IntroduceRoute();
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

    void OnStart() override;

private:
    Routine Play(std::vector<std::string> pictures);
};

void BuildLoadingScreen(Object& root);
