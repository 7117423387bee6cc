#pragma once

#include "engine/render/mesh_builder.h"
#include "world/cars/shape/skin.h"

namespace coach {

/// A mesh builder that takes inks, and spends fewer triangles on a far car.
class Sculpt : public MeshBuilder {
public:
    explicit Sculpt(Detail detail = Detail::Near) : detail(detail) {}

    Sculpt& With(Ink ink);
    /// How many segments a round shape gets that has `wanted` on a near car.
    int Segments(int wanted) const {
        if (detail == Detail::Near) return wanted;
        return std::max(4, detail == Detail::Middle ? wanted * 2 / 3 : wanted / 2);
    }

    /// A box between two opposite corners, with rounded edges on a near car.
    void Block(Vec3 from, Vec3 to, float radius = 0);
    void Rod(Vec3 from, Vec3 to, float radius);
    void Pipe(const Ring& path, float radius) { Tube(path, radius, Segments(6)); }
    void Ball(Vec3 center, Vec3 radii) { Sphere(center, radii, Segments(12), Segments(8)); }
    /// A flat plate with a (z, y) outline, between two values of x.
    void Blade(const Outline& outline, float fromX, float toX);
    /// Adds a skin in its own inks.
    void Wrap(const Skin& skin);

private:
    Detail detail;
};

}  // namespace coach
