#include "game/debug/scenes/developer_scenes.h"

#include "engine/base/date_time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "game/chapters/level_select/level_start.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/lib/ui/color_picker.h"
#include "game/customisation/screen/segmented_control.h"
#include "game/debug/automation/car_fall_test.h"
#include "game/debug/automation/car_level_test.h"
#include "game/debug/cheats/cheat_buttons.h"
#include "game/debug/cheats/cheat_panel_handler.h"
#include "game/debug/console/dev_console.h"
#include "game/debug/customisation/car_customisation_tester.h"
#include "game/debug/utilities/developer_tools.h"
#include "game/debug/utilities/small_tools.h"
#include "game/device/screen/screen_fitting.h"
#include "game/level/session/game_manager.h"
#include "game/theme/theme.h"
#include "game/upsell/car_upsell_popup.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/my_car_control.h"

namespace developer_scenes {
namespace {

using ui::Node;

constexpr char kFirstLesson[] = "Level_1_1";
constexpr float kPanelWidth = 760;
constexpr float kHalfPanelWidth = 600;
constexpr int kConsoleOrder = theme::kAlertOrder + 1;  ///< Over every screen, the loading screen too.
constexpr int kOptionSegments = 8;

/// The tools' menu and its scenes answer the developer's taps.
class DeveloperMenu : public Component {
public:
    void StartFallTest() { StartAutomation<CarFallTest>("Car fall test", true); }
    void StartLevelTest() { StartAutomation<CarLevelTestAuto>("Level collider test", false); }
    void StartLevelKeys() { StartAutomation<CarLevelTest>("Level collider keys", false); }
    void StartLevelStartCheck() { StartAutomation<LevelStartCheckAutomation>("Level start check", false); }
    void OpenCheats() { scenes::Load(kCheats); }
    void OpenUtilities() { scenes::Load(kUtilities); }
    void OpenSandbox() { scenes::Load(kSandbox); }
    /// The missions' prototype list of sets, registered by the missions under this name.
    void OpenMissionList() { scenes::Load("MissionListUI"); }
    /// Frames no longer wait for the display, up to 120 a second, until the run ends: for measuring.
    void UncapFrameRate() { vsync_set::SetVsync0_120FPS(); }
    void OpenCustomisationTester() {
        scenes::Load(VNLGameConstants::sceneNameGarage);
        scenes::Load(kCustomisationTester, scenes::Mode::Additive);
    }
    void Back() { scenes::Load(kMenu); }
    void Leave() { scenes::Load(VNLGameConstants::sceneNameChapterSelect); }

private:
    /// A lasting object with the tool, the development console over every screen and, for the fall test, the lesson
    /// camera that follows the car under test; then the first lesson, as its button would start it.
    template <class Tool>
    void StartAutomation(std::string_view name, bool withCamera) {
        Object& holder = Object::Create(name);
        holder.KeepAcrossLoads();
        Tool& tool = holder.Add<Tool>();
        if constexpr (std::is_same_v<Tool, CarFallTest> || std::is_same_v<Tool, LevelStartCheckAutomation>) {
            tool.autoStart = true;  // Each level's pass starts the next one's.
        }
        if (withCamera) {
            Object& eye = holder.AddChild("Main Camera");
            eye.tag = "MainCamera";
            eye.Add<Camera>();
            eye.Add<CarCameras>();
        }
        BuildConsole(holder);
        DevConsole::Clear();
        VNLGameConstants::curMode = ChapterMode::SCOLVAR;
        level_start::Load(kFirstLesson);
    }

