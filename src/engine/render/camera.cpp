/*
 * Keeps the enabled cameras in the order they were enabled and converts points between world,
 * viewport and screen. A world point passes through View and Projection to viewport fractions,
 * then through the camera's rectangle to pixels. The way back undoes these steps without inverting
 * a matrix, taking z as metres ahead.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace {

std::vector<Camera*> enabledCameras;

Vec2 SurfaceSize(const Camera& camera) {
    return camera.target ? Vec2(camera.target->Width(), camera.target->Height()) : render::ScreenSize();
}

}  // namespace

const std::vector<Camera*>& Camera::All() {
    return enabledCameras;
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

// Goes by the order of enabling, not by `order`; a tagged camera wins even if it draws to a
// target.
Camera* Camera::Main() {
    auto found =
        std::ranges::find_if(enabledCameras, [](Camera* camera) { return camera->Self().HasTag("MainCamera"); });
    if (found == enabledCameras.end())
        found = std::ranges::find_if(enabledCameras, [](Camera* camera) { return !camera->target; });
    return found == enabledCameras.end() ? nullptr : *found;
}

Vec2 Camera::PixelSize() const {
    return SurfaceSize(*this) * Vec2(viewport.z, viewport.w);
}

float Camera::Aspect() const {
    const Vec2 pixels = glm::max(PixelSize(), Vec2(1));
    return aspectOverride > 0 ? aspectOverride : pixels.x / pixels.y;
}

Mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Self().Rotation())), -Self().Position());
}

Mat4 Camera::Projection(float aspect) const {
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                   : glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
    // Applied after the lens, the shift is scaled by w and so comes out of the perspective divide
    // as a constant offset.
    return glm::scale(glm::translate(Mat4(1), Vec3(lensShift, 0)), {mirrored ? -1 : 1, 1, 1}) * lens;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 seen = View() * Vec4(point, 1);
    const Vec4 clip = Projection(Aspect()) * seen;
    // In perspective, w is 0 for a point level with the camera, which cannot be divided.
    if (clip.w == 0) return {0.5f, 0.5f, 0};
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Mat4 projection = Projection(Aspect());
    // The diagonal carries the zoom and the mirror's sign. At 60 degrees without shift, y = 0.75
    // at 10 metres gives 0.5 / 1.732 * 10, about 2.9 metres up.
    const Vec2 across = (Vec2(point) * 2.f - 1.f - lensShift) / Vec2(projection[0][0], projection[1][1]);
    return Self().Position() + Self().Rotation() * Vec3(across * (orthographic ? 1 : point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inView = WorldToViewport(point);
    return {Vec2(viewport) * SurfaceSize(*this) + Vec2(inView) * PixelSize(), inView.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({(Vec2(point) - Vec2(viewport) * SurfaceSize(*this)) / PixelSize(), point.z});
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Taking two depths, not the camera's position, keeps orthographic rays parallel.
    const Vec3 from = ViewportToWorld({point, nearPlane}), to = ViewportToWorld({point, farPlane});
    return {from, Normalized(to - from)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay((point - Vec2(viewport) * SurfaceSize(*this)) / glm::max(PixelSize(), Vec2(1)));
}
