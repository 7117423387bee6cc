#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

// The level screen as it was before the grids: pages of buttons. No scene holds it at present.

/// Slides from one page of levels to the next. Each page has an animator with the four slide clips.
class LevelSelectionAnim : public Component {
public:
    // The first one set chooses the preference that holds the first page to show: "status2" to "status10", or
    // "status" for none.
    bool isBasement = false, isCartest = false, isCity = false, isSnow = false, isRain = false, isRoadSigns = false,
         isNewCity1 = false, isNewCity2 = false, isNewCity3 = false;
    std::vector<Ref<Object>> panels;
    Ref<ui::Button> left, right;
    int currentPanel = 0;
    int panelNum = 0;  ///< The page the arrows move from.

    void OnEnable() override;
    void Leftbutton();
    void RightBtn();

private:
    std::string PreferenceKey() const;
    void OpenPanel(int panel);
    void SlideTo(int panel);

    /// False while a page slides in; a tap then opens nothing. Each screen has its own, so that one left mid-slide
    /// does not stop the next from paging.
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
