/*
 * Runs the minimap in real engine frames and checks what a player would find on it: icons, names,
 * the destination's pointer, camera, lesson and reports. The main fixture builds Washington's
 * scene with a car, and the tests then act through the handler or by moving objects, let frames or
 * seconds pass, and read the result from the view, its items and their UI frames. The minimap's
 * parts are reached through static instances and shared variables, so a scene holding them must be
 * loaded first. Much of the work is done at a frame or eased over time, which is why a run of
 * frames stands between most actions and their checks. The last fixtures load scenes of their own,
 * for a map without its layer and for how the minimap joins a city.
 */
#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/base/clocks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/stored.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/navigation/minimap/destination_reached_notification.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/minimap/mini_map_picture.h"
#include "game/navigation/minimap/mini_map_pointer.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_layer.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/navigation/minimap/minimap_tutorial_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/navigation_prefs.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "support/engine_test.h"
#include "world/town/city.h"

namespace {

/// Washington's minimap with a car on the road by the Mall.
class MinimapTest : public EngineTest {
protected:
    // Belongs to the loaded scene, not to the fixture. It is set while the scene is being built,
    // so it is null until SetUp has run, and a test moves the car through it directly instead of
    // driving.
    Object* car = nullptr;

    // The order matters: the scene makes the car, the map and the playerCar question are then both
    // given that same car, and route guidance is initialised before the first frames run. A test
    // that needs guidance left alone must use another fixture, as the spawner tests do.
    void SetUp() override {
        LoadScene([this](Object& root) {
            BuildMinimapScene(root, "washington", true);
            car = &root.AddChild("Car", {45, 0, 84});
        });
        MinimapController::SetMinimapTarget(*car);
        minimap::playerCar.Join([this] { return car; });
        // Route guidance is free drive's to set up; the map only starts and stops it.
        DynamicNavigationManager::Instance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
        // These frames come after the car and the guidance are in place, so a test starts with a
        // map that has already run with both, and its list of items can be searched.
        RunFrames(2);
    }

    // Follows the instance without a check, so it may be called only while a scene with a minimap
    // handler is loaded.
    MinimapUIHandler& Handler() { return *MinimapUIHandler::instance; }
    // Null while no destination pointer stands. Ask again after frames have run instead of keeping
    // the result: choosing another destination replaces the object, and a kept raw pointer would
    // then dangle.
    Object* Pointer() { return MiniMapView::instance->mapPointer.Get(); }
    // Searches the view's items by their text key, not by the shown name, so the language does not
    // matter. A missing key is recorded as a failure and the origin is returned, so the test runs
    // on with a usable value.
    Vec3 PlaceNamed(std::string_view key) {
        for (const auto& item : MiniMapView::instance->miniMapItems)
            if (item->InfoItem == key) return item->Self().Position();
        ADD_FAILURE() << "no place " << key;
        return Vec3(0);
    }
    MiniMapView& View() { return *MiniMapView::instance; }
    // Makes a world object with a map icon under it and runs one frame, so that the entry has its
    // iconItem by the time a test reads it. The entry sits on the icon's object, a child of the
    // marker: to move or destroy the whole marker, go through Self().Parent().
    MiniMapEntry& Marker(Vec3 at, MapIconKind kind = MapIconKind::Stunt) {
        Object& marker = Object::Create("Marker");
        marker.SetPosition(at);
        Object* icon = AddMapIcon(marker, kind);
        RunFrames(1);
        return *icon->Get<MiniMapEntry>();
    }
    // Returns a reference and so has nothing to give back for a missing key; it throws, which ends
    // the test there, where PlaceNamed would let it go on.
    MiniMapEntry& Place(std::string_view key) {
        for (const auto& item : View().miniMapItems)
            if (item->InfoItem == key) return *item;
        throw std::runtime_error("no place");
    }
    // The frame of the icon on the map picture, not of the marker in the world. Its position and
    // size are in the picture's units, and a size below about 1 is how the tests recognise an icon
    // that is waiting unseen.
    static ui::Frame& IconRect(const MiniMapEntry& item) { return *item.iconItem->Self().Get<ui::Frame>(); }
    // The view is null until guidance has one to show, so no view and a view that is not rendering
    // both count as not guided.
    bool Guided() {
        const DynamicArrowView* map = DynamicNavigationManager::Instance().MinimapView();
        return map && map->isRendering;
    }
};

// Covers the whole life of a destination: chosen, guided to, held back while the full map is open,
// reached and cleared. The car starts 300 m off, well outside the place's reach of 50, so the
// pointer cannot be used up before it is looked at.
TEST_F(MinimapTest, APlaceChosenByItsIconIsReachedFromFartherAndTheArrivalClearsEverything) {
    const Vec3 mall = PlaceNamed("Places.TheMall");
    car->SetPosition(mall + Vec3(0, 0, 300));
    RunFrames(1);
    // The tap falls 3 m east of the place and carries a reach of 20, so it takes the place itself:
    // the destination becomes the_mall. The tests that tap with a reach of 0 get a plain road spot
    // instead.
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
    // The car is 30 m from the place. That is within a place's 50 but outside the 10 of a road
    // spot, so the arrival that follows the closing also shows that the larger distance is the one
    // in force.
    Handler().CloseFullScreenMap();
    RunFrames(2);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_TRUE(MiniMapVariables::Destination.empty());
    EXPECT_TRUE(MiniMapVariables::CanSetmarker);
    EXPECT_FALSE(Guided());
    const auto notice = DestinationReachedNotification::instance;
    ASSERT_TRUE(notice->notificationPanel->IsActiveSelf());
    EXPECT_FALSE(notice->reachText->text.empty());
    // The extra 0.2 s carries the run past the end of the notice's time, so that the check does
    // not fall on the very frame that hides it.
    RunFor(DestinationReachedNotification::kShown + 0.2f);
    EXPECT_FALSE(notice->notificationPanel->IsActiveSelf());
}

// Hidings are not cancelled by later taps, each comes 3 s after its own. The taps fall at 0, 2 and
// 3.2 s, so hidings come at 3, 5 and 6.2 s: the name is gone at 3.2, still shown at 4.7 and gone
// again at 5.2.
TEST_F(MinimapTest, ATappedPlaceShowsItsNameUntilTheHidingAskedForByAnEarlierTapComes) {
    MiniMapIcon& icon = *Place("Places.TheMall").iconItem;
    ASSERT_TRUE(icon.textAreaBackground);
    icon.ShowText();
    EXPECT_TRUE(icon.textAreaBackground->IsActiveSelf());
    RunFor(2);
    icon.ShowText();  // A second tap asks for a second hiding; the first still comes 3 s after the first tap.
    RunFor(1.2f);
    EXPECT_FALSE(icon.textAreaBackground->IsActiveSelf());
    // A third tap shows it again, until the second tap's hiding comes.
    icon.ShowText();
    RunFor(1.5f);
    EXPECT_TRUE(icon.textAreaBackground->IsActiveSelf());
    RunFor(0.5f);
    EXPECT_FALSE(icon.textAreaBackground->IsActiveSelf());
}

// A tap on the road moves the one destination; it does not add a second. The reach of 0 keeps the
// taps from taking a place's icon, so the destination is named road and has the shorter arrival
// distance of 10.
TEST_F(MinimapTest, ARoadSpotIsTheOneDestinationUntilMovedOrCleared) {
    EXPECT_FALSE(Handler().ChooseAt({5000, 5000}, 0));  // Off the map: nothing there to drive to.
    ASSERT_TRUE(Handler().ChooseAt({379, -88}, 0));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(MiniMapVariables::Destination, "road");
    EXPECT_EQ(Pointer()->Get<MiniMapPointer>()->distance, 10);
    const Vec3 first = Pointer()->Position();
    // A Ref becomes empty when its object is destroyed, so it can show below that the old pointer
    // is really gone; a raw pointer could not be tested after that.
    const Ref<Object> firstPointer = Pointer();
    // The pointer is put on a road near the tap, not exactly at it, so up to 16 m are allowed.
    // Height is left out, as a tap has none.
    EXPECT_LT(glm::distance(Vec2(first.x, first.z), Vec2(379, -88)), 16.f);

    ASSERT_TRUE(Handler().ChooseAt({45, -88}, 0));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    // The two taps are 379 - 45 = 334 m apart. Even if both were moved 16 m towards each other,
    // 302 m would remain, so 100 m is clear proof of a move.
    EXPECT_GT(glm::distance(Pointer()->Position(), first), 100.f);
    EXPECT_FALSE(firstPointer);
    EXPECT_TRUE(Guided());

    Handler().RemoveMarker(true);
    RunFrames(1);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_FALSE(Guided());
    EXPECT_TRUE(MiniMapVariables::Destination.empty());
}

TEST_F(MinimapTest, TheFullMapTurnsTheCameraOrthographicAtTheCitysScaleAndClosingRestoresItExactly) {
    Camera& camera = *MiniMapView::instance->miniMapCamera;
    // Copies, taken before the map opens, because opening changes this same camera: they are what
    // the closing is measured against.
    const Vec3 position = camera.Self().LocalPosition(), euler = camera.Self().LocalEuler();
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, 28);
    EXPECT_GT(camera.farPlane, 300);
    EXPECT_EQ(camera.layerMask, minimap::LayerMask());

