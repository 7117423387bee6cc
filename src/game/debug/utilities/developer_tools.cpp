/*
 * Drives the developer's test components: number fields that write traffic counts, keys and
 * pointer picks that act on the running scene, and start-up calculations that go to the log or
 * into a position. The panels and tests do their setup in OnStart, while those that follow input
 * or a picker poll it each frame in Update. They hold little state of their own and act on shared
 * objects: the traffic settings, the level-end offer panel and the navigation manager. Scene
 * references may be empty, so the code tests them before use and does nothing for a missing one.
 */
#include "game/debug/utilities/developer_tools.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "game/core/constants/upsell.h"
#include "game/core/lib/ui/color_picker.h"
#include "game/customisation/car_customisation.h"
#include "game/debug/console/dev_console.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/traffic/lanes/traffic.h"
#include "game/traffic/lanes/traffic_config.h"
#include "game/traffic/lanes/traffic_spawner.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_manager.h"

namespace {

constexpr float kTurnSpeed = 100;     ///< Degrees a second at full axis.
constexpr float kPlaneDistance = 10;  ///< Metres ahead of the car camera at which the offer's point is worked out.

// The whole text must be one number that fits an int: "12" and "-5" pass, while "", "12a", " 12"
// and "+12" give nothing. A number too large for an int comes back as an error from from_chars and
// gives nothing too.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// Fills the field before it subscribes, so the first value does not go back through `set`. Text
// that WholeNumber turns down is ignored and the count stays as it was. There is no range check
// here: a negative count reaches `set` as typed.
void Bind(ui::TextField* field, int count, void (*set)(int)) {
    if (!field) return;
    field->SetValue(std::to_string(count));
    field->submitted.Add(*field, [set](const std::string& text) {
        if (const std::optional<int> value = WholeNumber(text)) set(*value);
    });
}

std::string Text(Vec3 v) {
    return Format("({0}, {1}, {2})", v.x, v.y, v.z);
}

// Scales a 0 to 1 channel to 0 to 255 without rounding, so 0.5 reads 127.5.
std::string Channel(float value) {
    return Format("{0}", value * 255);
}

}  // namespace

namespace DIZ::Avozuvivad {

void TrafficConfigPanel::OnCreate() {
    Traffic::Initialise();
}

// Reads the configurations after OnCreate has initialised the traffic. A kind of traffic with no
// configuration shows 0, yet its field still passes edits on to the setter.
void TrafficConfigPanel::OnStart() {
    const ITrafficConfig* vehicles = Traffic::VehicleTrafficVehicleTrafficConfig();
    const ITrafficConfig* pedestrians = Traffic::PedestrianTrafficConfig();
    Bind(TotalCarsInPool.Get(), vehicles ? vehicles->PoolCount() : 0, Traffic::SetTotalCarsInPool);
    Bind(TotalCarsActive.Get(), vehicles ? vehicles->ActiveCount() : 0, Traffic::SetTotalCarsActive);
    Bind(TotalPedInPool.Get(), pedestrians ? pedestrians->PoolCount() : 0, Traffic::SetTotalPedestrianInPool);
    Bind(TotalPedActive.Get(), pedestrians ? pedestrians->ActiveCount() : 0, Traffic::SetTotalPedestriansActive);
}

}  // namespace DIZ::Avozuvivad

void DynamicRange::OnStart() {
    tst = Self().Get<TrafficSpawner>();
}

// A key press sets the distance once and it stays until the other key is pressed. If both go down
// in the same frame, S wins because it is tested last.
void DynamicRange::Update() {
    if (!tst) return;
    if (input::KeyDown(Key::W)) tst->maxSpawnDistance = kFar;
    if (input::KeyDown(Key::S)) tst->maxSpawnDistance = kNear;
}

// The text is first shown after a delay, then again whenever the panel reports another car. The
// subscription is made only if the panel exists at this moment; one that appears later is not
// followed.
void InterimTester::OnStart() {
    After(1, &InterimTester::ShowInfo);
    if (CarUpsellInGameOver* panel = CarUpsellInGameOver::_inst.Get())
        panel->carUpsellChanged.Add(*this, &InterimTester::ShowInfo);
}

void InterimTester::OnDestroy() {
    if (CarUpsellInGameOver* panel = CarUpsellInGameOver::_inst.Get()) panel->carUpsellChanged.Remove(*this);
}

// The customisation instance only decides whether anything is shown; no value is read from it.
// With the counter at 3 the text is "3_" followed by the car's name, or just "3_" when no car is
// on offer.
void InterimTester::ShowInfo() {
    if (!CarCustomisation::instance || !testinfo) return;
    const CarUpsellInGameOver* panel = CarUpsellInGameOver::_inst.Get();
    const std::string car =
        panel && panel->currentShownUpsellCarProperties ? panel->currentShownUpsellCarProperties->_CarName : "";
    testinfo->text = Format("{0}_{1}", VNLGameConstants::GameOverScreenCarUpsellOrderCounterRight.Get(), car);
}

