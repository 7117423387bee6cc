#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/freedrive/rides/mission_variables.h"
#include "game/openworld/free_drive_point_manager.h"

namespace ui {
class Text;
}

/// The offer of a ride: who waits, where to, how far and for what fare. Accepting or declining hides it.
class RideIntroScreen : public Component {
public:
    Ref<Object> panel;
    Ref<ui::Text> passengerText, destinationText, milesText, fareText;
    Ref<Object> acceptButton;

    void Show(const ParkingSpotEnterData& data, std::function<void(bool)> answer);
    void Accept() { Answer(true); }
    void Reject() { Answer(false); }
    bool IsShowing() const { return panel && panel->IsActive(); }

private:
    void Answer(bool accepted);
    void RouteMeasured(float metres);

    std::function<void(bool)> callback;
};

/// The end of a ride: its stars, the fare, the penalties for damage and broken rules, and what it pays.
class RideRewardScreen : public Component {
public:
    Ref<Object> panel, stars;
    Ref<ui::Text> titleText, destinationText, fareText, damageText, rulesText, earnedText;
    RideResult result;

    void Show(const ParkingSpotEnterData& data);
    void NextPassenger();
    void BackToOpenWorld();
    bool IsShowing() const { return panel && panel->IsActive(); }

private:
    void Leave();
    Routine PlaceForNextPassenger();
};

/// The hub of the ride screens and of the ride's line on the HUD.
class MissionUIManager : public Component {
public:
    static inline Ref<MissionUIManager> Instance;
    Ref<RideIntroScreen> missionIntroScreen;
    Ref<RideRewardScreen> missionRewardsScreen;
    Ref<Object> rideBanner;
    Ref<ui::Text> rideBannerText;

    void OnCreate() override { Instance = this; }
    void Update() override;

    static bool IsIntroScreenShowing() { return Instance && Instance->missionIntroScreen->IsShowing(); }
    static bool IsRewardScreenShowing() { return Instance && Instance->missionRewardsScreen->IsShowing(); }
    void LearnRoadSigns() {}
};

/// Builds the ride screens and the ride line under a free-drive scene.
void BuildRideScreens(Object& root);
