/*
 * Checks that the category strip has a label picture for both states of every category, and that a
 * button shows the one matching its state once its images are set.
 */
#include "engine/storage/assets.h"
#include "engine/ui/controls.h"
#include "game/cars/garage/hud/category_strip.h"
#include "support/engine_test.h"

namespace {

class CategoryLabelsTest : public EngineTest {};

TEST_F(CategoryLabelsTest, EveryCategoryHasALitAndADimmedLabel) {
    for (const VehicleCategory category : EnumValues<VehicleCategory>()) {
        for (const char* suffix : {"_Text", "_UnselectedText"}) {
            // The file lookup is given the extension, while the sprite names a button sets leave
            // it out.
            const std::string sprite = "CategoryLabels/" + std::string(EnumName(category)) + suffix + ".png";
            EXPECT_TRUE(assets::FindFile(sprite)) << sprite;
        }
    }
}

TEST_F(CategoryLabelsTest, AButtonTakesItsCategorysNameAndLabelsAndDimsThemWhileDisabled) {
    LoadScene([](Object& root) {
        Object& button = root.AddChild("button");
        button.Add<ui::Toggle>();
        button.Add<CategoryButton>().CarCategory = VehicleCategory::_911;
        button.AddChild("label").Add<ui::Image>();
    });
    CategoryButton& button = FindObject("button")->Require<CategoryButton>();
    ui::Image& label = *button.Self().GetInChildren<ui::Image>();
    // Disabled before its images are set, so SetButtonImages has to pick the dimmed label from the
    // state the button is already in.
    button.SetInteractable(false);
    EXPECT_EQ(label.sprite, "") << "no label pictures before they are set";

    button.SetButtonImages();
    EXPECT_EQ(button.Self().name, "_911Button");
    EXPECT_EQ(label.sprite, "CategoryLabels/_911_UnselectedText") << "it is disabled";
    button.SetInteractable(true);
    EXPECT_EQ(label.sprite, "CategoryLabels/_911_Text");
    EXPECT_TRUE(button.Toggle().interactable);
}

}  // namespace
