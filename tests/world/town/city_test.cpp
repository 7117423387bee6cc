#include "world/town/city.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "engine/base/json.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"
#include "support/grown_town.h"
#include "world/roads/road_network.h"
#include "world/town/town.h"

namespace {

constexpr const char* kCities[] = {"roadsigns", "washington"};

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer holds freed memory back from reuse, so resident memory tells nothing under it.
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif

class CityTest : public EngineTest {
protected:
    /// A scene that shows the city from above, as the only scene loaded.
    static void Show(const std::string& name) {
        LoadScene([name](Object& root) {
            City::Acquire(name)->AddTo(root);
            Object& eye = root.AddChild("Eye", {0, 110, -300});
            eye.tag = "MainCamera";
            eye.SetEulerAngles({26, 0, 0});
            eye.Add<Camera>();
        });
    }

    /// Leaves only an empty scene, and runs the frame that frees what went.
    static void ShowNothing() {
        LoadScene([](Object&) {});
        RunFrames(2);
    }
};

TEST_F(CityTest, ScenesShareACityAndTheLastOfThemLetsItGo) {
    Show("washington");
    City::Handle shown = City::Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "washington");
    EXPECT_EQ(City::Acquire("washington"), shown) << "a city already held is not made again";
    // A scene that only reads the city holds it too, and the town's own scene may then go.
    Object& reader = Object::Create("Reader");
    reader.KeepAcrossLoads();
    HoldCity(reader, "washington");
    ShowNothing();
    EXPECT_EQ(City::Shown(), shown);
    EXPECT_EQ(City::AliveCount(), 1);

    DestroyNow(reader);
    RunFrames(1);
    EXPECT_EQ(City::Shown(), nullptr);
    EXPECT_EQ(City::AliveCount(), 1) << "this test still holds it";
    const std::weak_ptr<const City> gone = shown;
    shown.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(City::AliveCount(), 0);
}

TEST_F(CityTest, APreparedCityIsKeptUntilASceneStandsIt) {
    City::Prepare("washington");
    City::Prepare("washington");
    EXPECT_EQ(City::AliveCount(), 1);
    std::weak_ptr<const City> made = City::Acquire("washington");
    EXPECT_FALSE(made.expired()) << "a reader that let it go again leaves it prepared";

    Show("washington");
    EXPECT_EQ(City::Shown(), made.lock()) << "the scene stands the prepared city";
    ShowNothing();
    EXPECT_TRUE(made.expired()) << "and once the scene is gone, nothing keeps it";
    EXPECT_EQ(City::AliveCount(), 0);
}