    Handler().FullScreenMap();
    RunFrames(2);
    EXPECT_TRUE(MiniMapVariables::isFullScreen);
    EXPECT_TRUE(Handler().fullMapScreen->IsActive());
    EXPECT_FALSE(Handler().tapButton->IsActive());
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.orthographicSize, 1000);
    EXPECT_EQ(camera.Self().LocalPosition(), Vec3(0, 0, -100));
    // North up, straight down on the car.
    const Vec3 seen = camera.WorldToViewport(car->Position());
    EXPECT_NEAR(seen.x, 0.5f, 0.01f);
    EXPECT_NEAR(seen.y, 0.5f, 0.01f);
    // A point 100 m north of the car must lie above the middle of the picture. Being centred, as
    // checked before, would hold for a map turned any way; this is what fixes north as up.
    EXPECT_GT(camera.WorldToViewport(car->Position() + Vec3(0, 0, 100)).y, 0.5f);
    EXPECT_EQ(Handler().waterMarkText->text, "Welcome to Capital City");
    EXPECT_FALSE(MinimapTutorialManager::instance->clearButton->IsActiveSelf());

    Handler().CloseFullScreen("close");
    RunFrames(1);
    EXPECT_FALSE(MiniMapVariables::isFullScreen);
    EXPECT_TRUE(Handler().tapButton->IsActive());
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, 28);
    // Compared exactly and after a single frame: the closing must put the saved values back, and
    // not ease towards them or work them out again with a rounding error.
    EXPECT_EQ(camera.Self().LocalPosition(), position);
    EXPECT_EQ(camera.Self().LocalEuler(), euler);
}

// The camera's count of drawn frames is the measure throughout: none while hidden, none while
// nothing moves, and a limited number while the car's move is being followed.
TEST_F(MinimapTest, TheMapIsDrawnOnlyWhileItShowsAndWhatItShowsHasMovedAndItTurnsWithTheCar) {
    Camera& camera = *MiniMapView::instance->miniMapCamera;
    // Frames drawn as the game draws every one of them.
    const std::string picture = (std::filesystem::temp_directory_path() / "minimap_frame.png").string();
    // Takes a screenshot for each frame so that it is drawn as well as run, and returns how many
    // of those frames the map's camera drew. The count only grows, so the difference is taken and
    // not the number itself.
    auto drawsIn = [&](int frames) {
        const int before = camera.drawnFrames;
        for (int frame = 0; frame < frames; ++frame) Screenshot(picture);
        return camera.drawnFrames - before;
    };
    EXPECT_TRUE(camera.target);
    Handler().HideMap(0);
    RunFrames(1);  // A wait of no time ends with the next frame.
    EXPECT_EQ(drawsIn(6), 0);
    Handler().ShowMap(0);
    EXPECT_GE(drawsIn(2), 1);
    // These draws are not counted: they let the size settle first, so that the next check sees a
    // map with no reason left to redraw.
    drawsIn(20);                // The picture takes the size of the laid-out map.
    EXPECT_EQ(drawsIn(12), 0);  // Nothing has moved.
    car->SetPosition(car->Position() + Vec3(0, 0, 20));
    // At one draw in four frames, 12 frames leave room for 12 / 4 = 3 draws. Two is the least
    // accepted, which shows that the map keeps following and does not stop after one picture.
    const int moving = drawsIn(12);
    EXPECT_GE(moving, 2);
    EXPECT_LE(moving, 3);  // At most every fourth frame.

    // Heading east, the car's way ahead is up on the small map.
    car->SetEulerAngles({0, 90, 0});
    RunFor(2);
    // The point lies 50 m east, which is straight ahead once the car faces 90 degrees. On a map
    // that turns with the car it must be near the middle across and above the middle in height;
    // with north up it would lie to the right.
    const Vec3 ahead = camera.WorldToViewport(car->Position() + Vec3(50, 0, 0));
    EXPECT_NEAR(ahead.x, 0.5f, 0.02f);
    EXPECT_GT(ahead.y, 0.6f);
}

// The city's map picture outlives the minimap's scene, but not its copy on the GPU: the next time the small map is
// drawn, the picture is sent again.
TEST_F(MinimapTest, AMapPictureLetGoOnTheGpuIsSentAgainWhenTheMapIsNextDrawn) {
    Camera& camera = *MiniMapView::instance->miniMapCamera;
    const std::string picture = (std::filesystem::temp_directory_path() / "minimap_again.png").string();
    // Moves the car, since a still map is not redrawn, then draws up to 12 frames and stops at the
    // first one in which the map was drawn. With a draw at most every fourth frame, that gives it
    // about three chances before the answer is false.
    const auto drawnAfterAMove = [&] {
        car->SetPosition(car->Position() + Vec3(0, 0, 20));
        const int before = camera.drawnFrames;
        for (int frame = 0; frame < 12 && camera.drawnFrames == before; ++frame) Screenshot(picture);
        return camera.drawnFrames > before;
    };
    Handler().ShowMap(0);
    for (int frame = 0; frame < 20; ++frame) Screenshot(picture);
    const Texture& map = *View().MapTexture;
    // The picture must be on the GPU before it is let go there, otherwise the later checks would
    // pass without showing that anything was dropped or sent again.
    EXPECT_TRUE(drawnAfterAMove());
    EXPECT_TRUE(map.gpu.resource);
    // Drops the GPU's copy alone: the texture object that map refers to lives on, so the reference
    // may still be read afterwards.
    ForgetMapPictureOnGpu("washington");
    EXPECT_FALSE(map.gpu.resource);
    EXPECT_TRUE(drawnAfterAMove());
    EXPECT_TRUE(map.gpu.resource);
}

// Works backwards from a known road point: it is projected to a pixel, that pixel is tapped, and
// the pointer must come out at the same point.
TEST_F(MinimapTest, ATapOnTheFullMapHitsTheRoadCollidersAtTheRoadsRealHeight) {
    Handler().FullScreenMap();
    RunFrames(2);
    Camera& camera = *MiniMapView::instance->miniMapCamera;
    const Vec3 road = RoadGraphPathFinder::instance->graph->nodes.at(0).position;
    const Vec3 pixel = camera.WorldToScreen(road);
    ASSERT_TRUE(Handler().SpawnPointer(Vec2(pixel)));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(MiniMapVariables::Destination, "road");
    // Measured in three dimensions, unlike the flat distance used for road spots elsewhere, so a
    // hit at the wrong height fails even if it is right on the map.
    EXPECT_LT(glm::distance(Pointer()->Position(), road), 2.f);
    // Off every road: nothing to drive to, and the pointer stays.
    const Ref<Object> placed = Pointer();
    EXPECT_FALSE(Handler().ChooseAt({5000, 5000}, 0));
    RunFrames(3);
    EXPECT_EQ(Pointer(), placed.Get());
    // The map's roads are for taps alone: nothing meets them.
    EXPECT_EQ(physics::LayersMeeting(minimap::Layer()), 0u);
}