    static void BuildConsole(Object& holder) {
        const Node screen = theme::Screen(holder, "DevConsole", kConsoleOrder);
        const Node panel = theme::Panel(screen, "console").Width(720).At(ui::kTop, {0, -96});
        panel.Column(0, {theme::kGap, theme::kGap});
        const Node lines = theme::Caption(panel, "").Align(ui::kLeft).FillWidth();
        lines.As<ui::Text>().alignment = ui::kTopLeft;
        lines.As<ui::Text>().wraps = false;
        panel->Add<DevConsoleView>().lines = lines.As<ui::Text>();
    }
};

Node MenuScreen(Object& root, std::string_view title, DeveloperMenu& menu, Action back) {
    const Node screen = theme::Screen(root, "Developer");
    theme::Backdrop(screen);
    theme::TopBar(screen, title, back);
    (void)menu;
    return theme::Panel(screen, "panel").Width(kPanelWidth).At(ui::kCentre).Column(theme::kGap, theme::kMargin);
}

void BuildMenu(Object& root) {
    DeveloperMenu& menu = root.AddChild("Developer menu").Add<DeveloperMenu>();
    const Node panel = MenuScreen(root, "Developer tools", menu, {menu, &DeveloperMenu::Leave});
    theme::Body(panel, "Each tool reports in the console and the log.").FillWidth();
    theme::Primary(panel, "fall_test", "Car fall test: T", {menu, &DeveloperMenu::StartFallTest}, "play").FillWidth();
    const Node tools = ui::Box(panel, "tools").FillWidth().Grid(2, theme::kGap);
    const auto tool = [&](std::string_view name, std::string_view words, void (DeveloperMenu::*open)()) {
        theme::Secondary(tools, name, words, {menu, open}).FillWidth();
    };
    tool("level_test", "Level collider test", &DeveloperMenu::StartLevelTest);
    tool("level_keys", "Level colliders: 0 1 L", &DeveloperMenu::StartLevelKeys);
    tool("level_start_check", "Level start check: O", &DeveloperMenu::StartLevelStartCheck);
    tool("customisation_tester", "Customisation tester", &DeveloperMenu::OpenCustomisationTester);
    tool("cheats", "Cheat panel", &DeveloperMenu::OpenCheats);
    tool("utilities", "Time and offer tests", &DeveloperMenu::OpenUtilities);
    tool("sandbox", "Drag, colour and offer point", &DeveloperMenu::OpenSandbox);
    tool("frame_rate", "Frame rate: 120, no sync", &DeveloperMenu::UncapFrameRate);
    tool("mission_list", "Mission list prototype", &DeveloperMenu::OpenMissionList);
    theme::Caption(panel, DisplayBuildInfo::GetVersionInfo()).Named("version").FillWidth();
}

/// The cheat panel's operations, which a developer reaches here rather than through the self-removing panel.
class DeveloperCheats : public Component {
public:
    Ref<ui::TextField> lessons;
    Ref<ui::Dropdown> overrideQuality, adsInitType;
    Ref<VNL::CarUpsellDecisionTree::UpsellHandler> card;
    Ref<ui::Text> cardText;
    int cardIndex = 0;

    void NextCarPicture() {
        ChangeUpsellImageCheat::LoadNextImage(cardIndex, card.Get(), cardText.Get());
        // Until the first press the card has no car: the well shows its icon instead of an empty picture.
        if (card && card->carImage) card->carImage->Self().SetActive(true);
    }

    void UnlockLessons() {
        if (lessons) CheatButton::UnlockScolvarLevels(*lessons);
    }

