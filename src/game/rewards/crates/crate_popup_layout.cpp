// The crate popup's panels and the stage of its show.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/core/constants/level_results.h"
#include "game/rewards/crates/crate_collected_view_ui_handler.h"
#include "game/rewards/crates/crate_popup_layout.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/vip_progress_bar.h"
#include "game/rewards/wallet_widgets.h"
#include "game/theme/theme.h"
#include "game/upsell/upsell_stage.h"

using namespace theme;
using namespace VNL::CrateSystem;

namespace {

using ui::Node;

template <class T>
Ref<T> RefOf(Node node) {
    return Ref<T>(&node.As<T>());
}

constexpr float kCrateCardWidth = 480, kCrateCardHeight = 424;
constexpr float kReelWidth = 940;

/// The chest of a crate card: its light, base and lid, and the padlock that hangs on it while it is locked.
Ref<Object> CardChest(Node card, const char* prefix, Color glow) {
    const Node chest = ui::Box(card, "chest").Size(260, 170);
    ui::Picture(chest, "light", "Crate/glow").Size(300).Float().At(ui::kCentre, {0, 10}).Tint(glow);
    ui::Picture(chest, "base", fmt::format("Crate/Model/{}_chest_base", prefix)).Size(200, 131).Float().At(ui::kBottom);
    ui::Picture(chest, "lid", fmt::format("Crate/Model/{}_chest_lid", prefix))
        .Size(200, 85)
        .Float()
        .At(ui::kTop, {0, 4});
    const Node lock = Glass(chest, "unlock_panel").Round().Rim(glow, 2).Size(52).Float().At(ui::kBottom, {0, -6});
    Icon(lock, "lock", 30).Float().At(ui::kCentre);
    return Ref<Object>(&static_cast<Object&>(lock));
}

/// The open button and, over it while the crate is locked, the video button, which it returns.
Node CrateButtons(Node card, CrateUIHandlerBase& panel, const std::string& name, Action open, Action video, bool fill) {
    const Node slot = ui::Box(card, "buttons").Height(kButtonHeight);
    if (fill) {
        slot.FillWidth();
    } else {
        slot.Width(320);
    }
    panel.openButton =
        Primary(slot, "open_" + name, Tr("Crate.Open.Button"), std::move(open), "gift").Fill().Pulsing(1.04f);
    return VideoButton(slot, "video_" + name, " ", std::move(video)).Fill();
}

/// A crate's card: in a row of the two, or filling a place of its own.
Node CrateCard(Node row, const char* name, const std::string& title, Color rim, bool fill) {
    const Node card = Card(row, name).Column(kTight, kGap);
    if (fill) {
        card.Fill();
    } else {
        card.Size(kCrateCardWidth, kCrateCardHeight);
    }
    card.Gradient(kNavyLight, kNavy).Rim(rim.WithAlpha(0.55f), 2).Shadow(12);
    Title(card, title).FillWidth(kGap).Height(44);
    return card;
}

void BuildFreeCard(Node row, CrateSystemUIHandler& popup, bool fill) {
    const Node card = CrateCard(row, "free_crate_card", Tr("Store.Crate.Title"), kBlue, fill);
    FreeCrateUIHandler& panel = card->Add<FreeCrateUIHandler>();
    popup.FreeCrateUIHandler = panel;
    panel.crateSystemUIHandlerRef = popup;
    panel.unlockPanel = CardChest(card, "free", kBlue);
    const Node timer = Glass(card, "free_timer").Round().Row(kTight, {kGap, kTight}).Height(44);
    Icon(timer, "clock", 28).Tint(kMuted);
    panel.FreeCrateTimerText = RefOf<ui::Text>(Label(timer, "00:00:00").Font(text::Font::Bold).OneLine());
    panel.FreeCrateTimer = timer;
    ui::Spacer(card);
    const Node video = CrateButtons(card, panel, "free", {panel, &FreeCrateUIHandler::OnFreeCrate},
                                    {panel, &FreeCrateUIHandler::UnlockFreeCrate}, fill);
    panel.FreeCrateUnlockByVideo = video;
    panel.FreeCrateUnlockByVideoText = RefOf<ui::Text>(video);
}

void BuildVipCard(Node row, CrateSystemUIHandler& popup, bool fill) {
    const Node card = CrateCard(row, "vip_crate_card", Tr("Crate.VIP.Title"), kPurple, fill);
    VIPCrateUIHandler& panel = card->Add<VIPCrateUIHandler>();
    popup.VIPCrateUIHandler = panel;
    panel.crateSystemUIHandlerRef = popup;
    panel.unlockPanel = CardChest(card, "vip", kPurple);
    VIPCrateProgressionUIHandler& bar = BuildVipProgressBar(card, false);  // The card names the crate.
    bar.Self().SetActive(true);
    panel.viprogression = bar;
    popup.VIPCrateProgressionUIHandler = bar;
    ui::Spacer(card);
    const Node video = CrateButtons(card, panel, "vip", {panel, &VIPCrateUIHandler::OnVipCrate},
                                    {panel, &VIPCrateUIHandler::UnlockVIPCrate}, fill);
    panel.VIPCrateUnlockByVideo = video;
    panel.VIPCrateUnlockByVideoText = RefOf<ui::Text>(video);
}

/// Far from any level and from the offer panels' stages; seen only by its own camera.
constexpr Vec3 kCarStagePlace{0, 0, 5600};
constexpr float kFloorRadius = 4.4f;  ///< Metres.

/// A lit turntable under a warm key light, drawn into the car result's view. It stays hidden until a car is won.
CarSpawn& BuildCarStage(Object& screen) {
    const int layer = VNLGameConstants::LAYER_CrateCar;
    // At the top of the screen's scene, clear of the canvas.
    Object& stage = screen.AddChild("CrateCarStage");
    stage.SetParent(nullptr, false);
    stage.SetLocalPosition(kCarStagePlace);
    Light& key = stage.AddChild("KeyLight", {}, {48, 30, 0}).Add<Light>();
    key.color = {1, 0.95f, 0.86f, 1};
    key.intensity = 1.2f;
    key.layerMask = 1u << layer;

    AddStageFloor(stage, kFloorRadius, Color::Hex(0x3a2a7a));

    // The moving part: it rolls in with the car, then the turntable turns it.
    Object& entrance = stage.AddChild("Entrance");
    Object& turntable = entrance.AddChild("Turntable");
    turntable.Add<UpsellTurntable>().yaw = 120;
    Object& spawnPoint = turntable.AddChild("CarSpawnPoint");

    Object& eye = stage.AddChild("CrateCarCamera", {0, 2.1f, -7.6f}, {9, 0, 0});
    Camera& camera = eye.Add<Camera>();
    camera.layerMask = 1u << layer;
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = Color::Hex(0x24164f);
    Environment light;
    light.ambientSky = {0.80f, 0.80f, 1.0f, 1};
    light.ambientEquator = {0.64f, 0.60f, 0.82f, 1};
    light.ambientGround = {0.30f, 0.28f, 0.40f, 1};
    light.fogDensity = 0;
    camera.environment = light;
    camera.farPlane = 120;
    camera.shadows = false;
    camera.target = Texture::Target(1, 1);
    stage.SetLayer(layer, true);

    CarSpawn& spawn = stage.Add<CarSpawn>();
    spawn.spwanPoint = spawnPoint;
    spawn.modelLayer = layer;
    spawn.carStageAnimationEventHandler = entrance.Add<CarStageAnimationEventHandler>();
    stage.SetActive(false);
    return spawn;
}

/// Rays behind what is won, turning slowly.
Node Rays(Node parent, float size, Color tint) {
    const Node rays = ui::Picture(parent, "rays", "ui/rays").Size(size).Float().Tint(tint);
    rays->Add<ui::Spin>().speed = 18;
    return rays;
}

/// A chest that drops into the popup and opens: its light, its glow, its base and lid. Made afresh for every crate
/// opened and gone once it has opened.
void BuildCrateModel(Object& root, const char* prefix) {
    const Node stage = Node(root).Size(320, 320).Float().At(ui::kCentre, {0, -20});
    CrateRewardAnimationController& animation = root.Add<CrateRewardAnimationController>();
    CrateChestController& chest = root.Add<CrateChestController>();
    animation.CrateObject = root;
    animation.chest = chest;
    chest.controller = animation;
    chest.audioSource = "CrateOpen";
    chest.CrateEffects = Rays(stage, 720, kAmber.WithAlpha(0.55f));
    chest.CrateOpen = ui::Picture(stage, "chest_glow", "Crate/glow").Size(360).Float().At(ui::kCentre, {0, 40});
    chest.base = ui::Picture(stage, "chest_base", fmt::format("Crate/Model/{}_chest_base", prefix))
                     .Size(260, 170)
                     .Float()
                     .At(ui::kCentre, {0, -40});
    chest.lid = ui::Picture(stage, "chest_lid", fmt::format("Crate/Model/{}_chest_lid", prefix))
                    .Size(260, 110)
                    .Float()
                    .At(ui::kCentre, {0, 78});
    root.SetActive(false);
}

constexpr float kReelWindowHeight = 190;

/// The reel of an opened crate: a clipped window, the strip of cells that slides across it and the frame over its
/// middle where the prize comes to rest. Made afresh for every crate opened.
void BuildRewardsView(Object& root) {
    root.GetOrAdd<ui::Frame>();
    const Node holder = Node(root).Size(kReelWidth, kReelWindowHeight);
    // Sized, not stretched: the slide reads the window's width before any layout has run.
    const Node window = Well(holder, "reel_window").Size(kReelWidth, kReelWindowHeight).Round(kRadius).Clip();
    const Node strip = ui::Box(window, "reel_strip")
                           .Size(CrateSystemUIHandler::maxCrateID *
                                     (CrateSystemUIHandler::kCellWidth + CrateSystemUIHandler::kCellGap),
                                 170)
                           .Float()
                           .At(ui::kLeft)
                           .Pivot(ui::kLeft);
    CrateRewardsViewController& reel = root.Add<CrateRewardsViewController>();
    reel.ContainTransform = strip;
    reel.ScrollRectTransform = window;
    reel.audioSource = "ReelRoll";
    ui::Shape(window, "reel_marker", kAmber.WithAlpha(0.1f))
        .Size(CrateSystemUIHandler::kCellWidth + 14, kReelWindowHeight - 8)
        .Round(kRadius)
        .Rim(kAmber, 4)
        .Float()
        .At(ui::kCentre);
    ui::Picture(window, "reel_pointer", IconSprite("down")).Size(30).Float().At(ui::kTop, {0, 6}).Tint(kAmber);
}

/// One cell of the reel: its background and the picture of what it holds, placed by the reel along its strip.
void BuildRewardCell(Object& root) {
    root.GetOrAdd<ui::Frame>();
    root.Add<ui::Image>().sprite = "Crate/cell";
    // The lit cell grows about its middle.
    const Node cell = Node(root)
                          .Size(CrateSystemUIHandler::kCellWidth, CrateSystemUIHandler::kCellWidth * 7 / 6)
                          .Float()
                          .At(ui::kLeft)
                          .Pivot(ui::kCentre);
    CrateRewardUIHandler& handler = root.Add<CrateRewardUIHandler>();
    handler.rewardBg = &root.Require<ui::Image>();
    handler.rewardItem = &ui::Picture(cell, "item", "").Size(CrateSystemUIHandler::kCellWidth * 0.55f).As<ui::Image>();
}

void BuildReelView(Node show, CrateSystemUIHandler& popup) {
    const Node view = ui::Box(show, "crate_reel").Size(kReelWidth, 240).Float().At(ui::kCentre).Column(kTight).Hidden();
    popup.CrateRewardsView = view;
    Heading(view, Tr("Crate.Reel.Title")).OneLine();
    popup.RewardsViewTransform = ui::Box(view, "reel_place").Size(kReelWidth, kReelWindowHeight);
}

void BuildResult(Node show, Object& screen, CrateSystemUIHandler& popup) {
    const Node collected = ui::Box(show, "crate_result").Fill().Hidden();
    popup.CrateRewardCollectedView = collected;
    collected->Add<CrateCollectedViewUIHandler>().Init(&popup);
    // Away from the store, the result carries the coins and a way into the store; in the store the store's own
    // counter stands above it.
    if (popup.crateSource != CrateSource::Store) {
        Node(BuildCoinBalance(collected).Self()).Float().At(ui::kTopRight, {-kWide, -kWide});
    }

    const Node cash =
        Panel(collected, "crate_cash").Size(600, 560).Float().At(ui::kCentre).Column(kGap, kWide).Hidden();
    popup.CashRewardPanel = cash;
    Heading(cash, Tr("Crate.Result.Title")).OneLine();
    const Node art = ui::Box(cash, "reward_art").Size(300, 200);
    Rays(art, 400, kAmber.WithAlpha(0.5f));
    popup.CoinRewardShowImageSprite = "Store/coins_3";
    popup.CoinRewardShowSmallImage = IconSprite("coin");
    popup.BlueprintRewardShowImageSprite = "Store/blueprint_2";
    popup.BlueprintRewardShowSmallImage = IconSprite("blueprint");
    popup.KeyRewardShowImageSprite = "Store/key_2";
    popup.KeyRewardShowSmallImage = IconSprite("key");
    popup.RewardShowImage =
        RefOf<ui::Image>(ui::Picture(art, "reward_image", popup.CoinRewardShowImageSprite).Size(200).Float().PopIn());
    const Node amount = Glass(cash, "reward_amount").Round().Row(kTight, {kGap, kTight}).Height(64);
    popup.RewardShowSmallImage.push_back(RefOf<ui::Image>(Icon(amount, "coin", 44)));
    popup.CashRewardText = RefOf<ui::Text>(Heading(amount, "0").Tint(kAmber).OneLine());
    const Node doubled = ui::Row(cash, kTight).Height(kButtonHeight).Hidden();
    Icon(doubled, "check").Tint(kGreen);
    Label(doubled, Tr("Crate.Doubled.Text")).Tint(kGreen).OneLine();
    popup.RewardMultipliedGO = doubled;
    const Node buttons = ui::Row(cash, kGap);
    const Node collect = Primary(buttons, "collect", " ", {popup, [&popup] { popup.UpdateReward(); }});
    popup.collectButton = collect;
    popup.CollectRewardTxt = RefOf<ui::Text>(collect);
    const Node twice =
        VideoButton(buttons, "double_it", " ", {popup, &CrateSystemUIHandler::WatchVideoForDoubleReward});
    popup.RewardsMultipier = twice;
    popup.CashRewardMultiplierText = RefOf<ui::Text>(twice);
    popup.CloseBtn = CloseButton(cash, {popup, &CrateSystemUIHandler::RewardPanelCloseButtonPressed});

    const Node car = ui::Box(collected, "crate_car").Fill().Column(kGap, kWide).Hidden();
    popup.CrateCarRewardGameObject = car;
    Heading(car, Tr("Crate.Car.Title")).OneLine();
    const Node stage = ui::Box(car, "car_stage").Size(900, 420);
    Rays(stage, 900, kPurple.WithAlpha(0.45f));
    CarSpawn& spawn = BuildCarStage(screen);
    popup.CarSpawnScriptRef = spawn;
    Camera* eye = spawn.Self().GetInChildren<Camera>(true);
    ui::View(stage, "car_view", *eye).Fill().Round(kPanelRadius);
    popup.carName = RefOf<ui::Text>(Title(car, " ").Tint(kAmber).OneLine());
    const Node carButtons = ui::Row(car, kGap).Hidden();
    popup.CarRewardPanel = carButtons;
    Secondary(carButtons, "drive_later", Tr("Crate.DriveLater.Button"),
              {popup, &CrateSystemUIHandler::DriveLaterButtonPressed});
    Primary(carButtons, "drive_now", Tr("Crate.DriveNow.Button"), {popup, &CrateSystemUIHandler::DriveButtonPressed},
            "play");
}

}  // namespace