// Each of the two questions is tried on its own, and its answer is set back to false before the
// loop goes on; left at true, the first would also hold the map back in the second round.
TEST_F(MinimapTest, ShowingIsRefusedDuringAnInvestmentOrAChallengeEvent) {
    for (const Answer<bool>* holdsBack : {&minimap::investmentShowing, &minimap::challengeEventActive}) {
        // Hidden first, because a refused showing leaves the map as it was: on a map already
        // shown, refusal and success would look the same.
        Handler().HideMap(0);
        RunFrames(1);
        holdsBack->Join([] { return true; });
        Handler().ShowMap(0);
        RunFrames(2);
        EXPECT_FALSE(Handler().IsShown());
        holdsBack->Join([] { return false; });
        Handler().ShowMap(0);
        RunFrames(2);
        EXPECT_TRUE(Handler().IsShown());
    }
}

// The first opening gives tap_ftue_minimap and display_minimap, and the first closing gives both
// again with start_level, five in all. The repeated opening and closing must add nothing.
TEST_F(MinimapTest, OpeningAndClosingTheFullMapIsReportedOnceEach) {
    std::vector<minimap::Report> reports;
    minimap::reported.Add(*car, [&](const minimap::Report& report) { reports.push_back(report); });
    // Gives "(none)" for a key that is absent, which keeps a missing parameter apart from one that
    // is present but empty.
    auto parameter = [](const minimap::Report& report, std::string_view name) {
        for (const auto& [key, value] : report.parameters)
            if (key == name) return value;
        return std::string("(none)");
    };
    Handler().FullScreenMap();
    Handler().FullScreenMap();  // Already open: nothing more.
    Handler().CloseFullScreen("start_driving");
    Handler().CloseFullScreen("close");  // Already closed.
    std::vector<std::string> names;
    for (const auto& report : reports) names.push_back(report.name);
    EXPECT_EQ(names, (std::vector<std::string>{"tap_ftue_minimap", "display_minimap", "tap_ftue_minimap",
                                               "display_minimap", "start_level"}));
    EXPECT_EQ(parameter(reports.at(1), "city_name"), "WASHINGTON");
    EXPECT_EQ(parameter(reports.at(3), "button_name"), "start_driving");
    // The first closing ended the lesson: the next opening reports no lesson step.
    reports.clear();
    // The count of one is the check that the lesson is over: while it ran, an opening gave two
    // reports, the lesson's step first.
    Handler().FullScreenMap();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "display_minimap");
}

// The icons are placed at a slower rhythm than the rig that carries the camera. The car moves 1 m
// before each frame, so there is something new to follow throughout.
TEST_F(MinimapTest, IconsMoveOnUpdateFramesOnlyWhileTheRigEasesEveryFrame) {
    View().UpdateRate = 5;
    const MiniMapEntry& marker = Marker(car->Position() + Vec3(30, 0, 30));
    int iconMoves = 0, rigMoves = 0;
    // With a rate of 5, any 20 frames in a row hold four whose number divides by 5. At least three
    // icon moves are asked for, and 18 of 20 for the rig, which leaves a little room at the start.
    for (int frame = 0; frame < 20; ++frame) {
        const Vec2 icon = IconRect(marker).Position();
        const Vec3 rig = View().rig->Position();
        car->SetPosition(car->Position() + Vec3(0, 0, 1));
        RunFrames(1);
        if (IconRect(marker).Position() != icon) {
            ++iconMoves;
            EXPECT_EQ(clocks::FrameCount() % 5, 0) << "moved on frame " << clocks::FrameCount();
        }
        if (View().rig->Position() != rig) ++rigMoves;
    }
    EXPECT_GE(iconMoves, 3);
    EXPECT_GE(rigMoves, 18);
}

// Capitals depend on the language: in Turkish a small i becomes a dotted capital İ, in English a
// plain I, and accented letters such as é must be raised too, though they take more than one byte
// in UTF-8.
TEST_F(MinimapTest, APlacesNameIsInCapitalsByItsLanguagesRules) {
    MiniMapIcon& icon = *Place("Places.TheMall").iconItem;
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"French", "PÉAGE"}, {"Portuguese", "PEDÁGIO"}, {"Turkish", "GİŞE"}, {"English", "TOLL BOOTH"}};
    for (const auto& [language, name] : cases) {
        ASSERT_TRUE(localisation::TrySetLanguage(language));
        // The key is turned into words in the language set at that moment, so the text is set anew
        // after each change of language.
        icon.SetText("Toll.Title");
        EXPECT_EQ(icon.InfoText->text, name) << language;
    }
}

// Compares the same entries on both maps: the place's size goes from 30 to 60 and its rise above
// its spot from 10 to 40, while the far markers move from the small map's ring to the full map's
// border.
TEST_F(MinimapTest, PlacesAreLargerAndStandHigherOnTheFullMapAndFarIconsWaitAtTheBorder) {
    MiniMapEntry& mall = Place("Places.TheMall");
    const MiniMapEntry& far = Marker(car->Position() + Vec3(9000, 0, 0));
    // Straight ahead as well: a ring that took only what lies beyond it across the map would leave this one on the
    // disc's rim at its full size, half outside the disc, and let it jump there and back as the car turns.
    const MiniMapEntry& ahead = Marker(car->Position() + car->Forward() * 9000.f);
    RunFor(1);
    EXPECT_EQ(mall.Size, 30);
    EXPECT_NEAR(IconRect(mall).Position().y - mall.position.y, 10, 0.01f);
    // On the small map's compass ring: far things stand on it, at their small size.
    for (const MiniMapEntry* item : {&far, &ahead}) {
        // The icon's distance from the middle must equal the ring's radius, half of CompassSize,
        // whatever the direction. Both far markers are measured alike, so a ring that worked on
        // one axis alone would fail on one of them.
        EXPECT_NEAR(glm::length(Vec2(item->position)), View().CompassSize / 2, 1);
        EXPECT_NEAR(IconRect(*item).size.x, item->OffScreenSize * View().IconMultiplier, 0.5f);
    }

    Handler().FullScreenMap();
    // Sizes are eased, so time must pass before the drawn size is compared with the new one.
    RunFor(1.5f);
    EXPECT_EQ(mall.Size, 60);
    EXPECT_NEAR(IconRect(mall).Position().y - mall.position.y, 40, 0.01f);
    EXPECT_NEAR(IconRect(mall).size.x, 60 * View().IconMultiplier, 0.5f);
    // The full map has no ring: the border holds it, inset.
    const Vec2 half = View().IconsParent->LaidOutSize() / 2.f;
    EXPECT_TRUE(far.clampedX);
    // The middle of the icon stands the inset's width inside the edge. If the picture were 800
    // wide and the inset 20, x would be 800 / 2 - 20 = 380.
    EXPECT_NEAR(far.position.x, half.x - far.BorderOffScreen, 0.01f);
    EXPECT_NEAR(IconRect(far).size.x, far.OffScreenSize * View().IconMultiplier, 0.5f);
    EXPECT_EQ(View().IconsParent->Self().Parent(), &View().fullPicture->Self());
}

