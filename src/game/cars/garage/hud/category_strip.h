#pragma once

#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "game/core/constants/vehicle_category.h"

/// Makes the toggle on its object choose a category of the garage.
class CategoryButton : public Component {
public:
    VehicleCategory CarCategory = VehicleCategory::POPULAR;
    Ref<ui::Image> iconImage;  ///< Optional; tinted with the label.
    Color SelectedTextColor, OriginalColor;

    ui::Toggle& Toggle() const { return Self().Require<ui::Toggle>(); }
    void SelectCategory();
    /// Names the button after its category and gives it the category's label pictures from "CategoryLabels/": the
    /// lit one, and the dimmed one that stands in while the button cannot be used.
    void SetButtonImages();
    /// Lets the player choose the category or not.
    void SetInteractable(bool enabled);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ui::Image> labelImage;
    std::string labelSprite, disabledSprite;

    /// Takes on the category that the garage opened with, without reporting a tap.
    void SetCategory(VehicleCategory opened);
    void SelectCategoryToggle(bool isOn);
    void CategorySetUI();
};

/// The ring of category buttons, through which the garage steps when browsing runs past the end of a list.
class CategoryScroller : public Component {
public:
    Ref<ui::ScrollView> view;
    std::vector<Ref<CategoryButton>> elements;

    /// Brings a category's button into view.
    void MoveTo(VehicleCategory category);
    /// These two wrap, and switch on the toggle they come to.
    void ScrollToNext() { Select(current + 1); }
    void ScrollToPrevious() { Select(current - 1); }
    void EnableToggles(bool enabled);
    void Freeze() { view->interactable = false; }

private:
    void Select(int element);

    int current = 0;
    bool hasMoved = false;
};

/// Trims the strip's scroll view to a whole number of rows, the rest split above and below, so that a list scrolled to
/// a row shows no row cut in half under its arrows.
class WholeRows : public ui::Element {
public:
    float rowHeight = 0;  ///< Units.

    void Adjust(ui::Placement& placement) override;
};

/// Moves the category strip for its two arrows.
class CarCategoryScrolling : public Component {
public:
    Ref<ui::ScrollView> carCategoryScrollingPanel;
    std::vector<Ref<Object>> categoryButtons;

    /// The offset runs from the top end down the list, as the down arrow's step adds to it; a snap that subtracted
    /// would push the strip past its top, which the view clamps, so every snap would land on the first button.
    void SnapToElement(int element) { carCategoryScrollingPanel->SetOffset(ButtonHeight() * element); }
    void CategoryScrollDown() { Nudge(1); }
    void CategoryScrollUp() { Nudge(-1); }

private:
    float ButtonHeight() const;
    void Nudge(float direction);
};
