#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/run_state.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_tutorial_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "support/engine_test.h"

namespace {

/// The ride offer over Washington's minimap, with a car by the Mall that has a destination of its own.
class RideOfferMinimapTest : public EngineTest {
protected:
    Object* car = nullptr;
    MissionIntroScreen* intro = nullptr;
    std::vector<bool> answers;

    void SetUp() override {
        LoadScene([this](Object& root) {
            BuildMinimapScene(root, "washington", true);
            BuildRideScreens(root);
            car = &root.AddChild("Car", {45, 0, 84});
        });
        VNLGameConstants::curMode = ChapterMode::FREE;
        // Free drive sets route guidance up; the map only starts and stops it.
        DynamicNavigationManager::Instance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::WASHINGTON;
        MinimapController::SetMinimapTarget(*car);
        intro = MissionUIManager::instance->missionIntroScreen.Get();
        RunFrames(2);
        // A road spot across the city becomes the player's destination.
        ASSERT_TRUE(Handler().ChooseAt({379, -88}, 0));
        RunFrames(3);
        ASSERT_TRUE(Handler().mapPointerObject);
        ASSERT_TRUE(Guided());
    }

    MinimapUIHandler& Handler() { return *MinimapUIHandler::instance; }
    Object* Pointer() { return MiniMapView::instance->mapPointer.Get(); }
    bool MapShown() { return Handler().IsShown(); }
    bool Guided() {
        const DynamicArrowView* map = DynamicNavigationManager::Instance().MinimapView();
        return map && map->isRendering;
    }

    void Offer() {
        ParkingSpotEnterData data;
        data.ParkedPoint.pointName = "Mall_Stop";
        data.TargetPoint.pointName = "Dome_Stop";
        data.AttachedCharcter.Name = "Ines";
        intro->Show(data, [this](bool accepted) { answers.push_back(accepted); });
        RunFrames(2);
        EXPECT_FALSE(MapShown());
        EXPECT_FALSE(Handler().placeMarker->IsActiveSelf());
    }
};

TEST_F(RideOfferMinimapTest, AcceptingTakesThePlayersDestinationAwayAndTheMapComesBackThreeSecondsLater) {
    Offer();
    intro->AcceptMission();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(MiniMapVariables::CanSetmarker);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_FALSE(Handler().mapPointerObject);
    // No destination of the player's own may be chosen during the ride.
    EXPECT_FALSE(Handler().ChooseAt({45, -88}, 0));

    RunFor(2.5f);
    EXPECT_FALSE(MapShown());
    RunFor(1);
    EXPECT_TRUE(MapShown());
}

TEST_F(RideOfferMinimapTest, DecliningBringsBackThePlayersDestinationAndItsRoute) {
    Object* own = Pointer();
    Offer();
    intro->RejectMission();
    EXPECT_EQ(answers, std::vector<bool>{false});
    RunFrames(2);
    EXPECT_TRUE(MapShown());
    EXPECT_EQ(Pointer(), own);
    EXPECT_TRUE(MiniMapVariables::CanSetmarker);
    EXPECT_TRUE(RunUntil([this] { return Guided(); }, 2));
    // The map's own buttons go with their row, as the map hides them when it closes.
    EXPECT_FALSE(MinimapTutorialManager::instance->buttonsObject->IsActiveSelf());
    EXPECT_FALSE(MinimapTutorialManager::instance->startdriveButton->IsActive());

    // Without a destination of the player's own, declining leaves none.
    Handler().RemoveMarker(false);
    MiniMapView::instance->SetPointMark(car->Position() + Vec3(0, 0, 150));  // As an offer marks its drop.
    Offer();
    intro->RejectMission();
    EXPECT_EQ(Pointer(), nullptr);
}

}  // namespace
