#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/inspect.h"
#include "game/core/constants/economy.h"
#include "game/core/game_constants.h"
#include "game/level/hud/hud_test.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/traffic/ai/ai_cars.h"
#include "game/traffic/ai/ai_markers.h"
#include "game/traffic/course/course_rules.h"
#include "game/traffic/level_link.h"
#include "game/traffic/scenery/scenery_switches.h"
#include "game/traffic/zones/area_zones.h"
#include "game/traffic/zones/car_zone.h"
#include "game/traffic/zones/lane_zones.h"
#include "game/traffic/zones/signal_zones.h"
#include "game/traffic/zones/speed_zones.h"
#include "game/traffic/zones/timed_zones.h"
#include "game/weather/world/weather_particles.h"

namespace {

constexpr int kFine = 10, kSignalFine = 25;

/// A lesson whose car is held still, kinematic, with its speed read-out set by the test, so that each case can put
/// it into a zone at a chosen speed and take it out again.
class RuleZonesTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StartLesson(20);
        VNLGameConstants::RoadSignsCoinsPenalty.Set(kFine);
        VNLGameConstants::TrafficSignalsCoinsPenalty.Set(kSignalFine);
        car = Level().myCar.Get();
        car->SetEnabled(false);
        car->Self().Require<Body>().SetKinematic(true);
        home = car->Self().Position();
        VNLGameConstants::noOfRulesNotFollowed = 0;
        coins = ScoreManager::GetCoinBalance();
    }

    /// A volume 8 m square, well away from the street's own zones.
    template <class Zone>
    Zone& AddZone(Object* parent = nullptr, Vec3 offset = Vec3(0)) {
        Object& volume = parent ? parent->AddChild("Zone") : Object::Create("Zone");
        volume.SetPosition(kSite + offset);
        AddTriggerBox(volume, {8, 4, 8}, {0, 2, 0});
        return volume.Add<Zone>();
    }

    void Enter(float mph, Vec3 offset = Vec3(0), int frames = 2) {
        car->speed = mph;
        car->Self().SetPosition(kSite + offset);
        RunFrames(frames);
    }

    void Leave() {
        car->Self().SetPosition(home);
        RunFrames(2);
    }

    int Fined() const { return coins - ScoreManager::GetCoinBalance(); }
    static int Broken() { return VNLGameConstants::noOfRulesNotFollowed; }

    static bool Shows(const std::string& text) {
        const auto holds = [&](const ui::VisibleItem& item) {
            std::string seen = item.text, wanted = text;
            for (std::string* word : {&seen, &wanted}) std::ranges::transform(*word, word->begin(), ::tolower);
            return seen.find(wanted) != std::string::npos;
        };
        return std::ranges::any_of(ui::VisibleItems(), holds);
    }

    static constexpr Vec3 kSite{0, -40, 0};
    VehicleControl* car = nullptr;
    Vec3 home{0};
    int coins = 0;
};

TEST_F(RuleZonesTest, ARedLightFinesEveryEntryAndAnArmingZoneNever) {
    TrafficDetector& light = AddZone<TrafficDetector>();
    Enter(20);
    EXPECT_EQ(Fined(), 0);
    Leave();

    // The arming zone sits in front of the light and turns it red; it fines nothing itself.
    TrafficDetector& arming = AddZone<TrafficDetector>(nullptr, {0, 0, -20});
    arming.detect = true;
    arming.detector = light.Self();
    Enter(20, {0, 0, -20});
    EXPECT_TRUE(light.isRed);
    EXPECT_EQ(Fined(), 0);

    for (int pass = 1; pass <= 2; ++pass) {
        Enter(20);
        EXPECT_EQ(Fined(), pass * kSignalFine);
        EXPECT_EQ(Broken(), pass);
        Leave();
    }
    Enter(20);
    EXPECT_TRUE(Shows("You ran a red light!"));
}