// Markers just south of a place lie where its name would go: the name moves over its icon, or waits, but never
// covers another icon or name.
TEST_F(MinimapTest, PlaceNamesOnTheFullMapKeepClearOfIconsAndOfEachOther) {
    const Vec3 mall = PlaceNamed("Places.TheMall");
    // Four markers in a row, from the place itself to 45 m south of it, fill the spot below the
    // icon so that the name has to look elsewhere or wait.
    for (const float south : {0.f, 15.f, 30.f, 45.f}) Marker(mall - Vec3(0, 0, south), MapIconKind::Passenger);
    Handler().FullScreenMap();
    RunFor(1.5f);
    struct Rect {
        Vec2 at, size;
        std::string text;
    };
    std::vector<Rect> names;
    for (ui::Text* text : FindObject("labels")->GetAllInChildren<ui::Text>()) {
        // The labels' parent can hold other texts too, so a text counts as a place's name only if
        // it equals the label of some item that is a place.
        const bool isPlace = std::ranges::any_of(
            View().miniMapItems, [&](const auto& item) { return item->IsPlace() && item->label == text->text; });
        ui::Frame& frame = *text->Self().Get<ui::Frame>();
        if (isPlace) names.push_back({frame.Position(), frame.LaidOutSize(), text->text});
    }
    ASSERT_FALSE(names.empty());
    // Both rectangles are given by their middles, so they overlap when the middles are closer than
    // half the summed sizes on both axes. Half a unit is forgiven: two names 100 wide with their
    // middles 99.6 apart count as touching, at 99 they overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Vec2 apart = (a.size + b.size) / 2.f;
        return std::abs(a.at.x - b.at.x) < apart.x - 0.5f && std::abs(a.at.y - b.at.y) < apart.y - 0.5f;
    };
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) EXPECT_FALSE(overlap(names[i], names[j])) << i << " and " << j;
        for (const auto& item : View().miniMapItems) {
            const Rect icon{IconRect(*item).Position(), Vec2(item->WantedSize())};
            const bool own = item->label == names[i].text;
            // An icon with a wanted size of 0 is waiting and covers nothing. A name is not held
            // against its own icon, which is recognised by carrying the same label.
            if (item->WantedSize() > 0 && !own) {
                EXPECT_FALSE(overlap(names[i], icon)) << names[i].text;
            }
        }
    }
}

// A place right under one of the full map's buttons or notes, or just above one, where its name would go: neither its
// icon nor its name may stand beneath them.
TEST_F(MinimapTest, NoIconOrPlaceNameLiesUnderTheFullMapsButtonsAndNotes) {
    struct Case {
        const char* under;
        bool destination;  ///< The clear and start buttons show only with one.
    };
    static const Case cases[] = {
        {"place_marker", false}, {"clear", true},  {"start_driving", true},
        {"zoom_out", false},     {"close", false}, {"map_title", false},
    };
    const char* chrome[] = {"place_marker", "clear",      "start_driving", "zoom_in",
                            "zoom_out",     "map_events", "close",         "map_title"};
    MiniMapEntry& mall = Place("Places.TheMall");
    for (const Case& one : cases) {
        for (const float above : {0.f, 30.f}) {
            SCOPED_TRACE(testing::Message() << one.under << " " << above);
            // Takes away the destination of the round before, so that the clear and start buttons
            // are up only in the cases that set one.
            Handler().RemoveMarker(false);
            if (one.destination) View().SetPointMark(PlaceNamed("Places.Riverside"));
            Handler().FullScreenMap();
            RunFor(1);
            ui::Frame& picture = *View().fullPicture->Self().Get<ui::Frame>();
            // Buttons and icons hang under different parents, so their corners are taken by way of
            // the screen into the picture's own units. The minimum and maximum are formed again
            // afterwards, since the conversion may swap which corner is the lower one.
            const auto local = [&](ui::Frame& frame) {
                const ui::Rect seen = frame.ScreenRect();
                const Vec2 a = picture.ToLocal(seen.min), b = picture.ToLocal(seen.max);
                return ui::Rect{glm::min(a, b), glm::max(a, b)};
            };
            Object* target = FindObject(one.under);
            ASSERT_TRUE(target && target->IsActive());
            // Picks the spot on the picture first, the button's middle or 30 units above it, and
            // then asks which place in the world is seen there. The answer holds only for the
            // present zoom and centre, so it is worked out anew for each case.
            const Vec2 at = View().fullPicture->ToWorld(local(*target->Get<ui::Frame>()).Centre() + Vec2(0, above));
            mall.Self().SetPosition({at.x, 0, at.y});
            RunFor(1.5f);

            // Gathered after the wait, and from active parts only: what is not showing covers
            // nothing.
            std::vector<ui::Rect> covers;
            for (const char* name : chrome)
                if (Object* part = FindObject(name); part && part->IsActive())
                    covers.push_back(local(*part->Get<ui::Frame>()));
            const auto under = [&](ui::Rect rect) {
                return std::ranges::any_of(covers,
                                           [&](const ui::Rect& cover) { return !rect.Overlap(cover).IsEmpty(); });
            };
            for (const auto& item : View().miniMapItems) {
                ui::Frame& icon = IconRect(*item);
                // An icon may also have shrunk away to avoid the button, which is as good as
                // standing clear, so icons of size 1 or less are passed over.
                if (icon.size.x > 1) {
                    EXPECT_FALSE(under(ui::Rect::Around(icon.Position(), icon.size))) << item->label;
                }
            }
            for (ui::Text* text : FindObject("labels")->GetAllInChildren<ui::Text>()) {
                if (text->text == mall.label || text->text == Place("Places.TheDome").label) {
                    ui::Frame& frame = *text->Self().Get<ui::Frame>();
                    EXPECT_FALSE(under(ui::Rect::Around(frame.Position(), frame.LaidOutSize()))) << text->text;
                }
            }
            Handler().CloseFullScreenMap();
            RunFor(0.5f);
        }
    }
    // A place at the very edge of the map has its icon held inside the border, where it shows a way more than a
    // spot: no name goes with it there.
    Handler().FullScreenMap();
    RunFor(1);
    const Vec2 half = View().fullPicture->Self().Get<ui::Frame>()->LaidOutSize() / 2.f;
    // A spot 4 units above the bottom edge, a quarter of the width in from the left. It is on the
    // map, but an icon centred there would reach over the edge and so has to be held.
    const Vec2 edge = View().fullPicture->ToWorld({-half.x / 2, -half.y + 4});
    mall.Self().SetPosition({edge.x, 0, edge.y});
    RunFor(1.5f);
    EXPECT_TRUE(mall.held);
    for (ui::Text* text : FindObject("labels")->GetAllInChildren<ui::Text>()) EXPECT_NE(text->text, mall.label);
}

// The first-time lesson's words and hands on the full map are notes like its buttons: a place beneath one, in its
// step, neither shows its icon nor its name there.
TEST_F(MinimapTest, NoIconOrPlaceNameLiesUnderTheLessonsWordsAndHands) {
    MinimapTutorialManager& lesson = *MinimapTutorialManager::instance;
    MiniMapEntry& mall = Place("Places.TheMall");
    Handler().FullScreenMap();
    // The step is started by hand after the map is open, so that its words and hand are on the
    // screen when they are measured.
    lesson.EnableMinimapOnboarding_secondStep();
    RunFor(1);
    ui::Frame& picture = *View().fullPicture->Self().Get<ui::Frame>();
    const auto local = [&](const Object& part) {
        const ui::Rect seen = part.Get<ui::Frame>()->ScreenRect();
        const Vec2 a = picture.ToLocal(seen.min), b = picture.ToLocal(seen.max);
        return ui::Rect{glm::min(a, b), glm::max(a, b)};
    };
    // Puts the place under the middle of a note and then 30 units above it, where the name would
    // hang down over the note. Size and activity are checked first: an icon or name that is not
    // shown cannot lie beneath anything.
    const auto expectClearOf = [&](const Object& note) {
        const ui::Rect cover = local(note);
        for (const float above : {0.f, 30.f}) {
            const Vec2 at = View().fullPicture->ToWorld(cover.Centre() + Vec2(0, above));
            mall.Self().SetPosition({at.x, 0, at.y});
            RunFor(1.5f);
            SCOPED_TRACE(testing::Message() << note.name << " " << above);
            ui::Frame& icon = IconRect(mall);
            if (icon.size.x > 1) {
                EXPECT_TRUE(ui::Rect::Around(icon.Position(), icon.size).Overlap(cover).IsEmpty());
            }
            for (ui::Text* text : FindObject("labels")->GetAllInChildren<ui::Text>()) {
                if (text->text != mall.label || !text->Self().IsActive()) continue;
                ui::Frame& frame = *text->Self().Get<ui::Frame>();
                EXPECT_TRUE(ui::Rect::Around(frame.Position(), frame.LaidOutSize()).Overlap(cover).IsEmpty());
            }
        }
    };
    expectClearOf(*FindObject("lesson_here_words"));
    expectClearOf(*lesson.markDestinationHand);
    // The third step replaces the second's notes, so the second's have to be checked before this
    // call.
    lesson.EnableMinimapOnboarding_thirdStep();
    RunFor(0.5f);
    expectClearOf(*FindObject("lesson_mark_words"));
    expectClearOf(*lesson.markerTutorialHand);
}

