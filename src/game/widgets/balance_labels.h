#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace ui {
class Text;
}

/// Counter labels of the wallet. Each shows its balance when it is created and whenever it becomes active, and
/// follows the wallet's change event only while active, so a label that was hidden while the balance changed is
/// right again when it shows. A label without its text does nothing.
class CoinBalanceUpdate : public Component {
public:
    Ref<ui::Text> coinValueText;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CoinValueUpdateEvent(int newCoinValue);
};

class BluePrintBalanceUpdate : public Component {
public:
    Ref<ui::Text> bpValueText;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void BpValueUpdateEvent(int newBpValue);
};

class KayBalanceUpdate : public Component {
public:
    Ref<ui::Text> keyValueText;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void KeyValueUpdateEvent(int newkeyValue);
};
