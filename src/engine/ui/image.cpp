/*
 * Paints images, camera views and spotlights through ShapePainter. Image::Paint finds its picture,
 * fits and fills the rectangle, then draws shadow, body and rim in that order. CameraView paints
 * its target like any image and then sizes it, while Spotlight uses the same hole for painting and
 * for catching touches.
 */
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "engine/ui/shapes.h"
#include "engine/ui/view_targets.h"

namespace ui {
namespace {

int viewTargetsMade = 0;

/// Where the whole picture lies.
Rect Fitted(const Rect& rect, const Texture& picture, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return rect;
    const Vec2 pixels(picture.Width(), picture.Height());
    const Vec2 ratio = rect.Size() / pixels;
    // A 200 by 100 picture in a 100 by 100 frame has ratios 0.5 and 1: Contain makes it 100 by 50,
    // Cover 200 by 100.
    const float scale = fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(rect.Centre(), pixels * scale);
}

Rect Filled(Rect rect, Image::FillFrom from, float amount) {
    // A fill of 0.25 from the left on a width of 80 takes 60 off the right edge. Radial matches no
    // side below and keeps the whole rectangle.
    const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
    if (from == Image::FillFrom::Left) rect.max.x -= missing.x;
    if (from == Image::FillFrom::Right) rect.min.x += missing.x;
    if (from == Image::FillFrom::Bottom) rect.max.y -= missing.y;
    if (from == Image::FillFrom::Top) rect.min.y += missing.y;
    return rect;
}

void PaintSlices(ShapePainter& shapes, const Rect& rect, float pixels, float scale) {
    // Half the frame is the most a border may take, so that opposite borders meet in a small frame
    // instead of crossing.
    const Vec2 border = glm::min(Vec2(pixels * scale), rect.Size() / 2.f);
    const Vec2 uvBorder = pixels / Vec2(shapes.texture->Width(), shapes.texture->Height());
    const Vec2 cuts[] = {rect.min, rect.min + border, rect.max - border, rect.max};
    const Vec2 uvs[] = {Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            shapes.Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, {uvs[x].x, uvs[y].y},
                        {uvs[x + 1].x, uvs[y + 1].y});
        }
    }
}

}  // namespace

const TexturePtr& Image::Picture() {
    if (texture) return texture;
    if (sprite != loadedSprite) {
        // The path is noted whatever the load gives, so a picture that fails to load is not tried
        // again at every paint.
        loadedSprite = sprite;
        loadedTexture = sprite.empty() ? nullptr : Texture::Load(sprite);
    }
    return loadedTexture;
}

void Image::Paint(Painter& painter, const Placement& placement) {
    const TexturePtr& picture = Picture();
    // A sprite that did not load draws nothing; without a sprite or a texture the image is a plain
    // rectangle.
    if (placement.rect.IsEmpty() || (!picture && !sprite.empty())) return;

    // A sliced picture takes the whole frame whatever `fit` says. Cover may reach beyond the
    // frame, so the shape below is cut back to it, while the shapes' canvas keeps the uncut size.
    const Rect whole = picture && slice == 0 ? Fitted(placement.rect, *picture, fit) : placement.rect;
    const RoundRect shape{Filled(whole.Overlap(placement.rect), fillFrom, fillAmount), radius};
    painter.style = {.additive = additive, .grey = grey || placement.grey};
    ShapePainter shapes(painter, placement);
    if (shadowSize > 0) {
        shapes.SetColor(shadowColor);
        shapes.Shadow(shape, shadowSize);
    }

    shapes.canvas = whole;
    shapes.texture = picture;
    shapes.top = color;
    shapes.bottom = bottomColor.value_or(color);
    if (fillFrom == FillFrom::Radial && fillAmount < 1) {
        shapes.Sector(Clamp01(fillAmount));
    } else if (picture && slice > 0) {
        PaintSlices(shapes, shape.rect, slice, sliceScale);
    } else if (shapes.top.a > 0 || shapes.bottom.a > 0) {
        shapes.Fill(shape);
    }

    if (rimWidth > 0) {
        shapes.texture = nullptr;
        shapes.SetColor(rimColor);
        shapes.Stroke(shape, rimWidth);
    }
}

void CameraView::OnEnable() {
    // Without a target the camera would draw over the screen, and pass for the main one, until the first paint.
    if (!texture) SizeTarget(Vec2(1));
}

void CameraView::Paint(Painter& painter, const Placement& placement) {
    if (!camera) return;
    Image::Paint(painter, placement);
    // Comes after painting, so a target of a new size is first shown by the next paint. The canvas
    // scale turns units into pixels.
    SizeTarget(placement.rect.Size() * Self().GetInParents<Canvas>()->Scale());
}

void CameraView::SizeTarget(Vec2 pixels) {
    // Rounding first means that a change of less than a pixel seldom makes a new target, and a
    // frame of no size still gets one pixel.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels)), 1);
    if (!texture || size != glm::ivec2(texture->Width(), texture->Height())) {
        texture = Texture::Target(size.x, size.y);
        ++viewTargetsMade;
    }
    if (camera) camera->target = texture;
}

Rect Spotlight::Hole(const Placement& placement) const {
    const Frame* frame = target && target->IsActive() ? target->Get<Frame>() : nullptr;
    // An empty rectangle contains no point, so without an active target the whole frame catches
    // touches.
    if (!frame) return Rect::Around(placement.rect.Centre(), {});
    const Rect pixels = frame->placement.ScreenRect();
    // Goes by way of screen pixels, since the target may stand under quite different transforms.
    return Rect{placement.transform.Undo(pixels.min), placement.transform.Undo(pixels.max)}.Grown(margin);
}

void Spotlight::Paint(Painter& painter, const Placement& placement) {
    constexpr float kSoftEdge = 6;
    // Called for the layout it brings up to date; Hole reads the placement stored by it.
    if (target) target->Require<Frame>().ScreenRect();
    const RoundRect hole{Hole(placement), radius};
    const RoundRect edge = hole.Grown(hole.rect.IsEmpty() ? 0 : kSoftEdge);
    painter.style = {};
    ShapePainter shapes(painter, placement);
    shapes.SetColor(color);
    shapes.Band(hole, 0, edge, 1);
    // Reaches past the frame by as much as the margin and the soft edge can push the hole
    // outwards.
    shapes.Band(edge, 1, {placement.rect.Grown(margin + kSoftEdge)}, 1);
}

bool Spotlight::Catches(Vec2 point, const Placement& placement) const {
    return !Hole(placement).Contains(point);
}

int ViewTargetsMade() {
    return viewTargetsMade;
}

}  // namespace ui
