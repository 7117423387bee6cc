#include "engine/scene/tween.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/play_sources.h"
#include "game/cars/links/analytics_link.h"
#include "game/level/events_link.h"
#include "game/level/free_drive_link.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/property_link.h"
#include "game/openworld/free_drive_state.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weather/tray/config_tray.h"

using namespace VNLGameConstants;

namespace {

constexpr float kFlightTime = 1, kShrinkTime = 0.75f;  ///< Seconds.

}  // namespace

Object* UIManager::eventlistPanel() {
    return LevelEvents::eventListPanel();
}

void UIManager::EnableEventListPanel() {
    LogError(Format("EnableEventListPanel isPause On?{0}", clocks::TimeScale()));
    // While the list flies off, its routine is about to hide it: opened again then, it would vanish and leave the car
    // stopped without controls.
    if (!hud::IsFreeMode() || !eventlistPanel() || minimisingEventList) return;
    VNLAdHelper::ToggleBanner(false);
    eventlistPanel()->SetActive(true);
    hud::HideMinimap();
    if (hud::Car()) hud::Car()->StopVehicle();
    HideOnScreenUI();

    const _DynamicCarProperties* car = hud::CurrentCarRecord();
    const EventPairs carItem = car ? common_parameters::CarItem(ReportOf(*car)) : EventPairs();
    AnalyticsEvent("display_event_icon").Mode().Add("action", "shown").Add(carItem).City().SourceType().Source().Send();
}

void UIManager::TapOnEventsListButton() {
    if (!hud_prefs::tappedEventIcon.Exists()) hud_prefs::tappedEventIcon = "SetKey";
    openworldEventsLevelSource = "events_button";
}

void UIManager::CloseEventListPanel() {
    if (!eventlistPanel() || minimisingEventList) return;
    if (hud::Car()) hud::Car()->StartVehicle();
    VNLAdHelper::ToggleBanner(true);
    hud_prefs::closedEventList = 1;
    // A player who has met the investments gets the map and the controls back before the list flies off.
    if (hud_prefs::investmentIntroduced.Exists()) {
        hud::ShowMinimap();
        ShowOnScreenUI();
    }
    Start(MinimiseEventList());
}

void UIManager::CloseEventListPanelFirebaseEventsOn() {
    if (!eventlistPanel() || minimisingEventList) return;
    CloseEventListPanel();
    AnalyticsEvent("display_event_icon").Mode().Add("action", "tap").Add("button_name", "close").City().Source().Send();
    openworldEventsLevelSource = OWEventPanelAutoOpened ? "autoevent_list_close" : "ingame";
    if (std::exchange(OWEventPanelAutoOpened, false)) VNLFirebaseEventsManager::StartLevelEvent();
}

Routine UIManager::MinimiseEventList() {
    const Ref<Object> list = eventlistPanel();
    const Vec3 scale = list->LocalScale(), position = list->LocalPosition();
    minimisingEventList = true;
    eventsButton->Require<ui::Button>().interactable = false;
    const Vec3 target = LevelEvents::eventListShrinkPoint();
    TweenLocalPosition(*list, target, kFlightTime).Easing(Ease::OutSine);
    TweenScale(*list, Vec3(0), kShrinkTime);
    ShowOnScreenUI();
    hud::ShowMinimap();

    co_await Seconds(kFlightTime);
    if (list) {
        Tween::KillAll(*list);
        list->SetActive(false).SetLocalScale(scale).SetLocalPosition(position);
    }
    minimisingEventList = false;
    eventsButton->Require<ui::Button>().interactable = true;
    waToDConfigTray->AttemptToPlayFTUEAnimation();
    eventListClosed(true);
}

// The list that free drive places offers each kind of challenge and the rides, each with its own drive button and
// its own report; it has no plain drive button and no property button, so nothing calls these two.
void UIManager::FreeDriveButtonFirebaseEvent() {
    VNLFirebaseEventsManager::StartLevelEvent();
    AnalyticsEvent("start_level").Mode().Level().Add("source", "special_event_list_drive_button").Send();
}

void UIManager::SpawnCarPropertyMarker() {
    LevelProperty::investmentMarkerWanted();
    if (hud::Car()) hud::Car()->StartVehicle();
    if (hud_prefs::closedEventList.Exists()) {
        AnalyticsEvent("display_event_icon")
            .Add("button_name", "invest_in_properties")
            .Add("action", "tap")
            .SourceType()
            .Source()
            .Send();
    } else {
        AnalyticsEvent("display_ftue_event_icon").City().Add("action", "tap").Source().Send();
    }
}

bool UIManager::OpenWorldEventsUIEnabled() const {
    return LevelEvents::screensShowing() || (eventlistPanel() && eventlistPanel()->IsActive());
}

bool UIManager::OpenWorldPassengerMissionUIEnabled() const {
    return LevelFreeDrive::rideScreensShowing();
}