// Run in a child each, since a town given up stays given up for the rest of the run; a child started afresh, since
// the engine's own threads would not come through a fork.
TEST_F(CityTest, AnExitWhileACityIsBeingMadeGivesItUpAndAnyTownMadeAfterIsRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            City::Prepare("washington");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "")
        << "the exit waits for the worker to stop, and nothing it read is gone before it has";
    EXPECT_EXIT(
        {
            town::AbandonWork();
            const Json file = assets::ReadJson("cities/roadsigns.json");
            try {
                town::MakeModel(RoadNetwork(file), file["land"], "roadsigns");
            } catch (const town::Abandoned&) {
                std::exit(3);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(CityTest, AMissingOrBrokenCityIsRefusedWithItsName) {
    try {
        City::Acquire("atlantis");
        ADD_FAILURE() << "a missing city was made";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "there is no city named atlantis");
    }
    City::Prepare("atlantis");
    EXPECT_THROW(City::Acquire("atlantis"), std::runtime_error) << "a worker's failure reaches the one who asks";
    EXPECT_THROW(City::Acquire("atlantis"), std::runtime_error) << "and asking again tries again";
    EXPECT_EQ(City::AliveCount(), 0);
}

/// The second city is a capital about two kilometres across: a grid of streets and avenues cut by diagonals that
/// meet it at its junctions, a lawn of monuments down its middle, a river with three bridges, and land under every
/// lane that a car stands on. Traffic can drive from any lane to any other.
TEST_F(CityTest, TheSecondCityIsAGridCutByDiagonalsWithBridgesOverItsRiver) {
    Show("washington");
    const City::Handle city = City::Shown();
    const RoadNetwork& roads = city->Roads();
    EXPECT_EQ(roads.junctions.size(), 52u);
    EXPECT_EQ(roads.roads.size(), 94u);
    EXPECT_EQ(roads.blocks.size(), 44u) << "43 enclosed and the land outside";
    EXPECT_EQ(roads.FindJunction("cherry_central")->arms.size(), 8u) << "both diagonals cross the grid there";
    EXPECT_EQ(roads.FindJunction("federal_fourth")->arms.size(), 6u);
    EXPECT_EQ(std::ranges::count_if(roads.sites, &Site::IsSpan), 3);

    const CityMap& map = city->Map();
    EXPECT_EQ(map.streets.size(), roads.roads.size());
    EXPECT_EQ(map.blocks.size(), 43u);
    EXPECT_EQ(map.parks.size(), 2u) << "the lawn of monuments and the riverside lawn";
    EXPECT_FALSE(map.river.empty());
    EXPECT_GT(map.extent.max.x - map.extent.min.x, 2000);
    for (const CityMap::Street& street : map.streets) {
        EXPECT_GE(street.centre.size(), 2u) << street.name;
        EXPECT_GT(street.width, 8) << street.name;
    }

    for (const Lane& lane : roads.lanes) {
        const Vec3 middle = lane.path.PointAt(lane.Length() / 2);
        const auto ground = physics::Raycast(middle + kUp * 3.f, -kUp, 4);
        ASSERT_TRUE(ground) << "no street under lane " << lane.id;
        EXPECT_TRUE(ground->collider->HasTag("Street")) << lane.id;
        EXPECT_TRUE(roads.FindRoute({0, 0}, {lane.id, 0})) << "lane " << lane.id << " cannot be reached";
        EXPECT_TRUE(roads.FindRoute({lane.id, 0}, {0, 0}))
            << "lane " << lane.id << " leads nowhere from " << roads.junctions[lane.junction].name
            << (lane.IsConnector() ? " (connector)" : "");
        for (int next : lane.successors) {
            EXPECT_LT(glm::distance(lane.path.End().position, roads.lanes[next].path.Start().position), 0.05f);
        }
        for (float distance = 0; distance < lane.Length(); distance += 2) {
            ASSERT_LT(std::abs(lane.path.CurvatureAt(distance)), 1 / 10.f) << "lane " << lane.id << " is too tight";
        }
    }
    const Route acrossTheRiver = *roads.FindRoute(roads.NearestLane({-700, 0, 600}), roads.NearestLane({0, 0, -740}));
    EXPECT_GT(acrossTheRiver.Length(), 1500);

    // With PARDOVIX_CITY_SHOTS set to a folder, views from above are drawn there.
    if (const char* folder = std::getenv("PARDOVIX_CITY_SHOTS")) {
        window::OpenOffscreen();
        Screenshot(std::string(folder) + "/second_city.png");
        Object& eye = *FindObject("Eye");
        const struct {
            const char* name;
            Vec3 position, angles;
        } kAerials[] = {{"mall", {980, 260, -60}, {16, 270, 0}},
                        {"diagonals", {0, 320, 80}, {42, 0, 0}},
                        {"river", {-300, 160, -900}, {18, 40, 0}}};
        for (const auto& aerial : kAerials) {
            eye.SetPosition(aerial.position);
            eye.SetEulerAngles(aerial.angles);
            RunFrames(1);
            Screenshot(fmt::format("{}/second_city_{}.png", folder, aerial.name));
        }
    }
}

/// Mixes a renderer's meshes, its far stand-ins included, into a digest.
void MixMeshes(std::uint64_t& digest, const MeshRenderer& renderer) {
    const auto mix = [&](const void* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i)
            digest = (digest ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211ull;
    };
    const auto add = [&](const MeshPtr& mesh) {
        for (const Vertex& vertex : mesh->Data().vertices) {
            const float values[] = {vertex.position.x, vertex.position.y, vertex.position.z, vertex.normal.x,
                                    vertex.normal.y,   vertex.normal.z,   vertex.uv.x,       vertex.uv.y,
                                    vertex.color.r,    vertex.color.g,    vertex.color.b,    vertex.color.a,
                                    vertex.glow};
            mix(values, sizeof values);
        }
        for (const std::vector<std::uint32_t>& slot : mesh->Data().slots) mix(slot.data(), slot.size() * 4);
    };
    add(renderer.mesh);
    for (const MeshRenderer::DistanceLevel& level : renderer.levels) add(level.mesh);
    mix(&renderer.drawDistance, sizeof renderer.drawDistance);
}

constexpr std::uint64_t kEmptyDigest = 14695981039346656037ull;

/// A digest of every mesh that a city stands, its far stand-ins and its seasons' included, in the order it stands them.
std::uint64_t DigestOfMeshes(const Object& root) {
    std::uint64_t digest = kEmptyDigest;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(true)) MixMeshes(digest, *renderer);
    return digest;
}

/// New kinds of district and landmark are for other cities: the lessons' town, which every level is laid out on,
/// must come out of the builder exactly as it was. Change the digest only with a change meant for that town.
TEST_F(CityTest, TheLessonsTownIsBuiltAsItWas) {
    constexpr std::uint64_t kLessonsTown = 0x5952b4ae012b1f51;
    Object* town = nullptr;
    LoadScene([&](Object& root) {
        City::Acquire("roadsigns")->AddTo(root);
        town = &root;
    });
    ASSERT_TRUE(town);
    const std::uint64_t digest = DigestOfMeshes(*town);
    EXPECT_EQ(digest, kLessonsTown) << fmt::format("{:#x}", digest);
    EXPECT_EQ(town->GetAllInChildren<MeshRenderer>(true).size(), 2747u);
}

/// The frontages that `SignChosen` gives a sign of their own, by index.
std::vector<size_t> chosenFrontages;

void SignChosen(std::string_view city, const RoadNetwork&, std::vector<town::BuildingSite>& frontages) {
    if (city != "roadsigns") return;
    for (size_t index : chosenFrontages) {
        town::BuildingSite& site = frontages.at(index);
        site.sign = "Sign." + std::string(site.kind);
        site.window = town::ShopWindow::Books;
    }
}

/// A shop, a shed and a house that the namer signs carry their names, set in their own proportions on their fronts and
/// read from the street; every piece of the town away from them comes out as it did without a namer.
TEST_F(CityTest, BuildingsWithSignsOfTheirOwnAreLetteredAndTheRestOfTheTownStaysAsItWas) {
    const Json file = assets::ReadJson("cities/roadsigns.json");
    const RoadNetwork network(file);
    const auto stand = [&](const std::shared_ptr<const town::Model>& model) {
        const Object* town = nullptr;
        LoadScene([&](Object& root) {
            town::AddModel(root, *model);
            town = &root;
        });
        return town;
    };
    const auto awayFrom = [](const Object& town, const std::vector<Vec3>& places) {
        constexpr float kReach = 1;  // Metres: a piece that holds a signed building reaches over its front.
        std::vector<std::uint64_t> pieces;
        for (const MeshRenderer* renderer : town.GetAllInChildren<MeshRenderer>(true)) {
            const Bounds& bounds = renderer->WorldBounds();
            const auto near = [&](Vec3 place) {
                const Vec3 nearest = glm::clamp(place, bounds.min, bounds.max);
                return glm::distance(Vec2(nearest.x, nearest.z), Vec2(place.x, place.z)) < kReach;
            };
            // The words are looked at on their own below.
            if (std::ranges::any_of(places, near) ||
                (renderer->Self().Parent() && renderer->Self().Parent()->name == "Shop Signs"))
                continue;
            std::uint64_t digest = kEmptyDigest;
            MixMeshes(digest, *renderer);
            pieces.push_back(digest);
        }
        return pieces;
    };

    town::SetSignNamer(nullptr);
    const auto plain = town::MakeModel(network, file["land"], "roadsigns");
    const std::vector<town::BuildingSite>& sites = town::Frontages(*plain);
    std::vector<Vec3> places;
    for (std::string_view kind : {"ShopHouse", "Warehouse", "House"}) {
        const auto site = std::ranges::find(sites, kind, &town::BuildingSite::kind);
        ASSERT_NE(site, sites.end()) << kind;
        chosenFrontages.push_back(static_cast<size_t>(site - sites.begin()));
        places.push_back(site->front.position);
    }
    const Object* before = stand(plain);
    const std::uint64_t digestBefore = DigestOfMeshes(*before);
    const std::vector<std::uint64_t> awayBefore = awayFrom(*before, places);

    town::SetSignNamer(SignChosen);
    const auto named = town::MakeModel(network, file["land"], "roadsigns");
    town::SetSignNamer(nullptr);
    const Object* after = stand(named);
    EXPECT_NE(DigestOfMeshes(*after), digestBefore) << "the signed buildings' own fronts must be drawn";
    EXPECT_EQ(awayFrom(*after, places), awayBefore);
    const Object* letterings = after->FindChild("Shop Signs");
    ASSERT_TRUE(letterings);
    EXPECT_EQ(letterings->ChildCount(), 3);
    for (size_t index : chosenFrontages) {
        const town::BuildingSite& site = town::Frontages(*named).at(index);
        SCOPED_TRACE(site.sign);
        const Object* words = letterings->FindChild(site.sign);
        ASSERT_TRUE(words);
        const Vec3 offset = words->Position() - site.front.position;
        EXPECT_GT(glm::dot(offset, site.front.forward), -0.5f) << "out over the pavement";
        EXPECT_LT(glm::dot(offset, site.front.forward), site.depth) << "beyond the building";
        EXPECT_LT(std::abs(glm::dot(offset, Normalized(glm::cross(kUp, site.front.forward)))), site.width / 2);
        EXPECT_GT(glm::dot(words->Forward(), site.front.forward), 0.99f) << "not read from the street";
        const MeshRenderer& renderer = words->Require<MeshRenderer>();
        const TexturePtr picture = renderer.materials.at(0)->GetTexture("_MainTex");
        ASSERT_TRUE(picture);
        const Vec3 size = renderer.mesh->LocalBounds().Size();
        EXPECT_NEAR(size.x / size.y, 1.f * picture->Width() / picture->Height(), 0.01f) << "stretched";
        EXPECT_LT(size.x, site.width);
    }
}

/// Each round shows each city in turn and then neither, drawing a frame of each. Whatever a city made must go with
/// it, so the rounds end where the first one did.
TEST_F(CityTest, TwentyRoundsOfBothCitiesLeaveObjectsAndMemoryAsTheFirst) {
    constexpr int kRounds = 20;
    // Of the first round's resident memory. On a loaded machine one round's figure moves by up to 6 % either way with
    // what the driver's threads and the allocator hold at that moment, and a city left behind each round would add
    // tens of megabytes a round: the bound sits between, as in the sixty loads of the play tests.
    constexpr float kMemorySlack = 0.10f;
    window::OpenOffscreen();
    ShowNothing();
    const int objectsBefore = ObjectCount();
    float firstMegabytes = 0, lastMegabytes = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (const char* name : kCities) {
            Show(name);
            RunFrames(2);
            render::DrawFrame(640, 360);
            render::WaitForGpu();
            ASSERT_EQ(City::Shown()->Name(), name);
        }
        ShowNothing();
        EXPECT_EQ(City::AliveCount(), 0) << "round " << round;
        const int objects = ObjectCount();
        const float megabytes = platform::ResidentMegabytes();
        if (round == 1) firstMegabytes = megabytes;
        if (round == 1 || round == kRounds) {
            fmt::print("round {}: {} objects ({} before), {:.1f} MB resident\n", round, objects, objectsBefore,
                       megabytes);
        }
        EXPECT_EQ(objects, objectsBefore) << "round " << round;
        // Memory that piles up never goes down again: the least of the last rounds tells it, where one round can
        // stand a little higher for a moment while the driver or the allocator holds on to a block.
        if (round > kRounds - 3) lastMegabytes = round == kRounds - 2 ? megabytes : std::min(lastMegabytes, megabytes);
    }
    if (kMemoryMeasured) {
        EXPECT_LE(lastMegabytes, firstMegabytes * (1 + kMemorySlack)) << "the last rounds";
    }
}

}  // namespace

