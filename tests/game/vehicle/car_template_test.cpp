/*
 * Spawns a car for each id in the fleet and inspects what the spawn produced, without driving it.
 * The checks run from the object tree through the fields of the car component to those of its
 * model component, so a template that lacks a part fails here under its own id.
 */
#include "engine/animation/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/damage/custom_player_controller.h"
#include "game/vehicle/lights/image_projector.h"
#include "proving_ground.h"

namespace {

using CarTemplateTest = ProvingGround;

/// What the rest of the game finds on every car by name or by field: the level's end spots count the "Car" collider,
/// customisation paints "Body" and swaps the rims, rule zones read the blinkers, the night lights need projectors.
TEST_F(CarTemplateTest, EveryCarCarriesThePartsTheGameReachesFor) {
    for (const std::string& id : fleet::Ids()) {
        SCOPED_TRACE(id);
        Spawn(id);
        const Object& root = car->Self();
        const std::vector<Collider*> colliders = root.GetAllInChildren<Collider>(true);
        EXPECT_EQ(std::ranges::count_if(colliders, [](const Collider* part) { return part->Self().HasTag("Car"); }), 1);
        for (const char* part : {"Body", "Interior", "Wheels", "SpoilerAnchor", "NeonAnchor", "PoliceLightAnchor"}) {
            EXPECT_TRUE(root.FindDescendant(part)) << part;
        }
        const ConnectWheel& wheels = car->carWheels.wheels;
        // A failed ASSERT ends the whole test, not just this pass, so a missing wheel also leaves
        // later ids unchecked. It has to come before the reads through the reference.
        for (const Ref<Object>& wheel : {wheels.frontRight, wheels.frontLeft, wheels.backRight, wheels.backLeft}) {
            ASSERT_TRUE(wheel);
            EXPECT_GT(wheel->ChildCount(), 0) << wheel->name << " has no rim holder";
        }

        // Only the left list is tested for being empty. The equal sizes required next carry that
        // over to the right one.
        EXPECT_FALSE(car->leftBlinker.empty());
        EXPECT_EQ(car->leftBlinker.size(), car->rightBlinker.size());
        EXPECT_FALSE(car->brakeLightsObj.empty() || car->reverseLights.empty() || car->headLights.empty());
        ASSERT_TRUE(car->dipperLights);
        EXPECT_TRUE(car->dipperLights->GetInChildren<ImageProjector>(true));
        EXPECT_TRUE(car->headLights.front()->GetInChildren<ImageProjector>(true));
        EXPECT_TRUE(car->carSetting.carSteer);
        EXPECT_TRUE(
            std::ranges::any_of(car->carSetting.hitGround, [](const HitGround& row) { return row.tag == "Street"; }));

        const Cars& model = root.Require<Cars>();
        EXPECT_TRUE(model.interior && model.interiorPoint && model.interiorPoint2 && model.steeringWheel);
        EXPECT_TRUE(model.speedometer && model.tacometer);
        EXPECT_EQ(model.carName, id);
        EXPECT_TRUE(root.Get<CustomPlayerController>() && root.Get<VehicleCharacterSettings>());
        // The count also gives the next check its meaning, since none_of holds for an empty list.
        // Together they ask for seven views, all switched off until something picks one.
        const std::vector<VirtualCamera*> showCameras = root.GetAllInChildren<VirtualCamera>(true);
        EXPECT_EQ(showCameras.size(), 7u);
        EXPECT_TRUE(std::ranges::none_of(showCameras, &VirtualCamera::IsEnabled));
    }
}

}  // namespace
