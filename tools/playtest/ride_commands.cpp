#include "driver.h"
#include "engine/scene/scenes.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/progress.h"
#include "game/core/score_manager.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/freedrive/rides/passenger_spot.h"
#include "game/freedrive/rides/ride_route.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/level/events_link.h"
#include "game/level/session/game_manager.h"
#include "game/traffic/course/town_rules.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "nav_commands.h"
#include "playtest.h"

namespace playtest {
namespace {

constexpr float kPatience = 60;      ///< Seconds.
constexpr float kBoarding = 30;      ///< Seconds that a passenger may take to get in.
constexpr float kOwnSpot = 8;        ///< Metres: a spot the car stands in is not driven to.
constexpr float kGlance = 0.2f;      ///< Seconds.
constexpr float kOfferPatience = 5;  ///< Seconds for the offer's accept button to take a tap.

bool DrivingControlsLive() {
    return Holds({"control", "gas"});
}

Json FreeDrive(const Words& words) {
    const std::string city = ToLower(words[0]);
    if (city != "la" && city != "washington") Fail(Format("expected LA or Washington, not \"{0}\"", words[0]));
    const std::string markers = city == "la" ? "OpenWorld_Markers_LA" : "OpenWorld_Markers_Washington";
    if (!scenes::CanLoad(markers)) Fail(Format("{0} has no free drive yet", words[0]));
    if (!WaitUntil([] { return ChapterSelect::_inst && !scenes::IsLoading(); }, kPatience))
        Fail("free drive is entered from the hub");
    if (VNLGameConstants::FreeDriveUnlocked) {
        Run({"tap", "free_drive"});
    } else if (LevelDataManager::instance) {
        // Locked, the entry pass leads on to the city choice as its drive button does.
        LevelDataManager::instance->ShowFreeDriveMapOptions(true);
    }
    TapThrough(
        {city}, [&] { return scenes::IsLoading() || scenes::IsLoaded(markers); }, "the city");
    if (!WaitUntil(
            [] { return !scenes::IsLoading() && FreeDriveGameManager::Instance && !scenes::IsLoaded("Loading"); },
            kPatience))
        Fail("the city did not load");
    // The event list opens by itself the first time the tutorial closes.
    TapThrough({"start", "continue", "tutorial_ok", "close"}, DrivingControlsLive, "the driving controls");
    // Closed, the list shrinks away to its button before the HUD is whole again.
    WaitUntil(
        [] {
            const Object* list = LevelEvents::eventListPanel();
            return !list || !list->IsActive();
        },
        kPatience);
    return {};
}

/// The spot that the car drives to for its next passenger: the nearest that it does not stand in.
PassengerSpot& NearestSpot(const MyCarControl& car) {
    const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    if (!points || points->ParkingSpotList.empty()) Fail("the city has no passenger spots");
    PassengerSpot* best = nullptr;
    float bestDistance = 1e9f;
    for (const Ref<ParkingSpot>& spot : points->ParkingSpotList) {
        const float distance = glm::distance(spot->Self().Position(), car.Self().Position());
        if (distance < kOwnSpot || distance >= bestDistance) continue;
        best = dynamic_cast<PassengerSpot*>(spot.Get());
        bestDistance = distance;
    }
    if (!best) Fail("no passenger spot lies away from the car");
    return *best;
}

std::string RideEnded() {
    if (MissionUIManager::IsRewardScreenShowing()) return "paid";
    if (!GameManager::gameManager || scenes::IsLoaded("GameOver")) return "failed";
    const IMissionData* ride = MissionManager::instance ? MissionManager::instance->GetMission() : nullptr;
    if (ride && ride->CurrentState() == MissionState::Aborted) return "failed";
    return "";
}

/// The last ride's end, for the condition `rode`.
std::string lastRide;

Json Answer(const std::string& result, const DriveResult& pickUp, const DriveResult* drop, int fare, int stars) {
    lastRide = result;
    const float seconds = pickUp.seconds + (drop ? drop->seconds : 0);
    const float metres = pickUp.metres + (drop ? drop->metres : 0);
    return Json()
        .Set("result", result)
        .Set("fare", fare)
        .Set("stars", stars)
        .Set("seconds", seconds)
        .Set("metres", metres)
        .Set("rules_broken", pickUp.rulesBroken + (drop ? drop->rulesBroken : 0))
        .Set("hits", pickUp.hits + (drop ? drop->hits : 0));
}

/// A ride may be played in stages, to look at each: `offer` stops once the ride is offered, `board` once the passenger
/// has got in and the route shows; without a stage the ride goes on from where it stands until it is paid.
Json Ride(const Words& words) {
    const std::string stage = words.empty() ? "" : words[0];
    if (!stage.empty() && stage != "offer" && stage != "board")
        Fail(Format("expected offer or board, not \"{0}\"", stage));
    // An advert left over from what came before is closed first, as a player would before driving off.
    CloseInterstitial();
    const auto manager = FreeDriveGameManager::Instance;
    const auto route = RideRoute::instance;
    if (!manager || !route || !route->network) Fail("free drive is not being played");
    MyCarControl* car = vehicle::PlayerCar();
    if (!car) Fail("there is no car to drive");

    DriveResult pickUp;
    const bool riding = MissionManager::IsMissionActive() && !MissionUIManager::IsIntroScreenShowing();
    if (!riding && !MissionUIManager::IsIntroScreenShowing()) {
        PassengerSpot& spot = NearestSpot(*car);
        const Course toSpot = CourseToMarker(*route->network, *car, spot.Self());
        pickUp = DriveCourse(toSpot, town_rules::Demands(toSpot.Way()), [] {
            if (MissionUIManager::IsIntroScreenShowing()) return std::string("offered");
            return RideEnded() == "failed" ? std::string("failed") : std::string();
        });
        if (pickUp.result != "offered") return Answer(pickUp.result, pickUp, nullptr, 0, 0);
    }
    if (stage == "offer") return Answer("offered", pickUp, nullptr, MissionVariables::ActualFareAmount, 0);

    if (!riding) {
        if (!WaitClosingInterstitials([] { return Holds({"control", "ride_accept"}); }, kOfferPatience))
            Fail("the ride's offer cannot be accepted");
        Run({"tap", "ride_accept"});
    }
    // The passenger walks to the car and gets in; then the route shows and the controls come back.
    if (!WaitClosingInterstitials([] { return Guided() && DrivingControlsLive(); }, kBoarding))
        return Answer("stuck", pickUp, nullptr, 0, 0);
    if (stage == "board") return Answer("boarded", pickUp, nullptr, MissionVariables::ActualFareAmount, 0);

    const auto& ride = manager->parkingSpotEnterData;
    if (!ride || !ride->TargetPoint.ThisPoint) Fail("the ride has no destination");
    car = vehicle::PlayerCar();
    const Course toDrop = CourseToMarker(*route->network, *car, *ride->TargetPoint.ThisPoint);
    // Stars collected on the way pay too; the level controller counts what they paid.
    const auto starCoins = [] { return GameManager::Current() ? GameManager::Current()->totalCoinEarned : 0; };
    const int coinsBefore = ScoreManager::GetCoinBalance() - starCoins();
    const DriveResult drop = DriveCourse(toDrop, town_rules::Demands(toDrop.Way()), RideEnded);
    if (drop.result != "paid") return Answer(drop.result, pickUp, &drop, 0, 0);
    const RideResult& paid = MissionUIManager::instance->missionRewardsScreen->result;
    const int rideCoins = ScoreManager::GetCoinBalance() - starCoins() - coinsBefore;
    if (rideCoins != paid.earned)
        Fail(Format("the ride paid {0} coins but the wallet changed by {1}", paid.earned, rideCoins));
    return Answer("paid", pickUp, &drop, paid.earned, paid.starsWon);
}

const Command kFreeDrive{"freedrive CITY", FreeDrive};
const Command kRide{"ride [offer|board]", Ride};
/// `rode paid`: the last `ride` ended so.
const Condition kRode{"rode RESULT", [](const Words& words) {
                          if (lastRide.empty()) return std::string("nothing has been ridden");
                          return lastRide == words.at(0) ? std::string() : Format("the ride ended {0}", lastRide);
                      }};

/// `collected 2`: at least that many stars have been collected in this free drive.
const Condition kCollected{"collected N", [](const Words& words) {
                               const GameManager* level = GameManager::Current();
                               const int collected = level ? level->starCollectedInFreeDrive : 0;
                               const int wanted = static_cast<int>(ParseLong(words.at(0)).value_or(1));
                               return collected >= wanted ? std::string()
                                                          : Format("{0} stars collected, not {1}", collected, wanted);
                           }};

}  // namespace
}  // namespace playtest