TEST_F(RuleZonesTest, AFineStopsAtABalanceOfNothing) {
    ScoreManager::UpdateCoinBalance(4 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
    AddZone<TrafficDetector>().isRed = true;
    Enter(20);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(Broken(), 1);
}

TEST_F(RuleZonesTest, ASpeedLimitFinesOncePerPassAndOnlyAboveItsRuleSpeed) {
    AddZone<SpeedLimits>();  // 50, compared with 1.3 times the read-out.
    Enter(38.46f, Vec3(0), 20);
    EXPECT_EQ(Fined(), 0);
    car->speed = 38.47f;
    RunFrames(20);
    EXPECT_EQ(Fined(), kFine);
    EXPECT_EQ(Broken(), 1);
    EXPECT_TRUE(Shows("You broke the speed limit!"));

    Leave();
    Enter(60);
    EXPECT_EQ(Fined(), 2 * kFine);
}

// A speed zone counts the break and reports it before it keeps the break's books, which mark the rule ignored before
// they set the notice's time; a latched zone then shows the damage, and the zones without a latch show none. The
// window shows the amount it took once it has taken it.
TEST_F(RuleZonesTest, ASpeedZoneReportsTheBreakBeforeItKeepsItsBooks) {
    std::vector<std::string> heard;
    int balance = 0;
    Object& listener = Object::Create("listener");
    TrafficLevel::ruleBroken.Add(listener, [&heard] { heard.emplace_back("broken"); });
    TrafficLevel::ruleIgnored.Add(listener, [&heard] { heard.emplace_back("ignored"); });
    TrafficLevel::noticeTimeSet.Add(listener, [&heard](int) { heard.emplace_back("time"); });
    TrafficHud::amountShown.Add(listener, [&](int, const std::string&) {
        heard.emplace_back(ScoreManager::GetCoinBalance() == balance ? "amount before the fine" : "amount");
    });
    TrafficHud::healthShown.Add(listener, [&heard] { heard.emplace_back("health"); });
    const struct {
        const char* name;
        std::function<Object&()> add;
        float mph;
        std::vector<std::string> heard;  ///< In the first frame of the pass.
    } cases[] = {
        {"maximum",
         [&]() -> Object& { return AddZone<SpeedLimits>().Self(); },
         60,
         {"broken", "ignored", "time", "health"}},
        {"minimum",
         [&]() -> Object& { return AddZone<MinSpeedLimit>().Self(); },
         1,
         {"broken", "ignored", "time", "health", "health"}},
        {"window",
         [&]() -> Object& { return AddZone<MinMaxSpeedLimit>().Self(); },
         50,
         {"amount", "broken", "ignored", "time", "health", "health"}},
        {"day and night",
         [&]() -> Object& { return AddZone<MultipleSpeedLimit>().Self(); },
         80,
         {"broken", "ignored", "time"}},
    };
    for (const auto& zone : cases) {
        Object& volume = zone.add();
        RunFrames();
        heard.clear();
        balance = ScoreManager::GetCoinBalance();
        car->speed = zone.mph;
        car->Self().SetPosition(kSite);
        for (int frame = 0; frame < 10 && heard.empty(); ++frame) RunFrames();
        heard.resize(std::min(heard.size(), zone.heard.size()));
        EXPECT_EQ(heard, zone.heard) << zone.name;
        Leave();
        Destroy(volume);
        RunFrames();
    }
    for (auto* signal : {&TrafficLevel::ruleBroken, &TrafficLevel::ruleIgnored, &TrafficHud::healthShown})
        signal->Remove(listener);
    TrafficLevel::noticeTimeSet.Remove(listener);
    TrafficHud::amountShown.Remove(listener);
}

TEST_F(RuleZonesTest, TheSpeedWindowComparesTwiceTheReadOut) {
    AddZone<MinMaxSpeedLimit>();  // 30 to 80.
    const struct {
        float mph;
        bool broken;
    } cases[] = {{14.9f, true}, {15.1f, false}, {39.9f, false}, {40.1f, true}};
    for (const auto& [mph, broken] : cases) {
        const int before = Broken();
        Enter(mph);
        EXPECT_EQ(Broken() - before, broken ? 1 : 0) << mph;
        Leave();
    }
}

TEST_F(RuleZonesTest, TheBridgeLimitReportsEveryStepItIsBroken) {
    AddZone<BridgeSpeedLimit>();
    Enter(45, Vec3(0), 1);
    const int early = Broken();
    RunFrames(5);
    EXPECT_GE(Broken() - early, 5);
    EXPECT_EQ(Fined(), Broken() * kFine);
}

TEST_F(RuleZonesTest, AFullStopIsPraisedOnceAndSwitchesTheAssemblyOff) {
    Object& assembly = Object::Create("Stop");
    StopSign& sign = AddZone<StopSign>(&assembly);
    OneWay& line = AddZone<OneWay>(&assembly, {0, 0, 30});
    line.isStopSign = true;

    Enter(1.01f, Vec3(0), 10);
    EXPECT_FALSE(sign.rewarded);
    car->speed = 1;
    RunFrames(2);
    EXPECT_TRUE(sign.rewarded);
    EXPECT_FALSE(assembly.IsActive());
    EXPECT_TRUE(Shows("A full stop. Well done!"));

    // With the assembly off, running on over the line costs nothing.
    Enter(20, {0, 0, 30});
    EXPECT_EQ(Fined(), 0);
    EXPECT_EQ(Broken(), 0);
}

TEST_F(RuleZonesTest, ARolledStopIsFinedAtTheLineAndAYieldAcceptsTwenty) {
    Object& assembly = Object::Create("Stop");
    AddZone<StopSign>(&assembly);
    OneWay& line = AddZone<OneWay>(&assembly, {0, 0, 30});
    line.isStopSign = true;
    Enter(5, Vec3(0), 10);
    Enter(5, {0, 0, 30});
    EXPECT_EQ(Fined(), kFine);
    EXPECT_EQ(Broken(), 1);
    EXPECT_TRUE(Shows("You missed the sign!"));
    EXPECT_FALSE(assembly.IsActive());
    Leave();

    // Armed again, as free drive does after a ride, the line fines the next rolled stop: it was switched off with
    // the car on it, so the car never left it.
    assembly.SetActive(true);
    Enter(5, Vec3(0), 10);
    Enter(5, {0, 0, 30});
    EXPECT_EQ(Fined(), 2 * kFine);
    Leave();

    StopSign& yield = AddZone<StopSign>(nullptr, {0, 0, 60});
    yield.isYieldStopSign = true;
    Enter(20, {0, 0, 60});
    EXPECT_TRUE(yield.rewarded);
}

TEST_F(RuleZonesTest, ACarFromTheWrongSideEarnsNoPraiseUntilItHasLeftTheSign) {
    Object& assembly = Object::Create("Stop");
    StopSign& sign = AddZone<StopSign>(&assembly);
    CorrectEntryForStop& wrongSide = AddZone<CorrectEntryForStop>(nullptr, {0, 0, 14});
    wrongSide.myStop = sign;
    Enter(0, {0, 0, 14});
    Enter(0, Vec3(0), 10);
    EXPECT_FALSE(sign.rewarded);
    Leave();
    Enter(0, Vec3(0), 4);
    EXPECT_TRUE(sign.rewarded);
}

// What the log shows of three zones: the wrong side's test of the car's rotation, a no-parking lane's line between
// the notice of a break and its report to the police, and a fire house exit's line after the report.
TEST_F(RuleZonesTest, TheWrongSideLogsTheRotationAndStandingCarsAreLoggedAroundTheirReport) {
    Object& listener = Object::Create("listener");
    TrafficHud::noticeShown.Add(listener, [](const auto&) { std::fputs("<notice>\n", stderr); });
    TrafficLevel::ruleBroken.Add(listener, [] { std::fputs("<report>\n", stderr); });
    const auto logged = [&](const std::function<void()>& run) {
        SetLogging(true);
        testing::internal::CaptureStderr();
        run();
        std::string log = testing::internal::GetCapturedStderr();
        SetLogging(false);
        return log;
    };

    AddZone<WrongSide>().msg = "Notification.WrongSide.Text";
    car->Self().SetEulerAngles({0, 90, 0});
    std::string log = logged([&] { Enter(0, Vec3(0), 2); });
    EXPECT_NE(log.find("rotation's y is 0.707"), std::string::npos) << log;
    Leave();

    AddZone<NoParkingLane>(nullptr, {0, 0, 30});
    log = logged([&] { Enter(0, {0, 0, 30}, 1); });
    const size_t notice = log.find("<notice>"), parked = log.find("Parked in a no-parking lane"),
                 report = log.find("<report>");
    ASSERT_NE(parked, std::string::npos) << log;
    EXPECT_LT(notice, parked);
    EXPECT_LT(parked, report);
    Leave();

    // A fire house exit logs the standing car after the report.
    AddZone<FireHouse_Trigger>(nullptr, {0, 0, 60});
    log = logged([&] { Enter(0, {0, 0, 60}, 1); });
    const size_t fireReport = log.find("<report>"), standing = log.find("Standing in the fire house exit");
    ASSERT_NE(standing, std::string::npos) << log;
    EXPECT_LT(log.find("<notice>"), fireReport);
    EXPECT_LT(fireReport, standing);
    TrafficHud::noticeShown.Remove(listener);
    TrafficLevel::ruleBroken.Remove(listener);
}

TEST_F(RuleZonesTest, TheOlderStopLineLetsAStoppedCarByAndEndsTheLevelOfOneThatRolledOver) {
    const bool revive = std::exchange(GameConstants::isReviveOn, true);
    // The line lies inside the approach, as its first child.
    Object& approach = Object::Create("Old stop").SetPosition(kSite);
    AddTriggerBox(approach, {8, 4, 40}, {0, 2, 0});
    approach.Add<StopSign1>();
    Object& stopLine = approach.AddChild("Stop line", {0, 0, 15});
    AddTriggerBox(stopLine, {8, 4, 1}, {0, 2, 0});
    StopSign1& line = stopLine.Add<StopSign1>();
    line.isStopper = true;
    line.instantGameOver = true;

    // Stopping takes the line away before the car reaches it.
    Enter(1, {0, 0, -10}, 4);
    EXPECT_FALSE(stopLine.IsActive());
    Enter(20, {0, 0, 15});
    EXPECT_FALSE(Level().ignoredRule);
    Leave();
    ASSERT_TRUE(stopLine.IsActive());

    // Rolled through, the line takes every unit of health at once, revive or not; it takes no coins and no star.
    Enter(5, {0, 0, -10}, 4);
    Enter(5, {0, 0, 15});
    EXPECT_TRUE(Level().ignoredRule);
    EXPECT_EQ(Level().currentDamage, 0);
    EXPECT_THAT(Level().currentGameState,
                testing::AnyOf(GameManager::AllGameStates::GAMELOSE, GameManager::AllGameStates::REVIVE));
    EXPECT_EQ(Fined(), 0);
    EXPECT_EQ(Broken(), 0);
    GameConstants::isReviveOn = revive;
}

struct LineCase {
    int level;
    bool divider, divider2, stayInLane;
    std::string shown;
};

TEST_F(RuleZonesTest, ADoubleLineSpeaksOfTheDividerOnlyInItsOwnLevels) {
    const LineCase cases[] = {
        {94, true, false, true, "Don't cross the divider!"},    {98, true, false, false, "Don't cross the divider!"},
        {74, true, false, false, "Never cross a double line!"}, {74, false, true, false, "Don't cross the divider!"},
        {94, false, true, true, "Stay in your lane!"},
    };
    int broken = 0;
    for (const LineCase& c : cases) {
        Level().thisLevelNumber = c.level;
        DoubleLine& line = AddZone<DoubleLine>();
        line.isDividerSign = c.divider;
        line.isDividerSign2 = c.divider2;
        line.isStayInLane = c.stayInLane;
        Enter(20);
        EXPECT_TRUE(Shows(c.shown)) << c.level << c.divider << c.divider2;
        EXPECT_EQ(Broken(), ++broken);
        // It fires once and takes itself away.
        EXPECT_FALSE(line.Self().IsActive());
        Leave();
        Destroy(line.Self());
        RunFrames();
    }
    EXPECT_EQ(Fined(), broken * kFine);
}

TEST_F(RuleZonesTest, AOneWayStreetFinesOnlyACarThatMissedItsEntrance) {
    // The entrance reaches into the street, so that the car is inside the street before it leaves the entrance.
    OneWay& street = AddZone<OneWay>();
    Object& entrance = street.Self().AddChild("Right way", {0, 0, -8});
    AddTriggerBox(entrance, {8, 4, 10}, {0, 2, 0});
    entrance.Add<OneWay>().isTrigger = true;

    for (const float z : {-9.f, -4.f, 0.f}) Enter(15, {0, 0, z});
    EXPECT_EQ(Fined(), 0);
    Leave();

    // Straight in, the car is fined once for as long as it stays, and again on its next pass.
    Enter(15, Vec3(0), 20);
    EXPECT_EQ(Fined(), kFine);
    EXPECT_EQ(Broken(), 1);
    EXPECT_TRUE(Shows("Wrong way! Do not enter."));
    Leave();
    Enter(15);
    EXPECT_EQ(Fined(), 2 * kFine);
}

TEST_F(RuleZonesTest, ABreakEndsTheLevelOnlyWithoutHealthOrWhenMarkedSo) {
    GameConstants::isReviveOn = false;
    OneWay& street = AddZone<OneWay>();
    Enter(15);
    EXPECT_NE(Level().currentGameState, GameManager::AllGameStates::GAMELOSE);
    Leave();

    street.Self().SetActive(false);
    OneWay& fatal = AddZone<OneWay>(nullptr, {0, 0, 30});
    fatal.instantGameOver = true;
    Enter(15, {0, 0, 30});
    EXPECT_EQ(Level().currentDamage, 0);
    // The level controller goes on from the loss to its offer of a revive.
    EXPECT_THAT(Level().currentGameState,
                testing::AnyOf(GameManager::AllGameStates::GAMELOSE, GameManager::AllGameStates::REVIVE));
}

TEST_F(RuleZonesTest, AStayOfMoreThanTheWaitIsFinedOncePerStay) {
    AddZone<NoZoneTrigger>();  // Two seconds behind a truck.
    Enter(3);
    RunFor(1.9f);
    EXPECT_EQ(Fined(), 0);
    RunFor(3);
    EXPECT_EQ(Fined(), kFine);
    EXPECT_EQ(Broken(), 0);
    Leave();
    Enter(3);
    RunFor(2.3f);
    EXPECT_EQ(Fined(), 2 * kFine);
}

TEST_F(RuleZonesTest, AnEmergencyVehicleStopsForAnyCarButFinesOnlyThePlayer) {
    Object& ambulance = Object::Create("Ambulance");
    ambulance.SetPosition(kSite + Vec3(0, 0, 20)).SetEulerAngles({0, 180, 0});
    WaypointCar& driver = ai_cars::BuildScripted(ambulance, fleet::ForRole("ambulance"), {.isEmergency = true});
    RunFrames(2);
    AIBehaviour* front = nullptr;
    for (AIBehaviour* detector : ambulance.GetAllInChildren<AIBehaviour>()) {
        if (detector->isFrontDetector) front = detector;
    }
    ASSERT_TRUE(front);
    const Vec3 ahead = front->Self().Position();

    driver.SetDriving(true);
    Object& other = Object::Create("Other car");
    ai_cars::BuildBody(other, fleet::ForRole("taxi"));
    other.SetPosition(ahead);
    RunFrames(3);
    EXPECT_FALSE(driver.IsEnabled());
    EXPECT_EQ(Fined(), 0);
    other.SetPosition(home + Vec3(0, 0, 100));
    RunFrames(3);
    EXPECT_TRUE(driver.IsEnabled());

    car->Self().SetPosition(ahead);
    RunFrames(3);
    EXPECT_FALSE(driver.IsEnabled());
    EXPECT_EQ(Fined(), kFine);
}

TEST_F(RuleZonesTest, InFreeDriveALimitCountsOnlyInARideAndFinesOnlyInAnEvent) {
    Level().isFreeMode = true;
    Object& registries = Object::Create("Registries");
    MissionManager::instance = registries.Add<MissionManager>();
    EventHandler::instance = registries.Add<EventHandler>();
    SpeedControlEvent& event = registries.Add<SpeedControlEvent>();

    const struct {
        bool ride, event;
        int counted, fined;
    } cases[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 1, kFine}, {true, true, 1, kFine}};
    for (const auto& c : cases) {
        MissionManager::instance->MissionList.clear();
        if (c.ride) MissionManager::instance->MissionList.emplace_back().currentState = MissionState::Active;
        EventHandler::_activeEvent = c.event ? Ref<BaseEvent>(event) : Ref<BaseEvent>();
        SpeedLimits& zone = AddZone<SpeedLimits>();
        const int counted = Broken(), fined = Fined();
        Enter(60);
        EXPECT_EQ(Broken() - counted, c.counted) << c.ride << c.event;
        EXPECT_EQ(Fined() - fined, c.fined) << c.ride << c.event;
        Leave();
        Destroy(zone.Self());
        RunFrames();
    }
}

