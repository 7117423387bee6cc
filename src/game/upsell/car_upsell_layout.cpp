/*
 * Builds the panel's controls and the 3D stages on which the offered cars stand, and stores the
 * nodes in CarUpsellInGameOver and its customisation handler, which work with them later. A stage
 * has its own layer, light and camera; the camera draws to a texture, and a ui::View puts that
 * picture in the panel behind the controls. The main offer's button groups start hidden with blank
 * labels, because nothing is on offer until the component decides. The second offer repeats this
 * on a stage and layer of its own.
 */
#include "game/upsell/car_upsell_layout.h"

#include "engine/animation/camera/camera_director.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/theme/theme.h"
#include "game/upsell/car_customisation_upsell_ui_handler.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/upsell_stage.h"
#include "game/vehicle/spawning/instantiate_vehicle.h"

using namespace theme;
using ui::Node;

// The slab's top is at height 0 and the layers over it lie slightly higher, the disc at 0.005 and
// the shadow from about 0.01, since surfaces at one height would flicker through each other. The
// rim and the shadow are children of the returned floor, so they move and hide with it.
Object& AddStageFloor(Object& stage, float radius, Color top) {
    MeshBuilder floor;
    floor.color = kNavyLight;
    floor.Cylinder({0, -0.16f, 0}, {0, 0, 0}, radius, radius, 64);
    floor.color = top;
    floor.Disc({0, 0.005f, 0}, kUp, radius * 0.82f, 64);
    Object& floorObject = stage.AddChild("Floor");
    AddMesh(floorObject, floor.Build(), Material::Lit());
    MeshBuilder rim;
    rim.color = kAmber;
    rim.Cylinder({0, -0.02f, 0}, {0, 0.012f, 0}, radius + 0.03f, radius + 0.03f, 64, false);
    AddMesh(floorObject.AddChild("Rim"), rim.Build(), Material::Unlit());

    // A soft shadow where the car stands, from rings that darken towards its middle.
    MeshBuilder shadow;
    shadow.color = kNight.WithAlpha(0.16f);
    // Each ring covers what lies below it by 16%: the outermost band is darkened once, while the
    // middle, under four rings, lets 0.84 to the fourth power through, about half. Smaller rings
    // lie higher, from 0.0102 for 2.9 to 0.0126 for 1.7. Their sizes don't follow the floor's
    // radius.
    for (const float ring : {2.9f, 2.5f, 2.1f, 1.7f}) shadow.Disc({0, 0.01f + 0.002f * (3 - ring), 0}, kUp, ring, 48);
    AddMesh(floorObject.AddChild("Shadow"), shadow.Build(), Material::Unlit(kWhite, nullptr, Blend::Alpha));
    return floorObject;
}

