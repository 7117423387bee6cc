#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/core/lib/ui/panel_base.h"
#include "game/property/investment/investment_handler.h"

namespace ui {
class Button;
class Toggle;
}  // namespace ui

namespace PropertyInvestment::UI {

// The game's side of the investments: the library it drives stands in VNL::PropertyInvestment.
using namespace VNL::PropertyInvestment;

class InvestmentUpsellView;
class PanelInvestmentPortfolio;

/// Counts down to a moment of the server clock as hours, minutes and seconds.
class CountDownTimerView : public Component {
public:
    Ref<ui::Text> timerDisplayText;
    DateTime targetTime;
    std::function<void()> onTimerOverEvent;

    void SetInfo(DateTime target, std::function<void()> onTimerOver = {});
    void StartTimer();
    void StopTimer();
    bool IsTimerRunning() const { return isTimerRunning; }

protected:
    virtual void OnTimerUpdate(double remainingSeconds);
    virtual void OnTimerOver();
    virtual void UpdateTimerText(double remainingSeconds);

private:
    void GetRemainingTime();
    bool isTimerRunning = false;
};

/// One investment in the portfolio: its progress, what it has paid, what waits to be collected, and the countdown to
/// its next day.
class InvestmentView : public Component {
public:
    Ref<ui::Text> sNoText, periodText, investmentEntityText, investedAmountText, daysInvestedText, totalEarnedText,
        profitsText, profitsCompletedText, collectEarningAmountText;
    Ref<ui::Image> propertyImage;
    Ref<Object> profitsCompletedPanel;
    Ref<ui::Button> collectButton, reInvestButton, detailsbutton;
    Ref<CountDownTimerView> collectInTimer;

    std::shared_ptr<Investment> investment;
    std::shared_ptr<Data::InvestmentDetail> investmentDetail;
    InvestmentPortfolio* investmentPortfolio = nullptr;
    Ref<PanelInvestmentPortfolio> InvestmentPortfolioPanel;

    const Data::InvestmentDetail* Detail() const { return investmentDetail.get(); }
    void SetInfo(int sNo, std::shared_ptr<Investment> shown, InvestmentPortfolio* portfolio,
                 PanelInvestmentPortfolio& panel);
    void UpdateInvestmentView();
    void OnDetailsClicked();
    void OnReinvestClicked();
    void OnCollectEarnings();
    void OnEarningsCollected(int earnings);

    void OnDisable() override;

private:
    void Report();
    void ReportUnlockLater();
    void Unsubscribe();
};

/// The player's investments, one row each, over the list of properties still open to invest in.
class PanelInvestmentPortfolio : public PanelBase {
public:
    static constexpr char PanelPath[] = "UI/PropertyInvestment/PanelInvestmentPortfolio";

    Ref<Object> investmentViewTransform;
    Builder investmentViewPrefab;
    Ref<InvestmentUpsellView> investmentUpsellView;
    Ref<Object> NoInvestmentText;
    Ref<Object> emptyPortfolio;  ///< Shown while the portfolio is empty.
    Ref<Object> UpsellviewContainer;
    std::vector<Ref<InvestmentView>> investmentViews;
    InvestmentPortfolio* investmentPortfolio = nullptr;

    void SetInfo(InvestmentPortfolio* portfolio);
    void RemoveInvestmentView(const std::shared_ptr<Investment>& investment, bool isRemoved);
    void AddInvestmentView(int no, const std::shared_ptr<Investment>& investment);
    void Close(const std::string& buttonname);
    void Close();

    void PrepareEnablePanel(bool instant) override;
    void PrepareDisablePanel(bool instant) override;
    void CompleteDisablePanel() override;

private:
    void RefreshUpsell();
    void KeepFooterLast();
};

/// One day of an investment: locked, ready to collect, or collected.
class DailyEarningView : public Component {
public:
    /// How a cell looks in one of its states.
    struct ViewPreset {
        std::string BGsprite;
        Color TextColor = kWhite;
    };

    Ref<ui::Image> bgImage;
    Ref<ui::Text> dayText, earningAmountText;
    Ref<ui::Toggle> collectEarningToggle;
    Ref<Object> tickMark;
    ViewPreset collectedViewPreset, unlockedViewPreset, lockedViewPreset;

    std::shared_ptr<Earnings::DailyEarning> dailyEarning;
    int day = 1;
    std::shared_ptr<Data::InvestmentDetail> investmentDetail;
    std::shared_ptr<Investment> investment;
    InvestmentPortfolio* investmentPortfolio = nullptr;
    std::function<void(int)> onCollected;

    void SetInfo(int dayNumber, std::shared_ptr<Earnings::DailyEarning> earning,
                 std::shared_ptr<Data::InvestmentDetail> detail, std::shared_ptr<Investment> shown,
                 InvestmentPortfolio* portfolio, std::function<void(int)> collected);
    void UpdateView();
    void ChangeView(const ViewPreset& viewPreset);

    void OnDisable() override;

private:
    void Collected();
    void Unlocked();
};

/// One investment at length, with a cell for each of its days; a day that has come is collected by tapping it.
class PanelInvestmentDetails : public PanelBase {
public:
    static constexpr char PanelPath[] = "UI/PropertyInvestment/PanelInvestmentDetails";

    Ref<ui::Text> propertyNameText, periodText, investmentPeriodLabel, investedAmountText, totalEarningLabelText,
        totalProfitsLabelText, totalEarningAmountText, totalProfitsAmountText, collectButtonAmountText;
    Ref<ui::Image> propertyImage;
    Ref<Object> dailyEarningViewTransform;
    Builder dailyEarningViewPrefab;
    Ref<Object> collectButton;
    Ref<CountDownTimerView> collectInTimer;

    std::shared_ptr<Investment> investment;
    std::shared_ptr<Data::InvestmentDetail> investmentDetail;
    InvestmentPortfolio* investmentPortfolio = nullptr;

    void SetInfo(std::shared_ptr<Investment> shown, InvestmentPortfolio* portfolio);
    void UpdateBottomButtonsPanel();
    void OnDailyEarningCollected(int earningAmount);
    void OnCollectEarnings();
    void ShareInvestmentOnSocial();
    void BackToInvestmentPortfolio();
    void CloseAndBacktoInvestmentPortfolio();
    void Close(const std::string& buttonname);

    void PrepareEnablePanel(bool instant) override;
    void PrepareDisablePanel(bool instant) override;
    void CompleteDisablePanel() override;

private:
    Routine ReportLater(std::shared_ptr<Investment> shown);
    void ClearCells();
};

/// The countdown of a row or of the details: stopped and hidden while a day waits to be collected, running to the
/// next day while none does, left alone once every day is paid.
void FollowNextDay(const Investment& investment, CountDownTimerView& timer);
/// The unlock-item report of a collection; a day cell's names neither the days invested nor the type.
void ReportCollection(const Investment& investment, const std::string& buttonName, bool withSelectedDays,
                      bool withType);

}  // namespace PropertyInvestment::UI
