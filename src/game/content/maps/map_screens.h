#pragma once

#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/chapters/catalogue/level_data_manager.h"

class NoInternetPopup;

namespace MapExtension::UI {

/// The city switch on the free-drive map: drive the other city, or download it first.
class MapTogglePanel : public Component {
public:
    Ref<ui::Text> youAreInText, switchMapText;
    Ref<ui::Image> laImage, washingtonIamge;
    Ref<Object> downloadMapButton, laButton, washingtonButton;
    Ref<NoInternetPopup> noInternetPopup;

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
    static constexpr const char* DisplayCountKey = "washington_notif";
    static constexpr const char* SessionCountKey = "session_count_wn";

    Ref<ui::Image> mapImage, carImage;
    Ref<ui::Text> infoText, titleText;
    Ref<Object> downloadMapButton, drive;
    LevelDataManager::MAPS mapToDownload = LevelDataManager::MAPS::WASHINGTON;
    bool isNotification = false;
    std::string _sourceTypeExtention = "_event_list";

    void OnCreate() override;

    void DownloadMap();
    void GotoMap();
    void HideNotificationEvent();
    /// Whether the notification still plays its animation: for its first three showings.
    bool IsAnimated() const;

private:
    void OnDownloaded();

    bool animated = false;
};

/// Builders for the free-drive screens that place them.
MapTogglePanel& BuildMapTogglePanel(ui::Node parent);
DownloadMapButton& BuildDownloadMapButton(ui::Node parent, bool isNotification);

}  // namespace MapExtension::UI