// A challenge course in the city builds the lesson's features too, which stand down in free drive: a driver once
// waited for ever at a rail crossing whose barrier would never come down.
TEST_F(RuleZonesTest, InFreeDriveTheLessonsFeaturesStandDownWithWhatTheyAskOfADriver) {
    for (const bool freeDrive : {false, true}) {
        Level().isFreeMode = freeDrive;
        Object& root = Object::Create("Road rules");
        CourseRules& rules = root.Add<CourseRules>();
        rules.demands = {{.kind = RoadDemand::Kind::MaxSpeed, .from = 0, .to = 100, .value = 13},
                         {.kind = RoadDemand::Kind::Wait, .from = 40, .to = 48, .ofLesson = true}};
        Object& lesson = root.AddChild("Lesson");
        lesson.Add<freeDriveRoadsignsDisable>();
        RunFrames();
        EXPECT_EQ(lesson.IsActive(), !freeDrive);
        ASSERT_EQ(rules.demands.size(), freeDrive ? 1u : 2u) << "free drive " << freeDrive;
        EXPECT_EQ(rules.demands.front().kind, RoadDemand::Kind::MaxSpeed);
        Destroy(root);
        RunFrames();
    }
}

TEST_F(RuleZonesTest, TheEndOfATunnelStartsTheRainThatBeganAfterTheLevel) {
    ASSERT_EQ(FindComponent<WeatherParticles>(), nullptr);
    StartStopParticles& tunnelEnd = AddZone<StartStopParticles>();
    tunnelEnd.start = true;
    RunFrames();

    // The weather lets its rain fall only once the level has begun.
    Object& weather = Object::Create("Weather");
    weather.SetActive(false);
    ParticleEmitter& rain = weather.AddChild("Rain").Add<ParticleEmitter>();
    weather.Add<WeatherParticles>().myParticles = {rain};
    weather.SetActive(true);
    rain.Pause();
    Enter(20);
    EXPECT_TRUE(rain.IsPlaying());
}

