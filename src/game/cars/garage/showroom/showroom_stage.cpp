#include "game/cars/garage/showroom/showroom_stage.h"

#include <algorithm>

#include "engine/animation/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/links/vehicle_link.h"

namespace {

/// Metres, for a margin of 1: far enough that a car turned towards the camera keeps its nose and tail between the
/// category strip and the customise list.
constexpr float kDistance = 12.0f;
constexpr float kAimHeight = 0.62f;  ///< Metres.
constexpr float kPitch = 10;         ///< Degrees.
constexpr float kEaseRate = 7;       ///< Per second.
constexpr float kWideAspect = 16.f / 9;
/// Metres of body height that a margin of 1 has room for between the name plate and the buttons; a taller vehicle
/// stands further off, whatever its authored margin.
constexpr float kRoomyHeight = 1.2f;
constexpr float kAimShare = 0.55f;  ///< Of the body's height: a tall vehicle is looked at a little above its middle.
/// On a screen taller than wide the customise list stands below the car instead of beside it, so the car may take the
/// width the list leaves: at the tallest phones' shape the camera comes this much nearer than the width alone asks.
constexpr float kTallNearer = 0.85f;
constexpr float kTallestAspect = 9.f / 19.5f;

/// Metres from the ground to the top of the car's body; 0 while it is unknown.
float HeightOf(const Object* car) {
    const std::optional<Bounds> measured = car ? CarModels::bodyBounds(car) : std::nullopt;
    return measured && !measured->IsEmpty() ? measured->Size().y : 0;
}

/// What the mirror image copies of a car: its parts and their materials. A new paint or rim changes it.
size_t LookOf(const Object& car) {
    size_t look = 0;
    const auto mix = [&look](const void* part) { look = look * 1'000'003 ^ std::hash<const void*>()(part); };
    for (const MeshRenderer* part : car.GetAllInChildren<MeshRenderer>()) {
        mix(part);
        for (const MaterialPtr& material : part->materials) mix(material.get());
    }
    return look;
}

}  // namespace

void ShowroomStage::LateUpdate() {
    FrameCar();
    Object* car = garage->CurrentVisibleCar();
    if (reflected != car || (image && !car) || (car && LookOf(*car) != reflectedLook)) Reflect(car);
    if (image) image->SetLocalRotation(car->Rotation());
}

void ShowroomStage::FrameCar() {
    const float share = margin == 0 ? 1 : 1 - std::exp(-kEaseRate * clocks::DeltaTime());
    // The authored margin and lift suit a car; a taller vehicle is framed by its height, clear of the top and bottom
    // bars.
    const float height = HeightOf(garage->CurrentVisibleCar());
    margin = Lerp(margin, std::max(garage->GarageCamMargin, height / kRoomyHeight), share);
    lift = Lerp(lift, std::max(garage->HeightOffset, height * kAimShare - kAimHeight), share);
    platform->SetLocalScale({margin, 1, margin});

    // A narrower screen has less room beside the category strip; a taller one than wide has the list's room too.
    const Camera* view = Camera::Main();
    const float aspect = view ? view->Aspect() : kWideAspect;
    const float tallness = std::clamp((1 - aspect) / (1 - kTallestAspect), 0.f, 1.f);
    const float narrowness = std::max(1.f, kWideAspect / aspect) * Lerp(1.f, kTallNearer, tallness);
    const Quat facing = Euler(kPitch, 0, 0);
    const Vec3 aim = kUp * (kAimHeight + lift);
    camera->Self().SetPose({aim - facing * kForward * (kDistance * margin * narrowness), facing});
    camera->fieldOfView = garage->newFOV;
}

void ShowroomStage::Reflect(Object* car) {
    if (image) Destroy(image->SetActive(false));
    image = nullptr;
    reflected = car;
    if (!car) return;
    reflectedLook = LookOf(*car);
    image = mirror->AddChild("Reflection");
    for (const MeshRenderer* part : car->GetAllInChildren<MeshRenderer>()) {
        if (!part->mesh || part->materials.empty() || part->materials.front()->blend != Blend::Opaque) continue;
        Object& copy = image->AddChild(part->Self().name, car->PointToLocal(part->Self().Position()));
        copy.SetLocalRotation(glm::conjugate(car->Rotation()) * part->Self().Rotation());
        copy.SetLocalScale(part->Self().WorldScale());
        AddMesh(copy, part->mesh, part->materials).castsShadows = false;
    }
}
