#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/register.h"
#include "proving_ground.h"

namespace {

class InstructorTest : public ProvingGround {
protected:
    /// A lesson's opening: the instructor stands beside the car, or sits in it already.
    void Open(const std::string& id, bool walksToCar) {
        AddInstructor(Object::Create("Level"), walksToCar);
        Spawn(id);
        RunFor(1.5f);
        Anchor().InstantiateCharacterInGame();
        RunFrames();
        CharacterManager::instance->CheckForCharacterAnimation();
    }

    VehicleCharacterSettings& Anchor() const { return car->Self().Require<VehicleCharacterSettings>(); }
    Animator& Walker() const { return *Anchor().Character_InGame->GetInChildren<Animator>(); }
    /// Whether any part of the figure is drawn.
    bool Visible() const {
        return std::ranges::any_of(Walker().Self().GetAllInChildren<MeshRenderer>(),
                                   [](const MeshRenderer* part) { return part->IsEnabled(); });
    }
    /// Metres from the figure's feet to a point in the car's space, across the ground.
    float From(Vec3 point) const {
        const Vec3 offset = Walker().Self().Position() - Anchor().Self().PointToWorld(point);
        return glm::length(Vec2(offset.x, offset.z));
    }
};

TEST_F(InstructorTest, WalksFromBesideTheCarToTheDoorAndGetsIn) {
    for (const char* id : {"Ford_Mustang", "ts_bus_010", "ts_trk_004"}) {
        SCOPED_TRACE(id);
        Open(id, true);
        RunFor(0.6f);
        EXPECT_LT(From(Anchor().InitialPos()), 0.1f);
        EXPECT_GT(From(Anchor().Doorway()), 2) << "starts a few steps away";
        float nearest = 1e9f;
        ASSERT_TRUE(RunUntil(
            [&] {
                nearest = std::min(nearest, From(Anchor().Doorway()));
                return Walker().IsInState("inside");
            },
            15));
        EXPECT_LT(nearest, 0.2f);
        EXPECT_EQ(Visible(), Anchor().isOpenTop);
        DestroyNow(car->Self());
        DestroyNow(*CharacterManager::instance->Self().Parent());
    }
}

TEST_F(InstructorTest, AnInstructorAlreadyInsideIsNeverSeen) {
    Open("Ford_Mustang", false);
    bool seen = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            seen = seen || Visible();
            return Walker().IsInState("inside");
        },
        15));
    EXPECT_FALSE(seen);
}

}  // namespace
