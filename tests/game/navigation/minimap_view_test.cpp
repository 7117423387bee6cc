/*
 * Runs a small built scene frame by frame and checks what the minimap's view, handler, lesson and
 * markers show afterwards. The main fixture loads the scene, hands its car to the map, and gives
 * the tests short ways to reach the view, the handler, a marker or a named place. Tests change the
 * car, a marker or a mode, let frames or seconds pass, then read positions, sizes, alpha, stored
 * values or collected reports. The objects under test are reached through static instances, so the
 * scene has to be loaded before a helper is used. A second, bare fixture builds its own scene for
 * a map that cannot start.
 */
#include "engine/animation/animator.h"
#include "engine/base/clocks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/storage/stored.h"
#include "engine/ui/graphics.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/navigation/navigation_prefs.h"
#include "support/engine_test.h"

namespace {

/// Washington's minimap with a car on the road by the Mall, and two markers of the game's kinds.
class MinimapViewTest : public EngineTest {
protected:
    // Null until the scene lambda in SetUp fills it; the hook joined there reads this field at
    // each call, so it answers with whatever car is set.
    Object* car = nullptr;

    // The scene must load first, because the car handed over as target is created inside the load
    // lambda. The two frames at the end let the scene's objects run before a test body touches
    // them.
    void SetUp() override {
        LoadScene([this](Object& root) {
            BuildMinimapScene(root, "washington", true);
            car = &root.AddChild("Car", {45, 0, 84});
        });
        MinimapController::SetMinimapTarget(*car);
        minimap::playerCar.Join([this] { return car; });
        RunFrames(2);
    }

    MiniMapView& View() { return *MiniMapView::instance; }
    MinimapUIHandler& Handler() { return *MinimapUIHandler::instance; }
    // Sets the position before the icon is added and then runs a frame, so callers can read
    // iconItem straight away. The entry sits on the icon object, not on the marker itself, which
    // is why a test that removes a marker destroys the entry's parent.
    MiniMapEntry& Marker(Vec3 at, MapIconKind kind = MapIconKind::Stunt) {
        Object& marker = Object::Create("Marker");
        marker.SetPosition(at);
        Object* icon = AddMapIcon(marker, kind);
        RunFrames(1);
        return *icon->Get<MiniMapEntry>();
    }
    // Returns the first item with this key. An unknown key throws, since there is no entry a
    // reference could stand for, and the test then fails at once.
    MiniMapEntry& Place(std::string_view key) {
        for (const auto& item : View().miniMapItems)
            if (item->InfoItem == key) return *item;
        throw std::runtime_error("no place");
    }
    // Gives the frame of the icon drawn on the map, not the entry's own object in the world, so it
    // needs an entry whose iconItem is set.
    static ui::Frame& IconRect(const MiniMapEntry& item) { return *item.iconItem->Self().Get<ui::Frame>(); }
};

TEST_F(MinimapViewTest, IconsMoveOnUpdateFramesOnlyWhileTheRigEasesEveryFrame) {
    View().UpdateRate = 5;
    const MiniMapEntry& marker = Marker(car->Position() + Vec3(30, 0, 30));
    int iconMoves = 0, rigMoves = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const Vec2 icon = IconRect(marker).Position();
        const Vec3 rig = View().rig->Position();
        // The marker stands still, so its icon has to shift on the map because the car moves one
        // unit before each frame.
        car->SetPosition(car->Position() + Vec3(0, 0, 1));
        RunFrames(1);
        if (IconRect(marker).Position() != icon) {
            ++iconMoves;
            EXPECT_EQ(clocks::FrameCount() % 5, 0) << "moved on frame " << clocks::FrameCount();
        }
        if (View().rig->Position() != rig) ++rigMoves;
    }
    // Twenty frames in a row hold four multiples of 5, so three moves leave one to spare. The rig
    // may miss two of the twenty.
    EXPECT_GE(iconMoves, 3);
    EXPECT_GE(rigMoves, 18);
}

