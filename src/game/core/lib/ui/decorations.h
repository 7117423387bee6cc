#pragma once

#include <limits>

#include "engine/ui/graphics.h"

// PicChageCycle, RandomizeSprite, ResizePanelForTab and Snap are kept for screens that are laid out by hand. No screen
// of ours carries one: each picture is chosen by its own screen, the layouts fit every window by themselves, and the
// lists that scroll sideways snap with the engine's scroll view.

/// Shows the next picture each time it is enabled. The turn is shared by all, and the last picture never has one.
class PicChageCycle : public Component {
public:
    static inline int index = 0;

    Ref<ui::Image> pic;
    std::vector<std::string> _sprites;

    void OnEnable() override;
};

class RandomizeSprite : public Component {
public:
    Ref<ui::Image> _imageRef;
    std::vector<std::string> spriteRefs;

    void OnStart() override;
};

/// Shows one picture of a folder of pictures on the image of its object.
class SelectSpriteAtlas : public Component {
public:
    std::string _atlas;
    std::string spriteName;

    void OnStart() override { Self().Require<ui::Image>().sprite = _atlas + "/" + spriteName; }
};

class TextToUpper : public Component {
public:
    void OnStart() override;
};

/// Scales its panel on anything larger than a phone.
class ResizePanelForTab : public Component {
public:
    Ref<Object> rectTransform;
    Vec2 scale{1};

    void OnEnable() override;
};

/// A screen's title bar, the top bar that carries the wallet; the newest is the one known.
class TitleBar : public Component {
public:
    static inline Ref<TitleBar> _instance;

    Ref<ui::Text> coinsText, reviveText;

    void OnCreate() override { _instance = this; }
};

/// Eases a list that scrolls sideways to the snap point nearest to where the finger let go.
class Snap : public Component {
public:
    Ref<ui::Frame> scroller;
    std::vector<float> snapPoints;
    float toSnapPoint = 0;
    std::vector<float> distances;  ///< From the scroller to each point, as the finger let go.
    float minValue = std::numeric_limits<float>::max();
    int minIndex = -1;
    int index = -1;  ///< The point it eases to; none before the first release.
    float snapSpeed = 10;

    void OnStart() override { distances.resize(snapPoints.size()); }
    void Update() override;

private:
    void ChooseNearest();
};
