#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

class Object;

/// What the level asks of the screens of the challenge events, and tells them. The events join these when they
/// register; until they do there is no event list and no event screen shows.
namespace LevelEvents {

/// The panel of the event list; null without one.
inline const Answer<Object*> eventListPanel{[]() -> Object* { return nullptr; }};
/// Where the event list shrinks to when it closes, in its parent's space.
inline const Answer<Vec3> eventListShrinkPoint{[] { return Vec3(0); }};
/// The intro or a result screen of an event shows.
inline const Answer<bool> screensShowing{[] { return false; }};
/// A result screen of an event shows.
inline const Answer<bool> resultsShowing{[] { return false; }};

/// The car's cameras went off (false) or on (true): the events camera is on exactly while they are off.
inline Signal<bool> eventsCameraToggled;
/// The player leaves an event for the road-sign lessons.
inline Signal<> learnRoadSigns;
/// The player chose a reward multiplier on the level end of an event, by the button's name.
inline Signal<const std::string&> rewardMultiplierChosen;
/// From the level end of an event: on to the next challenge, or back to the city.
inline Signal<> nextChallenge;
/// Names the button that leads on to the next challenge, for the reward screen's report.
inline Signal<const std::string&> nextChallengeSource;
inline Signal<> backToCity;

}  // namespace LevelEvents
