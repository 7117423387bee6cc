#pragma once

#include <functional>
#include <vector>

#include "engine/ui/graphics.h"
#include "engine/ui/node.h"

namespace ui {
class Button;
class Toggle;
}  // namespace ui

namespace PropertyInvestment::UI {

/// The HUD's button that opens the portfolio, with the dot that says something can be collected.
class PropertPortfolioButton : public Component {
public:
    static inline Ref<PropertPortfolioButton> instance;

    Ref<Object> investmentImage;  ///< Shown only once the guide's coin has flown in.
    Ref<Object> blip;

    void UpdateBlip(bool active);
    /// The tap: opens the portfolio from the HUD.
    void Tapped();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// Lights the portfolio button's dot whenever its object is shown or hidden.
class PropertyBlip : public Component {
public:
    Ref<PropertPortfolioButton> button;

    /// Whether a rent can be collected; the rentals answer, none when they are away.
    static inline std::function<bool()> anyRentToCollect;
    static bool AnyRentToCollect() { return anyRentToCollect && anyRentToCollect(); }

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh();
};

/// The two tabs of the window: properties and rentals. Showing the strip stops the car; hiding it starts it again.
class InvestmentWindowTabs : public Component {
public:
    static inline Ref<InvestmentWindowTabs> Instance;

    /// The tab buttons: 0 the properties, 1 the rentals. A pressed tab is lit, the others are not.
    std::vector<Ref<ui::Toggle>> tabs;
    Ref<Object> carRentalBlip;

    void TabPressed(int i);

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
};

/// Points a new investor at the HUD's portfolio button once, after the first investment.
class InvestmentFTUE : public Component {
public:
    static inline Ref<InvestmentFTUE> instance;
    Ref<Object> ftuePanel;

    void ShowFTUE();

    void OnCreate() override { instance = this; }
};

/// The guide's panel: its button, and the coin that flies into the portfolio button when it is closed.
class PanelInvestmentFtue : public Component {
public:
    Ref<Object> card;  ///< The guide's message, shown by `InvestmentFTUE`.
    Ref<ui::Frame> dollorRefPoint;
    Ref<Object> dollorImg;

    void OK();
    void ShowDollorAnimation();
    void FinishAnimation();

    void Update() override;
};

/// Adds the portfolio button to the HUD's controls, at the end of the top right row.
void BuildPortfolioButton(Object& controls);
/// Adds the guide to the window's screen.
void BuildInvestmentFtue(ui::Node screen);

}  // namespace PropertyInvestment::UI
