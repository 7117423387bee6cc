/*
 * Plays instructors and free-drive passengers through waiting, getting in, riding and getting out,
 * and reads the result from the animator's state, the figure's position and whether its renderers
 * are enabled. The instructor is reached through the car's anchor component, while a passenger is
 * an object of its own that is placed with Init and may be parented to the car. Both kinds share
 * global state (the character managers, the game mode, the level result), which a test sets before
 * starting the action that depends on it. Separate tests cover the mesh switches, random thinning
 * and the settling of spots on the ground.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/character_point.h"
#include "game/vehicle/characters/character_templates.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/main_character.h"
#include "game/vehicle/characters/ps_character_animation_settings.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/register.h"
#include "proving_ground.h"
#include "world/figures/figure.h"

namespace {

// Open has to run before the helpers are used, because they go through the car it spawns. They
// look the figure up afresh on each call, so they still work after a test has destroyed one car
// and opened another.
class InstructorTest : public ProvingGround {
protected:
    /// A lesson's opening: the instructor stands beside the car, or sits in it already.
    void Open(const std::string& id, bool walksToCar) {
        // The instructor is added before the car is spawned. The camera-ready call comes last,
        // once the car has had 1.5 seconds to settle.
        AddInstructor(Object::Create("Level"), walksToCar ? InstructorStart::BesideTheCar : InstructorStart::Inside);
        Spawn(id);
        RunFor(1.5f);
        GameManager::OnCamReady(car->Self());
        RunFrames();
    }

    VehicleCharacterSettings& Anchor() const { return car->Self().Require<VehicleCharacterSettings>(); }
    Animator& Walker() const { return *Anchor().Character_InGame->GetInChildren<Animator>(); }
    /// Whether any part of the figure is drawn.
    bool Visible() const {
        // This looks at the renderers' own switches, not at whether their objects are active. A
        // figure without renderers counts as not visible.
        return std::ranges::any_of(Walker().Self().GetAllInChildren<MeshRenderer>(),
                                   [](const MeshRenderer* part) { return part->IsEnabled(); });
    }
    /// Metres from the figure's feet to a point in the car's space, across the ground.
    float From(Vec3 point) const {
        // Height is dropped, so an offset of (3, 1, 4) measures 5 metres. A doorway above the
        // ground can therefore still be reached at distance 0.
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
                // Sampled before the state is tested, so the closest approach is kept even though
                // the figure moves on from the doorway to its seat. Checking the distance after
                // the wait would measure the seat instead.
                nearest = std::min(nearest, From(Anchor().Doorway()));
                return Walker().IsInState("inside");
            },
            15));
        EXPECT_LT(nearest, 0.2f);
        // Once seated, the figure stays drawn in an open car and is hidden in a closed one.
        EXPECT_EQ(Visible(), Anchor().isOpenTop);
        DestroyNow(car->Self());
        // The manager's parent goes as well as the car, since the next pass opens a new level
        // object with a new instructor.
        DestroyNow(*CharacterManager::instance->Self().Parent());
    }
}

TEST_F(InstructorTest, AnInstructorAlreadyInsideIsNeverSeen) {
    Open("Ford_Mustang", false);
    bool seen = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Gathered over the whole wait: a figure that showed briefly and was hidden again by
            // the time it sat down would pass a single check at the end.
            seen = seen || Visible();
            return Walker().IsInState("inside");
        },
        15));
    EXPECT_FALSE(seen);
}

TEST_F(InstructorTest, WaitsAtATargetFacingTheDoorAndGetsInThere) {
    Open("Ford_Mustang", false);
    ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("inside"); }, 15));
    InGameCharacterSettings& instructor = *Anchor()._characterManager;
    // Six metres to the right of the car and three ahead, turned into a world position because the
    // figure is about to leave the car's hierarchy.
    const Vec3 wait = car->Self().PointToWorld({6, 0, 3});
    instructor.SetEntryPositionFromParking(wait);
    RunFor(1);
    EXPECT_EQ(instructor.Root().Parent(), nullptr) << "left behind at the target";
    EXPECT_LT(glm::distance(Walker().Self().Position() * Vec3(1, 0, 1), wait * Vec3(1, 0, 1)), 0.3f);
    EXPECT_TRUE(Visible());
    // The height is removed before normalising, so a door handle above the figure's feet does not
    // tilt the direction. A dot product above 0.95 allows about 18 degrees of error.
    const Vec3 toDoor = Normalized((Anchor().DoorWorldPos() - Walker().Self().Position()) * Vec3(1, 0, 1));
    EXPECT_GT(glm::dot(Walker().Self().Forward(), toDoor), 0.95f);

    Anchor().StartCharacterParkingEntryAnim();
    // Checked with no frame in between: the call itself has to put the figure back under the car.
    // The getting-in flag is given half a second to appear.
    EXPECT_TRUE(instructor.Root().IsUnder(car->Self()));
    RunFor(0.5f);
    EXPECT_TRUE(instructor.isGettingIn);
    ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("inside"); }, 15));
    EXPECT_FALSE(instructor.isGettingIn);
    EXPECT_EQ(Visible(), Anchor().isOpenTop);
}

TEST_F(InstructorTest, GetsOutAtTheDoorAndEndsTheLevelOnlyAtAnExitTargetAfterAWin) {
    Open("Ford_Mustang", false);
    ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("inside"); }, 15));
    Object& parking = Object::Create("Parking");
    PSCharacterAnimationSettings& target = parking.Add<PSCharacterAnimationSettings>();
    struct Case {
        ParkingType type;
        bool won, endsLevel;
    };
    // The case that ends the level must stay last, because the loop stops there. The two before it
    // each lack one condition: a win without an exit target, and an exit target without a win.
    for (const Case& expected : {Case{ParkingType::NONE, true, false}, Case{ParkingType::EXIT, false, false},
                                 Case{ParkingType::EXIT, true, true}}) {
        // The last digit of the trace is the result, 1 for a win and 0 for a loss; the digits
        // before it are the parking type.
        SCOPED_TRACE(static_cast<int>(expected.type) * 10 + expected.won);
        target.parkType = expected.type;
        CharacterManager::instance->currentSettingsFromParking = target;
        VNLGameConstants::Level_win_lose = expected.won;
        InGameCharacterSettings& instructor = *Anchor()._characterManager;
        Anchor().StartCharacterExitAnim();
        EXPECT_TRUE(instructor.isGettingOut);
        ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("outside"); }, 15));
        EXPECT_TRUE(Visible());
        EXPECT_LT(From(Anchor().InitialPos()), 0.3f) << "clear of the car, on its side";
        RunFor(1.5f);
        // The load may still be running or already be done after 1.5 seconds, so either counts as
        // the level ending. In the other cases neither may be true.
        EXPECT_EQ(scenes::IsLoading() || scenes::IsLoaded("InterimScreen"), expected.endsLevel);
        if (expected.endsLevel) break;
        EXPECT_FALSE(instructor.isGettingOut);
        EXPECT_FALSE(Visible()) << "back in the car, out of sight";
        EXPECT_TRUE(Walker().IsInState("standing"));
        // Back in its seat for the next case.
        Anchor().StartCharacterEntryAnim(false, 0.3f);
        // The next exit has to start from the seat, so the loop waits for the state and not merely
        // for the entry to be started.
        ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("inside"); }, 15));
    }
}

TEST_F(InstructorTest, AWaitingInstructorFacesTheDoorWhateverTheFigureIsDoing) {
    Open("Ford_Mustang", true);
    ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("inside"); }, 15));
    InGameCharacterSettings& instructor = *Anchor()._characterManager;
    // Set by hand while the figure sits inside, without going through the call that places it at a
    // target, so the turning has to depend on this flag and not on the animator's state.
    instructor.isWaitingAtPark = true;
    Object& figure = Walker().Self();
    const auto toDoor = [&] { return Normalized((Anchor().DoorWorldPos() - figure.Position()) * Vec3(1, 0, 1)); };
    // Facing directly away starts the dot product near -1. One RunFrames call must then bring it
    // above 0.95, so a slow turn would fail.
    figure.SetRotation(LookRotation(-toDoor()));
    RunFrames();
    EXPECT_GT(glm::dot(figure.Forward(), toDoor()), 0.95f);
}

// Past the first two, each figure is kept or dropped on a coin toss, and the one that slides into a dropped figure's
// place is passed over: of four, the fourth is tossed for only when the third stays.
TEST_F(InstructorTest, ThinningKeepsTheFirstTwoFiguresAndTossesForTheRest) {
    constexpr int kTrials = 400;
    int thirdDropped = 0, fourthTossed = 0, fourthDropped = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        Object& group = Object::Create("Character");
        std::vector<Object*> figures;
        for (int i = 0; i < 4; ++i) figures.push_back(&group.AddChild(Format("Figure{0}", i)));
        for (Object* figure : figures) figure->Add<Animator>();
        InGameCharacterSettings* instructor = nullptr;
        // The list is read straight after Build, with no frame run, so the thinning must be
        // complete when Build returns.
        Build([&] {
            instructor = &group.Add<InGameCharacterSettings>();
            instructor->isRandomNoCharacters = true;
        });
        std::vector<Object*> kept;
        for (const Ref<Animator>& figure : instructor->Characters) kept.push_back(&figure->Self());
        // Figures are matched by address, because their positions in the thinned list shift: with
        // the third dropped, the fourth sits at index 2.
        const auto stays = [&](int i) { return std::ranges::find(kept, figures[i]) != kept.end(); };
        for (int i = 0; i < 4; ++i) EXPECT_EQ(figures[i]->IsActiveSelf(), stays(i)) << "a dropped figure is hidden";
        ASSERT_TRUE(stays(0) && stays(1));
        if (!stays(2)) {
            ++thirdDropped;
            ASSERT_TRUE(stays(3)) << "moved into the third's place, and not tossed for";
        } else {
            ++fourthTossed;
            fourthDropped += !stays(3);
        }
        DestroyNow(group);
    }
    // With 400 trials about 200 thirds are dropped, and 50 either way is five standard deviations.
    // The fourth is then tossed for about 200 times, giving about 100 drops with 33 either way.
    // The margins are wide enough that chance alone should hardly ever fail the test.
    EXPECT_NEAR(thirdDropped, kTrials / 2, kTrials / 8);
    EXPECT_NEAR(fourthDropped, fourthTossed / 2, fourthTossed / 6);
}

/// The parts of a person, with one more child that draws nothing.
struct Person {
    explicit Person(Object& parent) : object(parent.AddChild("Person")), figure(BuildFigure(object, {})) {
        object.AddChild("Extra");
    }
    std::vector<MeshRenderer*> Parts() const { return object.GetAllInChildren<MeshRenderer>(true); }
    // Reads each part's own active flag, so an inactive parent does not make the parts count as
    // hidden. With no parts at all it returns true for either argument.
    bool PartsShown(bool shown) const {
        return std::ranges::all_of(Parts(), [&](MeshRenderer* part) { return part->Self().IsActiveSelf() == shown; });
    }
    bool ExtraShown() const { return object.FindDescendant("Extra")->IsActiveSelf(); }

    // Must stay declared before the figure: members are initialised in declaration order, and
    // building the figure uses this object.
    Object& object;
    Figure& figure;
};

TEST_F(InstructorTest, TheMeshSwitchShowsAndHidesTheFiguresPartsOnly) {
    Person person(Object::Create("Instructor"));
    CharacterToggleMesh& toggle = person.object.Add<CharacterToggleMesh>();
    EXPECT_EQ(toggle.meshes.size(), person.Parts().size());
    toggle.Toggle(false);
    EXPECT_TRUE(person.PartsShown(false));
    EXPECT_FALSE(toggle.IsShown());
    EXPECT_TRUE(person.ExtraShown());
    toggle.Toggle(true);
    EXPECT_TRUE(person.PartsShown(true));
    EXPECT_TRUE(toggle.IsShown());
}

// The mode and the ride manager are set before the car and the passenger are made. The passenger
// is only instantiated here; a test that needs it waiting somewhere calls Init itself.
class PassengerTest : public ProvingGround {
protected:
    PassengerTest() {
        VNLGameConstants::curMode = ChapterMode::FREE;
        FreeDriveCharacterManager::Instance = Object::Create("Rides").Add<FreeDriveCharacterManager>();
        SpawnSettled();
        passenger = Instantiate(PassengerTemplates().front())->Get<MainCharacter>();
    }

    VehicleCharacterSettings& Anchor() const { return car->Self().Require<VehicleCharacterSettings>(); }
    // This is the first animator in the passenger's list, so a second figure has to be followed
    // through its own reference.
    Animator& Walker() const { return *passenger->CharacterAnimators.front(); }
    /// Which side of the car the figure is on: -1 left, 1 right.
    float SideOfCar() const { return glm::sign(car->Self().PointToLocal(Walker().Self().Position()).x); }
    bool Visible() const {
        return std::ranges::any_of(Walker().Self().GetAllInChildren<MeshRenderer>(),
                                   [](const MeshRenderer* part) { return part->IsEnabled(); });
    }

    Ref<MainCharacter> passenger;
};

TEST_F(PassengerTest, GetsInAndLaterOutOnTheSideWhereTheyWaited) {
    for (const VehicleSide side : {VehicleSide::LEFT, VehicleSide::RIGHT}) {
        const float expected = side == VehicleSide::RIGHT ? 1 : -1;
        SCOPED_TRACE(expected);
        // Has to come before InitialPos is asked for, since that point lies on the chosen side:
        // the check after Init expects its x to have the matching sign.
        FreeDriveCharacterManager::Instance->StartVehicleSide = side;
        passenger->Init(car->Self().PointToWorld(Anchor().InitialPos()));
        RunFor(0.5f);
        EXPECT_EQ(SideOfCar(), expected);
        passenger->StartGetIn(false);
        ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("inside"); }, 15));
        EXPECT_FALSE(Visible());

        Pedals(1, 0);
        RunFor(2);
        Pedals(0, -1);
        // The pedal is released as soon as the car has nearly stopped, because holding it would go
        // on to reverse the car.
        ASSERT_TRUE(RunUntil([&] { return car->speed < 0.5f; }));
        Pedals(0, 0);
        passenger->StartGetOut(0, false);
        ASSERT_TRUE(RunUntil([&] { return Walker().IsInState("standing"); }, 15));
        EXPECT_TRUE(Visible());
        EXPECT_EQ(SideOfCar(), expected);
        // The point is worked out again from where the car is now. The passenger must get out
        // beside the car after the drive, not at the spot where the ride began.
        EXPECT_LT(glm::distance(Walker().Self().Position(), car->Self().PointToWorld(Anchor().InitialPos())), 0.3f);
    }
}

TEST_F(PassengerTest, ASecondFigureClimbsOutAFewTenthsAfterTheFirst) {
    // A pair waiting together: the second figure's animator joins the ride under the passenger's pool name.
    Object& friendFigure = passenger->Self().AddChild("Friend");
    Animator& second = friendFigure.Add<Animator>();
    second.AddState("seated");
    passenger->CharacterToggleMesh = friendFigure.Add<PassengerToggleMesh>();
    passenger->ChangeObjectNameAndAddAnimator();
    EXPECT_EQ(passenger->Self().name, "MT1_Pass_Friend");
    ASSERT_EQ(passenger->CharacterAnimators.size(), 2u);

    // Parenting makes the passenger a rider at once, so the way out can be timed without playing
    // the way in.
    passenger->Self().SetParent(&car->Self());
    passenger->StartGetOut(0, false);
    const double start = clocks::Time();
    // Minus one stands for not seen yet, so each time is recorded once, on the first poll that
    // finds the flag set.
    float first = -1, then = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto now = static_cast<float>(clocks::Time() - start);
            if (first < 0 && Walker().GetBool("GetOut")) first = now;
            if (then < 0 && second.GetBool("GetOut")) then = now;
            return then >= 0;
        },
        3));
    // Both times count from the StartGetOut call: the first figure follows after half a second and
    // the second 0.3 seconds later.
    EXPECT_NEAR(first, 0.5f, 0.03f);
    EXPECT_NEAR(then, 0.8f, 0.03f);
}

TEST_F(PassengerTest, ARefreshedFigureWaitsAgainWhereItStoodAtTheSpot) {
    // The point is a place in the world: a figure that rode off under the car comes back to it, not to the same
    // offset from wherever its parent has gone.
    const Vec3 spot = car->Self().PointToWorld(Anchor().InitialPos());
    passenger->Init(spot);
    // Under the car the passenger's local position stays put while its world position changes with
    // the drive, which is what tells the two kinds of return apart.
    passenger->Self().SetParent(&car->Self());
    Pedals(1, 0);
    RunFor(2);
    Pedals(0, 0);
    passenger->Hide();
    passenger->Refresh();
    EXPECT_LT(glm::distance(passenger->Self().Position(), spot), 0.01f);
    EXPECT_TRUE(passenger->isWaitingAtPark);
    EXPECT_TRUE(Visible());
}

TEST_F(PassengerTest, APassengerPlacedAtASpotStandsOnItWhereverTheFigureLastWalked) {
    passenger->Init(car->Self().PointToWorld(Anchor().InitialPos()));
    // Where the way out leaves the figure: a few steps from the door, away from the passenger object.
    Walker().Self().SetLocalPosition({2, 0, 3});
    passenger->Hide();
    const Vec3 spot(20, 0, 10);
    // Init must also undo the figure's own offset. Moving just the passenger object would leave
    // the figure about 3.6 metres from the spot, the length of (2, 0, 3).
    passenger->Init(spot);
    EXPECT_LT(glm::distance(Walker().Self().Position(), spot), 0.01f);
    EXPECT_TRUE(Visible());
}

TEST_F(PassengerTest, ThePassengersSwitchWaitsForItsPartsThenShowsThemAndItsChildren) {
    Object& pool = Object::Create("Pool");
    // Inactive before the switch is added, which keeps the component from being made ready until
    // the pool is turned on below.
    pool.SetActive(false);
    Person person(pool);
    PassengerToggleMesh& toggle = person.object.Add<PassengerToggleMesh>();
    // Not yet made: its parts are not collected, so only the switch object itself comes and goes.
    toggle.ToggleCharacter(false);
    EXPECT_TRUE(person.PartsShown(true));
    EXPECT_TRUE(person.ExtraShown());
    toggle.Hide();
    EXPECT_FALSE(person.object.IsActiveSelf());
    toggle.Show();
    EXPECT_TRUE(person.object.IsActiveSelf());

    // Now the switch is made ready and collects its parts, so the same calls act on them from here
    // on.
    pool.SetActive(true);
    person.figure.hips->SetActive(false);
    toggle.ToggleCharacter(true);
    EXPECT_TRUE(person.PartsShown(true)) << "a part hidden on its own comes back";
    toggle.ToggleCharacter(false);
    EXPECT_TRUE(person.PartsShown(false));
    // Unlike the instructor's switch, this one takes the children that draw nothing along with the
    // parts.
    EXPECT_FALSE(person.ExtraShown());
    toggle.Show();
    EXPECT_TRUE(person.PartsShown(true));
    EXPECT_TRUE(person.ExtraShown());
}

TEST_F(PassengerTest, WithoutALevelControllerTheDoorIsLeftOfTheStartPoint) {
    for (const VehicleSide side : {VehicleSide::LEFT, VehicleSide::RIGHT}) {
        SCOPED_TRACE(static_cast<int>(side));
        FreeDriveCharacterManager::Instance->StartVehicleSide = side;
        // The same offset is expected for both sides, so the door does not mirror with the side: a
        // start point at x = 2 gives a door at x = -1.
        EXPECT_NEAR(Anchor().DoorPos().x, Anchor().InitialPos().x - 3, 1e-4f);
    }
}

TEST_F(PassengerTest, SpotsAndTargetsSettleOnTheGroundAlongTheirOwnDown) {
    const Vec3 at(50, 1, 0);
    for (const bool instructorsTarget : {false, true}) {
        SCOPED_TRACE(instructorsTarget);
        Object& spot = Object::Create("Spot");
        spot.SetPose({at, Euler(0, 0, 30)});
        const Vec3 down = -spot.Up();
        const Vec3 from = at + kUp * 5.f;
        // The expected point follows the tilted down from 5 metres above until its height is 0,
        // then rises 0.1. From (50, 6, 0) with a 30 degree roll, down is about (0.5, -0.87, 0), so
        // the line is 6.93 long and ends near x = 53.46. Dropping straight down would leave x at
        // 50 and fail.
        const Vec3 expected = from + down * (from.y / -down.y) + kUp * 0.1f;
        if (instructorsTarget) {
            spot.Add<PSCharacterAnimationSettings>();
        } else {
            spot.Add<CharacterPoint>();
        }
        RunFrames();
        EXPECT_LT(glm::distance(spot.Position(), expected), 0.01f) << spot.Position().x;
    }
}

}  // namespace