void RegisterCrateModels() {
    const std::string folder = CrateRewardAnimationController::PrefabPath;
    RegisterTemplate(folder + CrateSystemUIHandler::PrefabNameFreeCrate,
                     [](Object& root) { BuildCrateModel(root, "free"); });
    RegisterTemplate(folder + CrateSystemUIHandler::PrefabNameVIPCrate,
                     [](Object& root) { BuildCrateModel(root, "vip"); });
    RegisterTemplate(CrateSystemUIHandler::kRewardsViewPath, BuildRewardsView);
    RegisterTemplate(CrateSystemUIHandler::kRewardCellPath, BuildRewardCell);
}

CrateSystemUIHandler& BuildCratePopup(Object& host, Object& screen, CrateSource source, Object* freeHost,
                                      Object* vipHost) {
    CrateSystemUIHandler& popup = host.Add<CrateSystemUIHandler>();
    popup.crateSource = source;
    if (freeHost && vipHost) {
        // The host screen shows each card in a place of its own.
        BuildFreeCard(*freeHost, popup, true);
        BuildVipCard(*vipHost, popup, true);
    } else {
        const Node row = ui::Row(host, kGap).Named("crate_panels");
        popup.UIParent = row;
        BuildFreeCard(row, popup, false);
        BuildVipCard(row, popup, false);
    }

    // The show covers the whole screen and takes every touch while it runs.
    const Node show = ui::Box(screen, "crate_show").Fill().Float().Hidden();
    // The show is an event of its own: nothing of the screen beneath shows through.
    ui::Box(show, "crate_scrim").Gradient(Color::Hex(0x1d1450), kNight).Fill().Float().BlockTouches();
    popup.CrateAnimationBlockerView = show;
    popup.crateSpwanPoint = ui::Box(show, "crate_spawn").Fill().Float();
    BuildReelView(show, popup);
    BuildResult(show, screen, popup);
    const Node fly = ui::Box(screen, "crate_fly").Fill().Float();
    UseClaimFlight(fly->Add<ItemCollector>());
    popup.flyLayer = fly;
    return popup;
}
