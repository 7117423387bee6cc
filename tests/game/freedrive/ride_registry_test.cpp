/*
 * Raises mission events and checks the record the ride registry keeps: its current state, its
 * progression, its points and whether a ride counts as active. Offer adds a record, and later
 * state changes go to the newest one, which may refuse them. Init on the registry comes before the
 * first offer.
 */
#include "game/openworld/ride_registry.h"
#include "support/engine_test.h"

namespace {

using S = MissionState;

class RideRegistryTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([](Object&) {});
        MissionManager::Instance().Init();
    }

    static void Offer(std::string from, std::string to) {
        ParkingSpotEnterData data;
        data.ParkedPoint.pointName = std::move(from);
        data.TargetPoint.pointName = std::move(to);
        data.AttachedCharcter = {"Mara", "Char/passengers/Mara"};
        // The offer's data goes first, as a state change without a ride is refused. The ride then
        // holds Init twice, once from each of these events.
        MissionEvent::InitMission(data);
        MissionEvent::MissionStateChanged(S::Init);
    }
};

// The states raised after an offer, with the state the ride should end in and whether it still
// counts as active.
struct Sequence {
    std::vector<S> after;  ///< Raised after the offer.
    S last;
    bool active;
};

TEST_F(RideRegistryTest, ARideEndsOnceAndOnlyAReplayBringsACompletedRideBack) {
    // Completed refuses None and Aborted and gives way to RePlay. The same None is taken after a
    // replay, and the ride stays active. Aborted refuses RePlay as well as Accept.
    const Sequence cases[] = {
        {{}, S::Init, true},
        {{S::Accept}, S::Accept, true},
        {{S::Reject}, S::Reject, false},
        {{S::Accept, S::Completed, S::None}, S::Completed, false},
        {{S::Accept, S::Completed, S::Aborted}, S::Completed, false},
        {{S::Accept, S::Completed, S::RePlay}, S::RePlay, true},
        {{S::Accept, S::Completed, S::RePlay, S::None}, S::None, true},
        {{S::Aborted, S::Accept, S::RePlay}, S::Aborted, false},
    };
    for (const Sequence& sequence : cases) {
        Offer("Hotel_Glitz", "Velmont_Theatre");
        for (S state : sequence.after) MissionEvent::MissionStateChanged(state);
        const IMissionData* ride = MissionManager::instance->GetMission();
        ASSERT_NE(ride, nullptr);
        EXPECT_EQ(ride->CurrentState(), sequence.last) << sequence.after.size() << " states after the offer";
        EXPECT_EQ(MissionManager::IsMissionActive(), sequence.active);
        MissionEvent::MissionStateChanged(S::Aborted);
    }
    // Ended rides stay in the list, so eight offers leave eight records.
    EXPECT_EQ(MissionManager::instance->GetMissionCount(), static_cast<int>(std::size(cases)));
}

TEST_F(RideRegistryTest, AnAcceptedRideRecordsItsStartEvenWhenItCanNoLongerChange) {
    int starts = 0;
    // The hook is static and holds a reference to a local, so it is emptied at the end of the
    // test; a later ride would otherwise count into a variable that is gone.
    MissionManager::recordRideStart = [&] { ++starts; };
    Offer("Hotel_Glitz", "Palmyra_Condos");
    MissionEvent::MissionStateChanged(S::Completed);
    // The completed ride refuses Accept, so its progression gains nothing, but the start is still
    // recorded once.
    MissionEvent::MissionStateChanged(S::Accept);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(MissionManager::instance->GetMission()->CurrentState(), S::Completed);
    const std::vector<S> progression{S::Init, S::Init, S::Completed};
    EXPECT_EQ(MissionManager::instance->MissionList.back().MissionProgression, progression);
    EXPECT_EQ(MissionManager::instance->GetMission()->EndPointName(), "Palmyra_Condos");
    EXPECT_EQ(MissionManager::instance->GetMission()->StartPointName(), "Hotel_Glitz");
    EXPECT_EQ(MissionManager::instance->MissionList.back().Character.UIImage(), "Char/passengers/Mara");
    MissionManager::recordRideStart = {};
}

TEST_F(RideRegistryTest, WithoutARideNothingIsActiveAndAStateChangeIsRefused) {
    EXPECT_FALSE(MissionManager::IsMissionActive());
    MissionEvent::MissionStateChanged(S::Accept);
    EXPECT_EQ(MissionManager::instance->GetMissionCount(), 0);
    EXPECT_EQ(BasePoint{"Mq_Bank"}.localisedPointNameKey(), "Mission.PointName.Mq_Bank");
}

}  // namespace
