/*
 * Answers where frames ended up, keeps the list of enabled canvases and applies what groups, masks
 * and safe areas change in a placement. The frame queries bring the layout up to date before they
 * read the stored placement.
 */
#include "engine/ui/frame.h"

#include "engine/platform/platform.h"
#include "engine/ui/drawing.h"
#include "engine/ui/layout.h"

namespace ui {
namespace {

std::vector<Canvas*> canvases;

}  // namespace

void Placement::Nudge(Vec2 offset, float degrees, float scale) {
    // Steps to the middle, turns and scales there, then steps back, so that `rect` keeps its
    // coordinates.
    transform = transform.Then(offset + rect.Centre(), degrees, Vec2(scale)).Then(-rect.Centre());
}

Vec2 Frame::LaidOutSize() {
    LayOutAround(Self());
    return placement.rect.Size();
}

Rect Frame::ScreenRect() {
    LayOutAround(Self());
    return placement.ScreenRect();
}

Vec2 Frame::ToLocal(Vec2 pixel) {
    LayOutAround(Self());
    return placement.transform.Scale() > 0 ? placement.transform.Undo(pixel) : Vec2(0);
}

float Canvas::Scale() const {
    // A 1600 by 720 screen over 1280 by 720 gives ratios 1.25 and 1; fitting both takes 1.
    const Vec2 ratio = glm::max(platform::ScreenSize(), 1.f) / referenceSize;
    return match < 0 ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

const std::vector<Canvas*>& Canvas::All() {
    return canvases;
}

void Canvas::OnEnable() {
    static bool started = false;
    if (!std::exchange(started, true)) StartDrawing();
    canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(canvases, this);
}

void Group::Adjust(Placement& placement) {
    placement.tint.a *= Clamp01(alpha);
    // Only ever clears the flag, so an inner group cannot unlock what an outer one has locked.
    placement.interactable &= interactable;
    placement.takesTouches &= blocksTouches;
}

void Mask::Adjust(Placement& placement) {
    placement.clip = placement.clip.Overlap(placement.ScreenRect());
}

void SafeArea::Adjust(Placement& placement) {
    const Vec4 lost = platform::SafeInsets() / std::max(placement.transform.Scale(), 1e-3f);
    placement.rect = Insets(lost.x, lost.w, lost.z, lost.y).Inside(placement.rect);
}

}  // namespace ui
