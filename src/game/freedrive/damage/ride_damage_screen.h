#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/openworld/ride_registry.h"

namespace ui {
class Node;
class Text;
}  // namespace ui

/// The ride's own second chance after a loss by damage or by a pedestrian: a revive for a video, a skip that ends the
/// drive, and an abort of the ride. Free drive hands crashes during a ride to the HUD's revive popup instead, so no
/// scene holds this screen; it behaves as below once something shows it.
class MissionDamageScreen : public Component {
public:
    Ref<Object> thisPanel;
    Ref<Object> team_one_Sad, team_two_Sad;  ///< The sad instructor of each team.
    Ref<ui::Text> reviveTitle, reviveMessage, reviveNowButtonText;
    // Text keys.
    std::string genericReviveTitle = "Revive.Damage.Title", pedestrianHitTitle = "Revive.Pedestrian.Title";
    std::vector<std::string> genericReviveMessages{"Revive.Damage.Message"};
    std::string genericReviveNowButtonText = "Revive.Damage.Button",
                pedestrianHitButtonText = "Revive.Pedestrian.Button";
    std::vector<std::string> pedestrianHitReviveMessage{"Revive.Pedestrian.Message"};
    /// The ride shown, as it stood then; none without a registry. A copy, so that the registry may go meanwhile.
    std::optional<RegularMission> missionData;

    void Show();
    void Hide();
    void WatchVideoToReviveNow();
    void Skip();
    void AbortMission();
    void ReviveNow();

    void OnEnable() override;

private:
    /// "lose_by_pedestrian" or "lose_by_health".
    static std::string Reason();
    void ReportPopup(const std::string& buttonTap) const;
};

/// The screen, hidden, on `screen`.
MissionDamageScreen& BuildMissionDamageScreen(ui::Node screen);