    /// As the cheat panel does each time it shows: the stored choices, with their handlers.
    void OnEnable() override { CheatPanelHandler::ShowStoredChoices(overrideQuality.Get(), adsInitType.Get()); }
};

ui::TextField& CountField(Node parent, std::string_view name) {
    const Node well = theme::Well(parent, name).Round(12).Size(160, 48).Row(theme::kTight, {theme::kGap, 0});
    auto& field = well->Add<ui::TextField>();
    field.caption = theme::Label(well, "").Align(ui::kLeft).OneLine().Grow();
    field.numericOnly = true;
    field.maxLength = 3;
    field.placeholder = "0";
    return field;
}

void BuildCheats(Object& root) {
    DeveloperMenu& menu = root.AddChild("Developer menu").Add<DeveloperMenu>();
    DeveloperCheats& cheats = root.AddChild("Cheats").Add<DeveloperCheats>();
    const Node panel = MenuScreen(root, "Cheat panel", menu, {menu, &DeveloperMenu::Back});

    std::vector<std::string> qualities = {"No override"};
    for (const char* level : CheatPanelHandler::kQualityLevels) qualities.emplace_back(level);
    const Node quality =
        theme::Dropdown(theme::Setting(panel, "display", "Picture quality"), "override_quality", qualities,
                        {cheats, [](int level) { CheatPanelHandler::onValueChangedQuality(level); }});
    cheats.overrideQuality = quality.As<ui::Dropdown>();
    const Node ads = theme::Dropdown(theme::Setting(panel, "video", "Ad start-up"), "ads_init_type",
                                     {"Standard", "Consent first", "Test placards"},
                                     {cheats, [](int type) { CheatPanelHandler::OnValueChangedAdsInitType(type); }});
    cheats.adsInitType = ads.As<ui::Dropdown>();

    const Node unlock = theme::Setting(panel, "lock", "Unlock lessons");
    cheats.lessons = CountField(unlock, "lesson_count");
    theme::Secondary(unlock, "unlock_lessons", "Unlock", {cheats, &DeveloperCheats::UnlockLessons});
    theme::Secondary(panel, "unlock_cars", "Unlock the offer's cars", {cheats, [] { UnlockCarsCheat::UnlockCars(); }})
        .FillWidth();
    theme::Secondary(panel, "show_car_offer", "Show the car offer",
                     {cheats, [] { ShowCarUpsellCheat::ShowCarUpsellPopupIfPossible(); }})
        .FillWidth();

    // One card of the car offer, stepped through the offer's cars.
    const Node card = ui::Row(panel, theme::kGap).Named("offer_card").FillWidth();
    const Node well = theme::Well(card, "car_picture").Size(200, 120);
    theme::Icon(well, "garage", 56).Tint(theme::kMuted).At(ui::kCentre);
    const Node picture = ui::Box(well, "picture").Fill().Hidden();
    auto& handler = card->Add<VNL::CarUpsellDecisionTree::UpsellHandler>();
    handler.carImage = picture->Add<ui::Image>();
    cheats.card = handler;
    cheats.cardText = theme::Label(card, "The offer's cars, one by one").Align(ui::kLeft).Grow().As<ui::Text>();
    theme::Secondary(card, "next_car_picture", "Next car", {cheats, &DeveloperCheats::NextCarPicture});
}

/// A palette of every hue across, from white at the bottom through the full colour to black at the top.
TexturePtr Palette() {
    return Texture::Generate(64, 32, [](Vec2 uv) {
        const Vec3 hue = glm::clamp(glm::abs(glm::mod(uv.x * 6.f + Vec3(0, 4, 2), 6.f) - 3.f) - 1.f, 0.f, 1.f);
        const Vec3 rgb = uv.y < 0.5f ? glm::mix(Vec3(1), hue, uv.y * 2) : glm::mix(hue, Vec3(0), (uv.y - 0.5f) * 2);
        return Color{rgb.r, rgb.g, rgb.b, 1};
    });
}

/// The tester's bar along the bottom, over the garage's car on show. Its controls have names of their own, apart from
/// the garage's customisation buttons below it.
void BuildCustomisationTester(Object& root) {
    DeveloperMenu& menu = root.AddChild("Developer menu").Add<DeveloperMenu>();
    CarCustomisationTester& tester = root.AddChild("Customisation tester").Add<CarCustomisationTester>();
    const Node screen = theme::Screen(root, "Tester", theme::kOverlayOrder);
    const Node bar = theme::Panel(screen, "bar").At(ui::kBottom, {0, theme::kMargin}).Column(theme::kGap, theme::kGap);
    const Node heading = ui::Row(bar, theme::kGap).FillWidth();
    theme::IconButton(heading, "tester_back", "back", {menu, &DeveloperMenu::Back});
    theme::Label(heading, "Customisation tester").Align(ui::kLeft).Grow();

    const Node modes = theme::Tabs(bar, "modes");
    const auto mode = [&](std::string_view name, std::string_view words, void (CarCustomisationTester::*set)(bool)) {
        theme::Tab(modes, name, words, {tester, set});
    };
    mode("mode_paint", "Paint", &CarCustomisationTester::SetColorOption);
    mode("mode_decal", "Decal", &CarCustomisationTester::SetDecalOption);
    mode("mode_rims", "Rims", &CarCustomisationTester::SetRimOption);
    mode("mode_neon", "Neon", &CarCustomisationTester::SetNeonOption);
    mode("mode_spoiler", "Spoiler", &CarCustomisationTester::SetSpoilerOption);

    const Node finishes = theme::Tabs(bar, "finishes").Hidden();
    tester.FinishOptions = finishes;
    const auto finish = [&](std::string_view name, std::string_view words, void (CarCustomisationTester::*set)(bool)) {
        theme::Tab(finishes, name, words, {tester, set});
    };
    finish("finish_glossy", "Glossy", &CarCustomisationTester::SetGlossyFinish);
    finish("finish_metallic", "Metallic", &CarCustomisationTester::SetMetalFinish);
    finish("finish_chrome", "Chrome", &CarCustomisationTester::SetChromeFinish);
    finish("finish_matte", "Matte", &CarCustomisationTester::SetMatteFinish);

    const Node options = ui::Row(bar, theme::kTight).Named("options");
    SegmentedControl& segments = options->Add<SegmentedControl>();
    for (int i = 0; i < kOptionSegments; ++i) {
        const Node button = theme::Secondary(options, Format("option_{0}", i + 1), std::to_string(i + 1), {});
        Segment& segment = button->Add<Segment>();
        segments.Include(segment);
    }
    tester.OptionControl = segments;

    const Node actions = ui::Row(bar, theme::kGap);
    tester.ResetButton = theme::Secondary(actions, "tester_reset", "Reset", {}).As<ui::Button>();
    theme::Secondary(actions, "free_camera", "Free camera", {tester, &CarCustomisationTester::EnableFreeCam});
    theme::Secondary(actions, "camera_back", "Back to the mode's camera",
                     {tester, &CarCustomisationTester::RevertBackCam});
    // It shows the spoiler's colour in the spoiler mode; the tester gives it no listener.
    const Node palette = ui::Picture(actions, "spoiler_colour", "").Size(160, 56);
    palette.As<ui::Image>().texture = Palette();
    palette.As<ui::Image>().fit = ui::Image::Fit::Stretch;
    auto& picker = palette->Add<VNL::UI::ColorPicker>();
    picker.picker = theme::Well(palette, "marker").Size(12, 12).Round(6);
    tester.SpoilerColorPicker = picker;
}

/// Shows the server's clock, which the time buttons move on.
class ServerClockLabel : public Component {
public:
    Ref<ui::Text> label;