TEST_F(MinimapViewTest, PlacesAreLargerAndStandHigherOnTheFullMapAndFarIconsWaitAtTheBorder) {
    MiniMapEntry& mall = Place("Places.TheMall");
    const MiniMapEntry& far = Marker(car->Position() + Vec3(9000, 0, 0));
    // Sizes and places are checked as end values, so time has to pass before reading them, here
    // and after the switch to the full map.
    RunFor(1);
    EXPECT_EQ(mall.Size, 30);
    EXPECT_NEAR(IconRect(mall).Position().y - mall.position.y, 10, 0.01f);
    // On the small map's compass ring: far things stand on it, at their small size.
    EXPECT_NEAR(glm::length(Vec2(far.position)), View().CompassSize / 2, 1);
    EXPECT_NEAR(IconRect(far).size.x, far.OffScreenSize * View().IconMultiplier, 0.5f);

    Handler().FullScreenMap();
    RunFor(1.5f);
    EXPECT_EQ(mall.Size, 60);
    EXPECT_NEAR(IconRect(mall).Position().y - mall.position.y, 40, 0.01f);
    EXPECT_NEAR(IconRect(mall).size.x, 60 * View().IconMultiplier, 0.5f);
    // The full map has no ring: the border holds it, inset.
    const Vec2 half = View().IconsParent->LaidOutSize() / 2.f;
    EXPECT_TRUE(far.clampedX);
    // Positions count from the middle of the parent: with a width of 800 and an inset of 20, the
    // icon would stand at 400 - 20 = 380.
    EXPECT_NEAR(far.position.x, half.x - far.BorderOffScreen, 0.01f);
    // A clamped icon keeps its off-screen size here too, while the mall's went from 30 to 60.
    EXPECT_NEAR(IconRect(far).size.x, far.OffScreenSize * View().IconMultiplier, 0.5f);
    EXPECT_EQ(View().IconsParent->Self().Parent(), &View().fullPicture->Self());
}

TEST_F(MinimapViewTest, TheRigTurnsWithTheCarAndJumpsRatherThanTurnTheLongWay) {
    car->SetEulerAngles({0, 10, 0});
    RunFor(2);
    EXPECT_NEAR(View().rig->EulerAngles().y, 10, 0.5f);
    // 200 degrees on: the rig is there at once, not after turning through 190 degrees.
    car->SetEulerAngles({0, 210, 0});
    RunFrames(1);
    EXPECT_NEAR(View().rig->EulerAngles().y, 210, 0.5f);
    // A small turn is eased.
    car->SetEulerAngles({0, 240, 0});
    RunFrames(1);
    const float eased = View().rig->EulerAngles().y;
    // One frame into the turn from 210 to 240 the rig must have left its start without having
    // arrived, so both bounds lie just inside that range.
    EXPECT_GT(eased, 210.5f);
    EXPECT_LT(eased, 239.f);
    // The full map stands north up; the car's icon turns instead.
    Handler().FullScreenMap();
    RunFrames(2);
    EXPECT_NEAR(View().rig->EulerAngles().x, 90, 0.01f);
    EXPECT_NEAR(std::fmod(View().rig->EulerAngles().y + 360, 360), 0, 0.01f);
    // The icon turns against the car's heading: 240 degrees becomes -240, and adding 360 before
    // the remainder gives 120.
    EXPECT_NEAR(std::fmod(View().PlayerIcon->Self().LocalEuler().z + 360, 360), 120, 0.5f);
    Handler().CloseFullScreenMap();
    RunFrames(2);
    EXPECT_TRUE(View().DynamicRotation);
}

// The checks bracket the fade in time: alpha is still 0 after 0.3 seconds, above 0 by 0.6 and
// exactly 1 by 1.8.
TEST_F(MinimapViewTest, AFadingSwitchAndTheDragOffsetEasingBack) {
    View().FadeOnFullScreen = true;
    View().DragOffset = {300, 0};
    Handler().FullScreenMap();
    RunFrames(1);
    EXPECT_EQ(View().RootAlpha->alpha, 0);
    RunFor(0.3f);
    EXPECT_EQ(View().RootAlpha->alpha, 0);
    RunFor(0.3f);
    EXPECT_GT(View().RootAlpha->alpha, 0);
    RunFor(1.2f);
    EXPECT_EQ(View().RootAlpha->alpha, 1);
    EXPECT_TRUE(View().isAlphaComplete);
    // The comparison is exact, so the easing has to end on zero; stopping at 0.001 would fail.
    EXPECT_EQ(View().DragOffset, Vec2(0));
}

