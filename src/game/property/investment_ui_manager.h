#pragma once

#include "engine/scene/component.h"

/// TODO(property): the investment window; no scene holds it yet.
class InvestmentUIManager : public Component {
public:
    static inline Ref<InvestmentUIManager> instance;
    bool InvestmentUIActive = false;

    void Close() { InvestmentUIActive = false; }
};
