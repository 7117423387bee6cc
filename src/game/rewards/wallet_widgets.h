#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace ui {
class Button;
class Text;
class Node;
}  // namespace ui

/// A coin counter with a plus that opens the store over the screen. It shows the balance when asked; the wallet's
/// changes do not reach it.
class CoinBalance : public Component {
public:
    Ref<ui::Text> CoinValue;          ///< The first text below it, found when it is made.
    Ref<ui::Button> PlusStoreButton;  ///< The button on its own object, found when it is made.
    std::string SourceForGA;
    bool isRealtimeUpdate = true;
    bool isStoreButton = true;  ///< Whether a tap opens the store.

    void OnCreate() override;
    void OpenStore();
    /// Shows the coin balance as it is now.
    void UpdateDisplayCoins();
};

/// A coin amount that the screen sets itself.
class CoinBalanceView : public Component {
public:
    Ref<ui::Text> coinValue;

    void UpdateCoinBalance(int amount);
};

// In a namespace of its own: the engine's input already names its keyboard keys `Key`.
namespace VNL {

/// A key lying in the world. Driven through, it is collected for good under its number; a key collected before is
/// gone as soon as its scene loads. It credits nothing.
class Key : public Component {
public:
    int myNumber = 0;  ///< The key's number in its scene.
    float speed = 10;  ///< Turn about its own up axis, in degrees a second.

    /// The stored flag of key `number`: 1 once collected.
    static std::string PrefName(int number);

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace VNL

class KeyCollector : public Component {};
class BlueprintCollector : public Component {};

struct KeyClass {
    int id = 1;
    Ref<KeyCollector> keyCollector;
};

struct BlueprintClass {
    int id = 1;
    Ref<BlueprintCollector> blueprintCollector;
};

/// A coin counter with a plus, as a pill under `parent`, carrying its `CoinBalance`.
CoinBalance& BuildCoinBalance(ui::Node parent);