    void Update() override {
        if (label) label->text = "Server time " + DateTime::FromEpochMilliseconds(ServerTimeManager::NOW()).ToString();
    }
};

void BuildUtilities(Object& root) {
    DeveloperMenu& menu = root.AddChild("Developer menu").Add<DeveloperMenu>();
    // Two panels side by side: the clock and the offer's test coins, then the traffic and the level-end offer.
    const Node screen = theme::Screen(root, "Developer");
    theme::Backdrop(screen);
    theme::TopBar(screen, "Time and offer tests", {menu, &DeveloperMenu::Back});
    const Node columns =
        ui::Row(screen, theme::kGap).Named("columns").At(ui::kCentre, {0, -theme::kMargin}).Align(ui::kTop);
    const Node panel =
        theme::Panel(columns, "time_and_coins").Width(kHalfPanelWidth).Column(theme::kGap, theme::kMargin);
    const Node second =
        theme::Panel(columns, "traffic_and_offer").Width(kHalfPanelWidth).Column(theme::kGap, theme::kMargin);
    // The clock's buttons call the hidden tool, as its own scene had them.
    FastForwardTime& time = panel->AddChild("Fast forward").Add<FastForwardTime>();
    const Node clockLabel = theme::Label(panel, "").Align(ui::kLeft).OneLine().FillWidth();
    clockLabel->Add<ServerClockLabel>().label = clockLabel.As<ui::Text>();
    const Node clock = ui::Row(panel, theme::kGap).FillWidth();
    theme::Secondary(clock, "forward_day", "+1 day", {time, [] { FastForwardTime::ForwardTimeByDay(); }});
    theme::Secondary(clock, "reset_time", "Reset", {time, [] { FastForwardTime::ResetTime(); }});
    // The end time that the special offer's test once stored; nothing writes it now, so it is mostly empty.
    const Node offerEnd = ui::Row(panel, theme::kGap).FillWidth();
    theme::Label(offerEnd, "Offer test end").Align(ui::kLeft).Grow();
    const Node endWell = theme::Well(offerEnd, "offer_end_time").Round(12).Size(260, 48).Row(0, {theme::kGap, 0});
    auto& endField = endWell->Add<ui::TextField>();
    endField.caption = theme::Label(endWell, "").Align(ui::kLeft).OneLine().Grow();
    endField.placeholder = "None stored";
    offerEnd->AddChild("Special offer timer").Add<TestSpecialOfferTimer>().inputField = endField;
    theme::Divider(panel);

    TempUITest& offer = panel->AddChild("Offer test").Add<TempUITest>();
    const Node balance = ui::Row(panel, theme::kGap).FillWidth();
    theme::Label(balance, "Test coins").Align(ui::kLeft).Grow();
    offer.coinText = theme::Label(balance, "").As<ui::Text>();
    theme::Secondary(balance, "reduce_coins", "-100", {offer, &TempUITest::ReduceCoins});
    theme::Secondary(balance, "add_coins", "+100", {offer, &TempUITest::AddCoins});
    const Node levels = ui::Row(panel, theme::kGap).FillWidth();
    theme::Label(levels, "Levels to the offer").Align(ui::kLeft).Grow();
    offer.levelText = theme::Label(levels, "").As<ui::Text>();
    theme::Primary(levels, "level_count", "+1 level", {offer, &TempUITest::levelCountIncrease});

    // The traffic's counts for the rest of the run; each field takes its number when its edit ends.
    theme::Caption(second, "Traffic in the pool, and active").Align(ui::kLeft).FillWidth();
    auto& traffic = second->AddChild("Traffic counts").Add<DIZ::Avozuvivad::TrafficConfigPanel>();
    const Node cars = ui::Row(second, theme::kGap).FillWidth();
    theme::Label(cars, "Cars").Align(ui::kLeft).Grow();
    traffic.TotalCarsInPool = CountField(cars, "cars_in_pool");
    traffic.TotalCarsActive = CountField(cars, "cars_active");
    const Node people = ui::Row(second, theme::kGap).FillWidth();
    theme::Label(people, "People").Align(ui::kLeft).Grow();
    traffic.TotalPedInPool = CountField(people, "people_in_pool");
    traffic.TotalPedActive = CountField(people, "people_active");
    theme::Secondary(second, "traffic_reach", "Traffic reach: W and S, next drive",
                     {menu,
                      [] {
                          DynamicRange::armed = true;
                          scenes::Load(VNLGameConstants::sceneNameChapterSelect);
                      }})
        .FillWidth();
    theme::Secondary(second, "route_arrows", "Route arrows: next free drive",
                     {menu,
                      [] {
                          DynamicArrowTest::armed = true;
                          scenes::Load(VNLGameConstants::sceneNameChapterSelect);
                      }})
        .FillWidth();
    theme::Divider(second);

    // The level-end offer's place and car, and its second test drive. The tester hides itself as it is made.
    Object& interimHolder = second->AddChild("Interim tester");
    InterimTester& interim = interimHolder.Add<InterimTester>();
    interimHolder.SetActive(true);
    const Node interimRow = ui::Row(second, theme::kGap).FillWidth();
    interim.testinfo = theme::Label(interimRow, "Test drive").Align(ui::kLeft).Grow().As<ui::Text>();
    theme::Secondary(interimRow, "previous_test_drive", "Previous", {interim, &InterimTester::PreviousSecondTESTDRIVE});
    theme::Secondary(interimRow, "next_test_drive", "Next", {interim, &InterimTester::NextSecondTESTDRIVE});
    panel->AddChild("Decision tree check").Add<TempTest>();
}

Object& Solid(Object& parent, std::string_view name, Vec3 position, Vec3 size, Color color) {
    Object& solid = parent.AddChild(name);
    solid.SetPosition(position);
    solid.SetLocalScale(size);
    auto& renderer = solid.Add<MeshRenderer>();
    renderer.mesh = Mesh::Cube();
    MaterialPtr material = Material::Lit();
    material->SetColor("_Color", color);
    renderer.materials = {material};
    solid.Add<BoxCollider>();
    return solid;
}

/// A box to carry about with Left Alt and the secondary button, a colour picker with its swatch, and the point that
/// the car offer's view would move its car to.
void BuildSandbox(Object& root) {
    DeveloperMenu& menu = root.AddChild("Developer menu").Add<DeveloperMenu>();
    Object& world = root.AddChild("Sandbox");
    Object& eye = world.AddChild("Main Camera");
    eye.tag = "MainCamera";
    eye.SetPosition({0, 4, -9});
    eye.LookAt({0, 1, 0});
    Camera& camera = eye.Add<Camera>();
    DraggableObject::Cam = camera;
    Solid(world, "Ground", {0, -0.1f, 0}, {24, 0.2f, 24}, Color::Hex(0x5f7f52));
    Object& box = Solid(world, "Box", {0, 1, 0}, {1.2f, 1.2f, 1.2f}, Color::Hex(0xe0a23a));
    box.tag = "Player";  // Carried into the doorway, it stands for the player there.
    box.Add<Body>(20.0f);
    box.Add<DraggableObject>();

    Object& offerPoint = world.AddChild("Offer point");
    auto& point = offerPoint.Add<MovePointForCarUpsellTest>();
    point.positionOfUICenterPoint = world;
    point.positionOfUI = box;
    point.spawnPointGO = world.AddChild("Spawn point");
    point.carCameraRef = point.uiCameraRef = camera;

    // A door on its hinge, which E swings open while the box stands in its doorway.
    Object& hinge = world.AddChild("Door");
    hinge.SetPosition({3, 0, 1.5f});
    AddTriggerBox(hinge, {2.4f, 3, 2.4f}, {1.2f, 1.5f, 0});
    Door& door = hinge.Add<Door>();
    Solid(hinge, "Leaf", {1.1f, 1.4f, 0}, {2, 2.8f, 0.15f}, Color::Hex(0x8a5a3c)).Get<BoxCollider>()->SetEnabled(false);

    // Four fingers on the screen give this cube its next colour.
    Object& colourCube = Solid(world, "Colour cube", {-3, 0.6f, 1.5f}, Vec3(1.2f), Color::Hex(0x3a7be0));
    ColorChanger& changer = colourCube.Add<ColorChanger>();
    changer.myColors = {Color::Hex(0x3a7be0), Color::Hex(0xd8483c), Color::Hex(0x42b26a)};
    changer.myMaterial = colourCube.Get<MeshRenderer>()->materials.front();

    // Let down onto the ground on the first frame; a block that creeps forward; one that is gone after 5 s.
    Object& marker = Solid(world, "Marker", {-1.5f, 3, 3}, Vec3(0.4f), Color::Hex(0xf2f2f2));
    Destroy(*marker.Get<BoxCollider>());  // Its own box would stop the ray down.
    marker.Add<AlignInEditor>().align = true;
    Object& creeper = Solid(world, "Creeper", {-6, 0.25f, 5}, Vec3(0.5f), Color::Hex(0xb05ad8));
    creeper.LookAt({6, 0.25f, 5});
    creeper.Add<MovenmentTest>().Speed = 0.25f;
    Solid(world, "Temporary car", {-5.5f, 0.3f, 2}, {1, 0.6f, 1.8f}, Color::Hex(0xd8483c)).Add<tempCar>();

    // The ideal time of a level with a best time of 25 s out of 100 and the damage left at 3: "ideal time:0.5".
    Caltime& ideal = world.AddChild("Ideal time").Add<Caltime>();
    ideal.besttime = 25;
    ideal.maxTimeInSeconds = 100;
    ideal.currentDamage = 3;
    // The ride-debugging markers take themselves out of sight.
    world.AddChild("Navigation debug").Add<ToggleNavigationDebug>();
    world.AddChild("Drop debug").Add<MissionDropDebug>();
    world.AddChild("Target change debug").Add<MissionTargetChangeDebug>();
    world.AddChild("Point debug").Add<MissionPointDebug>();

    const Node screen = theme::Screen(root, "Sandbox screen");
    theme::TopBar(screen, "Drag, colour and offer point", {menu, &DeveloperMenu::Back});
    const Node panel = theme::Panel(screen, "panel").At(ui::kBottomLeft, {theme::kMargin, theme::kMargin});
    panel.Column(theme::kGap, theme::kGap);
    theme::Body(panel, "Left Alt and the right button carry the box; the arrows turn it.");
    theme::Body(panel, "Carry it into the doorway and press E. Four fingers change the blue cube.");
    door.txt = theme::Label(panel, " ").Named("door_label").As<ui::Text>();
    const Node row = ui::Row(panel, theme::kGap);
    const Node palette = ui::Picture(row, "palette", "").Size(256, 128);
    palette.As<ui::Image>().texture = Palette();
    palette.As<ui::Image>().fit = ui::Image::Fit::Stretch;
    auto& picker = palette->Add<VNL::UI::ColorPicker>();
    picker.picker = theme::Well(palette, "marker").Size(14, 14).Round(7);
    const Node swatch = ui::Picture(row, "swatch", "").Size(128, 128);
    theme::Label(swatch, "").Align(ui::kCentre);
    swatch->Add<Demo1>().cPicker = picker;

    // The sample list of message cells.
    const Node list =
        theme::Panel(screen, "sample_list").At(ui::kRight, {-theme::kMargin, 0}).Column(theme::kGap, theme::kGap);
    const ui::Scroller scroller = ui::Scroll(list, "sample_scroll", ui::ScrollView::Axis::Vertical, theme::kTight);
    scroller.view.Size(260, 360);
    auto& sample = list->Add<TempSampleScrollView>();
    sample.scrollPositionController = scroller.view.As<ui::ScrollView>();
    sample.cell = [](Object& cell) {
        const Node well = theme::Well(Node(cell).Size(240, 48), "well").Fill().Row(0, {theme::kGap, 0});
        theme::Label(well, "").Align(ui::kLeft).Grow();
    };
    std::vector<SampleCellData> cells;
    for (int i = 1; i <= 12; ++i) cells.push_back({Format("Message {0}", i)});
    sample.UpdateData(cells);
}

}  // namespace

void Register() {
    scenes::Register(kSandbox, BuildSandbox);
    scenes::Register(kUtilities, BuildUtilities);
    scenes::Register(kMenu, BuildMenu);
    scenes::Register(kCheats, BuildCheats);
    scenes::Register(kCustomisationTester, BuildCustomisationTester);
}

}  // namespace developer_scenes

void DeveloperKey::Update() {
    if (!platform::IsDeveloper()) return;
    // The route arrows follow the car of the coming free drives to wherever the pointer lets go.
    const GameManager* level = GameManager::Current();
    if (DynamicArrowTest::armed && level && level->myCar && VNLGameConstants::curMode == ChapterMode::FREE &&
        !FindComponent<DynamicArrowTest>()) {
        Object& holder = Object::Create("Route arrow test");
        auto& arrows = holder.Add<DynamicArrowTest>();
        arrows.StartPoint = level->myCar->Self();
        arrows.endPoint = holder.AddChild("Destination");
    }
    if (!input::KeyDown(Key::F)) return;
    if (scenes::IsLoaded(VNLGameConstants::sceneNameChapterSelect)) scenes::Load(developer_scenes::kMenu);
}