TEST_F(MinimapViewTest, ItemsLeaveTheListWhenDestroyedAndDeathIconsShowFirst) {
    MiniMapEntry& first = Marker(car->Position() + Vec3(20, 0, 0));
    MiniMapEntry& second = Marker(car->Position() + Vec3(-20, 0, 0));
    // Counted with both markers already listed, so the drop must be exactly two.
    const size_t before = View().miniMapItems.size();
    // Taken before the destruction, because the entries may not be touched afterwards. A Ref turns
    // false once its object is gone, which makes the later checks possible.
    const Ref<Object> firstIcon = first.iconItem->Self(), secondIcon = second.iconItem->Self();
    Destroy(*first.Self().Parent());
    Destroy(*second.Self().Parent());
    RunFrames(2);
    EXPECT_EQ(View().miniMapItems.size(), before - 2);
    EXPECT_FALSE(firstIcon);
    EXPECT_FALSE(secondIcon);

    MiniMapEntry& dying = Marker(car->Position() + Vec3(0, 0, 20));
    dying.DeathIcon = "ui/icons/close";
    // The icon already exists when Marker returns, so it is given the sprite as well as the entry.
    dying.iconItem->DeathIcon = dying.DeathIcon;
    const Ref<Object> icon = dying.iconItem->Self();
    dying.DestroyItem(false);
    EXPECT_EQ(dying.iconItem->TargetGraphic->sprite, "ui/icons/close");
    // Looks half a second before and half a second after the delay runs out: with a DestroyIn of
    // 5, at 4.5 and 5.5 seconds.
    RunFor(dying.iconItem->DestroyIn - 0.5f);
    EXPECT_TRUE(icon);
    RunFor(1);
    EXPECT_FALSE(icon);
}

TEST_F(MinimapViewTest, CircleAreasStandUnderTheMaskAndFadeToTheirColour) {
    MiniMapEntry& marker = Marker(car->Position() + Vec3(10, 0, 0));
    marker.SetCircleArea(6, Color{1, 0, 0, 0.5f});
    ui::Frame& circle = *marker.iconItem->CircleAreaRect;
    EXPECT_EQ(circle.Self().Parent(), &View().MaskHelper->MaskIconRoot->Self());
    // The width is ten times the given radius, scaled by the multiplier: 6 gives 60 before
    // scaling.
    EXPECT_NEAR(circle.size.x, 6 * 10 * View().IconMultiplier, 0.01f);
    RunFor(1.2f);
    const Color shown = circle.Self().Get<ui::Image>()->color;
    EXPECT_NEAR(shown.r, 1, 0.01f);
    EXPECT_NEAR(shown.g, 0, 0.01f);
    EXPECT_NEAR(shown.a, 0.5f, 0.01f);
    marker.HideCircleArea();
    // Hiding moves the circle back under its icon and switches it off without destroying it, so
    // the reference taken earlier still holds.
    EXPECT_EQ(circle.Self().Parent(), &marker.iconItem->Self());
    EXPECT_FALSE(circle.Self().IsActiveSelf());
}

TEST_F(MinimapViewTest, AGlobalMapStaysWhereItIsAndDesktopKeysOpenAndRaiseIt) {
    View().mapMode = MiniMapView::MapMode::Global;
    const Vec3 rig = View().rig->Position();
    car->SetPosition(car->Position() + Vec3(100, 0, 0));
    RunFor(0.5f);
    EXPECT_EQ(View().rig->Position(), rig);

    View().mapMode = MiniMapView::MapMode::Local;
    View().isMobile = false;
    input::PostKey(Key::M, true);
    // A frame has to run between press and release for the view to see the key down.
    RunFrames(1);
    input::PostKey(Key::M, false);
    EXPECT_TRUE(MiniMapVariables::isFullScreen);
    Handler().CloseFullScreenMap();
    RunFrames(1);
    input::PostKey(Key::Z, true);
    RunFor(0.5f);
    input::PostKey(Key::Z, false);
    const float height = Stored<float>(MiniMapView::kCameraHeightKey, 0).Get();
    EXPECT_GT(height, MiniMapView::kSmallDistance);
    // The camera stands back along its local z by the stored height, so the two must agree
    // exactly: a height of 50 means z is -50.
    EXPECT_EQ(View().miniMapCamera->Self().LocalPosition().z, -height);
}

