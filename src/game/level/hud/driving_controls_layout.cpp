/*
 * Builds the driving controls on a HUD panel and hands each one to `UIManager`, which later moves,
 * hides and repaints them through those references. Taps and holds mostly call `UIManager`
 * directly, while the pedals, the wheel and the blinkers also get components of their own. Several
 * controls are given no place here, because `UIManager::PlaceControls` sets it for the wheel on
 * the left or on the right. Keys are bound next to the touch actions.
 */
#include "engine/animation/animator.h"
#include "engine/platform/platform.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_layout.h"
#include "game/level/hud/keyboard_steering.h"
#include "game/vehicle/cameras/older/small_cameras.h"
#include "game/vehicle/controls/blinkers.h"
#include "game/vehicle/controls/driving_buttons.h"
#include "game/vehicle/controls/steering.h"

namespace hud_layout {
namespace {

using ui::Node;

constexpr float kButtonSize = 58, kWheelScale = 2.1f;

/// Names the key on a device that has some.
void AddKeyCap(Node control, std::string_view name, Vec2 anchor = ui::kBottomRight, Vec2 offset = {4, -4}) {
    if (platform::Device().hasKeyboard) theme::KeyCap(control, name).Float().At(anchor, offset);
}

// The key is bound on every device; only the cap that names it depends on there being a keyboard.
Node WithKey(Node control, Key key) {
    AddKeyCap(control.Keys({key}), EnumName(key));
    return control;
}

// The offset runs to the control's centre, not to its edge: a button 58 wide at -42 from the right
// edge leaves 42 - 29 = 13 free.
Node Put(Node control, Vec2 anchor, Vec2 offset) {
    return control.At(anchor, offset).Pivot(ui::kCentre);
}

/// A round button whose whole face is a sprite that shows its state.
Node StateButton(Node panel, std::string_view name, std::string_view sprite, Action action) {
    const Node button = ui::Picture(panel, name, sprite).Size(kButtonSize).OnClick(std::move(action));
    // The sprite itself tells the state, so greying must not change how it looks.
    button.As<ui::Button>().greysWhenDisabled = false;
    return button;
}

Node Disc(Node parent, std::string_view name, std::string_view icon, float size = kButtonSize) {
    const Node disc = theme::Glass(parent, name).Round().Rim(kWhite.WithAlpha(0.35f), 1.8f).Size(size);
    theme::Icon(disc, icon, size * 0.55f);
    return disc;
}

Node RoundButton(Node panel, std::string_view name, std::string_view icon, Action action) {
    return Disc(panel, name, icon).OnClick(std::move(action));
}

// The pulse starts switched off, so the button stays still until someone enables the pulse
// returned here.
ui::Pulse& AddBlink(Node button, float scale = 1.22f) {
    ui::Pulse& blink = button->Add<ui::Pulse>();
    blink.period = 0.6f;
    blink.scale = scale;
    blink.SetEnabled(false);
    return blink;
}

/// Calls `operation` with `value` on a press and with 0 on the release.
Node Hold(Node control, UIManager& hud, void (UIManager::*operation)(float), float value) {
    // `operation` and `value` are copied because they are gone once this returns; `hud` is kept by
    // reference and must outlive the control.
    control.OnHold({hud, [&hud, operation, value] { (hud.*operation)(value); }},
                   {hud, [&hud, operation] { (hud.*operation)(0); }});
    // `SetEventTriggerStatus` goes through this list, so a held control left out of it would not
    // be switched with the others.
    hud.eventTriggers.push_back(control);
    return control;
}

// Expects a control that `Hold` has already tied to the throttle or the brake; this adds the
// pedal's own press handling and its key cap.
Node Pedal(Node pedal, bool isAccelerator) {
    DrivingButtons& feel = pedal->Add<DrivingButtons>();
    feel.isAcce = isAccelerator;
    feel.isBrake = !isAccelerator;
    feel.myAnimator = AddBlink(pedal, 1.06f);
    // The gas pulses from the start, growing by 6%, while the brake keeps still.
    feel.myAnimator->SetEnabled(isAccelerator);
    pedal.OnHold({feel, &DrivingButtons::isDown}, {feel, &DrivingButtons::isUp}).As<ui::Button>().pressedScale = 0.9f;
    AddKeyCap(pedal, isAccelerator ? "↑" : "↓", ui::kBottom, {0, -2});
    return pedal;
}

void AddPedals(Node panel, UIManager& hud) {
    const Node gas = ui::Picture(panel, "gas", "hud/gas").Size(80, 170).Keys({Key::Up, Key::W});
    // The 1 only says "pressed": `Accelerator` compares it with its threshold and sends the car
    // 0.5 or 1, depending on the lesson.
    hud.acc = Pedal(Hold(gas, hud, &UIManager::Accelerator, 1), true);
    const Node brake =
        ui::Picture(panel, "brake", hud_art::AutomaticBrakeSprite).Size(114, 122).Keys({Key::Down, Key::S, Key::Space});
    // The sign matters: `Brake` sends the car a force only for values of -0.01 or below, so a
    // positive one would not brake.
    hud.brakes = Pedal(Hold(brake, hud, &UIManager::Brake, -1), false);
    // The same node as `brakes`: that one is moved by the layout, this one has its sprite changed
    // with the transmission.
    hud.brakeButton = brake;

    // The two pictures lie on top of each other and `SwitchGear` shows one at a time. Its change
    // from gear 0 is to reverse, so the forward one starts visible.
    const Node gear = ui::Box(panel, "gear").Size(58, 80).OnClick({hud, &UIManager::SwitchGear});
    hud.gearOn = ui::Picture(gear, "forward", "hud/gear_forward").Fill();
    hud.gearReverse = ui::Picture(gear, "reverse", "hud/gear_reverse").Fill().Hidden();
    hud.manualGearButton = WithKey(gear, Key::G);
}

void AddWheel(Node panel, UIManager& hud) {
    // The column is 112 * 2.1 = 235.2 wide, the size at which the scaled wheel is seen. The layout
    // moves and hides the column, and the wheel goes with it.
    const Node column = ui::Box(panel, "steering_column").Size(112 * kWheelScale);
    const Node wheel = ui::Picture(column, "wheel", "hud/wheel").Size(112);
    wheel->SetLocalScale({kWheelScale, kWheelScale, 0});
    // The wheel is not made through `Hold`, so it needs a control of its own to be enabled and
    // disabled with the rest.
    hud.eventTriggers.emplace_back(wheel->Add<ui::Control>());
    hud.steering = wheel->Add<Steering>();
    hud.steeringWheel = column;
    // The caps hang on the column because on the wheel they would be scaled 2.1 times too.
    AddKeyCap(column, "←", ui::kBottomLeft, {4, 4});
    AddKeyCap(column, "→", ui::kBottomRight, {-4, 4});
    panel->Add<KeyboardSteering>().wheel = hud.steering;
}

// Made once for each bottom corner, both hidden. `ShowSteering` shows at most one pair, the one on
// the side away from the pedals.
Node SteeringButtons(Node panel, UIManager& hud, Vec2 corner) {
    const Node pair =
        ui::Row(panel, theme::kMargin, {theme::kMargin, theme::kWide}).Named("steering_buttons").At(corner).Hidden();
    // `TurnRightButton` just passes its value to `TurnLeftButton`, so the sign alone tells left
    // (-1) from right (1).
    const Node left = Hold(Disc(pair, "steer_left", "back", 108), hud, &UIManager::TurnLeftButton, -1);
    const Node right = Hold(Disc(pair, "steer_right", "next", 108), hud, &UIManager::TurnRightButton, 1);
    AddKeyCap(left.Keys({Key::Left, Key::A}), "←", ui::kBottom, {0, -8});
    AddKeyCap(right.Keys({Key::Right, Key::D}), "→", ui::kBottom, {0, -8});
    return pair;
}

Blinkers& AddBlinker(Node panel, Blinkers::BlinkerType side) {
    const bool isLeft = side == Blinkers::BlinkerType::Left;
    const std::string_view arrow = isLeft ? "arrow_left" : "arrow_right";
    const Node button = Disc(panel, isLeft ? "blinker_left" : "blinker_right", arrow);
    // A green copy that covers the plain arrow while the blinker is lit. Its pulse has scale 1, so
    // it fades without growing.
    const Node lit = Disc(button, "lit", arrow).Tint(theme::kGreen).Rim(kWhite, 2).Hidden();
    ui::Pulse& flash = lit->Add<ui::Pulse>();
    flash.period = 0.7f;
    flash.scale = 1;
    flash.alpha = 0.15f;

    Blinkers& blinker = button->Add<Blinkers>();
    blinker.myType = side;
    blinker.myChild = lit;
    WithKey(button.OnClick({blinker, &Blinkers::StartBlinker}), isLeft ? Key::Q : Key::E);
    return blinker;
}

// Each blinker refers to the other, so both must exist before either link is set.
void AddBlinkers(Node panel, UIManager& hud) {
    Blinkers& left = AddBlinker(panel, Blinkers::BlinkerType::Left);
    Blinkers& right = AddBlinker(panel, Blinkers::BlinkerType::Right);
    left.otherBlinker = right;
    right.otherBlinker = left;
    hud.leftBlinkerButton = left.Self();
    hud.rightBlinkerButton = right.Self();
}

void AddSafetyButtons(Node panel, UIManager& hud) {
    const Node engine = StateButton(panel, "engine", hud_art::engineStoppedSprite, {hud, &UIManager::StartEngine});
    hud.engineStartButton = WithKey(Put(engine, ui::kTopLeft, {50.8f, -180}), Key::I);
    hud.engineButton = engine;

    const Node belt = StateButton(panel, "belt", hud_art::seatBeltOffSprite, {hud, &UIManager::SeatBelt});
    hud.seatBeltButton = WithKey(Put(belt, ui::kTopLeft, {119.8f, -180}), Key::B);
    hud.seatBeltAnimator = AddBlink(belt);

    const Node headlights =
        StateButton(panel, "headlights", hud_art::headlightSwitchOffDay, {hud, &UIManager::ToggleHeadlights});
    hud.headlightButton = WithKey(Put(headlights, ui::kRight, {-179, -48}), Key::K);

    // `ToggleUpperDipper` is overloaded, and the cast picks the version without arguments.
    const Node lights = StateButton(panel, "lights", hud_art::headlightOffDay,
                                    {hud, static_cast<void (UIManager::*)()>(&UIManager::ToggleUpperDipper)});
    hud.highLowHeadlightButton = WithKey(Put(lights, ui::kTopLeft, {121.1f, -109.3f}), Key::L).Hidden();
    hud.headlightButtonImage = lights;
    hud.headlightAnimator = AddBlink(lights);
}

/// A parking target makes the button beckon for a while when the rear view would help.
void LetBeckon(Object& button) {
    Animator& animator = button.Add<Animator>();
    // The rest state has a single key at scale 1, so a button stopped in mid-swing returns to its
    // normal size.
    animator.AddState("Empty").Scale(button, {{0, Vec3(1)}});
    for (const char* state : {"reverse cam anim", "pingpong2"}) {
        // Both names get the same motion: up to 1.2 times the size and back in 0.7 seconds, over
        // and over.
        animator.AddState(state).Scale(button, {{0, Vec3(1)}, {0.35f, Vec3(1.2f)}, {0.7f, Vec3(1)}}).Loop();
    }
    // A beckoning button settles again five seconds after each hint.
    button.Add<CamAutoStop>();
}

void AddViewButtons(Node panel, UIManager& hud) {
    hud.camButton = WithKey(RoundButton(panel, "camera", "camera", {hud, &UIManager::BackCam}), Key::C);
    hud.camButton2 = WithKey(RoundButton(panel, "rear_view", "rear_view", {hud, &UIManager::NormalCam}), Key::V);
    LetBeckon(*hud.camButton2);

    // The wiper may overlap the two view buttons, since `ShowRainControls` shows either it or
    // them. With the wheel on the left it sits at -66 and the rear view at -39.4, closer than one
    // button's width.
    const Node wiper = StateButton(panel, "wiper", hud_art::wiperBtnSprites[0], {hud, &UIManager::ToggleWiper});
    hud.wiperBtn = WithKey(wiper, Key::R);
    hud.wiperBtnImage = wiper;
}

// `PlaceControls` leaves these buttons alone, so the places given here hold for both layouts. The
// top row steps by 66.4, which leaves 8.4 between buttons 58 wide.
void AddWaysOut(Node panel, UIManager& hud) {
    const Node pause = Put(RoundButton(panel, "pause", "pause", {hud, &UIManager::_Pause}), ui::kTopRight, {-42, -180});
    // `WithKey` would print the key it binds; here the cap reads Esc while the key bound is P.
    AddKeyCap(pause.Keys({Key::P}), "Esc");
    hud.pauseButton = pause;

    hud.GarageButton =
        Put(RoundButton(panel, "garage", "car", {hud, &UIManager::OpenGarage}), ui::kTopRight, {-108.4f, -180});
    const Node events = RoundButton(panel, "events", "flag", {hud, &UIManager::TapOnEventsListButton});
    hud.eventsButton = Put(events, ui::kTopRight, {-42, -109.3f}).OnClick({hud, &UIManager::EnableEventListPanel});
    hud.respawnButton = Put(RoundButton(panel, "respawn", "restart", {hud, &UIManager::ForceRespawnCar}), ui::kTopRight,
                            {-174.8f, -180});
}

}  // namespace

// `PlaceControls` follows these references without a null check, so this must have run before
// `UpdateDrive` is called.
void AddDrivingControls(ui::Node panel, UIManager& hud) {
    AddPedals(panel, hud);
    AddWheel(panel, hud);
    hud.touchButtonsLeft = SteeringButtons(panel, hud, ui::kBottomLeft);
    hud.touchButtonsRight = SteeringButtons(panel, hud, ui::kBottomRight);
    AddBlinkers(panel, hud);
    AddSafetyButtons(panel, hud);
    AddViewButtons(panel, hud);
    AddWaysOut(panel, hud);

    // It has no place yet: `PlaceControls` puts it at -180, over the engine button's spot, in free
    // drive, and at about -107.7 otherwise.
    const Node horn = WithKey(RoundButton(panel, "horn", "horn", {hud, &UIManager::Honk}), Key::H);
    horn.As<ui::Button>().silent = true;
    hud.honkButton = horn;
}

}  // namespace hud_layout
