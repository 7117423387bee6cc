/*
 * Puts shapes and skins into a mesh in the current ink and at the chosen detail. With sets the
 * slot and colour that later shapes take, so it has to come before them.
 */
#include "world/cars/shape/sculpt.h"

#include <bit>
#include <unordered_map>

namespace coach {
namespace {

/// Equal for the corners that neighbouring facets of one colour share.
uint64_t Fingerprint(const Corner& corner, Color color) {
    uint64_t hash = 0;
    // Values are compared bit for bit, so corners merge only when they come out exactly equal. A
    // different normal or colour keeps them apart, which preserves hard edges.
    for (const float value : {corner.position.x, corner.position.y, corner.position.z, corner.normal.x, corner.normal.y,
                              color.r, color.g, color.b}) {
        hash = (std::rotl(hash, 29) ^ std::bit_cast<uint32_t>(value)) * 0x9e3779b97f4a7c15;
    }
    return hash;
}

/// Takes a picture once along five metres of the car's side.
Vec2 DecalCoordinates(Vec3 position) {
    // The picture spans z from -2.5 to 2.5 and heights from 0 to 5.
    return Vec2(position.z, position.y) / 5.f + Vec2(0.5f, 0);
}

}  // namespace

Sculpt& Sculpt::With(Ink ink) {
    if (detail == Detail::Far) ink = Simplified(ink);
    slot = static_cast<int>(ink.slot);
    color = ink.color;
    return *this;
}

void Sculpt::Block(Vec3 from, Vec3 to, float radius) {
    const Vec3 center = (from + to) / 2.f, size = glm::abs(to - from);
    if (radius == 0 || detail == Detail::Far) return Box(center, size);
    RoundedBox(center, size, std::min(radius, 0.49f * std::min({size.x, size.y, size.z})));
}

void Sculpt::Rod(Vec3 from, Vec3 to, float radius) {
    // A radius of 0.05 asks for 12 segments and gets 12, 8 or 6 from near to far.
    Cylinder(from, to, radius, radius, Segments(radius > 0.2f ? 20 : radius > 0.035f ? 12 : 6));
}

void Sculpt::Blade(const Outline& outline, float fromX, float toX) {
    // The turn maps the outline's first axis to z and the extrusion to minus x. That is why the x
    // values are negated and swapped: 0.7 to 0.8 is extruded from -0.8 to -0.7.
    const auto turned = Push(Vec3(0), {0, -90, 0});
    Extrude(outline, -std::max(fromX, toX), -std::min(fromX, toX));
}

void Sculpt::Wrap(const Skin& skin) {
    std::unordered_map<uint64_t, uint32_t> added;
    const auto indexOf = [&](const Corner& corner) {
        const auto [entry, isNew] = added.try_emplace(Fingerprint(corner, color));
        if (isNew) entry->second = AddVertex(corner.position, corner.normal, DecalCoordinates(corner.position));
        return entry->second;
    };
    for (const Skin::Facet& facet : skin.Facets()) {
        // The ink must be set before any corner is looked up, as the fingerprint includes the
        // current colour. The last facet's ink stays in force afterwards.
        With(facet.ink);
        const uint32_t first = indexOf(facet.corners[0]);
        uint32_t previous = indexOf(facet.corners[1]);
        // A fan around the first corner, which works because facets are convex; five corners give
        // three triangles.
        for (size_t i = 2; i < facet.corners.size(); ++i) {
            const uint32_t next = indexOf(facet.corners[i]);
            AddTriangle(first, previous, next);
            previous = next;
        }
    }
}

}  // namespace coach
