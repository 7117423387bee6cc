#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/level/course/course.h"

class MyCarControl;
class Object;
class RoadNetwork;

namespace playtest {

/// A leg of the way that the driver follows: points on the ground, driven forwards or backed along.
struct DrivePath {
    std::vector<Vec3> points;
    bool reversing = false;
};

/// How a drive ended.
struct DriveResult {
    std::string result;  ///< "won", "lost", "police" or "stuck".
    float seconds = 0;
    float metres = 0;
    int rulesBroken = 0;
    int hits = 0;
    int stars = 0;                    ///< Of a win.
    int headlights = 0;               ///< As the drive ended: 0 off, 1 dipped, 2 high beam.
    bool backedIn = false;            ///< Into a gap at the kerb.
    int passed = 0;                   ///< Slower cars passed across a no-passing line.
    std::vector<std::string> breaks;  ///< The game's notices of each broken rule, in English.
};

/// Plays the level that is loaded to its end, only through the HUD's controls. A careful driver meets every demand of
/// the road; a careless one follows the route and ignores them.
DriveResult DriveLevel(const Course& course, const std::vector<RoadDemand>& demands, bool careless);
/// Drives a course of the open city carefully until `verdict` answers something other than nothing, which becomes
/// the result; "stuck" when the car stands too long or the drive takes too long. An interstitial that comes up on the
/// way, such as free drive's ad break, is closed once it can be, and the drive goes on.
DriveResult DriveCourse(const Course& course, const std::vector<RoadDemand>& demands,
                        std::function<std::string()> verdict);
/// Whether an interstitial advert covers the screen.
bool InterstitialShowing();
/// Waits out an interstitial that covers the screen and closes it as a player would: its close button, once its
/// countdown has run. Does nothing when none shows; fails if the advert cannot be closed.
void CloseInterstitial();
/// As `WaitUntil`, closing any interstitial that comes up meanwhile; the advert's time does not count against the wait.
bool WaitClosingInterstitials(const std::function<bool()>& condition, float seconds);
/// The way from the car along the lanes to an in-world marker (a passenger spot, a challenge marker), ending in a
/// stop box at the marker's middle, beside the lane. A marker's heading is its negative right axis.
Course CourseToMarker(const RoadNetwork& roads, const MyCarControl& car, const Object& marker);

}  // namespace playtest
