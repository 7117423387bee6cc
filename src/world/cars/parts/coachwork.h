#pragma once

#include <array>
#include <span>

#include "world/cars/shape/cabin_surface.h"
#include "world/cars/shape/sculpt.h"

/// The machinery that turns a car's description into meshes.
namespace coach {

enum class Lamp { Head, Tail, Reverse, FrontSignal, RearSignal };

/// The right-hand lenses of one kind of lamp, as they look when lit.
struct LitLamp {
    Sculpt lenses;
    std::vector<Vec3> centers;
};

/// A car's outside while it is being built. Only the right half is made, except for what goes into `whole`.
struct Coachwork {
    /// Runs all the steps below.
    Coachwork(const CarDescription& car, Detail detail);
    Coachwork(const Coachwork&) = delete;

    const CarDescription& car;
    const Detail detail;
    const BodySurface body;
    const CabinSurface cabin;

    Skin bodySkin, cabinSkin;
    Skin decals;  ///< Laid over the two skins.
    Skin glass;
    Sculpt half, whole;
    Sculpt spoiler;  ///< The right half of the car's own spoiler, which a tuner may take off.
    std::array<LitLamp, 5> lamps;

    /// A far car does without small parts and rounded corners; the other two details keep every part.
    bool IsFar() const { return detail == Detail::Far; }
    /// How many steps a curve gets that has `near` on a near car and `far` on a far one.
    int Steps(int near, int far) const {
        return detail == Detail::Near ? near : detail == Detail::Far ? far : (near + far + 1) / 2;
    }
    bool IsOpen() const { return car.cabin.roof == "open"; }
    Ink Accent() const { return Gloss(car.accent); }
    LitLamp& Lit(Lamp lamp) { return lamps[static_cast<int>(lamp)]; }
    /// The x of the tyres' inner faces.
    float InsideWheels() const { return car.body.width / 2 - car.wheels.width; }
    /// The point of the bonnet or the boot lid at x and z.
    Vec3 OnTop(float x, float z) const { return {x, body.Top(x, z), z}; }
    Vec3 OnRoof(float x, float z) const { return {x, cabin.Roof(x, z), z}; }
    /// The z that lies that share of the way from the nose to the windscreen, or along the roof.
    float AlongBonnet(float share) const { return Lerp(body.front, cabin.front, share); }
    float AlongRoof(float share) const { return Lerp(cabin.roofFront, cabin.roofRear, share); }
    /// The body's point seen from the side at z and y, or from an end at x and y.
    Vec3 OnSide(float z, float y) const;
    Vec3 OnFront(float x, float y) const;
    Vec3 OnRear(float x, float y) const;
    View FrontView() const;
    View RearView() const;

    /// A rounded rectangle, whose corners a far car does without.
    Outline Panel(Vec2 low, Vec2 high, float radius) const;
    /// Paints an outline onto the body. Higher layers cover lower ones.
    void Decal(const View& view, const Outline& outline, Ink ink, float layer = 1);
    /// The same on the cabin.
    void CabinDecal(const View& view, const Outline& outline, Ink ink, float layer = 1);
    float LayerHeight(float layer) const { return layer * (IsFar() ? 0.006f : 0.0022f); }
};

/// Where the front doors are, as (z, y) corners.
struct DoorFrame {
    Vec2 low, high;
};
DoorFrame DoorOf(const CarDescription& car, const BodySurface& body, const CabinSurface& cabin);

/// Sinks a hollow, such as a load bed, into the top of the body.
void SinkTub(Coachwork& work, float halfWidth, float frontZ, float rearZ, float floor, Ink lining);

void AddWheelHousings(Coachwork& work);
void AddGlazing(Coachwork& work);
void AddLamps(Coachwork& work);
void AddFascias(Coachwork& work);
void AddSideDetails(Coachwork& work);
void AddLivery(Coachwork& work);
void AddTuningParts(Coachwork& work);
void AddEquipment(Coachwork& work);
void AddLoad(Coachwork& work);

/// Something that a description can ask for by name.
struct Extra {
    std::string_view name;
    void (*add)(Coachwork&);
};
void AddExtras(Coachwork& work, std::span<const Extra> extras);

}  // namespace coach
