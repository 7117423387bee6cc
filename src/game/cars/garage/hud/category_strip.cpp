/*
 * Runs the strip of categories beside the garage. A CategoryButton turns its toggle into a choice
 * of category, which it passes to BaseGarage before lighting its label and reporting the tap.
 * CategoryScroller keeps the place in the ring of buttons and steps by switching toggles on, while
 * CarCategoryScrolling only moves the view, and WholeRows trims that view as it is laid out.
 */
#include "game/cars/garage/hud/category_strip.h"

#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_reports.h"

void WholeRows::Adjust(ui::Placement& placement) {
    const float height = placement.rect.Size().y;
    if (rowHeight <= 0 || height < rowHeight) return;
    // With a height of 400 and rows of 56, seven rows take 392, and the 8 left over are split into
    // 4 above and 4 below.
    const float spare = (height - std::floor(height / rowHeight) * rowHeight) / 2;
    placement.rect.min.y += spare;
    placement.rect.max.y -= spare;
    // The clip must shrink with the rectangle, or the cut rows would still be drawn in the trimmed
    // edges.
    placement.clip = placement.clip.Overlap(placement.ScreenRect());
}

void CategoryButton::OnEnable() {
    BaseGarage::OnSetCategoryForFirstTime.Add(*this, &CategoryButton::SetCategory);
}

void CategoryButton::OnDisable() {
    BaseGarage::OnSetCategoryForFirstTime.Remove(*this);
}

void CategoryButton::SetCategory(VehicleCategory opened) {
    // Set before the listener is added, so taking on the opening category does not run
    // SelectCategoryToggle.
    Toggle().SetOn(opened == CarCategory);
    Toggle().valueChanged.Add(*this, &CategoryButton::SelectCategoryToggle);
    CategorySetUI();
}

void CategoryButton::SelectCategory() {
    if (BaseGarage::_inst) BaseGarage::_inst->SetCarCategory(EnumName(CarCategory));
}

void CategoryButton::SetButtonImages() {
    constexpr std::string_view kFolder = "CategoryLabels/";
    const std::string name(EnumName(CarCategory));
    Self().name = name + "Button";
    labelImage = Self().GetInChildren<ui::Image>();
    labelSprite = std::string(kFolder) + name + "_Text";
    disabledSprite = std::string(kFolder) + name + "_UnselectedText";
    if (labelImage) labelImage->sprite = Toggle().interactable ? labelSprite : disabledSprite;
}

void CategoryButton::SetInteractable(bool enabled) {
    Toggle().interactable = enabled;
    // Until SetButtonImages has run there are no sprite names, and the picture is left alone.
    if (labelImage && !labelSprite.empty()) labelImage->sprite = enabled ? labelSprite : disabledSprite;
}

void CategoryButton::SelectCategoryToggle(bool isOn) {
    // Switched on: the garage shows the category first, then the button lights up and the tap is reported.
    if (isOn) SelectCategory();
    // Runs for the button switched off as well, which is how it loses its tint.
    CategorySetUI();
    if (isOn) garage_reports::CategoryTapped(EnumName(CarCategory));
}

void CategoryButton::CategorySetUI() {
    const Color tint = Toggle().IsOn() ? SelectedTextColor : OriginalColor;
    if (ui::Text* label = Self().GetInChildren<ui::Text>()) label->color = tint;
    if (iconImage) iconImage->color = tint;
}

void CategoryScroller::MoveTo(VehicleCategory category) {
    const auto found =
        std::ranges::find(elements, category, [](const Ref<CategoryButton>& button) { return button->CarCategory; });
    // An unknown category falls back to the first button. This only moves the view and the place;
    // no toggle is switched.
    current = found == elements.end() ? 0 : static_cast<int>(found - elements.begin());
    view->ScrollToItem(current, std::exchange(hasMoved, true));
}

void CategoryScroller::Select(int element) {
    const int count = static_cast<int>(elements.size());
    // Adding the count keeps a step back from 0 positive: with 5 buttons, -1 becomes 4 and 5
    // becomes 0. The ring must hold at least one button.
    current = (element + count) % count;
    elements.at(current)->Toggle().SetOn(true);
}

void CategoryScroller::EnableToggles(bool enabled) {
    for (const Ref<CategoryButton>& button : elements) button->SetInteractable(enabled);
}

float CarCategoryScrolling::ButtonHeight() const {
    // The first button stands for all of them, so they must share one height, and the list must
    // not be empty.
    return categoryButtons.at(0)->Require<ui::Frame>().LaidOutSize().y;
}

void CarCategoryScrolling::Nudge(float direction) {
    constexpr float kStepsPerButton = 1.2f;
    // A button 60 high moves the strip by 50, a little less than one button.
    carCategoryScrollingPanel->SetOffset(carCategoryScrollingPanel->Offset() +
                                         direction * ButtonHeight() / kStepsPerButton);
}