namespace {

using Offer = CarUpsellInGameOver;

/// Far from the level and from each other, each stage seen only by its own camera.
constexpr Vec3 kMainStage{0, 0, 5000}, kSecondStage{0, 0, 5200};
/// Metres: wide enough that its near edge stays below the view, clear of the panel's lower texts.
constexpr float kFloorRadius = 6.5f;
constexpr float kButtonWidth = 300;
constexpr Color kBackdrop = Color::Hex(0x1b3d86);

struct Stage {
    Object& spawnPoint;
    Object& floor;
    Camera& camera;
};

// Carried by the stage's own camera, so the car's ambient light doesn't depend on the level being
// played, and no fog dims it.
Environment ShowroomLight() {
    Environment light;
    light.ambientSky = {0.78f, 0.84f, 1.0f, 1};
    light.ambientEquator = {0.62f, 0.66f, 0.82f, 1};
    light.ambientGround = {0.30f, 0.30f, 0.40f, 1};
    light.fogDensity = 0;
    return light;
}

/// A round floor with a lit rim under a warm key light, for one model on `layer`.
Stage BuildStage(Object& sceneRoot, std::string_view name, Vec3 where, int layer) {
    Object& stage = sceneRoot.AddChild(name, where);
    Light& key = stage.AddChild("KeyLight", {}, {48, 30, 0}).Add<Light>();
    key.color = {1, 0.95f, 0.86f, 1};
    key.intensity = 1.15f;
    // Keeps this light to the stage's own layer and off the level and the other stage. A layer of
    // 3, for instance, gives a mask of 8.
    key.layerMask = 1u << layer;

    Object& floorObject = AddStageFloor(stage, kFloorRadius, Color::Hex(0x27418a));

    // The spawn point hangs below the turntable, so a model placed there turns with it while the
    // floor, a child of the stage, stays still.
    Object& turntable = stage.AddChild("Turntable");
    turntable.Add<UpsellTurntable>();
    Object& spawnPoint = turntable.AddChild("CarSpawnPoint");

    Object& eye = stage.AddChild("UpsellCamera", {0, 2, -9});
    Camera& camera = eye.Add<Camera>();
    camera.layerMask = 1u << layer;
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = kBackdrop;
    camera.environment = ShowroomLight();
    // Shorter than the 200 between the two stages, so the other stage is out of range even apart
    // from the layers.
    camera.farPlane = 120;
    camera.shadows =
        false;  // The floor darkens under the car instead: a second shadow map would cost a frame its time.
    camera.occlusionCulling = true;
    // Into its view's picture from the first frame, never over the screen.
    camera.target = Texture::Target(1, 1);
    eye.Add<CameraDirector>();
    UpsellStageView& redraws = eye.Add<UpsellStageView>();
    redraws.camera = camera;
    redraws.turntable = turntable.Get<UpsellTurntable>();
    redraws.spawnPoint = spawnPoint;
    // Has to come after the floor, turntable and camera are added, as it reaches the objects
    // present at this moment. A model spawned later needs its layer set separately.
    stage.SetLayer(layer, true);
    return {spawnPoint, floorObject, camera};
}

// Both title forms take the same place at the top of a box of fixed height, so switching between
// one line and two doesn't shift what lies below. Only the single form starts visible.
Node TitleArea(Node column, Offer& offer) {
    const Node area = ui::Box(column, "title").FillWidth().Height(88);
    const Node single = Glass(area, "title_single").FillWidth().Column(0, {kGap, kTight}).At(ui::kTop);
    offer.rightCarUpSellTitlePatchSingle = single;
    offer.rightCarUpsellTitleText = Title(single, "").FillWidth().OneLine();
    const Node twoLines = Glass(area, "title_double").FillWidth().Column(2, {kGap, kTight}).At(ui::kTop).Hidden();
    offer.rightCarUpSellTitlePatchDouble = twoLines;
    offer.rightCarUpsellTitleUpperText = Caption(twoLines, "").Tint(kAmber).UpperCase().OneLine();
    offer.rightCarUpsellTitleBottomText = Title(twoLines, "").FillWidth().OneLine();
    return area;
}

// The component turns on the groups that fit the current step, and its layouts replace the blank
// labels.
void Buttons(Node column, Offer& offer) {
    const Node testDrive = ui::Column(column, 4).Named("test_drive_group").FillWidth().Hidden();
    offer.rightCarUpsellTestDriveGO = testDrive;
    offer.rightCarUpsellTestDriveText =
        VideoButton(testDrive, "test_drive", " ", {offer, &Offer::CarUpsellWatchVideoToTestDrivePressed}).FillWidth();
    offer.rightCarUpsellTestDriveLevelPlayCountText = Caption(testDrive, "").OneLine();

    const Node drive = ui::Column(column).Named("drive_group").FillWidth().Hidden();
    offer.rightCarUpsellDriveButtonGO = drive;
    offer.rightCarUpsellDriveText =
        Button(drive, Tone::Positive, "drive", " ", {offer, &Offer::CarUpsellDriveButtonPressed}, "play").FillWidth();

    // This row itself isn't hidden; its coin, video and pack groups are switched one by one, so a
    // car can offer any mix of them.
    const Node buy = ui::Row(column, kTight).Named("buy_options").FillWidth();
    const Node coins = ui::Row(buy).Named("coin_group").Hidden();
    offer.rightCarUpsellCoinGO = coins;
    offer.rightCarUpsellCoinText =
        Primary(coins, "buy_coins", " ", {offer, &Offer::CarUpsellCoinPurchaseButtonPressed}, "coin");
    const Node videos = ui::Row(buy).Named("video_group").Hidden();
    offer.rightCarUpsellVideoGO = videos;
    const Node unlock =
        VideoButton(videos, "unlock_video", " ", {offer, &Offer::CarUpsellWatchVideoToUnlockCarButtonPressed});
    // Beside the coin price the count and its word keep to one line, as on the other buttons of the screen.
    Node(unlock->Child(unlock->ChildCount() - 1)).OneLine();
    offer.rightCarUpsellVideoText = unlock;
    const Node pack = ui::Row(buy).Named("pack_group").Hidden();
    offer.rightCarUpsellIAPGO = pack;
    offer.rightCarUpsellIAPText =
        Button(pack, Tone::Secondary, "buy_pack", " ", {offer, &Offer::CarUpsellPackButtonPressed}, "store");
    offer.rightCarUpsellSubText = Caption(column, Tr("LevelEndScreen.OwnItForever.Text")).OneLine().Hidden();
}

void CustomisationOffer(Node column, Offer& offer) {
    // The handler sits on the column and not on the hidden content, so hiding the content doesn't
    // switch the handler off with it.
    auto& handler = column->Add<CarCustomisationUpsellUIHandler>();
    offer.carCustomisationUpsellUIHandler = handler;
    const Node content = ui::Column(column, kTight).Named("customisation").FillWidth().Hidden();
    handler.carCustomisationGOParent = content;
    // The option and its video price on one line, the prices in coins, keys and blueprints on the next: the panel
    // is too narrow for all of them side by side once a price's words are longer than a number.
    const Node prices = ui::Column(content, kTight).Named("prices");
    const Node watch = ui::Row(prices, kTight).Named("watch");
    const Node pay = ui::Row(prices, kTight).Named("pay");
    handler.carCustomOptionDisplay = Icon(watch, "paint", 48).Tint(kAmber);
    handler.optionDisplayHolder = ui::Box(watch, "option_picture").Size(48).Hidden();
    // Builds one price button inside a hidden holder and returns the button, not the holder; to
    // make a price visible, the holder above it has to be shown. The button's last child is taken
    // as its label and kept to one line.
    const auto price = [&](Node row, std::string_view name, std::string_view icon, Tone tone,
                           void (CarCustomisationUpsellUIHandler::*pressed)()) {
        const Node holder = ui::Row(row).Named(Format("{0}_holder", name)).Hidden();
        const Node button = Button(holder, tone, name, " ", {handler, pressed}, icon);
        Node(button->Child(button->ChildCount() - 1)).OneLine();
        return Ref<Object>(button);
    };
    handler.VideoAdsButton =
        price(watch, "option_video", "video", Tone::Video, &CarCustomisationUpsellUIHandler::VideoPressed);
    handler.orText = Caption(pay, Tr("LevelEndScreen.Or.Text")).Hidden();
    handler.CoinButton =
        price(pay, "option_coins", "coin", Tone::Primary, &CarCustomisationUpsellUIHandler::CoinPressed);
    handler.KeysButton =
        price(pay, "option_keys", "key", Tone::Secondary, &CarCustomisationUpsellUIHandler::KeysPressed);
    handler.BlueprintButton = price(pay, "option_blueprints", "blueprint", Tone::Secondary,
                                    &CarCustomisationUpsellUIHandler::BlueprintsPressed);
    const Node livery = ui::Row(content, kTight).Named("livery_options").Hidden();
    handler.currencyButtonController = livery;
    UpsellCustomisation::purchaseGroupIn(static_cast<Object&>(livery));
    // Unlike the price buttons, whose presses go to the handler, this one reports to the offer.
    handler.selectButtonGO = Button(content, Tone::Positive, "option_select", Tr("SettingsScreen.Select.Button"),
                                    {offer, &Offer::CarCustomisationSelectButtonPressed}, "check")
                                 .Width(kButtonWidth)
                                 .Hidden();
    handler.selectedTextGO = Badge(content, Tr("SettignsScreen.Selected.Button"), kGreen).Hidden();
}

}  // namespace

