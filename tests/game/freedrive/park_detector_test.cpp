#include "game/freedrive/parking/main_parker_point.h"
#include "game/freedrive/rides/passenger_spot.h"
#include "game/level/events_link.h"
#include "game/level/hud/hud_test.h"

namespace {

/// Counts the parks that the detector reports.
class CountedMarker : public Component, public ICarParked {
public:
    int parks = 0;
    void CarParked() override { ++parks; }
};

class ParkDetectorTest : public HudTest {
protected:
    MainParkerPoint* detector = nullptr;
    ParkerPoint *back = nullptr, *front = nullptr;
    CountedMarker* marker = nullptr;
    int enters = 0, exits = 0;

    void SetUp() override {
        HudTest::SetUp();
        StartLesson(1, ChapterMode::FREE);
        Object& object = Object::Create("Marker");
        detector = &object.Add<MainParkerPoint>();
        marker = &object.Add<CountedMarker>();
        back = &object.AddChild("Back").Add<ParkerPoint>();
        front = &object.AddChild("Front").Add<ParkerPoint>();
        detector->ParkerPoints = {*back, *front};
        detector->AutoParkingSpeed = 4;  // Authored; the set-up writes 10 whatever it was.
        detector->OnParkerPointTriggerEnter = [this] { ++enters; };
        detector->OnParkerPointTriggerExit = [this] { ++exits; };
        PutMarkerAt(1);
        RunFrames(1);
    }
    /// Puts the marker's centre that far to the side of the car.
    void PutMarkerAt(float metres) {
        const Object& car = Level().myCar->Self();
        detector->Self().SetPosition(car.Position() + car.Right() * metres);
    }
    static void Hold(ParkerPoint& point) {
        point.IsTrigger = true;
        point.TriggerEnter();
    }
    static bool CarActive() { return Level().myCar->active; }
};

TEST_F(ParkDetectorTest, TheParkComesOnceEveryPointHoldsTheCarNearTheCentreAndOnlyOncePerArrival) {
    EXPECT_EQ(detector->AutoParkingSpeed, MainParkerPoint::kAutoParkingSpeed);
    EXPECT_EQ(back->AutoParkingSpeed, MainParkerPoint::kAutoParkingSpeed);
    Hold(*back);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(marker->parks, 0);
    Hold(*front);
    EXPECT_EQ(marker->parks, 1);
    EXPECT_TRUE(detector->IsParked());
    EXPECT_TRUE(CarActive());  // Stopped with its inputs cleared, but drivable.

    // Backing out of a point to 1.5 from the centre and coming back parks no second time.
    PutMarkerAt(1.5f);
    back->ExitTrigger();
    EXPECT_EQ(exits, 1);
    Hold(*back);
    EXPECT_EQ(marker->parks, 1);
    // Leaving a point 2 or more away releases the marker; the next arrival parks again.
    PutMarkerAt(2.5f);
    back->ExitTrigger();
    EXPECT_FALSE(detector->IsParked());
    PutMarkerAt(1);
    Hold(*back);
    EXPECT_EQ(marker->parks, 2);
}

TEST_F(ParkDetectorTest, ACheckAfterAnExitNearTheCentreReleasesTheMarkerOnceTheCarHasGone) {
    Hold(*back);
    Hold(*front);
    ASSERT_TRUE(detector->IsParked());
    back->ExitTrigger();  // Still within 2: the repeating check takes over.
    RunFor(0.7f);
    EXPECT_TRUE(detector->IsParked());
    PutMarkerAt(3);
    RunFor(1.1f);
    EXPECT_FALSE(detector->IsParked());
}

TEST_F(ParkDetectorTest, AGlideThatCannotEndInAParkGivesTheCarAndItsControlsBack) {
    // Exactly 2 from the centre is too far: the request is cleared and the car started.
    PutMarkerAt(2);
    detector->OnAutoParkTrigger();
    EXPECT_TRUE(detector->IsAutoParkTrigger());
    EXPECT_FALSE(CarActive());
    Hold(*back);
    Hold(*front);
    EXPECT_EQ(marker->parks, 0);
    EXPECT_FALSE(detector->IsParked());
    EXPECT_FALSE(detector->IsAutoParkTrigger());
    EXPECT_TRUE(CarActive());
    EXPECT_TRUE(ui::FindTappable("gas"));

    // A car that leaves a point far away while the glide is asked for is given back too.
    back->ExitTrigger();
    front->ExitTrigger();
    PutMarkerAt(1);
    detector->OnAutoParkTrigger();
    RunFor(0.2f);
    EXPECT_FALSE(ui::FindTappable("gas"));  // The glide hides the controls in free drive.
    PutMarkerAt(4);
    back->TriggerExit();
    EXPECT_FALSE(detector->IsAutoParkTrigger());
    EXPECT_TRUE(CarActive());
    RunFrames(2);
    EXPECT_TRUE(ui::FindTappable("gas"));
}

TEST_F(ParkDetectorTest, WithTheEventListOpenEveryPointHoldingGivesNoParkAndLeavesTheCarAlone) {
    Object& list = Object::Create("EventList");
    LevelEvents::eventListPanel.Join([&list] { return &list; });
    detector->OnAutoParkTrigger();
    Hold(*back);
    Hold(*front);
    EXPECT_EQ(marker->parks, 0);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(detector->IsAutoParkTrigger());
    EXPECT_FALSE(CarActive());  // Auto-parking stopped it, and it stays so.

    // Once the list has closed, the next hold parks.
    list.SetActive(false);
    Hold(*front);
    EXPECT_EQ(marker->parks, 1);
}

// A spot that holds no passenger or no destination (hidden spots keep their triggers) has nothing to report: the car
// that the glide stopped drives on, with its controls.
TEST_F(ParkDetectorTest, ASpotWithNobodyWaitingReportsNoPickUpAndGivesTheCarBack) {
    Object& object = Object::Create("EmptySpot");
    MainParkerPoint& parker = object.Add<MainParkerPoint>();
    PassengerSpot& spot = object.Add<PassengerSpot>();
    ParkerPoint& point = object.AddChild("Point").Add<ParkerPoint>();
    parker.ParkerPoints = {point};
    int pickUps = 0;
    spot.ParkingSpotEnterTrigger = [&pickUps](const ParkingSpotEnterData&) { ++pickUps; };
    const Object& car = Level().myCar->Self();
    object.SetPosition(car.Position() + car.Right()).SetRotation(LookRotation(car.Right()));
    RunFrames(1);

    parker.OnAutoParkTrigger();
    RunFor(0.2f);
    ASSERT_FALSE(ui::FindTappable("gas"));
    Hold(point);
    EXPECT_EQ(pickUps, 0);
    EXPECT_TRUE(CarActive());
    RunFrames(2);
    EXPECT_TRUE(ui::FindTappable("gas"));
}

}  // namespace
