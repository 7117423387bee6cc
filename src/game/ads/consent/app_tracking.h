#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"

namespace ui {
class Button;
}

/// The screen that the primer belongs to.
NAMED_ENUM(ATTPrimerSource, GDPR, Settings, GameOver)
enum class ATTPrimerState { Show, Accepted, Denied };

/// What is remembered of the tracking primer, and whether it may be shown at all.
struct AppTrackingData {
    /// The first version of a platform that asks the player before ads may track.
    static constexpr char Min_Device_Version[] = "14.5";

    static constexpr Stored<int> AppTrackingTransparencyState{"AppTrackingTransparencyState", 0};
    static constexpr Stored<int> AppTrackingTransparencyPopUpCount{"AppTrackingTransparencyPopUpCount", 0};
    /// The session counter at the last showing.
    static constexpr Stored<int> AppTrackingTransparencySession{"AppTrackingTransparencySession", 0};
    static constexpr Stored<float> AppTrackingTransparencyMinDeviceVersion{"AppTrackingTransparencyMinDeviceVersion",
                                                                           14.5f};

    ATTPrimerSource Source = ATTPrimerSource::GDPR;
    /// How often a denied primer may come back, until the remote configuration says otherwise.
    int maxSessionCount = 3;
    /// The version of the platform's tracking authorisation; none on a platform that has none, as this one.
    std::optional<float> trackingAuthorisationVersion;

    int MaxSessionCount() const;
    /// Not saved at once: the remote configuration writes it among many others.
    void SetMaxSessionCount(int count) const;

    bool IsValidVersion() const;
    /// Accepted, or denied as often as it may be asked.
    bool IsCompleted() const;
};

/// The popup that explains ad tracking before a platform's own prompt. Only its application is on the first scene.
namespace VNL::ATT {

class AppTrackingTransparencyApplication;

/// A part of the primer, which reaches the others through the application.
class AppTrackingTransparencyElement : public Component {
protected:
    static AppTrackingTransparencyApplication& app();
};

class AppTrackginTransperencyView : public Component {
public:
    std::vector<Ref<ui::Button>> btnEnableAtt, btnDisableAtt;
    Ref<Object> gdprView, gameOverView;

    void Show(ATTPrimerSource source);
    void Hide();
};

class AppTrackingTransperencyController : public AppTrackingTransparencyElement {
public:
    /// Binds the view's buttons, and shows it unless the flow is completed.
    void InitAppTracking();
    void OnNotification(ATTPrimerState state);

private:
    void InitATT();
};

/// Holds the primer's parts together, for the whole run.
class AppTrackingTransparencyApplication : public Component {
public:
    /// The application of the open scenes, found when not yet known; none when there is none.
    static AppTrackingTransparencyApplication* Instance();

    AppTrackingData Model;
    Ref<AppTrackginTransperencyView> ATTView;
    Ref<AppTrackingTransperencyController> Controller;

    /// Starts the flow where the platform has a tracking authorisation; here it does nothing.
    void InitATT();

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<AppTrackingTransparencyApplication> instance;
};

/// The primer's look: a font and its pictures. No screen of this platform draws the primer.
struct ATTSkin {
    std::string FontStyle;
    std::string Border, Bg, gdprCharacter, gameOverCharacter, Logo, ButtonEnableATT, ButtonDisableATT;
};

/// One ad network's identifier, as a platform's app manifest lists it.
struct SKAdNetworkItemData {
    std::string key = "SKAdNetworkIdentifier";
    std::string value;
};

/// The ad networks' identifiers for a platform's app manifest. The game itself never reads them.
struct SKAdNetworkItemsCollection {
    static constexpr char ResourcePath[] = "SKAdNetworkItemsCollection";
    std::vector<SKAdNetworkItemData> sKAdNetworkItemDatas;
};

/// A sample of the primer's use; it does nothing.
class AppTrackingTransparencyExample : public Component {
public:
    void OnCreate() override {}
    void OnStart() override {}
};

}  // namespace VNL::ATT
