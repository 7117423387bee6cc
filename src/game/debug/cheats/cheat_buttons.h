#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {
class Button;
class Text;
class TextField;
}  // namespace ui

/// The base of the cheat buttons and toggles. Its creation step removes the whole object, so that no player ever sees
/// one; the operations that do something are static, for the developer scenes to call without it.
class CheatModeButtonBase : public Component {
public:
    void OnCreate() override;
};

/// The base of cheats inside a level; it removes itself in the same way.
class InGameCheatModeButtonBase : public Component {
public:
    void OnCreate() override;
};

class CheatButton : public CheatModeButtonBase {
public:
    void GiveCoins() {}
    void GiveKeys() {}
    void DeleteAll() {}
    /// Unlocks the lessons 0 to N - 1 for the count N in the field.
    static void UnlockScolvarLevels(const ui::TextField& inputText);
};

class VIPCrateCheatButton : public CheatModeButtonBase {};

class WinLoseButtonsCheat : public CheatModeButtonBase {};

/// The toggles of the older cheat screen, whose switches did nothing by the time it shipped.
class CheatToggle : public CheatModeButtonBase {};
class CHEATDebugOn : public CheatToggle {};
class CHEATINGAME : public CheatToggle {};
class CHEATOnlyIntestitialAds : public CheatToggle {};
class CHEATTestADsToggle : public CheatToggle {};

class FirebaseInstanceIDDisplay : public CheatModeButtonBase {};

/// The game's name and version, for a developer's screenshots.
class DisplayBuildInfo : public CheatModeButtonBase {
public:
    Ref<ui::Text> versionInfo;

    static constexpr char kProductName[] = "Pardovix";

    /// "Pardovix v1.1(1000028)".
    static std::string GetVersionInfo();
    void SetVersionInfoText();

    void OnStart() override;
};

class UnlockCarsCheat : public CheatModeButtonBase {
public:
    /// Every car of the level-end offer's order but its last three.
    static void UnlockCars();
};

class ShowCarUpsellCheat : public CheatModeButtonBase {
public:
    static void ShowCarUpsellPopupIfPossible();
};

namespace VNL::CarUpsellDecisionTree {
class UpsellHandler;
}

/// Steps one card of the car offer through the offer's list of cars, to see each car's picture on it.
class ChangeUpsellImageCheat : public CheatModeButtonBase {
public:
    Ref<VNL::CarUpsellDecisionTree::UpsellHandler> upsellHandler;
    int index = 0;  ///< In the offer's list of cars.
    Ref<ui::Text> showText;

    void OnStart() override;
    void OnDestroy() override;
    void LoadNextImage() { LoadNextImage(index, upsellHandler.Get(), showText.Get()); }
    /// The same on a card and a label of the caller's.
    static void LoadNextImage(int& index, VNL::CarUpsellDecisionTree::UpsellHandler* card, ui::Text* label);

private:
    Routine SetCarName();
    RoutineHandle carName;
};

/// A car-change button of the older HUD: it hides itself when it starts.
class ChangeCarCheat : public Component {
public:
    Ref<ui::Button> b;  ///< The button of its own object.

    void ChangeCar() {}

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
};
