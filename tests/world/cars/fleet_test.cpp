#include <cstdlib>

#include "engine/platform/platform.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "world/cars/car_model.h"
#include "world/cars/downloadable_cars.h"
#include "world/cars/fleet.h"
#include "world/cars/parts/plate.h"

namespace {

/// Every car of the catalogue, built whole in one scene.
class FleetTest : public EngineTest {
protected:
    FleetTest() { downloadable_cars::Add(); }

    static constexpr int kColumns = 4, kRows = 3;
    static constexpr float kSpacingX = 8.5f, kSpacingZ = 15;  ///< Metres between the cars of a page.

    /// A part in world space: every vertex of its mesh and of its simpler levels.
    static std::vector<Vec3> WorldVertices(const MeshRenderer& part) {
        std::vector<const Mesh*> meshes{part.mesh.get()};
        for (const MeshRenderer::DistanceLevel& level : part.levels) meshes.push_back(level.mesh.get());
        std::vector<Vec3> points;
        for (const Mesh* mesh : meshes) {
            for (const Vertex& vertex : mesh->Data().vertices)
                points.push_back(part.Self().PointToWorld(vertex.position));
        }
        return points;
    }

    /// Where the wheel's tyre and rim are solid: a point inside is a body panel through them. The axle may pass.
    static bool InsideTyre(const Object& wheel, float radius, float width, Vec3 world) {
        const Vec3 local = wheel.PointToLocal(world);
        const float fromHub = glm::length(Vec2(local.y, local.z));
        return std::abs(local.x) < width * 0.4f && fromHub > radius * 0.3f && fromHub < radius * 0.92f;
    }

    static void AddStudio(Object& root) {
        root.Add<Atmosphere>();
        root.AddChild("Sun", {}, {40, 150, 0}).Add<Light>();
        MeshBuilder ground;
        ground.Ground({0, 0, 0}, {4000, 4000});
        AddMesh(root.AddChild("Ground"), ground.Build(), {Material::Lit(Color::Hex(0x8e949c))});
    }
};

TEST_F(FleetTest, NoPanelRunsThroughATyreAndEveryWheelStandsOnTheRoad) {
    LoadScene([](Object& root) { AddStudio(root); });
    for (const std::string& id : fleet::Ids()) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(fleet::Find(id)) << "neither built in nor downloadable";
        const CarDescription& description = *fleet::Find(id);
        Object& car = Object::Create(id);
        const CarModel model = BuildCarModel(car, description);
        const float radius = model.dimensions.wheelRadius, width = model.dimensions.wheelWidth;
        for (const Ref<Object>& wheel : {model.frontLeft, model.frontRight, model.backLeft, model.backRight}) {
            EXPECT_NEAR(wheel->Position().y, radius, 0.03f) << wheel->name;
            int through = 0;
            for (const MeshRenderer* part : {model.body.Get(), model.leftDoor.Get(), model.rightDoor.Get()}) {
                for (const Vec3& point : WorldVertices(*part)) through += InsideTyre(*wheel, radius, width, point);
            }
            // Wings and pods that stand out from the body wrap their wheels by design.
            if (description.body.outboard == 0) {
                EXPECT_EQ(through, 0) << wheel->name;
            }
        }
        DestroyNow(car);
    }
}

/// Every heavy part of the full model has a simpler level that fills the same slots as its full mesh, none missing
/// and none new, for far fewer triangles over the whole fleet.
TEST_F(FleetTest, TheBodyDoorsAndWheelsHaveASimplerLevelInTheSameSlots) {
    LoadScene([](Object& root) { AddStudio(root); });
    int fullTriangles = 0, simplerTriangles = 0;
    for (const std::string& id : fleet::Ids()) {
        SCOPED_TRACE(id);
        Object& car = Object::Create(id);
        const CarModel model = BuildCarModel(car, *fleet::Find(id));
        const auto rendererOf = [](const Ref<Object>& wheel, std::string_view part) {
            return wheel->FindDescendant(part)->Get<MeshRenderer>();
        };
        std::vector<const MeshRenderer*> parts{model.body.Get(), model.leftDoor.Get(), model.rightDoor.Get()};
        for (const Ref<Object>& wheel : {model.frontLeft, model.frontRight, model.backLeft, model.backRight}) {
            parts.push_back(rendererOf(wheel, "Tyre"));
            parts.push_back(rendererOf(wheel, "Rim"));
        }
        for (const MeshRenderer* part : parts) {
            SCOPED_TRACE(part->Self().name);
            ASSERT_EQ(part->levels.size(), 1u);
            const MeshData& full = part->mesh->Data();
            const MeshData& simpler = part->levels[0].mesh->Data();
            ASSERT_EQ(simpler.slots.size(), full.slots.size());
            for (size_t slot = 0; slot < full.slots.size(); ++slot)
                EXPECT_EQ(simpler.slots[slot].empty(), full.slots[slot].empty()) << "slot " << slot;
            EXPECT_LT(simpler.TriangleCount(), full.TriangleCount());
            fullTriangles += full.TriangleCount();
            simplerTriangles += simpler.TriangleCount();
        }
        DestroyNow(car);
    }
    EXPECT_LT(simplerTriangles, fullTriangles * 0.6f);
}

