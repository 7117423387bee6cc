#pragma once

#include <string>

#include "game/core/constants/consumable_change.h"
#include "game/traffic/notification_type.h"
#include "game/traffic/zones/headlight_texts.h"

class Component;
class VehicleControl;
template <class T>
class Ref;

/// The steps that every rule zone is made of. Each skips whatever needs a level controller or a HUD that is absent.
namespace rule_steps {

// Circumstances.
bool HasLevel();
bool IsFreeDrive();
bool IsNightChapter();
bool IsValetParking();
/// In free drive most zones are quiet unless a ride or an event runs...
bool GatingLetsAct();
/// ...and take coins only during an event.
bool GatingLetsFine();
/// Has a used zone armed again after the current ride or event. Only free drive does so.
void RegisterForRearming(Component& zone);

// The car.
/// The level's car, or null.
VehicleControl* LevelCar();
/// For a zone that holds its own car: whether it has one to test. Without one it takes the player's car as
/// `player_car::Find` sees it and tests nothing on this step.
bool TakeCar(Ref<VehicleControl>& car);

// Coins.
int RoadSignFine();
void Fine(ConsumableChangeType type = ConsumableChangeType::Penalty);
/// Also adds the fine to the level's total.
void FineAndTotal();
/// Shows the balance on the HUD at once when it has run out.
void RefreshCoinsIfSpent();
void Reward(int coins, ConsumableChangeType type, const std::string& key);
enum class Notice { Shown, Muted };
/// Also adds the reward to the level's total and to the player's.
void RewardAndTotal(int coins, ConsumableChangeType type, const std::string& key, Notice notice = Notice::Shown);

// Notices.
enum class Wording { Key, Verbatim };
enum class Face { Happy, Angry };

void SetNoticeTime(int seconds);
void ShowAmount(int coins, const std::string& key);
void ShowPenalty(const std::string& text, InGameNotificationType type = InGameNotificationType::SignalNotFollowed,
                 Wording wording = Wording::Key);
/// A word from the instructor on the centre panel.
void ShowRemark(const std::string& key, Face face,
                InGameNotificationType type = InGameNotificationType::SignalNotFollowed);
/// In the night chapter, asks for the high beams of `car`, or of the player's car as `player_car::Find` sees it.
void RemindOfHeadlights(const HeadlightTexts& texts, InGameNotificationType type = InGameNotificationType::NONE,
                        const VehicleControl* car = nullptr);

// Broken rules.
/// Whether the police hear of a break before or after its notice, or later through `ReportBreak`.
enum class Report { AfterNotice, BeforeNotice, Separately };
/// Counts a broken rule against the stars, shows its notice and reports it to the police.
void CountBreak(const std::string& text, Wording wording = Wording::Key, Report report = Report::AfterNotice);
/// Tells the level controller of a counted break.
void ReportBreak();
/// The same, but only while there is a HUD.
void CountBreakOnHud(const std::string& key, Report report = Report::AfterNotice);
/// The bookkeeping of a break, counted or not.
void NoteBreak();
/// With a level: the words of the level's instructor for a lost life, and for the last one.
void ChooseLifeLossTexts(LifeLossTexts& texts);

// Health.
void RefreshHealth();
/// Loses the level when no health is left and there is no revive.
void CheckHealth(bool takeAll = false);
/// Takes all of the car's health at once.
void TakeAllHealth();
void LoseLevel();

}  // namespace rule_steps
