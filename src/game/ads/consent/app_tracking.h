#pragma once

#include "engine/scene/component.h"
#include "engine/storage/stored.h"

namespace ui {
class Button;
}

/// The screen that the primer belongs to.
NAMED_ENUM(ATTPrimerSource, GDPR, Settings, GameOver)
enum class ATTPrimerState { Show, Accepted, Denied };

/// What is remembered of the tracking primer.
struct AppTrackingData {
    static constexpr Stored<int> AppTrackingTransparencyState{"AppTrackingTransparencyState", 0};
    static constexpr Stored<int> AppTrackingTransparencyPopUpCount{"AppTrackingTransparencyPopUpCount", 0};
    static constexpr Stored<int> AppTrackingTransparencySession{"AppTrackingTransparencySession", 0};

    ATTPrimerSource Source = ATTPrimerSource::GDPR;

    /// This platform has no tracking authorisation to prime for.
    bool IsValidVersion() const { return false; }
    /// Accepted, or denied as often as it may be asked.
    bool IsCompleted() const;
};

/// The popup that explains ad tracking before a platform's own prompt. No scene holds it on this platform.
namespace VNL::ATT {

class AppTrackginTransperencyView : public Component {
public:
    std::vector<Ref<ui::Button>> btnEnableAtt, btnDisableAtt;
    Ref<Object> gdprView, gameOverView;

    void Show(ATTPrimerSource source);
    void Hide();
};

class AppTrackingTransperencyController : public Component {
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
    static inline Ref<AppTrackingTransparencyApplication> Instance;

    AppTrackingData Model;
    Ref<AppTrackginTransperencyView> ATTView;
    Ref<AppTrackingTransperencyController> Controller;

    void InitATT();

    void OnCreate() override;
};

}  // namespace VNL::ATT
