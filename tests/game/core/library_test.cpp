/*
 * Checks the shared building blocks of the game: popups, panels, timers, bars, image blends,
 * particles, an event broker and a repository. The popup tests go through one shared manager
 * instance and read the open popups back as a string of letters. The widget tests hang components
 * on a canvas made by their fixture, post input or step time, then read fields and child objects.
 * The last tests need no scene and call the broker and the repository directly.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/node.h"
#include "game/core/constants/vehicle_category.h"
#include "game/core/lib/event_broker.h"
#include "game/core/lib/helpers.h"
#include "game/core/lib/repository.h"
#include "game/core/lib/scene_components.h"
#include "game/core/lib/ui/color_picker.h"
#include "game/core/lib/ui/decorations.h"
#include "game/core/lib/ui/image_crossfade.h"
#include "game/core/lib/ui/panel_base.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/lib/ui/progress_bar.h"
#include "game/core/lib/ui/timer.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// Starts each test with one canvas and one popup manager. Ask and AskOverlay put requests to the
// manager, and Open turns what is showing into a string such as "pxy", so one comparison covers
// both the set and its order.
class Popups : public EngineTest {
protected:
    Popups() {
        LoadScene([](Object& root) {
            root.AddChild("Menu").Add<PopupCanvas>("Menu");
            root.AddChild("Manager").Add<PopupManager>();
        });
    }

    static void Ask(const std::string& name) {
        const Builder build = [](Object& root) { root.Add<Popup>(); };
        PopupManager::Instance->AddPopup(std::make_shared<PopupTemplate>(PopupTemplate{name, build, false, nullptr}));
    }

    // The priority is set while the popup object is being built, and is captured by value because
    // the builder may run after this call has returned.
    static void AskOverlay(const std::string& name, int priority) {
        const Builder build = [priority](Object& root) { root.Add<OverlayPopup>().priority = priority; };
        PopupManager::Instance->AddPopup(std::make_shared<PopupTemplate>(PopupTemplate{name, build, true, nullptr}));
    }

    /// The first letters of the open popups, after things have settled.
    static std::string Open() {
        RunFrames(2);
        std::string letters;
        // Taking the front of an empty string is undefined, so each popup needs a non-empty name.
        // One-letter names keep the result unambiguous.
        for (const Popup* popup : FindComponents<Popup>()) letters += popup->Self().name.front();
        return letters;
    }
};

TEST_F(Popups, OrdinaryOnesTakeTurnsAndTheBackKeyForgetsTheRest) {
    for (const char* name : {"a", "b", "c"}) Ask(name);
    EXPECT_EQ(Open(), "a");
    PopupManager::Instance->GetCurrentPopup()->Close();
    EXPECT_EQ(Open(), "b");
    // Closing the popup itself let the next one in. Closing through the manager also drops the
    // queue, so "c" never opens.
    PopupManager::Instance->Close();
    EXPECT_EQ(Open(), "");
}

TEST_F(Popups, AnOverlayThatClosedOutOfTurnDoesNotBlockTheBackKey) {
    Ask("p");
    AskOverlay("x", 5);
    AskOverlay("y", 10);
    AskOverlay("z", 5);
    // Closes "z" directly instead of through the manager, which must then cope with an overlay
    // that has already gone. If "z" still held a place, one Close below would be spent on it and
    // the same letters would show twice.
    FindComponents<OverlayPopup>().back()->Close();
    // Each round checks what is open and then closes one: "y" with priority 10, then "x" with 5,
    // and the ordinary "p" last.
    for (const char* expected : {"pxy", "px", "p", ""}) {
        EXPECT_EQ(Open(), expected);
        PopupManager::Instance->Close();
    }
}

TEST_F(Popups, AnOverlaySaysWhereItGoesBeforeItShows) {
    SetLogging(true);
    testing::internal::CaptureStderr();
    AskOverlay("x", 5);
    AskOverlay("y", 10);
    const std::string log = testing::internal::GetCapturedStderr();
    // Logging is switched off before the comparison, so that a failed expectation does not leave
    // it on for later tests.
    SetLogging(false);
    const std::vector<std::string> expected = {"immediate", "showed", "not immediate", "showed"};
    std::vector<std::string> lines;
    for (size_t at = log.find("special offer popup "); at != std::string::npos;
         at = log.find("special offer popup ", at + 1)) {
        // Keeps the text from the end of the marker to the end of its line. Should the last line
        // lack a newline, the length becomes huge and substr simply stops at the end of the log.
        const size_t from = at + std::string("special offer popup ").size();
        lines.push_back(log.substr(from, log.find('\n', from) - from));
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(Popups, TheCanvasBelowTakesOverInWhateverOrderScreensLeave) {
    Object& store = Object::Create("Store").Add<PopupCanvas>("Store").Self();
    Object& settings = Object::Create("Settings").Add<PopupCanvas>("Settings").Self();
    // Store lies between Menu and Settings, so removing it must leave Settings in charge. When
    // Settings goes too, the manager must pass over the destroyed Store and fall back to Menu.
    DestroyNow(store);
    EXPECT_EQ(PopupManager::Instance->GetPopupCanvas()->screen, "Settings");
    DestroyNow(settings);
    EXPECT_EQ(PopupManager::Instance->GetPopupCanvas()->screen, "Menu");

    LoadScene([](Object&) {}, "Bare");
    // With no canvas in the scene the request is kept, not lost: nothing shows until a canvas is
    // created, and then "w" opens.
    Ask("w");
    EXPECT_EQ(Open(), "");
    Object::Create("Late").Add<PopupCanvas>();
    EXPECT_EQ(Open(), "w");
}

class Widgets : public EngineTest {
protected:
    Widgets() {
        LoadScene([this](Object& root) { canvas = ui::AddCanvas(root, "canvas", 0); });
    }

    Ref<Object> canvas;
};

TEST_F(Widgets, EnablingAPanelCancelsItsDelayedDisable) {
    auto& panel = canvas->AddChild("panel").Add<PanelBase>();
    panel.trans = PanelBase::PanelTransition::DELAY;
    panel.delayOff = 0.5f;
    panel.Disable(false);
    RunFor(0.3f);
    // At 0.3 seconds the disable, due at 0.5, is still pending. The further second runs past its
    // due time, so a disable that was not cancelled would show.
    panel.Enable(false);
    RunFor(1);
    EXPECT_TRUE(panel.Self().IsActive());

    // The same delay left undisturbed does switch the panel off and moves it to its off position,
    // which shows that the first half passed because of the cancelling.
    panel.Disable(false);
    RunFor(0.6f);
    EXPECT_FALSE(panel.Self().IsActive());
    EXPECT_EQ(panel.Self().LocalPosition(), panel.posOff);
}

TEST_F(Widgets, TheCountdownTicksOnTheLastDayAndFiresOnce) {
    const ui::Node label = ui::Words(*canvas, "", text::Font::Bold, 20, kWhite);
    auto& timer = label->Add<Timer>();
    timer.time = label;
    int fired = 0;
    timer.onTimerFiredEvent.Add(timer, [&] { ++fired; });

    // Above a day only whole days are shown, so 2.5 days reads as "2 days".
    timer.SetTimer(clocks::LocalNow().AddDays(2.5));
    EXPECT_EQ(timer.time->text, "2 days");
    // Stopping scaled time shows that the countdown does not depend on it: the timer below still
    // runs out.
    clocks::SetTimeScale(0);
    // The extra half second keeps the reading away from a boundary. 61.5 seconds is cut to 61, and
    // a few milliseconds of delay cannot turn it into 00:01:00.
    timer.SetTimer(clocks::LocalNow().AddSeconds(61.5));
    EXPECT_EQ(timer.time->text, "00:01:01");
    // Runs 8.5 seconds past the end, so an event that repeated after zero would be counted.
    RunFor(70);
    EXPECT_EQ(timer.time->text, "00:00:00");
    EXPECT_EQ(fired, 1);
}

TEST_F(Widgets, APanelOfAnUnknownKindStaysInTransitionAndAFadeDoesNotMove) {
    auto& panel = canvas->AddChild("panel").Add<PanelBase>();
    panel.Self().SetLocalPosition({5, 5, 0});
    panel.trans = PanelBase::PanelTransition::ALPHA;
    panel.Disable(false);
    EXPECT_FALSE(panel.inTransition);
    EXPECT_EQ(panel.Self().LocalPosition(), Vec3(5, 5, 0)) << "a fade leaves the panel where it is";

    // A value that matches no handled kind begins the transition but never completes it, so the
    // panel stays marked as in transition and does not become active.
    panel.trans = static_cast<PanelBase::PanelTransition>(7);
    panel.Enable(false);
    EXPECT_TRUE(panel.inTransition);
    EXPECT_FALSE(panel.active);
}

TEST_F(Widgets, TheProgressBarFollowsOnlyItsLatestRecord) {
    auto& bar = canvas->Add<VNL::UI::ProgressBar>();
    bar.fill = ui::Picture(*canvas, "fill", "").As<ui::Image>();
    bar.SetData(37, 100);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0.37f);
    std::vector<float> heard;
    // Listeners receive the fraction and not the raw value: 50 of 100 arrives as 0.5.
    bar.data->progressChanged.Add(bar, [&](float progress) { heard.push_back(progress); });
    bar.UpdateValue(50);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0.5f);
    EXPECT_THAT(heard, ElementsAre(0.5f));

    // Holding the old record keeps it alive after SetData replaces it. Were the bar still
    // listening, setting 100 of 100 would fill it, instead of leaving it at 10 / 150.
    const std::shared_ptr<VNL::UI::ProgressData> old = bar.data;
    bar.SetData(10, 150);
    old->SetValue(100);
    EXPECT_FLOAT_EQ(bar.Progress(), 10.f / 150);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 10.f / 150) << "the first record no longer moves the bar";
}

TEST_F(Widgets, TheColourPickerPicksWhereAFingerGoesDownCountingRowsFromTheBottom) {
    constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
    const ui::Node palette = ui::Picture(*canvas, "palette", "").Size(200);
    // The top row is red and green, the bottom row blue and white.
    palette.As<ui::Image>().texture =
        Texture::FromPixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    auto& picker = palette->Add<VNL::UI::ColorPicker>();
    picker.picker = ui::Box(palette, "marker");
    std::vector<Color> picked;
    picker.onColorPicked.Add(picker, [&](Color color) { picked.push_back(color); });
    RunFrames(1);

    // The palette is 200 wide and centred on (640, 360). Its middle maps to column 1 and row 1
    // from the bottom, which is the green pixel in the top row.
    picker.Press({.position = {640, 360}});
    picker.Release({});
    // This point is 140 left of and 160 below the centre. Both are clamped to -100, which lands on
    // the blue pixel at the bottom left.
    picker.Press({.position = {500, 200}});
    picker.Drag({.position = {700, 300}});
    picker.Release({});
    EXPECT_EQ(picker.picker->LocalPosition(), Vec3(-100, -100, 0)) << "clamped to the corner; a drag picks nothing";
    picker.disableVerticalMotion = true;
    // With vertical motion off, x is clamped to 100 while y keeps its earlier -100, so the pick is
    // white at the bottom right and not green above it.
    picker.Press({.position = {1200, 600}});
    EXPECT_THAT(picked, ElementsAre(kGreen, kBlue, kWhite));
    EXPECT_EQ(picker.picker->LocalPosition(), Vec3(100, -100, 0));
    EXPECT_FALSE(picked.front() == kRed);
}

TEST_F(Widgets, TheCrossFaderGoesRoundAndLeavesNothingBehind) {
    const ui::Node picture = ui::Picture(*canvas, "picture", "a");
    Build([&] { picture->Add<UIImageCrossFader>().imageList = {"a", "b", "c"}; });
    RunFor(0.5f);
    for (const char* expected : {"b", "c", "a"}) {
        // Samples fall at about 4.1, 7.7 and 11.3 seconds, each between two blends, so the new
        // sprite is in place and the overlay child has gone.
        RunFor(3.6f);
        EXPECT_EQ(picture.As<ui::Image>().sprite, expected);
        EXPECT_EQ(picture->ChildCount(), 0);
    }
}

TEST_F(Widgets, HalfWayThroughABlendThePicturesShareTheImage) {
    const ui::Node picture = ui::Picture(*canvas, "picture", "a");
    Build([&] {
        auto& fader = picture->Add<UIImageCrossFader>();
        fader.imageList = {"a", "b"};
        fader.crossFadeDuration = 2;
    });
    // The blend starts after three seconds, so one more second is the midpoint of its two.
    RunFor(3 + 1);
    ASSERT_EQ(picture->ChildCount(), 1);
    // The old picture fades on the image itself, while the new one fades in on a temporary child.
    // The bounds are loose so as not to depend on the easing curve, but the two alphas must add up
    // to 1.
    const float outgoing = picture.As<ui::Image>().color.a;
    const float incoming = picture->Children().front()->Require<ui::Image>().color.a;
    EXPECT_GT(outgoing, 0.05f);
    EXPECT_LT(outgoing, 0.95f);
    EXPECT_NEAR(outgoing + incoming, 1, 1e-4f) << "the old picture fades out as the new one fades in";
}

TEST_F(Widgets, ABlendStoppedHalfWayTakesItsOverlayWithIt) {
    const ui::Node picture = ui::Picture(*canvas, "picture", "a");
    const Tween blend = ImageCrossfade::StartCrossfade(picture.As<ui::Image>(), "b", 2);
    RunFor(1);
    ASSERT_EQ(picture->ChildCount(), 1);
    // The image takes the new sprite only when a blend completes, so a killed blend leaves "a" in
    // place and has only its overlay to clear away.
    blend.Kill();
    RunFor(0.1f);
    EXPECT_EQ(picture->ChildCount(), 0) << "no \"TempCloneChild\" is left over the picture";
    EXPECT_EQ(picture.As<ui::Image>().sprite, "a");
}

TEST_F(Widgets, TheCrossFaderMarksOnlyTheDotsItHasAndStopsBetweenBlends) {
    const ui::Node picture = ui::Picture(*canvas, "picture", "a");
    UIImageCrossFader* fader = nullptr;
    // Two dots for three pictures, so that the last picture has an index beyond the end of the
    // dots.
    std::vector<Ref<ui::Image>> dots{ui::Picture(*canvas, "dot0", "dot").As<ui::Image>(),
                                     ui::Picture(*canvas, "dot1", "dot").As<ui::Image>()};
    Build([&] {
        fader = &picture->Add<UIImageCrossFader>();
        fader->imageList = {"a", "b", "c"};
        fader->dots = dots;
    });
    // A marked dot is recognised by its full opacity alone.
    const auto yellow = [](const Ref<ui::Image>& dot) { return dot->color.a == 1; };

    RunFor(3.2f);
    EXPECT_EQ(fader->CurrentSpriteIndex(), 1);
    EXPECT_TRUE(yellow(dots[1]));
    EXPECT_FALSE(yellow(dots[0]));
    RunFor(4);
    EXPECT_EQ(picture.As<ui::Image>().sprite, "c");
    EXPECT_FALSE(yellow(dots[0]) || yellow(dots[1])) << "the third picture has no dot";

    // Stopped while no blend is running, the picture must stay whole: full alpha, no overlay, and
    // no change over a wait longer than one turn.
    fader->StopCrossFading();
    RunFor(8);
    EXPECT_EQ(picture.As<ui::Image>().sprite, "c") << "no blend starts once stopped";
    EXPECT_EQ(picture->ChildCount(), 0);
    EXPECT_EQ(picture.As<ui::Image>().color.a, 1);

    fader->SetCurrentSpriteIndex(-1);
    EXPECT_EQ(fader->CurrentSpriteIndex(), 2) << "a negative index wraps from the end";
}

TEST_F(Widgets, AListReleasedHalfWaySnapsToTheLaterPoint) {
    auto& snap = canvas->Add<Snap>();
    // -450 lies exactly midway between -300 and -600, so this tests the tie, which goes to the
    // later point in the list.
    snap.scroller = ui::Box(*canvas, "list").At(ui::kCentre, {-450, 0});
    snap.snapPoints = {0, -300, -600};
    // A held finger must keep the list where it is; snapping starts only on release.
    input::PostPointerDown(0, {10, 10});
    RunFor(0.5f);
    EXPECT_EQ(snap.scroller->Position().x, -450);
    input::PostPointerUp(0);
    RunFor(2);
    EXPECT_NEAR(snap.scroller->Position().x, -600, 1);
}

TEST_F(Widgets, TheAttractorPullsOnlyWithinItsRadiusAndSwallowsArrivals) {
    auto& emitter = Object::Create("sparks").Add<ParticleEmitter>();
    // The attractor sits at the origin, so x is also the distance. The particle at 20 is out of
    // reach, the one at 7 is pulled back with a negative velocity, and the one at 1 has arrived
    // and loses its remaining life.
    emitter.particles = {{.position = {20, 0, 0}}, {.position = {7, 0, 0}}, {.position = {1, 0, 0}}};
    auto& attractor = Object::Create("wallet").Add<ParticleAttractor>();
    attractor.systems = {emitter};
    // Calling Update by hand gives exactly one step, with no frame run in between.
    attractor.Update();
    EXPECT_EQ(emitter.particles[0].velocity.x, 0);
    EXPECT_LT(emitter.particles[1].velocity.x, 0);
    EXPECT_EQ(emitter.particles[2].remaining, 0);
}

TEST_F(Widgets, SmallComponentsTakeTheirTurnsAndFindOnlyWhatIsActive) {
    // Names must match in exact case. Lower case, empty text and a number written as text all give
    // the fallback.
    for (const auto& [text, expected] :
         std::vector<std::pair<std::string, VehicleCategory>>{{"SPORTS", VehicleCategory::SPORTS},
                                                              {"sports", VehicleCategory::SUV},
                                                              {"", VehicleCategory::SUV},
                                                              {"2", VehicleCategory::SUV}}) {
        EXPECT_EQ(EnumHelper<VehicleCategory>::ToEnum(text, VehicleCategory::SUV), expected) << text;
    }

    const Ref<ui::Image> pic = ui::Picture(*canvas, "pic", "").As<ui::Image>();
    PicChageCycle* cycle = nullptr;
    // Build lets the fields be filled before the component starts. Otherwise its first turn would
    // find no sprites.
    Build([&] {
        cycle = &canvas->Add<PicChageCycle>();
        cycle->pic = pic;
        cycle->_sprites = {"s0", "s1", "s2", "s3"};
    });
    std::vector<std::string> shown{pic->sprite};
    for (int i = 0; i < 4; ++i) {
        // Every enabling moves on before it shows, so the one inside Build already gives "s1". The
        // index wraps at the length minus one: with four sprites it runs 1, 2, 0, 1, 2.
        cycle->SetEnabled(false);
        cycle->SetEnabled(true);
        shown.push_back(pic->sprite);
    }
    EXPECT_THAT(shown, ElementsAre("s1", "s2", "s0", "s1", "s2")) << "the last picture never has a turn";

    std::vector<std::string> effects;
    for (int start = 0; start < 4; ++start) {
        // Each round makes a new spawner, so the turn cannot live in the component. With three
        // effects, the fourth spawner wraps round to "e0".
        auto& spawner = Object::Create("spawner").Add<ParticleSpawner>();
        for (const char* name : {"e0", "e1", "e2"}) {
            spawner._particleSystems.push_back([name](Object& root) { root.AddChild(name); });
        }
        RunFrames(1);
        effects.push_back(spawner.currentParticle->Children().front()->name);
    }
    EXPECT_THAT(effects, ElementsAre("e0", "e1", "e2", "e0")) << "the turn is kept in the store";

    Object& parent = Object::Create("parent");
    Object& asleep = parent.AddChild("asleep");
    asleep.SetActive(false);
    auto& toggle = Object::Create("toggle").Add<ToggleGameObjects>();
    toggle.targetDatas = {{"asleep", true}};
    RunFrames(1);
    EXPECT_FALSE(asleep.IsActive()) << "an inactive object cannot be found";
    std::vector<std::string> visited;
    // The walk starts with the object itself and, unlike the lookup by name above, also reaches
    // inactive children.
    ObjectExtensions::RunOnChildrenRecursive(&parent, [&](Object& object) { visited.push_back(object.name); });
    EXPECT_THAT(visited, ElementsAre("parent", "asleep"));
}

// Leaves the broker from inside its own callback, so the list of listeners changes while the event
// is still being raised.
struct OneShotListener : Owner {
    int calls = 0;

    void Hear() {
        ++calls;
        VNL::Events::EventBroker::RemoveListener("won", *this, &OneShotListener::Hear);
    }
};

TEST(EventBroker, AListenerThatLeavesDoesNotCostTheNextItsCall) {
    OneShotListener first, second;
    // The first listener is added twice but must be called only once in all, so leaving once has
    // to be enough.
    for (OneShotListener* listener : {&first, &first, &second})
        VNL::Events::EventBroker::AddListener("won", *listener, &OneShotListener::Hear);
    // In the first raise the second listener must still be reached although the one before it has
    // just left. The second raise must find nobody, which keeps both counts at 1.
    for (int i = 0; i < 2; ++i) VNL::Events::EventBroker::RaiseEvent("won");
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
}

using namespace VNL::DataAndRepository;

struct Shop : EntityBase {
    Shop(std::string id, int rent) : EntityBase(std::move(id)), rent(rent) {}
    int rent;
};

// Keeps a single list and returns it untyped whatever type is asked for, so it can serve only a
// repository of Shop; with another entity type the pointer would be read as the wrong list.
struct ShopsInMemory : IDataContext {
    Routine Save() override { co_return; }
    void* ListOf(std::type_index) override { return &shops; }
    EntityList<Shop> shops;
};

TEST(Repository, ModifyReplacesTheFirstMatchAndIgnoresStrangers) {
    BaseRepository<Shop> repository(std::make_shared<ShopsInMemory>());
    // Both shops share an id, and the rent tells them apart. Modify replaces the first, giving 9
    // and 2, and the unknown "bakery" is not added.
    for (int rent : {1, 2}) repository.Add(std::make_shared<Shop>("cafe", rent));
    repository.Modify(std::make_shared<Shop>("cafe", 9));
    repository.Modify(std::make_shared<Shop>("bakery", 5));
    std::vector<int> rents;
    for (const auto& shop : repository.GetEntities()) rents.push_back(shop->rent);
    EXPECT_THAT(rents, ElementsAre(9, 2));
    // The id and rent equal those of a stored shop, but this is a separate object, and Delete
    // refuses it: an equal id is not enough here, as it was for Modify.
    EXPECT_FALSE(repository.Delete(std::make_shared<Shop>("cafe", 9)));
}

}  // namespace
