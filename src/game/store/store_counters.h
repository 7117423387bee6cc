#pragma once

#include "engine/scene/component.h"

class CoinBalanceUpdate;
namespace ui {
class Text;
}  // namespace ui

/// Writes the wallet into its texts, once a second while it is enabled.
class StoreCurrencyCounter : public Component {
public:
    Ref<ui::Text> coinText, keysText, bpText;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Count();
};

/// Redraws a screen's coin counter each time it is enabled, so that a counter shown again after the store reads the
/// coins bought there.
class StoreCoinsCounterCheck : public Component {
public:
    Ref<CoinBalanceUpdate> _counter;

    void OnEnable() override;
};