// A place just north of the car, whose name would go where the car and its note stand: the name keeps off both.
TEST_F(MinimapTest, APlaceNameKeepsOffTheCarAndItsNote) {
    MiniMapEntry& mall = Place("Places.TheMall");
    Handler().FullScreenMap();
    RunFor(1);
    MiniMapPicture& picture = *View().fullPicture;
    const Vec2 carAt = picture.ToLocal({car->Position().x, car->Position().z});
    // Thirty picture units above the car, turned back into a world position: a name hung below an
    // icon there would fall on the car.
    const Vec2 north = picture.ToWorld(carAt + Vec2(0, 30));
    mall.Self().SetPosition({north.x, 0, north.y});
    RunFor(1.5f);
    ui::Frame& player = *View().PlayerIconTransform;
    const ui::Rect carIcon = ui::Rect::Around(player.Position(), player.size);
    ui::Frame& note = *FindObject("you_are_here")->Get<ui::Frame>();
    // The note takes its size from its laid-out content, while the car's icon is measured by the
    // size set on it.
    const ui::Rect noteRect = ui::Rect::Around(note.Position(), note.LaidOutSize());
    // Without this the check against the note would prove nothing, as a note that is not showing
    // covers no name.
    ASSERT_TRUE(FindObject("you_are_here")->IsActive());
    for (ui::Text* text : FindObject("labels")->GetAllInChildren<ui::Text>()) {
        if (text->text != mall.label || !text->Self().IsActive()) continue;
        ui::Frame& frame = *text->Self().Get<ui::Frame>();
        const ui::Rect name = ui::Rect::Around(frame.Position(), frame.LaidOutSize());
        EXPECT_TRUE(name.Overlap(carIcon).IsEmpty());
        EXPECT_TRUE(name.Overlap(noteRect).IsEmpty());
    }
}

// The destination set just under a place, where its name would go: the name moves off the pin.
TEST_F(MinimapTest, APlaceNameStepsOffTheDestinationsPin) {
    const MiniMapEntry& mall = Place("Places.TheMall");
    Handler().FullScreenMap();
    RunFor(1);
    MiniMapPicture& picture = *View().fullPicture;
    const Vec3 place = mall.Self().Position();
    // The destination is put 45 picture units below the place, so its pin, which has a height of
    // its own, reaches into the spot where the name would otherwise be.
    const Vec2 below = picture.ToWorld(picture.ToLocal({place.x, place.z}) + Vec2(0, -45));
    View().SetPointMark({below.x, 0, below.y});
    RunFor(1);
    const ui::Rect pin = picture.PinRect();
    ASSERT_FALSE(pin.IsEmpty());
    // Guards against an empty pass: if the name simply vanished, the loop would find nothing to
    // compare. Here the name has to move and still be shown.
    bool shown = false;
    for (ui::Text* text : FindObject("labels")->GetAllInChildren<ui::Text>()) {
        if (text->text != mall.label) continue;
        shown = true;
        ui::Frame& frame = *text->Self().Get<ui::Frame>();
        EXPECT_TRUE(ui::Rect::Around(frame.Position(), frame.LaidOutSize()).Overlap(pin).IsEmpty());
    }
    EXPECT_TRUE(shown);
}

// At every screen shape and zoom the destination's pin stands whole inside the full map and under none of its
// buttons or notes: set under each of them, or far beyond the bottom edge where the clear and start buttons stand,
// it is held off them toward the middle. The car's icon waits while one covers it.
TEST_F(MinimapTest, TheDestinationsPinIsHeldClearOfTheFullMapsButtonsAtEveryShapeAndZoom) {
    const char* chrome[] = {"clear", "start_driving", "zoom_in", "zoom_out", "map_events", "close", "map_title"};
    const Vec2 sizes[] = {{2560, 1080}, {2400, 1080}, {1920, 800}, {1280, 720}, {1024, 768}};
    // Once the first-time lesson is over the full map shows its title and zoom too.
    Handler().FullScreenMap();
    Handler().CloseFullScreenMap();
    for (const Vec2& size : sizes) {
        platform::SetScreenSize(size);
        for (const int zoom : {0, -2, 2}) {
            // The clear and start buttons show with a destination.
            View().SetPointMark(PlaceNamed("Places.Riverside"));
            RunFrames(2);
            Handler().FullScreenMap();
            // The sign chooses the direction and the size the number of steps: -2 zooms out twice,
            // 2 zooms in twice, and 0 leaves the zoom alone.
            for (int step = 0; step < std::abs(zoom); ++step) zoom > 0 ? Handler().ZoomIn() : Handler().ZoomOut();
            RunFor(1.5f);
            MiniMapPicture& picture = *View().fullPicture;
            ui::Frame& frame = *picture.Self().Get<ui::Frame>();
            const auto local = [&](ui::Frame& part) {
                const ui::Rect seen = part.ScreenRect();
                const Vec2 a = frame.ToLocal(seen.min), b = frame.ToLocal(seen.max);
                return ui::Rect{glm::min(a, b), glm::max(a, b)};
            };
            const Vec2 half = frame.LaidOutSize() / 2.f;
            // Positions are measured from the picture's middle, so the bottom edge is at -half.y;
            // -half.y * 4 is therefore three half-heights beyond it, far outside at any of the
            // zooms.
            std::vector<std::pair<std::string, Vec2>> spots{{"far below", {0, -half.y * 4}},
                                                            {"far below left", {-half.x * 3, -half.y * 3}}};
            for (const char* name : chrome) {
                Object* part = FindObject(name);
                ASSERT_TRUE(part && part->IsActive()) << name;
                spots.emplace_back(name, local(*part->Get<ui::Frame>()).Centre());
            }
            for (const auto& [where, at] : spots) {
                SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " zoom " << zoom << " " << where);
                const Vec2 world = picture.ToWorld(at);
                ASSERT_TRUE(Pointer());
                // Moves the pointer itself instead of choosing a destination, since a choice would
                // need a road or a place at that spot.
                Pointer()->SetPosition({world.x, 0, world.y});
                RunFor(0.5f);
                const ui::Rect pin = picture.PinRect();
                ASSERT_FALSE(pin.IsEmpty());
                // Tests the pin's whole rectangle against the picture's four edges, so a pin that
                // is only partly outside fails too.
                EXPECT_TRUE(pin.min.x >= -half.x && pin.max.x <= half.x && pin.min.y >= -half.y && pin.max.y <= half.y)
                    << pin.min.x << "," << pin.min.y << " " << pin.max.x << "," << pin.max.y;
                for (const char* name : chrome) {
                    Object* part = FindObject(name);
                    if (part && part->IsActive()) {
                        EXPECT_TRUE(pin.Overlap(local(*part->Get<ui::Frame>())).IsEmpty()) << name;
                    }
                }
            }
            // The car dragged under the close button: its icon waits there.
            Handler().RemoveMarker(false);
            const ui::Rect close = local(*FindObject("close")->Get<ui::Frame>());
            const Vec2 carAt = picture.ToLocal({car->Position().x, car->Position().z});
            // Moves the view by the world distance from the close button's spot to the car, which
            // brings the car under the button. With 2 m to a unit, a car in the middle and the
            // button at (300, 200), the offset is (-600, -400): the view goes south-west and the
            // car appears up and to the right.
            View().DragOffset += picture.ToWorld(carAt) - picture.ToWorld(close.Centre());
            RunFor(1);
            EXPECT_EQ(View().playerShown->alpha, 0.f);
            Handler().CloseFullScreenMap();
            RunFor(1);
            EXPECT_EQ(View().playerShown->alpha, 1.f);
        }
    }
}

