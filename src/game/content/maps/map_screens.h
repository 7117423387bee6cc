#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/base/signal.h"
#include "engine/storage/stored.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/content/maps/city_map.h"
#include "game/core/lib/answer.h"

namespace MapExtension::UI {

/// The city switch on the free-drive map: drive the other city, or download it first.
class MapTogglePanel : public Component {
public:
    Ref<ui::Text> youAreInText, switchMapText;
    Ref<ui::Image> laImage, washingtonIamge;
    Color yellowBorder, greyBorder;  ///< The rims of the city the player is in, and of the other one.
    Ref<Object> downloadMapButton, laButton, washingtonButton;

    void OnCreate() override;
    void OnEnable() override;

    void LoadLA();
    void LoadWashington();
    void DownloadMap();

private:
    void OnDownloaded();
};

/// The event list's invitation to the other city, or its animated notification, and its twin in the garage.
class DownloadMapButton : public Component {
public:
    /// The notification's showings: the session count at its last animated one, and all sessions with it.
    static inline constexpr Stored<int> DisplayCount{"washington_notif", 0};
    static inline constexpr Stored<int> SessionCount{"session_count_wn", 0};
    /// The HUD's notice that its event list has closed, while a HUD is up. The HUD's folder joins it.
    static inline const Answer<Signal<bool>*> hudEventListClosed{[]() -> Signal<bool>* { return nullptr; }};

    std::string laSprite, washingtonSprite;  ///< Pictures of the two cities.
    std::string dcCar, laCar;                ///< Pictures of the cars that come with them.
    Ref<ui::Image> mapImage, carImage;
    Ref<ui::Text> infoText, titleText;
    Ref<Animator> animator;  ///< The notification's call for attention; off until the event list first closes.
    Ref<Object> downloadMapButton, drive;
    FreeDriveCity mapToDownload = FreeDriveCity::WASHINGTON;
    bool isNotification = false;
    std::string _sourceTypeExtention = "_event_list";
    Ref<ui::Group> canvasGroup;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void DownloadMap();
    void GotoMap();
    /// The end of the notification's animation: the banner comes back two seconds later.
    void HideNotificationEvent();
    /// Shows the ad banner that many seconds later.
    void Enablebanner(float seconds = 0);
    /// The HUD's event list has closed: the notification calls for attention on its first three showings.
    void OnEventListClosed(bool closed);

private:
    void OnDownloaded();
    void ShowBanner();
};

/// The garage's invitation to the second city: only its download button, none of the event list's display.
class DownloadMapButtonGarage : public DownloadMapButton {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void Update() override {}
};

/// Builders for the free-drive screens that place them.
MapTogglePanel& BuildMapTogglePanel(ui::Node parent);
DownloadMapButton& BuildDownloadMapButton(ui::Node parent, bool isNotification);
DownloadMapButtonGarage& BuildDownloadMapButtonGarage(ui::Node parent);

/// Marks the object that holds the city download's pieces in a scene.
class MapDownloader : public Component {
public:
    static inline Ref<MapDownloader> instance;
    void OnCreate() override { instance = this; }
};

/// The new-city notification's objects, for phones and tablets, for a locked and an owned city car, with the event
/// list's download and drive panels.
class MapNotificationHandler : public Component {
public:
    Ref<Object> phoneLockedCarNotification, phoneUnlockedCarNotification;
    Ref<Object> tabletLockedCarNotification, tabletUnlockedCarNotification;
    Ref<Object> eventListDownloadPanel, eventListDrivePanel;
    Ref<Object> parent;
};

}  // namespace MapExtension::UI
