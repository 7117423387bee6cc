/*
 * Drives the HUD's tester shortcuts inside a running lesson: the car tour that a repeated call
 * steps through, the wipe of stored progress, and small buttons whose effects show in prefs,
 * alerts and loaded scenes. Both tests need the lesson started first, since they act on the live
 * HUD.
 */
#include "engine/net/network.h"
#include "engine/ui/dialog.h"
#include "engine/ui/node.h"
#include "engine/ui/text_field.h"
#include "game/cars/car_dynamic_data.h"
#include "game/promotion/feedback_script.h"
#include "hud_test.h"

namespace {

class DeveloperToolsTest : public HudTest {};

// Each call puts the next built-in car where the player's stood; after the last the repeated call ends itself.
TEST_F(DeveloperToolsTest, PlayTestGoesThroughTheBuiltInCarsThenStops) {
    StartLesson(4);
    ASSERT_TRUE(CarDynamicData::carDynamicData);
    const std::vector<CarRecord> cars = CarDynamicData::carDynamicData->GetClientCars();
    ASSERT_GE(cars.size(), 2u);
    const Vec3 spot = Level().myCar->Self().Position();

    // Calls fall at 0.25 s, 0.75 s and so on, so each half-second check below lands midway between
    // two of them.
    Hud().Every(0.25f, 0.5f, &UIManager::PlayTest);
    for (size_t i = 0; i < 2; ++i) {
        RunFor(0.5f);
        ASSERT_TRUE(Level().curCar);
        EXPECT_EQ(Level().curCar->carName, cars[i]->_CarName);
        EXPECT_LT(glm::distance(Level().myCar->Self().Position(), spot), 2);
    }
    // One call more than there are cars is needed, as that one ends the repeat. With 4 cars the
    // last appears at 1.75 s, the repeat ends at 2.25 s and this runs to 3 s.
    RunFor(0.5f * cars.size());
    EXPECT_FALSE(Hud().IsScheduled(&UIManager::PlayTest));
    EXPECT_EQ(Level().curCar->carName, cars.back()->_CarName);
}

TEST_F(DeveloperToolsTest, TheSmallButtonsOnlySpeakOfflineAndEmptyTheForm) {
    StartLesson(4);
    // The third key shares its beginning with the first but must survive, so the wipe can't go by
    // that prefix.
    for (const char* key : {"city_driving_star_1", "city_driving_bonus", "city_driving_stars"}) prefs::SetInt(key, 1);
    UIManager::DeleteAllForTesting();
    EXPECT_FALSE(prefs::Has("city_driving_star_1"));
    EXPECT_FALSE(prefs::Has("city_driving_bonus"));
    EXPECT_TRUE(prefs::Has("city_driving_stars"));

    Object& form = Object::Create("form");
    auto& feedback = form.Add<FeedbackScript>();
    feedback.feedbackText = ui::Box(form, "text")->Add<ui::TextField>();
    feedback.feedbackText->SetValue("The bus brakes too late");
    Hud().HideFeedbackPanel();
    EXPECT_EQ(feedback.feedbackText->Value(), "");

    Hud().ShowFeedbackPanel();
    EXPECT_FALSE(ui::IsAlertShown());
    network::SetConnected(false);
    Hud().BuyInvincibility();
    EXPECT_TRUE(ui::IsAlertShown());

    Hud().ShowOfferWall();  // There is no offer wall to open.
    RunFrames(2);
    EXPECT_FALSE(scenes::IsLoaded("Offers"));
}

}  // namespace