void InterimTester::SimulateInterim() {
    scenes::Load(scenes::Active());
}

void InterimTester::NextSecondTESTDRIVE() {
    LogError("@" + Self().name);
    if (CarUpsellInGameOver* panel = CarUpsellInGameOver::_inst.Get()) panel->TryNextSecondTestDriveCar();
}

void InterimTester::PreviousSecondTESTDRIVE() {
    LogError("@" + Self().name);
    if (CarUpsellInGameOver* panel = CarUpsellInGameOver::_inst.Get()) panel->TryPreviousSecondTestDriveCar();
}

void DynamicArrowTest::OnStart() {
    DynamicNavigationManager::Instance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::NONE);
}

void DynamicArrowTest::Update() {
    // The primary button is a pointer: one that ends in this frame is a release.
    for (const Pointer& pointer : input::Pointers()) {
        // Returns at the first ended pointer, so several fingers lifted in one frame start
        // navigation once.
        if (pointer.phase == Pointer::Phase::Ended) return PlaceDestinationPoint();
    }
}

// Moves the end point here as well because SetEndPoint leaves it alone when there is no
// StartPoint. The marker then still follows the pointer, but no route starts.
void DynamicArrowTest::PlaceDestinationPoint() {
    const Vec3 point = GetObjectPosition();
    if (endPoint) endPoint->SetPosition(point);
    SetEndPoint(point);
}

Vec3 DynamicArrowTest::GetObjectPosition() {
    const Camera* camera = Camera::Main();
    if (!camera) return Vec3(0);
    const Ray ray = camera->ScreenPointToRay(input::CursorPosition());
    const std::optional<RayHit> hit = physics::Raycast(ray.origin, ray.direction);
    return hit ? hit->point : Vec3(0);
}

void DynamicArrowTest::SetEndPoint(Vec3 point) {
    if (!StartPoint || !endPoint) return;
    endPoint->SetPosition(point);
    DynamicNavigationManager::Instance().StartNavigation(*StartPoint, *endPoint);
}

void DynamicArrowTest::ShowReachedPopup() {
    if (!ReachedPopup) return;
    ReachedPopup->SetActive(true);
    Start(HideReachedPopup());
}

// Both the route and the popup last until the wait is over. The popup is tested again afterwards
// because its reference may have emptied in the meantime.
Routine DynamicArrowTest::HideReachedPopup() {
    co_await RealSeconds(3);
    // Navigation from the start to no destination: the route is cleared.
    DynamicNavigationManager::Instance().StopNavigation();
    if (ReachedPopup) ReachedPopup->SetActive(false);
}

// Runs once and needs all five references. It turns the interface point's offset from the centre
// into a share of the screen, carries that share over to a plane in front of the car camera, and
// moves this object by the result. Later changes to the screen or the cameras are not followed.
void MovePointForCarUpsellTest::OnStart() {
    if (!positionOfUICenterPoint || !positionOfUI || !spawnPointGO || !carCameraRef || !uiCameraRef) return;
    const Vec2 screen = platform::ScreenSize();
    const Vec3 d = uiCameraRef->WorldToScreen(positionOfUI->Position()) -
                   uiCameraRef->WorldToScreen(positionOfUICenterPoint->Position());
    // Offset as a share of half the screen: 270 pixels right of the centre on a screen 1080 wide
    // gives 270 / 540 = 0.5, and the edge gives 1.
    const Vec3 f(d.x / (screen.x * 0.5f), d.y / (screen.y * 0.5f), 0);
    DevConsole::Log(Format("{0} {1} ({2}, {3})", Text(d), Text(f), screen.x, screen.y));
    // Half the height of the camera's view at the plane: a 60 degree field of view gives tan(30) *
    // 10, about 5.77 m. W is the matching half width.
    const float H = std::tan(glm::radians(carCameraRef->fieldOfView) / 2) * kPlaneDistance;
    const float W = H * carCameraRef->Aspect();
    DevConsole::Log(Format("{0} {1}", H, W));
    const Object& camera = carCameraRef->Self();
    const Vec3 F = camera.Position() + camera.Forward() * kPlaneDistance;
    const Vec3 S = spawnPointGO->Position();
    // F is the middle of the plane, and the offset from it runs along the world's x and y axes.
    // With a zero offset N equals F, and the object ends up kPlaneDistance behind the spawn point,
    // against the camera's forward direction.
    const Vec3 N(F.x + (W - S.x) * f.x, F.y + (H - S.y) * f.y, F.z);
    DevConsole::Log(Format("{0} {1} {2} {3}", Text(F), Text(N), Text(camera.Position()), Text(S)));
    Self().SetPosition(S + camera.Position() - N);
}

void TempTest::OnStart() {
    using namespace VNL::CarUpsellDecisionTree;
    const bool answer = CarSelectDecisionTree().CarSelect()->Evaluate(CarSelectData(false, false, false, false));
    DevConsole::Log(std::string("car select decisionTree : ") + (answer ? "True" : "False"));
}

