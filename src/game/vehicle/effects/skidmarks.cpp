/*
 * Turns sideways wheel slip into tyre marks drawn as one mesh. Skidmarks puts a WheelSkidmarks on
 * each wheel it finds at its first LateUpdate and on those of cars spawned later. In each physics
 * step a sliding wheel adds a section and keeps the returned number, which links its next section
 * to this one. PrepareMesh then rebuilds the mesh if sections were added.
 */
#include "game/vehicle/effects/skidmarks.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/vehicle/level_link.h"

void Skidmarks::OnCreate() {
    skidmarks.resize(maxMarks);
    meshInWorldSpace = true;
    castsShadows = false;
    if (!mesh) mesh = Mesh::Create();
    materials = {Material::Unlit({1, 1, 1, 0.8f}, Texture::Load("vehicle/skid_mark"), Blend::Alpha)};
    materials[0]->doubleSided = true;
    materials[0]->depthBias = 3;
    // A car that joins later, such as the replacement of the player's, marks the road too.
    CarLevel::carSpawned.Add(*this, [this](Object& car, bool) { WatchWheels(car.GetAllInChildren<Wheel>()); });
}

void Skidmarks::OnStart() {
    if (Self().Position() != Vec3(0)) Self().SetPosition(Vec3(0));
}

void Skidmarks::LateUpdate() {
    // The exchange lets the search through on the first call only.
    if (std::exchange(skidmake, true)) return;
    WatchWheels(FindComponents<Wheel>());
}

void Skidmarks::WatchWheels(const std::vector<Wheel*>& wheels) {
    for (Wheel* wheel : wheels) wheel->Self().GetOrAdd<WheelSkidmarks>().skidmarks = this;
}

int Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return kNone;
    // Numbers keep growing while slots wrap: with 1024 slots, section 1030 overwrites section 6.
    markSection& section = skidmarks[numMarks % maxMarks];
    section = {position + normal * groundOffset, normal, Vec3(0), Vec3(0), std::min(intensity, 1.f), lastIndex};
    if (lastIndex != kNone) {
        markSection& last = skidmarks[lastIndex % maxMarks];
        const Vec3 halfWidth = Normalized(glm::cross(section.pos - last.pos, normal)) * markWidth * 0.5f;
        section.posl = section.pos + halfWidth;
        section.posr = section.pos - halfWidth;
        // The first section of a mark has no direction of its own, so it takes its edges from the
        // second.
        if (last.lastIndex == kNone) {
            last.posl = last.pos + halfWidth;
            last.posr = last.pos - halfWidth;
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::PrepareMesh() {
    if (!std::exchange(updated, false)) return;
    MeshData data;
    std::vector<uint32_t>& indices = data.slots.emplace_back();
    const auto addEdge = [&](const markSection& section, float v) {
        const Color color{0, 0, 0, section.intensity};
        data.vertices.push_back({section.posl, section.normal, {0, v}, color});
        data.vertices.push_back({section.posr, section.normal, {1, v}, color});
    };
    for (const markSection& section : skidmarks) {
        // A predecessor that has been overwritten would stretch a quad to an unrelated mark. With
        // 1030 added and 1024 slots, predecessors numbered 6 or lower are skipped.
        if (section.lastIndex == kNone || section.lastIndex <= numMarks - maxMarks) continue;
        const auto first = static_cast<uint32_t>(data.vertices.size());
        addEdge(skidmarks[section.lastIndex % maxMarks], 0);
        addEdge(section, 1);
        for (const uint32_t corner : {0, 2, 1, 2, 3, 1}) indices.push_back(first + corner);
    }
    mesh->SetData(std::move(data));
}

void WheelSkidmarks::OnStart() {
    skidCaller = Self().Root();
    wheel_col = Self().Get<Wheel>();
    if (!skidmarks) skidmarks = FindComponent<Skidmarks>();
    if (!skidmarks) LogInfo("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::PhysicsUpdate() {
    const WheelHit* hit = wheel_col ? wheel_col->GroundHit() : nullptr;
    const float slide = hit ? std::abs(hit->sidewaysSlip) : 0;
    // Dropping the last number ends the mark, so the next slide starts a separate one. With
    // startSlipValue at zero or more, a wheel without contact also leaves here, which is why hit
    // can be used below.
    if (!skidmarks || slide <= startSlipValue) {
        lastSkidmark = Skidmarks::kNone;
        return;
    }
    // The contact is that of the last step, and the mark should end under the tyre as it is drawn.
    const Body* body = skidCaller ? skidCaller->Get<Body>() : nullptr;
    const Vec3 lead = body ? body->Velocity() * 2.f * clocks::kPhysicsStep : Vec3(0);
    // Half the slip is the opacity: 0.6 gives 0.3, and a slip of 2 or more reaches the limit of 1.
    lastSkidmark = skidmarks->AddSkidMark(hit->point + lead, hit->normal, slide * 0.5f, lastSkidmark);
}
