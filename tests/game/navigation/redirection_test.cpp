#include "engine/base/clocks.h"
#include "engine/ui/graphics.h"
#include "game/navigation/routing/model_assets.h"
#include "game/navigation/routing/vehicle_redirection.h"
#include "support/engine_test.h"

namespace {

/// Redirection has no place in the game; its model and template are authored here.
class RedirectionTest : public EngineTest {
protected:
    Object* vehicle = nullptr;
    Object* target = nullptr;
    VehicleRedirectionModel* model = nullptr;

    void SetUp() override {
        auto authored = std::make_unique<VehicleRedirectionModel>();
        authored->wanderDistance = 20;
        authored->directionFromTargetLimit = 90;
        authored->wanderTime = 2;
        authored->targetDistanceMargin = 5;
        model = authored.get();
        model_assets::Author(VehicleRedirectionModel::ResourcePath, std::move(authored));
        RegisterTemplate("VehicleRedirection", [](Object& root) {
            root.Add<VehicleRedirectionView>().RedirectionStatus = &root.AddChild("Status").Add<ui::Text>();
        });
        LoadScene([this](Object& root) {
            vehicle = &root.AddChild("Vehicle");
            target = &root.AddChild("Target", {0, 0, 100});
        });
    }

    VehicleRedirectionManager& Facade() { return VehicleRedirectionManager::Instance(); }
    void StartWatching() {
        Facade().Init();
        Facade().SetVehicle(*vehicle);
        Facade().SetTarget(*target);
        Facade().StartTracking();
    }
    std::string Status() { return FindComponent<VehicleRedirectionView>()->RedirectionStatus->text; }
};

TEST_F(RedirectionTest, NothingBeforeSetUpAndTheTargetIsTakenWhereItStands) {
    Facade().SetTarget(*target);
    Facade().StartTracking();
    EXPECT_FALSE(FindComponent<VehicleRedirectionView>());
    Facade().Init();
    ASSERT_TRUE(Facade().IsInitialised);
    Facade().SetVehicle(*vehicle);
    Facade().SetTarget(*target);
    target->SetPosition({0, 0, 300});
    EXPECT_EQ(model->targetPosition, Vec3(0, 0, 100));
    vehicle->SetPosition({0, 0, 85});
    RunFrames(1);  // Not tracking yet: the position is only taken.
    EXPECT_EQ(Status(), "");
    Facade().StartTracking();
    vehicle->SetPosition({0, 0, 86});
    RunFrames(1);
    EXPECT_EQ(Status(), "ON TRACK");
}

TEST_F(RedirectionTest, AVehicleOffTrackTooLongIsRedirectedAndTrackedAgainAtOnce) {
    StartWatching();
    // Far to the side and moving, so that every frame checks.
    for (int frame = 0; frame < 40; ++frame) {
        vehicle->SetPosition({60 + frame * 0.1f, 0, 0});
        RunFrames(1);
    }
    EXPECT_EQ(Status(), "OFF TRACK");
    const double before = model->_wanderStartTime;
    for (int frame = 0; frame < 60 && model->_wanderStartTime == before; ++frame) {
        vehicle->SetPosition({70 + frame * 0.1f, 0, 0});
        RunFrames(1);
    }
    EXPECT_NE(model->_wanderStartTime, before);
    EXPECT_EQ(Status(), "ON TRACK");  // The redirect never shows for a whole frame.
    // A vehicle that stands still is not checked: its line keeps the last word.
    RunFor(5);
    EXPECT_EQ(Status(), "ON TRACK");
}

TEST_F(RedirectionTest, WithinReachOfTheTargetTheWanderClockKeepsRestarting) {
    StartWatching();
    // Circling the target within its margin, heading away from it half of the time.
    for (int frame = 0; frame < 300; ++frame) {
        const float turn = frame * 0.2f;
        vehicle->SetPosition(Vec3(0, 0, 100) + Vec3(std::sin(turn), 0, std::cos(turn)) * 3.f);
        vehicle->SetRotation(Euler({0, glm::degrees(turn), 0}));
        RunFrames(1);
        ASSERT_NE(model->_state, Tracker::Status::REDIRECTING);
        ASSERT_LT(clocks::Time() - model->_wanderStartTime, 0.1);
    }
}

}  // namespace
