#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

/// A camera above the origin looking straight down, drawing into a picture of its own.
class CameraRayTest : public EngineTest {
protected:
    Camera* camera = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            camera = &root.AddChild("Eye", {10, 100, 20}, {90, 0, 0}).Add<Camera>();
            camera->target = Texture::Target(200, 100);
            camera->fieldOfView = 28;
        });
    }

    /// Where a ray meets the ground.
    static Vec3 OnGround(const Ray& ray) { return ray.origin + ray.direction * (ray.origin.y / -ray.direction.y); }
};

TEST_F(CameraRayTest, ARayThroughAViewportPointComesBackToThatPointInBothProjections) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera->orthographic = orthographic;
        camera->orthographicSize = 40;
        for (const Vec2& point : {Vec2(0.5f), Vec2(0.1f, 0.9f), Vec2(1, 0)}) {
            const Ray ray = camera->ViewportPointToRay(point);
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
            EXPECT_LT(ray.direction.y, 0);
            const Vec3 back = camera->WorldToViewport(OnGround(ray));
            EXPECT_NEAR(back.x, point.x, 1e-4f);
            EXPECT_NEAR(back.y, point.y, 1e-4f);
        }
    }
    // Straight down through the middle; orthographic rays are parallel.
    EXPECT_NEAR(glm::distance(OnGround(camera->ViewportPointToRay(Vec2(0.5f))), Vec3(10, 0, 20)), 0, 1e-3f);
    EXPECT_EQ(camera->ViewportPointToRay({0, 0}).direction, camera->ViewportPointToRay({1, 1}).direction);
}

TEST_F(CameraRayTest, ScreenPointsArePixelsOfTheCamerasOwnRectangleOnItsTarget) {
    camera->orthographic = true;
    camera->orthographicSize = 40;          // 80 metres high, 160 across on a 2:1 picture.
    camera->viewport = {0.5f, 0, 0.5f, 1};  // The right half: 100 by 100 pixels, from pixel 100.
    EXPECT_EQ(camera->PixelSize(), Vec2(100, 100));
    const Vec3 middle = OnGround(camera->ScreenPointToRay({150, 50}));
    EXPECT_NEAR(middle.x, 10, 1e-3f);
    EXPECT_NEAR(middle.z, 20, 1e-3f);
    // The top right pixel corner: 40 metres to each side (the rectangle is square), north up.
    const Vec3 corner = OnGround(camera->ScreenPointToRay({200, 100}));
    EXPECT_NEAR(corner.x, 50, 1e-3f);
    EXPECT_NEAR(corner.z, 60, 1e-3f);
}

}  // namespace