TEST_F(MinimapViewTest, TheFullMapNamesTheCityAndTheCarAsTheReportsWantThem) {
    minimap::selectedCar.Join([] { return minimap::CarWords{"muscle_1", "MUSCLE", 0}; });
    minimap::eventCar.Join([] { return minimap::CarWords{"muscle_1", "MUSCLE", 0}; });
    std::vector<minimap::Report> reports;
    minimap::reported.Add(*car, [&](const minimap::Report& report) { reports.push_back(report); });
    VNLGameConstants::minimapOnBoarding = 1;
    Handler().FullScreenMap();
    ASSERT_EQ(reports.size(), 1u);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Order counts, as the pairs are compared as a list. The first value is taken from the report
    // itself, so only its key and place are fixed.
    EXPECT_EQ(reports[0].parameters, (Pairs{{"content_name", reports[0].parameters[0].second},
                                            {"city_name", "WASHINGTON"},
                                            {"item_name", "muscle_1"},
                                            {"item_category", "MUSCLE"},
                                            {"item_no", "0"},
                                            {"action", "tap"},
                                            {"button_name", "minimap"},
                                            {"source", "ingame"}}));
    Handler().CloseFullScreen("close");
    // Closing adds two reports to the one from opening, and the level start comes last.
    ASSERT_EQ(reports.size(), 3u);
    const minimap::Report& start = reports[2];
    EXPECT_EQ(start.name, "start_level");
    EXPECT_TRUE(start.built);
    auto value = [&](std::string_view name) {
        for (const auto& [key, text] : start.parameters)
            if (key == name) return text;
        return std::string("(none)");
    };
    // The start report counts cars from one and writes the category in lower case, where the tap
    // report above sent 0 and MUSCLE for the same car.
    EXPECT_EQ(value("item_no"), "1");
    EXPECT_EQ(value("item_category"), "muscle");
    EXPECT_EQ(value("source_type"), "minimap");
    EXPECT_EQ(value(minimap::kChapterInfo), "");
}

// Neither call cancels the other. The hide has no wait and is finished within two frames; the show
// comes due after 3 seconds and so has the last word.
TEST_F(MinimapViewTest, ShowAndHideRunToTheirEndsAndTheLastWaitDecides) {
    Handler().ShowMap(3);
    Handler().HideMap(0);
    RunFrames(2);
    EXPECT_FALSE(Handler().IsShown());
    EXPECT_TRUE(Handler().minimapCanvasGroup->interactable == false);
    RunFor(3.1f);
    EXPECT_TRUE(Handler().IsShown());
}

TEST_F(MinimapViewTest, APointerTouchedByAVehicleGoesWithoutANotice) {
    minimap::isVehicle.Join([](const Object& object) { return object.name == "Truck"; });
    ASSERT_TRUE(Handler().ChooseAt({379, -88}, 0));
    RunFrames(3);
    Object* pointer = View().mapPointer.Get();
    ASSERT_NE(pointer, nullptr);
    // Tinted in the player's colour, see-through.
    const Vec4 tint = pointer->Get<MiniMapPointer>()->m_Render->Overrides().GetVector("_TintColor");
    EXPECT_NEAR(tint.a, 0.25f, 1e-6f);
    Object& truck = Object::Create("Truck");
    truck.Add<Body>();
    truck.Add<SphereCollider>(2.f);
    // Placed on the pointer itself, so the sphere of radius 2 overlaps it; the touch is noticed
    // while the following 0.2 seconds run.
    truck.SetPosition(pointer->Position());
    RunFor(0.2f);
    EXPECT_FALSE(View().mapPointer);
    EXPECT_FALSE(DestinationReachedNotification::instance->notificationPanel->IsActiveSelf());
    EXPECT_EQ(MiniMapVariables::Destination, "road");  // Nothing was reported as reached.
}