// A break that fines for a signal or a camera sets the notice time to 1 s before it tells the level controller, so a
// police stop that it starts pulls the car over after 1 s, whatever the last notice's time was.
class QuickPoliceTest : public RuleZonesTest, public testing::WithParamInterface<bool> {};

TEST_P(QuickPoliceTest, ASignalOrCameraBreakBringsThePoliceAfterOneSecond) {
    VNLGameConstants::copBustingRuleBreakCountCurrent = 1;
    if (GetParam()) {
        AddZone<PhotoEnforced_Trigger>().allowedSpeedLimit = 30;
    } else {
        AddZone<TrafficDetector>().isRed = true;
    }
    RunFrames();
    Level().notificationTime = 5;
    Enter(40);
    ASSERT_TRUE(VNLGameConstants::isCopBustingStarted);
    EXPECT_EQ(Level().notificationTime, 1);
    EXPECT_TRUE(Hud().onScreenUIPanel->IsActive());
    RunFor(1.5f);
    EXPECT_FALSE(Hud().onScreenUIPanel->IsActive()) << "the police stop took the controls";
}

INSTANTIATE_TEST_SUITE_P(SignalAndCamera, QuickPoliceTest, testing::Bool());

struct NightCase {
    int headlights;
    std::string ownText, shown;
    bool blinks;
};

class NightReminderTest : public RuleZonesTest, public testing::WithParamInterface<NightCase> {};

TEST_P(NightReminderTest, AtNightABreakAsksForTheHighBeamsUnlessTheyAreOn) {
    VNLGameConstants::curMode = ChapterMode::NIGHT;
    const NightCase& c = GetParam();
    car->isUpperHeadlight = c.headlights;
    MultipleSpeedLimit& zone = AddZone<MultipleSpeedLimit>();
    if (!c.ownText.empty()) zone.headlightText = c.ownText;
    RunFrames();
    Enter(30);  // Over the night limit of 30, not the day's 50.
    EXPECT_TRUE(Shows(c.shown));
    EXPECT_EQ(Hud().headlightAnimator->IsEnabled(), c.blinks);
}

INSTANTIATE_TEST_SUITE_P(Headlights, NightReminderTest,
                         testing::Values(NightCase{0, "", "Switch your headlights on!", true},
                                         NightCase{1, "", "Use your high beams on dark roads.", true},
                                         NightCase{0, "Night.Caution.Text", "Use your high beams on dark roads.", true},
                                         NightCase{2, "", "You broke the night speed limit!", false}));

}  // namespace