namespace upsell_layout {

// The spacer takes the free height, so the title stays at the top and the controls at the bottom,
// with the car visible between them.
void BuildOfferControls(Node column, Offer& offer) {
    TitleArea(column, offer);
    ui::Spacer(column);
    const Node plate = Glass(column, "controls").FillWidth().Column(kTight, {kGap, kTight});
    offer.offerCarName = Label(plate, "").OneLine().Tint(kMuted);
    Buttons(plate, offer);
    CustomisationOffer(plate, offer);
}

Offer& BuildLevelEndPanel(Node box, Object& sceneRoot) {
    // On the box, which is always active, so that the decision runs at the screen's start.
    auto& offer = box->Add<Offer>();
    offer.panelBox = box;
    // The panel can start hidden because the component isn't on it; Show turns it on through
    // offerPanel once a car is picked.
    BuildPanel(Panel(box, "car_upsell").Fill().Hidden(), offer, sceneRoot);
    return offer;
}

void BuildPanel(Node panel, Offer& offer, Object& sceneRoot) {
    offer.offerPanel = panel;
    offer.carUpsellBG = panel;
    offer.modelLayer = Offer::kModelLayer;
    offer.currentCarCategory = VehicleCategory::MUSCLE;
    const Stage stage = BuildStage(sceneRoot, "CarUpsellStage", kMainStage, Offer::kModelLayer);
    offer.carSpawnPoint = stage.spawnPoint;
    offer.carUpsellSurfaceMesh = stage.floor;
    offer.carUpsellCamera = stage.camera.Self();
    // Added before the column, so that the controls are drawn over the car. The view is inset by
    // 4, and its corner radius is smaller by the same 4 to stay parallel with the panel's edge.
    ui::View(panel, "car_view", stage.camera).Fill(4).Round(kPanelRadius - 4);
    BuildOfferControls(ui::Column(panel, kTight, {kGap, kGap}).Fill(), offer);
}

void BuildSecondOffer(Node box, Offer& offer, Object& sceneRoot) {
    const Node panel = Panel(box, "second_offer").Fill().Hidden();
    offer.secondOfferPanel = panel;
    const Stage stage = BuildStage(sceneRoot, "SecondCarStage", kSecondStage, Offer::kSecondModelLayer);
    // The spawn point's parent is the turntable made in BuildStage, so there is always an object
    // to take the spawner.
    InstantiateVehicle& spawner = stage.spawnPoint.Parent()->Add<InstantiateVehicle>();
    spawner.spawnpoint = stage.spawnPoint;
    offer.CarSpawner = spawner;
    ui::View(panel, "second_view", stage.camera).Fill(4).Round(kPanelRadius - 4);

    const Node column = ui::Column(panel, kTight, {kGap, kGap}).Fill();
    const Node title = Glass(column, "second_title").FillWidth().Column(0, {kGap, kTight});
    Caption(title, Tr("LevelEndScreen.AnotherCar.Text")).Tint(kAmber).UpperCase().OneLine();
    offer.secondCarName = Title(title, "").FillWidth().OneLine();
    ui::Spacer(column);
    const Node row = ui::Row(column, kTight).FillWidth();
    IconButton(row, "second_previous", "arrow_left", {offer, &Offer::TryPreviousSecondTestDriveCar});
    ui::Spacer(row);
    const Node testDrive =
        VideoButton(row, "second_test_drive", " ", {offer, &Offer::CarUpsellWatchVideoToSecondTestDrivePressed});
    offer.secondTestDriveButtonGO = testDrive;
    offer.secondTestDriveText = testDrive;
    // Shares the middle of the row with the video button, between two spacers that keep whichever
    // is shown centred between the arrows.
    offer.secondDriveButtonGO = Button(row, Tone::Positive, "second_drive", Tr("Garage.Drive.Button"),
                                       {offer, &Offer::SecondDriveButtonPressed}, "play")
                                    .Hidden();
    ui::Spacer(row);
    IconButton(row, "second_next", "arrow_right", {offer, &Offer::TryNextSecondTestDriveCar});
}

}  // namespace upsell_layout