/// With PARDOVIX_FLEET_SHOTS set to a folder, draws every car there in pages of twelve (their far models with
/// PARDOVIX_FLEET_FAR), then the cars listed in PARDOVIX_FLEET_CLOSE_UPS close up from the front, the rear, the side
/// and the driver's seat.
TEST_F(FleetTest, DrawsTheContactSheet) {
    const char* folder = std::getenv("PARDOVIX_FLEET_SHOTS");
    if (!folder) GTEST_SKIP() << "no folder for the pictures";
    const bool far = std::getenv("PARDOVIX_FLEET_FAR") != nullptr;  // The cheap models of traffic and car parks.
    platform::SetScreenSize({1600, 1000});
    const std::vector<std::string>& ids = fleet::Ids();
    Ref<Object> eye;
    LoadScene([&](Object& root) {
        AddStudio(root);
        eye = root.AddChild("Eye");
        Camera& camera = eye->Add<Camera>();
        camera.orthographic = true;
    });
    Camera& camera = eye->Require<Camera>();
    const int perPage = kColumns * kRows;
    for (size_t first = 0; first < ids.size(); first += perPage) {
        std::vector<Ref<Object>> cars;
        for (size_t i = first; i < std::min(ids.size(), first + perPage); ++i) {
            const int slot = static_cast<int>(i - first);
            const Vec3 at((slot % kColumns - (kColumns - 1) / 2.f) * kSpacingX, 0,
                          (kRows - 1 - slot / kColumns) * kSpacingZ);
            Object& car = Object::Create(ids[i]);
            car.SetPosition(at).SetEulerAngles({0, 150, 0});
            if (far) {
                BuildFarCarModel(car, *fleet::Find(ids[i]));
            } else {
                BuildCarModel(car, *fleet::Find(ids[i]));
            }
            cars.push_back(car);
        }
        const Vec3 middle(0, 0, (kRows - 1) * kSpacingZ / 2.f);
        camera.orthographicSize = 11;
        eye->SetEulerAngles({24, 0, 0});
        eye->SetPosition(middle - eye->Forward() * 120.f + kUp * 1.5f);
        Screenshot(Format("{0}/sheet_{1:00}.png", folder, first / perPage));
        for (Ref<Object>& car : cars) DestroyNow(*car);
    }

    const char* closeUps = std::getenv("PARDOVIX_FLEET_CLOSE_UPS");
    if (!closeUps) return;
    camera.orthographic = false;
    camera.fieldOfView = 45;
    camera.nearPlane = 0.05f;
    for (const std::string& id : Split(closeUps, ',')) {
        Object& car = Object::Create(id);
        const CarModel model = BuildCarModel(car, *fleet::Find(id));
        const Vec3 size = model.dimensions.size;
        const Vec3 centre(0, size.y * 0.45f, 0);
        eye->SetPosition(Vec3(size.x * 1.1f, size.y * 0.9f, size.z * 0.95f)).LookAt(centre);
        Screenshot(Format("{0}/{1}_front.png", folder, id));
        eye->SetPosition(Vec3(-size.x * 1.1f, size.y * 0.9f, -size.z * 0.95f)).LookAt(centre);
        Screenshot(Format("{0}/{1}_rear.png", folder, id));
        eye->SetPosition(Vec3(size.z * 1.5f, size.y * 0.5f, 0)).LookAt({0, size.y * 0.5f, 0});
        Screenshot(Format("{0}/{1}_side.png", folder, id));
        model.interior->SetActive(true);
        for (const Ref<MeshRenderer>& panel : {model.body, model.leftDoor, model.rightDoor}) panel->SetEnabled(false);
        for (const Ref<Object>& part : model.hiddenFromInside) part->SetActive(false);
        eye->SetPosition(model.eyePoint->Position()).SetRotation(model.eyePoint->Rotation());
        Screenshot(Format("{0}/{1}_cabin.png", folder, id));
        DestroyNow(car);
    }
}

}  // namespace

namespace {

TEST(PlateTest, EveryCarWearsAReadableRegistrationOfItsOwn) {
    downloadable_cars::Add();
    std::set<std::string> seen;
    for (const std::string& id : fleet::Ids()) {
        const std::string plate = coach::RegistrationOf(id);
        SCOPED_TRACE(id + ": " + plate);
        EXPECT_EQ(plate, coach::RegistrationOf(id)) << "a model keeps its plate";
        ASSERT_EQ(plate.size(), 7u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NE(std::string_view("ABCDEFGHJKLPRSTUVXYZ").find(plate[i]), std::string::npos);
        EXPECT_EQ(plate[3], ' ');
        EXPECT_GE(plate[4], '1') << "no registration starts its number with a nought";
        for (size_t i = 4; i < 7; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(plate[i])));
        seen.insert(plate);
    }
    EXPECT_EQ(seen.size(), fleet::Ids().size()) << "no two models share a plate";
}

TEST(PlateTest, TheCharactersReadLeftToRightFromBehindTheCar) {
    // "1" has five runs of strokes, one a row; a space or a character without a drawing draws nothing.
    coach::Sculpt one;
    coach::LetterPlate(one, "1", {0.03f, 0.05f}, 0);
    EXPECT_EQ(one.VertexCount(), 4u * 5);
    coach::Sculpt blank;
    coach::LetterPlate(blank, " ?", {0.1f, 0.05f}, 0);
    EXPECT_EQ(blank.VertexCount(), 0u);

    // Seen from the front, the upright of an "L" stands to the viewer's left, which is the plate's +x.
    coach::Sculpt letter;
    coach::LetterPlate(letter, "L", {0.03f, 0.05f}, 0);
    for (const Vertex& vertex : letter.Data().vertices) {
        if (vertex.position.y > 0.02f) {
            EXPECT_GT(vertex.position.x, -1e-5f);
        }
    }
}

}  // namespace
