/*
 * Turns parts of the cabin's skin into glass. AddGlazing sends an open car to OpenUp, and for the
 * others colours the roof before GlazeDeck cuts the windows, since dyeing afterwards would also
 * recolour the seals put back into the skin. Window corners are places around the cabin and shares
 * of its height, so lengths in metres are first divided by the cabin's length or height.
 */
#include "world/cars/parts/cockpit.h"

namespace coach {
namespace {

// Places around the cabin, see `Corner::place`.
constexpr float kScreenEdge = 0.66f;
constexpr float kSideGlassBegins = 0.93f;
constexpr float kRearGlassEdge = 2.44f;
// The windscreen of an open car.
constexpr float kFrameEnd = 0.86f, kFrameTop = 0.84f;

/// Cuts a window out of the cabin, with a dark seal around its glass.
void AddWindow(Coachwork& work, Vec2 low, Vec2 high, Vec2 radius, Vec2 seal) {
    const int steps = work.Steps(3, 0);
    const View view = View::Unrolled();
    if (work.IsFar()) return work.glass.Add(work.cabinSkin.Copy(view, Rectangle(low, high)).Dye(kGlass).Lift(0.012f));
    // The larger piece comes out first and the glass is cut from it, which leaves a ring for the
    // seal. Adding the seal to the radius too keeps that ring even.
    Skin frame = work.cabinSkin.Cut(view, Rounded(low - seal, high + seal, radius + seal, steps));
    work.glass.Add(frame.Cut(view, Rounded(low, high, radius, steps)).Dye(kGlass));
    const bool bright = work.car.bumpers == "chrome" || work.car.Has("chromeLine");
    work.cabinSkin.Add(frame.Dye(bright ? kChrome : kPiano));
}

void AddSideWindows(Coachwork& work, float bottom, float top, Vec2 seal) {
    const CabinShape& cabin = work.car.cabin;
    const float end = 1 + cabin.glassEnd;
    const float length = work.cabin.front - work.cabin.rear;
    const Vec2 radius(0.16f / length, seal.y * 3.5f);
    const float pillar = 0.045f / length;
    // Old and heavy vehicles show painted pillars; the rest hide theirs in one band of glass.
    const bool painted = cabin.lean < 0.165f && cabin.pillars > 0;
    const int panes = cabin.pillars + 1;
    // The exponent shifts inner pillars slightly back: with two panes the middle one falls at 0.52
    // of the way, not 0.5, while both ends stay put.
    const auto edge = [&](int pane) { return Lerp(1, end, std::pow(static_cast<float>(pane) / panes, 0.94f)); };
    if (painted) {
        for (int pane = 0; pane < panes; ++pane) {
            const float from = pane == 0 ? kSideGlassBegins : edge(pane) + pillar;
            AddWindow(work, {from, bottom}, {edge(pane + 1) - pillar, top}, radius * 0.5f, {pillar * 0.3f, seal.y});
        }
        return;
    }
    AddWindow(work, {kSideGlassBegins, bottom}, {end, top}, radius, {0.02f / length, seal.y});
    for (int pane = 1; pane < panes; ++pane) {
        const Outline band = Rectangle({edge(pane) - pillar, bottom}, {edge(pane) + pillar, top});
        // Copied from the glass, so the window above must be added first.
        work.decals.Add(work.glass.Copy(View::Unrolled(), band).Dye(kVoid).Lift(work.LayerHeight(1)));
    }
}

void GlazeDeck(Coachwork& work, float bottom, float top) {
    const float height = work.car.cabin.height - work.car.body.cowl;
    const Vec2 seal(0.02f, 0.014f / height);
    const float sill = bottom + 0.035f / height;
    const Vec2 radius(0.08f, seal.y * 3);
    AddWindow(work, {-1, sill}, {kScreenEdge, top}, radius, seal);
    AddSideWindows(work, sill, top - seal.y, seal);

    const float run = work.cabin.roofRear - work.cabin.rear;
    // A long sloping tail, over 0.9 from the roof's end to the cabin's, gets a higher sill for its
    // rear window.
    const float rearSill = Lerp(sill, top, run > 0.9f ? 0.3f : 0.14f);
    if (work.car.body.end == 1) AddWindow(work, {kRearGlassEdge, rearSill}, {4, top - seal.y}, radius, seal);
}

void ColourRoof(Coachwork& work) {
    const std::string& roof = work.car.cabin.roof;
    if (roof == "black") work.cabinSkin.Dye(kPiano);
    if (roof == "glass") work.cabinSkin.Dye(kGlass);
    if (roof != "accent") return;
    const Outline top = Rectangle({-1, CabinSurface::kEaves + 0.001f}, {4, 3});
    work.cabinSkin.Add(work.cabinSkin.Cut(View::Unrolled(), top).Dye(work.Accent()));
}

// The corner point itself is left out: the path goes from 0.96 of the width straight to 0.93 of
// the height, so the pipe cuts the corner softly.
MeshBuilder::Ring ScreenFrame(const Coachwork& work) {
    MeshBuilder::Ring frame;
    for (const float share : {0.f, 0.1f, 0.3f, 0.55f, 0.8f, 0.96f})
        frame.push_back(work.cabin.At(kFrameEnd * share, kFrameTop));
    for (const float share : {0.93f, 0.5f, 0.f}) frame.push_back(work.cabin.At(kFrameEnd, kFrameTop * share));
    return frame;
}

/// Leaves only the windscreen, in a frame, ahead of a sunken cockpit.
void OpenUp(Coachwork& work) {
    const Outline screen = Rectangle({-1, 0}, {kFrameEnd, kFrameTop});
    work.glass = work.cabinSkin.Copy(View::Unrolled(), screen).Dye({Slot::ClearGlass, kWhite});
    // Emptied only after the screen was copied from it; later copies from the cabin skin find
    // nothing.
    work.cabinSkin = {};

    work.half.With(work.car.bumpers == "chrome" ? kChrome : kPiano).Pipe(ScreenFrame(work), 0.024f);
    AddOpenCockpit(work);
}

}  // namespace

void AddGlazing(Coachwork& work) {
    if (work.IsOpen()) return OpenUp(work);
    ColourRoof(work);
    constexpr float kTop = CabinSurface::kEaves - 0.01f;
    if (work.car.cabin.decks == 1) return GlazeDeck(work, 0.03f, work.car.cabin.height > 2.4f ? kTop - 0.1f : kTop);
    GlazeDeck(work, 0.01f, 0.3f);
    GlazeDeck(work, 0.51f, 0.8f);
}

}  // namespace coach
