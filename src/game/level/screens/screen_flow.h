#pragma once

#include <string>

#include "engine/scene/routine.h"

class Object;
namespace ui {
class Text;
}

/// Steps that the pause, level-won and level-end screens share.
namespace screen_flow {

/// What the controller of the last level knew; it stays readable after that level's scenes have gone.
struct FinishedLevel {
    int number = 0;
    int nextNumber = 0;  ///< 0 after a chapter's last level.
    int oldCoinsBalance = 0;
    int coinsEarned = 0;  ///< With the bonus.
};
FinishedLevel LastLevel();

/// Sets a label, with the line spacing that its language needs.
void SetText(ui::Text& label, std::string words);

/// How a passed gate reports that the connection came back after its popup.
enum class GraceReport {
    Always,         ///< Whenever the popup was shown before.
    PastGraceOnly,  ///< Only for a next level beyond the grace plays (the level-won screen).
};
/// Levels beyond the grace plays need a connection. When there is none, shows the popup and answers false.
bool PassGracePlayGate(Object& noInternetPopup, GraceReport report = GraceReport::Always);
/// Loads the next level, or the hub after a chapter's last.
void LoadNextLevel();
void RestartLevel();
void OpenChapterSelect();
void OpenStore();

/// Whether free drive is unlocked or its entry pass is due. If not, leaves for the hub's lock screen.
bool EnterFreeDriveOrItsLock();
void ShowCityChoice();

/// Gives the ad service the chance of an interstitial at the end of a level.
void OfferInterstitial(const std::string& buttonName);
/// Ends at once unless a full-screen ad is open.
Routine WaitForAd();
void AllowBanner(bool isAllowed);

}  // namespace screen_flow
