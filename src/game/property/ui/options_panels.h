#pragma once

#include <vector>

#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/core/lib/ui/panel_base.h"
#include "game/property/investment/investment_handler.h"

namespace ui {
class Button;
}

namespace PropertyInvestment::UI {

// The game's side of the investments: the library it drives stands in VNL::PropertyInvestment.
using namespace VNL::PropertyInvestment;

/// One plan of the property on show: what it costs, what it pays in all and the profit, and its invest button.
class InvestmentPlanView : public Component {
public:
    Ref<Object> bestChoiceImage, dividerImage;
    Ref<ui::Text> titleText, investedAmountText, earnedAmountText, profitAmountText, investNowButtonText;
    Ref<ui::Button> investNowButton;

    const InvestmentPlan* investmentPlan = nullptr;
    InvestmentEntity* investmentEntity = nullptr;
    int amountToBeInvested = 0;  ///< Coins.
    Signal<InvestmentPlan::Period> OnInvestNow;

    void SetInfo(InvestmentEntity& entity, const InvestmentPlan& plan, int amount);
    void OnInvestNowClicked();
    /// The button takes a tap only while the balance pays for the plan. The rows do not call it: they stay tappable
    /// so that a short balance leads to the offer of coins.
    void UpdateInvestButtonState(int balance);

    void Update() override;
};

/// A property and its plans; a plan chosen spends the coins, starts the investment and shows the congratulation.
class PanelInvestmentOptions : public PanelBase {
public:
    static constexpr char PanelPath[] = "UI/PropertyInvestment/PanelInvestmentOptions";

    Ref<ui::Text> propertyNameText;
    Ref<ui::Image> propertyImage;
    Ref<Object> investmentPlanViewTransform;
    Builder investmentPlanViewPrefab;

    InvestmentEntity* investmentEntity = nullptr;
    const InvestmentPlan* investmentPlan = nullptr;  ///< The plan last looked up, for the close reports.

    void SetInfo(InvestmentEntity& entity) { investmentEntity = &entity; }
    int GetInvestmentAmount(InvestmentPlan::Period period);
    void OnInvestNow(InvestmentPlan::Period period);
    void OnInvested(const std::shared_ptr<Investment>& investment);
    void Close(const std::string& buttonname);
    void CloseAndBacktoInvestmentPortfolio();
    /// The shortage path: the not-enough popup over the hidden window.
    void ShowNotEnough(const InvestmentPlan& plan);

    void OnEnable() override;
    void PrepareEnablePanel(bool instant) override;
    void PrepareDisablePanel(bool instant) override;
    void CompleteDisablePanel() override;

private:
    void ClearRows();
};

/// The congratulation after investing, which leads on to the shout-out.
class PanelInvestmentAcknowledgement : public PanelBase {
public:
    static constexpr char PanelPath[] = "UI/PropertyInvestment/PanelInvestmentAcknowledgement";

    Ref<ui::Text> propertyNameText, messageText;
    Ref<ui::Image> propertyImage;
    InvestmentEntity* investmentEntity = nullptr;
    int period = 7;  ///< Days.

    void SetInfo(InvestmentEntity& entity, int days) {
        investmentEntity = &entity;
        period = days;
    }
    void ShareInvestmentOnSocial();
    void CollectOnTheirOwn();
    void MissOut();
    void NotifyMeToCollect();
    void Close(const std::string& buttonname);

    void OnEnable() override;
    void PrepareEnablePanel(bool instant) override;
    void CompleteDisablePanel() override;
};

/// "WEEKLY" or "MONTHLY".
std::string PeriodName(InvestmentPlan::Period period);
/// The words of a plan's length: "weekly" or "monthly".
std::string PeriodWord(int days);
/// The period's title, in capitals.
std::string PeriodTitle(int days);
/// The property's name as the player reads it, in capitals.
std::string EntityTitle(const std::string& entityName);

}  // namespace PropertyInvestment::UI
