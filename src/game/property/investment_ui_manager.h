#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// The window that shares a property with friends.
/// TODO(property): the share window; no scene holds it yet.
class PropertyInvestmentShare : public Component {
public:
    void Close() { Self().SetActive(false); }
};

/// TODO(property): the investment window; no scene holds it yet.
class InvestmentUIManager : public Component {
public:
    static inline Ref<InvestmentUIManager> instance;
    /// The analytics sources of the panels' reports, set by whatever led into the window.
    static inline std::string InvestmentOpenedSource, InvestmentNotifySource;
    /// Builds the rentals tab's screen into its container, once, when the window is built; the rentals set it.
    static inline std::function<void(Object& container)> buildCarRentalPanel;
    Ref<Object> parent;          ///< The window root: the window is open while it is active.
    Ref<Object> carRentalPanel;  ///< The rentals tab.
    bool InvestmentUIActive = false;
    /// The share window and its two panels: the notice that sharing has begun, and the choice of whom to tell.
    Ref<Object> shareParent, panelGetNotified;
    Ref<PropertyInvestmentShare> panelInvestmentShare;

    void Close() { InvestmentUIActive = false; }
    void EnableCanvas() {}
    void DisableCanvas() {}
    /// The property's plans, or its details when it is owned already.
    void ShowInvestmentOptionsPanel(const std::string& investmentEntityName) {
        (void)investmentEntityName;
        InvestmentUIActive = true;
    }
};
