#include "engine/ui/graphics.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "support/engine_test.h"
#include "world/town/city.h"

namespace {

/// Washington's minimap with a car on the road by the Mall.
class MinimapTest : public EngineTest {
protected:
    Object* car = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            BuildMinimapScene(root, "washington", true);
            car = &root.AddChild("Car", {45, 0, 84});
        });
        MinimapController::SetMinimapTarget(*car);
        RunFrames(2);
    }

    MinimapUIHandler& Handler() { return *MinimapUIHandler::instance; }
    Object* Pointer() { return MiniMapView::instance->mapPointer.Get(); }
    Vec3 PlaceNamed(std::string_view key) {
        for (const auto& item : MiniMapView::instance->miniMapItems)
            if (item->InfoItem == key) return item->Self().Position();
        ADD_FAILURE() << "no place " << key;
        return Vec3(0);
    }
    bool Guided() {
        const DynamicArrowView* map = DynamicNavigationManager::Instance().MinimapView();
        return map && map->isRendering;
    }
};

TEST_F(MinimapTest, APlaceChosenByItsIconIsReachedFromFartherAndTheArrivalClearsEverything) {
    const Vec3 mall = PlaceNamed("Places.TheMall");
    car->SetPosition(mall + Vec3(0, 0, 300));
    RunFrames(1);
    ASSERT_TRUE(Handler().ChooseAt({mall.x + 3, mall.z}, 20));
    EXPECT_EQ(Pointer(), nullptr);  // It stands from the end of the frame.
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(MiniMapVariables::Destination, "the_mall");
    EXPECT_EQ(Pointer()->Get<MiniMapPointer>()->distance, 50);
    EXPECT_TRUE(Guided());

    // Not while the full map is open.
    car->SetPosition(mall + Vec3(30, 0, 0));
    Handler().FullScreenMap();
    RunFrames(2);
    EXPECT_NE(Pointer(), nullptr);
    Handler().CloseFullScreenMap();
    RunFrames(2);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_TRUE(MiniMapVariables::Destination.empty());
    EXPECT_TRUE(MiniMapVariables::CanSetmarker);
    EXPECT_FALSE(Guided());
    const auto notice = DestinationReachedNotification::instance;
    ASSERT_TRUE(notice->notificationPanel->IsActiveSelf());
    EXPECT_FALSE(notice->reachText->text.empty());
    RunFor(DestinationReachedNotification::kShown + 0.2f);
    EXPECT_FALSE(notice->notificationPanel->IsActiveSelf());
}

TEST_F(MinimapTest, ARoadSpotIsTheOneDestinationUntilMovedOrCleared) {
    EXPECT_FALSE(Handler().ChooseAt({5000, 5000}, 0));  // Off the map: nothing there to drive to.
    ASSERT_TRUE(Handler().ChooseAt({379, -88}, 0));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(MiniMapVariables::Destination, "road");
    EXPECT_EQ(Pointer()->Get<MiniMapPointer>()->distance, 10);
    const Vec3 first = Pointer()->Position();
    const Ref<Object> firstPointer = Pointer();
    EXPECT_LT(glm::distance(Vec2(first.x, first.z), Vec2(379, -88)), 16.f);

    ASSERT_TRUE(Handler().ChooseAt({45, -88}, 0));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_GT(glm::distance(Pointer()->Position(), first), 100.f);
    EXPECT_FALSE(firstPointer);
    EXPECT_TRUE(Guided());

    Handler().RemoveMarker(true);
    RunFrames(1);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_FALSE(Guided());
    EXPECT_TRUE(MiniMapVariables::Destination.empty());
}

TEST_F(MinimapTest, TheFullMapOpensOnTheCarAtTheCitysScaleAndShowsOnlyItsOwnControls) {
    Handler().FullScreenMap();
    EXPECT_TRUE(MiniMapVariables::isFullScreen);
    EXPECT_TRUE(Handler().fullMapScreen->IsActive());
    EXPECT_FALSE(Handler().minimapGroup->IsActive());
    EXPECT_EQ(MiniMapView::instance->full.centre, Vec2(45, 84));
    EXPECT_EQ(MiniMapView::instance->full.halfHeight, 1000);
    EXPECT_EQ(Handler().waterMarkText->text, "Capital City");
    EXPECT_FALSE(Handler().clearButton->IsActiveSelf());
    Handler().CloseFullScreen("close");
    EXPECT_FALSE(MiniMapVariables::isFullScreen);
    EXPECT_TRUE(Handler().minimapGroup->IsActive());
}

}  // namespace