// The destination set on a place: its icon waits under the pin, which marks the place, and its name stays by it,
// round the pin where a marker holds the spot under the place.
TEST_F(MinimapTest, APlaceChosenAsTheDestinationShowsThePinInPlaceOfItsIconAndKeepsItsName) {
    const MiniMapEntry& mall = Place("Places.TheMall");
    Handler().FullScreenMap();
    RunFor(1);
    MiniMapPicture& picture = *View().fullPicture;
    const Vec3 place = mall.Self().Position();
    // The marker stands 30 picture units below the place, where its name would normally go, so the
    // name has to find room round both the marker and the pin.
    const Vec2 below = picture.ToWorld(picture.ToLocal({place.x, place.z}) + Vec2(0, -30));
    Marker({below.x, 0, below.y}, MapIconKind::Passenger);
    View().SetPointMark(place);
    RunFor(1);
    const ui::Rect pin = View().fullPicture->PinRect();
    ASSERT_FALSE(pin.IsEmpty());
    EXPECT_TRUE(mall.underPin);
    // underPin records the reason and the drawn size the effect; the size is eased, so it is
    // compared with 1 and not with 0.
    EXPECT_LT(IconRect(mall).size.x, 1);
    bool named = false;
    for (ui::Text* text : FindObject("labels")->GetAllInChildren<ui::Text>()) {
        if (text->text != mall.label || !text->Self().IsActive()) continue;
        named = true;
        ui::Frame& frame = *text->Self().Get<ui::Frame>();
        EXPECT_TRUE(ui::Rect::Around(frame.Position(), frame.LaidOutSize()).Overlap(pin).IsEmpty());
    }
    EXPECT_TRUE(named);
    // Cleared, the place's icon comes back.
    Handler().RemoveMarker(false);
    RunFor(1);
    EXPECT_FALSE(mall.underPin);
    EXPECT_GT(IconRect(mall).size.x, 30);
}

// Two markers of one lay-by, a passenger's spot and a test drive's bay, stand side by side on both maps, the first
// on its own place and the second no farther off than it must; one of a kind already there still steps back.
TEST_F(MinimapTest, MarkersOfDifferentKindsAtOneSpotStandSideBySide) {
    // At 0 the two kinds share one spot; at 20 m they stand close enough to need sorting out but
    // in a known order. The same three markers are looked at on the small map first and then on
    // the full one.
    for (const float apart : {0.f, 20.f}) {
        SCOPED_TRACE(apart);
        const Vec3 spot = car->Position() + Vec3(-60, 0, 40);  // Clear of the places round the car.
        MiniMapEntry& rider = Marker(spot, MapIconKind::Passenger);
        MiniMapEntry& drive = Marker(spot + Vec3(-apart, 0, 0), MapIconKind::TestDrive);
        const MiniMapEntry& another = Marker(spot + Vec3(1, 0, 0), MapIconKind::Passenger);
        for (const bool full : {false, true}) {
            if (full) Handler().FullScreenMap();
            RunFor(1.5f);
            const ui::Frame &a = IconRect(rider), &b = IconRect(drive);
            ASSERT_GT(a.size.x, 5);
            ASSERT_GT(b.size.x, 5);
            // The free space on each axis: the distance of the middles less half of both sizes.
            // Squares are apart if either axis has room, hence the larger of the two. Two icons 40
            // wide, 45 apart across and level in height, give 5 and -40, so they are clear.
            const Vec2 gap = glm::abs(a.Position() - b.Position()) - (a.size + b.size) / 2.f;
            EXPECT_GE(std::max(gap.x, gap.y), 0) << "full " << full;
            const Vec2 frame = View().IconsParent->LaidOutSize();
            // PicturePosition gives where the entry belongs before any stepping aside. The first
            // marker must be there within half a unit, while the second may be up to one and a
            // half of its own widths away.
            EXPECT_NEAR(glm::distance(a.Position(), View().PicturePosition(rider.TargetPosition(), frame)), 0, 0.5f);
            EXPECT_LT(glm::distance(b.Position(), View().PicturePosition(drive.TargetPosition(), frame)),
                      b.size.x * 1.5f);
            EXPECT_EQ(another.WantedSize(), 0);
        }
        Handler().CloseFullScreenMap();
        for (const MiniMapEntry* marker : std::initializer_list<const MiniMapEntry*>{&rider, &drive, &another})
            Destroy(*marker->Self().Parent());
        RunFor(0.5f);
    }
}

// Icons of one kind do not step aside (places never move): one that would overlap another at all, even only at the
// corners, waits until it stands clear, on the small map and on the full one.
TEST_F(MinimapTest, IconsOfOneKindNeverOverlapEvenAtTheirCorners) {
    const Vec3 spot = car->Position() + Vec3(-60, 0, 40);  // Clear of the places round the car.
    const MiniMapEntry& first = Marker(spot, MapIconKind::Passenger);
    const MiniMapEntry& second = Marker(spot, MapIconKind::Passenger);
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "small");
        if (full) Handler().FullScreenMap();
        bool bothShown = false;
        // Along the diagonal, where two squares meet at their corners while their middles are farther apart than a
        // side.
        for (float apart = 0; apart <= 300; apart += 5) {
            second.Self().Parent()->SetPosition(spot + Vec3(apart, 0, apart));
            RunFor(0.6f);
            const ui::Frame &a = IconRect(first), &b = IconRect(second);
            // While one of the two is waiting there is nothing to overlap.
            if (a.size.x < 1 || b.size.x < 1) continue;
            bothShown = true;
            const Vec2 gap = glm::abs(a.Position() - b.Position()) - (a.size + b.size) / 2.f;
            EXPECT_GE(std::max(gap.x, gap.y), -0.5f) << apart << " m apart";
        }
        // Without it the test would pass if the second icon never appeared at all; somewhere
        // within the 300 m both must be on the map.
        EXPECT_TRUE(bothShown);
    }
    Handler().CloseFullScreenMap();
}

// The rig follows small turns smoothly but takes large ones at once. The step from 10 to 210
// degrees is a jump done in one frame, while the 30 degrees from 210 to 240 must be partly done
// after one.
TEST_F(MinimapTest, TheRigTurnsWithTheCarAndJumpsRatherThanTurnTheLongWay) {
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
    EXPECT_GT(eased, 210.5f);
    EXPECT_LT(eased, 239.f);
    // The full map stands north up; the car's icon turns instead.
    Handler().FullScreenMap();
    RunFrames(2);
    EXPECT_NEAR(View().rig->EulerAngles().x, 90, 0.01f);
    // Adding 360 before taking the remainder brings a small negative angle into the range from 0
    // up to 360. An angle just below north would come out near 360, not 0.
    EXPECT_NEAR(std::fmod(View().rig->EulerAngles().y + 360, 360), 0, 0.01f);
    // The car faces 240 degrees clockwise from north, while the icon's angle about z counts the
    // other way, so it shows 360 - 240 = 120.
    EXPECT_NEAR(std::fmod(View().PlayerIcon->Self().LocalEuler().z + 360, 360), 120, 0.5f);
    Handler().CloseFullScreenMap();
    RunFrames(2);
    EXPECT_TRUE(View().DynamicRotation);
}

// The map stays unseen at 0.3 s, has begun to appear at 0.6 s and is fully there by 1.8 s, so the
// switch is hidden behind a short wait. Over the same time the offset left by a drag returns to
// zero.
TEST_F(MinimapTest, AFadingSwitchAndTheDragOffsetEasingBack) {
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
    EXPECT_EQ(View().DragOffset, Vec2(0));
}

