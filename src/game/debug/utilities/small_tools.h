#pragma once

#include <cstdint>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/openworld/ride_registry.h"

namespace ui {
class Text;
class TextField;
}  // namespace ui

/// When and as what this build was made. Nothing in the game reads it; it is for the developer's own screens.
namespace BuildConstants {
enum class ReleaseType { None, ShortBuild, FullBuild };
enum class Platform { None, Android, iOS };
enum class Architecture { None, Android, iOS };
enum class Distribution { None };

/// When the build was made, with no time zone: 2022-07-12 17:02:56.5769700.
struct BuildDate {
    /// 100 ns ticks since 0001-01-01 00:00.
    int64_t ticks = 0;
    /// Milliseconds since 1970-01-01 00:00, for the engine's dates.
    constexpr int64_t EpochMilliseconds() const { return (ticks - kEpochTicks) / kTicksPerMillisecond; }

    static constexpr int64_t kEpochTicks = 621355968000000000;
    static constexpr int64_t kTicksPerMillisecond = 10000;
};
inline constexpr BuildDate buildDate{637932421765769700};
inline constexpr char version[] = "6";
inline constexpr ReleaseType releaseType = ReleaseType::FullBuild;
inline constexpr Platform platform = Platform::Android;
inline constexpr Architecture architecture = Architecture::Android;
inline constexpr Distribution distribution = Distribution::None;
}  // namespace BuildConstants

/// Buttons that move the server's clock on by whole days, for timed features. It hides its own object; the buttons
/// that call it stand elsewhere.
class FastForwardTime : public Component {
public:
    static void ForwardTimeByDay();
    static void ResetTime();

    void OnStart() override { Self().SetActive(false); }
};

/// A balance of its own for trying the car offer with, beside the offer's level counter: the player's wallet is never
/// touched.
class TempUITest : public Component {
public:
    int coinBalance = 6000;
    Ref<ui::Text> coinText, levelText;

    void AddCoins();
    void ReduceCoins();
    void levelCountIncrease();
    void ShowCarUpsellPopupIfPossible();

    void OnStart() override { ShowBalance(); }

private:
    void ShowBalance();
};

/// Changes its material's colour once for each four-finger touch.
class ColorChanger : public Component {
public:
    int curColor = 0;
    std::vector<Color> myColors;
    MaterialPtr myMaterial;
    bool colorChanged = false;

    void Update() override;
};

/// A door that the player opens and closes with E while standing in its trigger.
class Door : public Component {
public:
    bool trig = false, open = false;
    float smooth = 2;          ///< Fraction of the way a second.
    float DoorOpenAngle = 90;  ///< Degrees.
    Vec3 defaulRot{0}, openRot{0};
    Ref<ui::Text> txt;

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Logs the ideal time of a level from its best time, its time limit and the damage left.
class Caltime : public Component {
public:
    int maxTimeInSeconds = 0, currentDamage = 0, besttime = 0;

    static float IdealTime(int besttime, int maxTimeInSeconds, int currentDamage);
    void OnStart() override;
};

/// Removes its own object 5 s after it starts.
class tempCar : public Component {
public:
    void OnStart() override { Destroy(Self(), 5); }
};

/// Moves its object along its own forward axis.
class MovenmentTest : public Component {
public:
    float Speed = 0;  ///< Metres a second.

    void Update() override;
};

/// Puts its object down on the surface below, once asked to. The line to the surface needs a drawing of development
/// lines, which the engine does not have; `showLineToSurface` is kept for the scenes that set it.
class AlignInEditor : public Component {
public:
    bool align = false;
    bool showLineToSurface = false;

    void Update() override;
};

/// Markers of the ride debugging, which take themselves out of sight.
class ToggleNavigationDebug : public Component {
public:
    void OnStart() override { Self().SetActive(false); }
    void OnMissionStateChanged(MissionState) {}
    /// Waits a second and ends: the panel it once refreshed is gone.
    Routine RefreshUI();
};
class MissionDropDebug : public Component {
public:
    void OnEnable() override { Self().SetActive(false); }
};
class MissionTargetChangeDebug : public MissionDropDebug {};
class MissionPointDebug : public MissionDropDebug {};

/// Shows the end time that a special offer's test once stored; nothing in the game writes it any more.
class TestSpecialOfferTimer : public Component {
public:
    static constexpr char kEndTimeKey[] = "dateTempSpecialOffer";

    Ref<ui::TextField> inputField;

    void OnStart() override;
};

class TempMissionCheck : public Component {};
class EditorHUDControler : public Component {};
class TestCompression : public Component {};

/// One cell of the sample scroll view.
struct SampleCellData {
    std::string Message;
};