void DraggableObject::OnCreate() {
    body = Self().Get<Body>();
}

// Only the first collider along the ray counts, so an object standing in front of this one blocks
// the pick.
bool DraggableObject::PointerIsOver() const {
    if (!Cam) return false;
    const Ray ray = Cam->ScreenPointToRay(input::CursorPosition());
    const std::optional<RayHit> hit = physics::Raycast(ray.origin, ray.direction);
    return hit && hit->collider && hit->collider->Self().IsUnder(Self());
}

// Does not test Cam, so callers must. It also relies on distanceZ, which is set at pick-up.
Vec3 DraggableObject::PointerAtDepth() const {
    const Vec2 cursor = input::CursorPosition();
    return Cam->ScreenToWorld({cursor, distanceZ});
}

void DraggableObject::Update() {
    if (!Cam || !body) return;
    if (!isTaken && input::KeyHeld(Key::Alt) && input::ButtonDown(MouseButton::Secondary) && PointerIsOver()) {
        // The depth has to be stored before the offset, since PointerAtDepth reads it. The offset
        // keeps the object from jumping to the cursor: with the object at x = 2 and the pointer's
        // point at 1.5 it is 0.5, so moving the pointer to 3 puts the object at 3.5.
        distanceZ = glm::distance(Cam->Self().Position(), Self().Position());
        offset = Self().Position() - PointerAtDepth();
        body->SetVelocity(Vec3(0));
        body->useGravity = false;
        body->freezeRotation = true;
        isTaken = true;
    }
    if (!isTaken) return;
    // Alt is needed only to pick up and to turn; the button alone keeps the object held. Clearing
    // the velocity each frame stops speed from building up during the carry.
    if (input::ButtonHeld(MouseButton::Secondary)) {
        Self().SetPosition(PointerAtDepth() + offset);
        body->SetVelocity(Vec3(0));
    } else {
        // The body ends up with gravity on and both freezes off, whatever it had before the
        // pick-up.
        body->useGravity = true;
        body->freezeRotation = false;
        body->freezePosition = false;
        isTaken = false;
        return;  // Let go: the arrows turn it no more.
    }
    if (!input::KeyHeld(Key::Alt)) return;
    // The arrows read as the two axes while Alt is held.
    const float horizontal = (input::KeyHeld(Key::Right) ? 1.f : 0.f) - (input::KeyHeld(Key::Left) ? 1.f : 0.f);
    const float vertical = (input::KeyHeld(Key::Up) ? 1.f : 0.f) - (input::KeyHeld(Key::Down) ? 1.f : 0.f);
    // Scaled by the frame time, so a 0.02 s frame turns the object by 2 degrees. Opposite arrows
    // cancel out. The new turn is multiplied on the right, which makes it go about the object's
    // own axes.
    const float step = kTurnSpeed * clocks::DeltaTime();
    if (horizontal != 0) Self().SetRotation(Self().Rotation() * AngleAxis(step * horizontal, kUp));
    if (vertical != 0) Self().SetRotation(Self().Rotation() * AngleAxis(step * vertical, kRight));
}

// Polls the picker each frame, so there is no event to subscribe to or remove. The image takes the
// whole colour; the label lists only red, green and blue.
void Demo1::Update() {
    if (!cPicker) return;
    const Color color = cPicker->pickedColor;
    if (auto* image = Self().Get<ui::Image>()) image->color = color;
    if (auto* label = Self().GetInChildren<ui::Text>()) {
        label->text = "R " + Channel(color.r) + "\nG " + Channel(color.g) + "\nB " + Channel(color.b);
    }
}

void TempSampleScrollView::OnCreate() {
    if (scrollPositionController) scrollPositionController->scrolled.Add(*this, &TempSampleScrollView::UpdatePosition);
}

void TempSampleScrollView::UpdatePosition() {
    if (scrollPositionController) position = scrollPositionController->Progress();
}

// Keeps its own copy of the entries. The data and the count must both be in place before Refresh,
// which uses the count to index the data.
void TempSampleScrollView::UpdateData(const std::vector<SampleCellData>& items) {
    cellData = items;
    dataCount = static_cast<int>(cellData.size());
    Refresh();
}

void TempSampleScrollView::Refresh() {
    if (!scrollPositionController || !scrollPositionController->content) return;
    Object& content = scrollPositionController->content->Self();
    // One cell for each entry: cells are made as the list grows and hidden as it shrinks.
    if (!cell) return;
    while (content.ChildCount() < dataCount) Instantiate(cell, "cell", &content);
    // Treats every child of the content as a cell, matched to its entry by index. Going from 5
    // entries to 3 hides children 3 and 4, which are shown again when the list grows.
    for (int i = 0; i < content.ChildCount(); ++i) {
        Object& shown = content.Child(i);
        shown.SetActive(i < dataCount);
        if (i >= dataCount) continue;
        if (auto* label = shown.GetInChildren<ui::Text>(true)) label->text = cellData[static_cast<size_t>(i)].Message;
    }
}