TEST_F(MinimapTest, ItemsLeaveTheListWhenDestroyedAndDeathIconsShowFirst) {
    MiniMapEntry& first = Marker(car->Position() + Vec3(20, 0, 0));
    MiniMapEntry& second = Marker(car->Position() + Vec3(-20, 0, 0));
    const size_t before = View().miniMapItems.size();
    // Held as Refs, because the entries and their icons are about to be destroyed and the
    // references above may not be used after that.
    const Ref<Object> firstIcon = first.iconItem->Self(), secondIcon = second.iconItem->Self();
    Destroy(*first.Self().Parent());
    Destroy(*second.Self().Parent());
    RunFrames(2);
    EXPECT_EQ(View().miniMapItems.size(), before - 2);
    EXPECT_FALSE(firstIcon);
    EXPECT_FALSE(secondIcon);

    MiniMapEntry& dying = Marker(car->Position() + Vec3(0, 0, 20));
    dying.DeathIcon = "ui/icons/close";
    // The icon was already made when the entry was given its death picture, so the picture is
    // handed to the icon as well.
    dying.iconItem->DeathIcon = dying.DeathIcon;
    const Ref<Object> icon = dying.iconItem->Self();
    dying.DestroyItem(false);
    EXPECT_EQ(dying.iconItem->TargetGraphic->sprite, "ui/icons/close");
    // Looks half a second before the icon's time is up and, after one more second, half a second
    // past it: the icon must outlast the call to DestroyItem but not stay.
    RunFor(dying.iconItem->DestroyIn - 0.5f);
    EXPECT_TRUE(icon);
    RunFor(1);
    EXPECT_FALSE(icon);
}

TEST_F(MinimapTest, CircleAreasStandUnderTheMaskAndFadeToTheirColour) {
    MiniMapEntry& marker = Marker(car->Position() + Vec3(10, 0, 0));
    marker.SetCircleArea(6, Color{1, 0, 0, 0.5f});
    // The same frame is looked at before and after it changes parents: it goes under the mask
    // while the area shows and back to its own icon when hidden, so this reference stays good to
    // the end of the test.
    ui::Frame& circle = *marker.iconItem->CircleAreaRect;
    EXPECT_EQ(circle.Self().Parent(), &View().MaskHelper->MaskIconRoot->Self());
    // The radius of 6 is multiplied by 10 and by the icon scale, giving 60 times IconMultiplier.
    EXPECT_NEAR(circle.size.x, 6 * 10 * View().IconMultiplier, 0.01f);
    RunFor(1.2f);
    const Color shown = circle.Self().Get<ui::Image>()->color;
    EXPECT_NEAR(shown.r, 1, 0.01f);
    EXPECT_NEAR(shown.g, 0, 0.01f);
    EXPECT_NEAR(shown.a, 0.5f, 0.01f);
    marker.HideCircleArea();
    EXPECT_EQ(circle.Self().Parent(), &marker.iconItem->Self());
    EXPECT_FALSE(circle.Self().IsActiveSelf());
}

/// A template that authors a mask image of its own has it swapped with the background at each switch, and what only
/// the small map shows goes while the map is full.
TEST_F(MinimapTest, TheMaskSwitchSwapsTheMaskAndTheBackgroundAndHidesWhatOnlyTheSmallMapShows) {
    MiniMapMaskSwitch& mask = *View().MaskHelper;
    Object& holder = mask.Self().AddChild("mask");
    mask.Mask = holder.Add<ui::Image>();
    mask.MiniMapMask = "ui/minimap/mask_disc";
    mask.WorldMapMask = "ui/minimap/mask_frame";
    mask.MiniMapBackGround = "ui/minimap/back_disc";
    mask.WorldMapBackGround = "ui/minimap/back_frame";
    Object& smallOnly = mask.Self().AddChild("small_only");
    mask.OnFullScreenDisable = {&smallOnly};
    const struct {
        bool full;
        const char *maskSprite, *background;
    } cases[] = {{true, "ui/minimap/mask_frame", "ui/minimap/back_frame"},
                 {false, "ui/minimap/mask_disc", "ui/minimap/back_disc"}};
    // The full map comes first because the fixture starts with the small one, so both rounds are
    // real switches and the second also shows that the first is undone.
    for (const auto& [full, maskSprite, background] : cases) {
        SCOPED_TRACE(full);
        full ? Handler().FullScreenMap() : Handler().CloseFullScreenMap();
        RunFrames(2);
        ASSERT_EQ(View().isFullScreen, full);
        EXPECT_EQ(mask.Mask->sprite, maskSprite);
        EXPECT_EQ(mask.Background->sprite, background);
        EXPECT_EQ(smallOnly.IsActiveSelf(), !full);
    }
}

// A global map does not follow the car: even after a move of 100 m the rig must be exactly where
// it was. The keys are tried afterwards, with the local mode put back.
TEST_F(MinimapTest, AGlobalMapStaysWhereItIsAndDesktopKeysOpenAndRaiseIt) {
    View().mapMode = MiniMapView::MapMode::Global;
    const Vec3 rig = View().rig->Position();
    car->SetPosition(car->Position() + Vec3(100, 0, 0));
    RunFor(0.5f);
    EXPECT_EQ(View().rig->Position(), rig);

    View().mapMode = MiniMapView::MapMode::Local;
    // The keys are tried as on a desktop, so the view is told that it is not on a mobile device
    // before any key is posted.
    View().isMobile = false;
    input::PostKey(Key::M, true);
    RunFrames(1);
    input::PostKey(Key::M, false);
    EXPECT_TRUE(MiniMapVariables::isFullScreen);
    Handler().CloseFullScreenMap();
    RunFrames(1);
    // The key is held for half a second, not tapped, because the height rises while it is down. It
    // must be let go again or it would still count as held.
    input::PostKey(Key::Z, true);
    RunFor(0.5f);
    input::PostKey(Key::Z, false);
    // Read with a default of 0, so a height that was never saved fails the comparison that follows
    // instead of passing by chance.
    const float height = Stored<float>(MiniMapView::kCameraHeightKey, 0).Get();
    EXPECT_GT(height, MiniMapView::kSmallDistance);
    EXPECT_EQ(View().miniMapCamera->Self().LocalPosition().z, -height);
}

TEST_F(MinimapTest, TheFullMapNamesTheCityAndTheCarAsTheReportsWantThem) {
    minimap::selectedCar.Join([] { return minimap::CarWords{"muscle_1", "MUSCLE", 0}; });
    minimap::eventCar.Join([] { return minimap::CarWords{"muscle_1", "MUSCLE", 0}; });
    std::vector<minimap::Report> reports;
    minimap::reported.Add(*car, [&](const minimap::Report& report) { reports.push_back(report); });
    // Marks the lesson as done before the map opens, so that its own reports do not come between
    // and the opening gives exactly one.
    VNLGameConstants::minimapOnBoarding = 1;
    Handler().FullScreenMap();
    ASSERT_EQ(reports.size(), 1u);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The first value is taken from the report itself, so for content_name only the key and its
    // place in the order are compared; the remaining pairs must match in full and in this order.
    EXPECT_EQ(reports[0].parameters, (Pairs{{"content_name", reports[0].parameters[0].second},
                                            {"city_name", "WASHINGTON"},
                                            {"item_name", "muscle_1"},
                                            {"item_category", "MUSCLE"},
                                            {"item_no", "0"},
                                            {"action", "tap"},
                                            {"button_name", "minimap"},
                                            {"source", "ingame"}}));
    Handler().CloseFullScreen("close");
    ASSERT_EQ(reports.size(), 3u);
    const minimap::Report& start = reports[2];
    EXPECT_EQ(start.name, "start_level");
    EXPECT_TRUE(start.built);
    auto value = [&](std::string_view name) {
        for (const auto& [key, text] : start.parameters)
            if (key == name) return text;
        return std::string("(none)");
    };
    // The two reports word the same car differently: the opening sent number 0 and MUSCLE, while
    // start_level counts from one and writes the category in small letters.
    EXPECT_EQ(value("item_no"), "1");
    EXPECT_EQ(value("item_category"), "muscle");
    EXPECT_EQ(value("source_type"), "minimap");
    // Empty, not "(none)": the parameter has to be in the report even when it has nothing to say.
    EXPECT_EQ(value(minimap::kChapterInfo), "");
}

