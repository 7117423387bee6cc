#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

// The level screen as it was before the grids: pages of buttons. No scene holds it at present.

/// Slides from one page of levels to the next. Each page has an animator with the four slide clips.
class LevelSelectionAnim : public Component {
public:
    enum class Theme { None, Basement, Cartest, City, Snow, Rain, RoadSigns, NewCity1, NewCity2, NewCity3 };

    Theme theme = Theme::None;  ///< Chooses the preference that holds the first page to show.
    std::vector<Ref<Object>> panels;
    Ref<ui::Button> left, right;
    int currentPanel = 0;

    void OnEnable() override;
    void Leftbutton() { OpenPanel(currentPanel - 1); }
    void RightBtn() { OpenPanel(currentPanel + 1); }

private:
    void OpenPanel(int panel);
    void SlideTo(int panel);

    bool canSwitch = true;
};

/// A level's button, named by its number. The preference "Level" and that number is 0 while locked, 1 until won, and
/// then one more than the stars.
class SelectLevelButtons : public Component {
public:
    std::vector<Ref<ui::Image>> stars;
    std::string star;  ///< The picture of an earned one.
    Ref<Object> text, lock;

    void OnEnable() override;
    void OnStart() override;

private:
    int Status() const;
};