// The steps are called by hand with no frames in between, so what they switch on or off must show
// at once.
TEST_F(MinimapViewTest, TheLessonsStepsKeepToTheirRules) {
    MinimapTutorialManager& lesson = *MinimapTutorialManager::instance;
    EXPECT_EQ(lesson.markerTutorialHand->Get<ui::Frame>()->Position(), Vec2(534, -111));
    // Not done: each step shows its own things.
    lesson.EnableMinimapOnboarding_secondStep();
    EXPECT_TRUE(lesson.overlay2->IsActiveSelf());
    lesson.EnableMinimapOnboarding_thirdStep();
    EXPECT_FALSE(lesson.overlay2->IsActiveSelf());
    EXPECT_TRUE(lesson.overlay3->IsActiveSelf());
    EXPECT_TRUE(lesson.markerTutorialHand->IsActiveSelf());
    // Done, with the third step's veil still up: the fourth step swaps it all the same.
    VNLGameConstants::minimapOnBoarding = 1;
    lesson.EnableMinimapOnboarding_fourthStep();
    EXPECT_FALSE(lesson.overlay3->IsActiveSelf());
    EXPECT_TRUE(lesson.startDrivingHand->IsActiveSelf());
    EXPECT_FALSE(lesson.markerTutorialHand->IsActiveSelf());
    // Done: the first three steps change nothing.
    lesson.DisableTutorial();
    lesson.EnableMinimapOnboarding();
    lesson.EnableMinimapOnboarding_secondStep();
    lesson.EnableMinimapOnboarding_thirdStep();
    EXPECT_FALSE(lesson.minimapAnimator->IsEnabled());
    EXPECT_FALSE(lesson.overlay2->IsActiveSelf());
    EXPECT_FALSE(lesson.overlay3->IsActiveSelf());
}

TEST_F(MinimapViewTest, TheCallForAttentionGivesTheLessonUpWhenThePlayerDoesNotReact) {
    Handler().ShowMap(0);
    RunFrames(2);
    MinimapTutorialManager& lesson = *MinimapTutorialManager::instance;
    EXPECT_TRUE(lesson.minimapAnimator->IsEnabled());
    EXPECT_TRUE(lesson.tapObject->IsActiveSelf());
    // Nothing is pressed meanwhile. The time beyond the wait lets the giving up run to its end,
    // after which the lesson counts as done.
    RunFor(MinimapGiveUp::kWait + 9);
    EXPECT_TRUE(MinimapTutorialManager::Done());
    EXPECT_FALSE(lesson.tapObject->IsActiveSelf());
}

// Has no SetUp of its own, so no city, car or working map exists before the test builds its few
// objects.
class MinimapWithoutLayerTest : public EngineTest {};

TEST_F(MinimapWithoutLayerTest, AnUnnamedLayerDisablesTheMapAndItemsWithoutAMapMakeNoIcon) {
    LoadScene([](Object& root) {
        Object& holder = root.AddChild("Item");
        holder.Add<MiniMapEntry>();
        Object& ui = root.AddChild("Root");
        ui.Add<ui::Frame>();
        MiniMapView& view = root.AddChild("Map").Add<MiniMapView>();
        view.MiniMapLayer = 29;
        view.MiniMapUIRoot = ui.Get<ui::Frame>();
    });
    RunFrames(2);
    // The view still registers as the instance after its error, so a set instance alone does not
    // mean a usable map; the lookup below returns null.
    ASSERT_TRUE(MiniMapView::instance);
    EXPECT_TRUE(MiniMapView::instance->hasError);
    EXPECT_FALSE(MiniMapView::instance->MiniMapUIRoot->Self().IsActiveSelf());
    EXPECT_EQ(MiniMapUtils::GetMiniMap(1), nullptr);
    const MiniMapEntry* item = FindComponent<MiniMapEntry>();
    ASSERT_NE(item, nullptr);
    // The entry lives on without an icon, so code that reads iconItem has to allow for an empty
    // one.
    EXPECT_FALSE(item->iconItem);
}

}  // namespace