// Both calls carry their own wait, and neither cancels the other. The hiding asked for second ends
// first, at once, and the showing asked for first ends after 3 s and so has the last word.
TEST_F(MinimapTest, ShowAndHideRunToTheirEndsAndTheLastWaitDecides) {
    Handler().ShowMap(3);
    Handler().HideMap(0);
    RunFrames(2);
    EXPECT_FALSE(Handler().IsShown());
    EXPECT_TRUE(Handler().minimapCanvasGroup->interactable == false);
    RunFor(3.1f);
    EXPECT_TRUE(Handler().IsShown());
}

// A vehicle's touch removes the pointer without counting as an arrival: no notice appears, and the
// destination's name stays, where a real arrival empties it.
TEST_F(MinimapTest, APointerTouchedByAVehicleGoesWithoutANotice) {
    // Decides by the object's name what counts as a vehicle, so the truck made below is one and
    // nothing else needs setting up.
    minimap::isVehicle.Join([](const Object& object) { return object.name == "Truck"; });
    ASSERT_TRUE(Handler().ChooseAt({379, -88}, 0));
    RunFrames(3);
    Object* pointer = View().mapPointer.Get();
    ASSERT_NE(pointer, nullptr);
    // Tinted in the player's colour, see-through.
    const Vec4 tint = pointer->Get<MiniMapPointer>()->m_Render->Overrides().GetVector("_TintColor");
    EXPECT_NEAR(tint.a, 0.25f, 1e-6f);
    Object& truck = Object::Create("Truck");
    // The truck needs a body and a collider for the physics to report the touch, and it is set
    // right on the pointer so that they meet at once.
    truck.Add<Body>();
    truck.Add<SphereCollider>(2.f);
    truck.SetPosition(pointer->Position());
    RunFor(0.2f);
    EXPECT_FALSE(View().mapPointer);
    EXPECT_FALSE(DestinationReachedNotification::instance->notificationPanel->IsActiveSelf());
    EXPECT_EQ(MiniMapVariables::Destination, "road");  // Nothing was reported as reached.
}

// Walks through the steps twice, before and after the lesson is marked as done. The fourth step
// must still work when it is done, since the third step's veil would otherwise be left on the
// screen.
TEST_F(MinimapTest, TheLessonsStepsKeepToTheirRules) {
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
    // Called again on a finished lesson: neither the animator nor either veil may come back.
    lesson.EnableMinimapOnboarding();
    lesson.EnableMinimapOnboarding_secondStep();
    lesson.EnableMinimapOnboarding_thirdStep();
    EXPECT_FALSE(lesson.minimapAnimator->IsEnabled());
    EXPECT_FALSE(lesson.overlay2->IsActiveSelf());
    EXPECT_FALSE(lesson.overlay3->IsActiveSelf());
}

// The first showing of the map starts the call for attention. When nobody taps, the wait and the 9
// s after it run out, and the lesson counts as done just as if it had been followed.
TEST_F(MinimapTest, TheCallForAttentionGivesTheLessonUpWhenThePlayerDoesNotReact) {
    Handler().ShowMap(0);
    RunFrames(2);
    MinimapTutorialManager& lesson = *MinimapTutorialManager::instance;
    EXPECT_TRUE(lesson.minimapAnimator->IsEnabled());
    EXPECT_TRUE(lesson.tapObject->IsActiveSelf());
    RunFor(DistableMinimapFTUE::kWait + 9);
    EXPECT_TRUE(MinimapTutorialManager::Done());
    EXPECT_FALSE(lesson.tapObject->IsActiveSelf());
}

// Has no SetUp of its own, so the test builds a bare scene and the Washington map is not there.
class MinimapWithoutLayerTest : public EngineTest {};

// A view whose layer has no name must mark itself as failed and switch its UI off, and an item
// that finds no map must do without an icon instead of failing.
TEST_F(MinimapWithoutLayerTest, AnUnnamedLayerDisablesTheMapAndItemsWithoutAMapMakeNoIcon) {
    LoadScene([](Object& root) {
        Object& holder = root.AddChild("Item");
        holder.Add<MiniMapEntry>();
        Object& ui = root.AddChild("Root");
        ui.Add<ui::Frame>();
        MiniMapView& view = root.AddChild("Map").Add<MiniMapView>();
        // This number has no layer name in the engine's list, which is what sets off the error
        // under test.
        view.MiniMapLayer = 29;
        view.MiniMapUIRoot = ui.Get<ui::Frame>();
    });
    RunFrames(2);
    ASSERT_TRUE(MiniMapView::instance);
    EXPECT_TRUE(MiniMapView::instance->hasError);
    EXPECT_FALSE(MiniMapView::instance->MiniMapUIRoot->Self().IsActiveSelf());
    EXPECT_EQ(MiniMapUtils::GetMiniMap(1), nullptr);
    const MiniMapEntry* item = FindComponent<MiniMapEntry>();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->iconItem);
}

// Starts without a scene, since these tests are about how the minimap's scene is loaded and what
// it leaves alone.
class MinimapSpawnerTest : public EngineTest {};

TEST_F(MinimapSpawnerTest, TheMinimapJoinsItsCitysSceneWhateverTheCaseOfItsName) {
    scenes::Register("Elsewhere", [](Object& root) { root.AddChild("Ground"); });
    scenes::Load("Elsewhere");
    RunFrames(1);
    // Makes the other scene the active one, so that finding the map in its city's scene cannot be
    // put down to that scene being active.
    scenes::SetActive("Elsewhere");
    scenes::Register("minimapscene_WASHINGTON", [](Object& root) { BuildMinimapScene(root, "washington", true); });
    // Loaded beside the first scene, not in its place. Its name is written in mixed case on
    // purpose, while the builder is given washington in small letters.
    scenes::Load("minimapscene_WASHINGTON", scenes::Mode::Additive);
    RunFrames(1);
    ASSERT_TRUE(MiniMapView::instance);
    // Climbs from the view to the object without a parent, because the scene's list of children
    // holds top objects only and the view may lie deeper.
    const Object* top = &MiniMapView::instance->Self();
    while (top->Parent()) top = top->Parent();
    const auto& inScene = scenes::RootOf("minimapscene_WASHINGTON")->Children();
    EXPECT_NE(std::ranges::find(inScene, top), inScene.end());
}

TEST_F(MinimapSpawnerTest, TheMinimapLeavesSettingUpRouteGuidanceToFreeDrive) {
    LoadScene([](Object& root) { BuildMinimapScene(root, "washington", true); });
    RunFrames(2);
    ASSERT_TRUE(MinimapUIHandler::instance);
    // Asks for the pointer first, so that a manager that does not exist yet counts as not
    // initialised and is not followed.
    EXPECT_FALSE(DynamicNavigationManager::instance && DynamicNavigationManager::instance->IsInitialised);
    // Without free drive's set-up a destination draws no route.
    Object& car = Object::Create("Car");
    car.SetPosition({45, 0, 84});
    MinimapController::SetMinimapTarget(car);
    Object& somewhere = Object::Create("Somewhere");
    somewhere.SetPosition({379, 0, -88});
    // The destination is given directly, without a tap. The car is known to the map by then, so
    // the missing set-up of the guidance is what keeps the route from being drawn.
    MinimapUIHandler::instance->StartNavigation(&somewhere);
    RunFrames(3);
    EXPECT_FALSE(DynamicNavigationManager::Instance().IsInitialised);
    EXPECT_EQ(DynamicNavigationManager::Instance().MinimapView(), nullptr);
}

}  // namespace