namespace {

/// Where each piece of a town stands that lies wholly beyond `reach` metres of a place, with a digest of its meshes;
/// in order.
std::vector<std::tuple<float, float, std::uint64_t>> PiecesAwayFrom(const Object& root, Vec3 place, float reach) {
    std::vector<std::tuple<float, float, std::uint64_t>> pieces;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(true)) {
        const Bounds& bounds = renderer->WorldBounds();
        const Vec3 nearest = glm::clamp(place, bounds.min, bounds.max);
        if (glm::distance(Vec2(nearest.x, nearest.z), Vec2(place.x, place.z)) < reach) continue;
        std::uint64_t digest = kEmptyDigest;
        MixMeshes(digest, *renderer);
        pieces.emplace_back(bounds.Centre().x, bounds.Centre().z, digest);
    }
    std::ranges::sort(pieces);
    return pieces;
}

/// The lessons' town grown by a loop of streets: everything that its builder makes away from them, from the markings
/// and lamps of the older streets to the trees of the back land, comes out as it did before.
TEST_F(CityTest, AStreetAddedLaterLeavesTheRestOfTheTownAsItWas) {
    const Json file = assets::ReadJson("cities/roadsigns.json");
    const Json grown = GrownLessonsTown(
        R"({"name": "far_west", "at": [700, 720], "control": "AllWayStop"},
                            {"name": "far_east", "at": [840, 720], "control": "AllWayStop"})",
        R"({"name": "Far Street", "growth": 2, "profile": "street", "through": ["far_west", "far_east"]},
                            {"name": "Far Lane", "growth": 2, "profile": "residential",
                             "through": ["far_west", [770, 800, 40], "far_east"]})");
    constexpr Vec3 kFarStreets{770, 0, 750};
    constexpr float kReach = 300;  // Metres: the new streets, what lines them and the land they level lie within it.

    const auto build = [&](const Json& json) {
        const RoadNetwork network(json);
        const std::shared_ptr<const town::Model> model = town::MakeModel(network, json["land"]);
        const Object* town = nullptr;
        LoadScene([&](Object& root) {
            town::AddModel(root, *model);
            town = &root;
        });
        return std::pair{PiecesAwayFrom(*town, kFarStreets, kReach), town->GetAllInChildren<MeshRenderer>(true).size()};
    };
    const auto [before, piecesBefore] = build(file);
    const auto [after, piecesAfter] = build(grown);
    EXPECT_GT(before.size(), 1000u);
    EXPECT_GT(piecesAfter, piecesBefore) << "the new streets must be built";
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(after[i], before[i]) << "the piece at " << std::get<0>(before[i]) << ", " << std::get<1>(before[i]);
    }
}

}  // namespace
