#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/core/lib/ui/panel_base.h"
#include "game/property/investment/investment_handler.h"

namespace ui {
class Dropdown;
}

namespace PropertyInvestment::UI {

// The game's side of the investments: the library it drives stands in VNL::PropertyInvestment.
using namespace VNL::PropertyInvestment;

class PanelInvestmentPortfolio;

/// The game's page on the social network that the popups point to.
inline constexpr char kSocialPage[] = "https://social.pardovix.invalid/pardovix";
/// The game's page in the store, sent with a shared picture.
inline constexpr char kStorePage[] = "https://store.pardovix.invalid/app/pardovix";

/// One property still open to invest in: its picture, the plan's price, and a way to drive there.
class InvestmentEntityUpsellView : public Component {
public:
    Ref<ui::Image> propertyImage;
    Ref<ui::Text> propertyNameText, periodType, earningsAmountText;
    InvestmentEntity* investmentEntity = nullptr;
    Ref<PanelInvestmentPortfolio> investmentPortfolioPanel;
    InvestmentPortfolio* investmentPortfolio = nullptr;

    void SetInfo(const std::string& propertySprite, InvestmentPlan::Period period, PanelInvestmentPortfolio& panel,
                 int earningsAmount, InvestmentEntity& entity, InvestmentPortfolio* portfolio);
    void OnCheckItNowClicked();
    void MoveCartoMarker();
};

/// The properties the player has not invested in yet, for the chosen period, cheapest first.
class InvestmentUpsellView : public Component {
public:
    Builder investmentEntityUpsellViewPrefab;
    Ref<Object> upsellViewTransform;
    Ref<ui::Dropdown> sortByPeriodDropDown;
    Ref<Object> maximizePanel, minimizePanel, Upsellcontainer;
    InvestmentPlan::Period selectedPeriodToSort = InvestmentPlan::Period::WEEKLY;
    Ref<ui::Frame> rectTransform;
    Ref<PanelInvestmentPortfolio> investmentPortfolioPanel;
    InvestmentPortfolio* investmentPortfolio = nullptr;

    void UpdateUpsellView(PanelInvestmentPortfolio& panel, InvestmentPortfolio* portfolio);
    void LoadInvestmentEntityUpsellView(InvestmentPlan::Period period);
    void UnloadInvestmentEntityUpsellView();
    void AddInvestmentEntityUpsellView(InvestmentPlan::Period period, InvestmentEntity& investmentEntity);
    void DropDownValueChanged(int optionSelected);
    void Maximize(bool triggerEvent);
    void Minimize();

    void OnEnable() override;

private:
    float topOffset = 0;
    /// Moves the view's top edge, as its offset from its parent's top.
    void SetTopOffset(float offset);
    bool dropDownJoined = false;
};

/// After investing: the invitation to tell friends.
class PropertyInvestmentShare : public PanelBase {
public:
    static constexpr char PanelPath[] = "UI/PropertyInvestment/PanelInvestmentShare";

    Ref<ui::Text> propertyNameText;
    Ref<ui::Image> propertyImage;
    const InvestmentEntity* investmentEntity = nullptr;
    int period = 7;

    void SetInfo(const InvestmentEntity& entity, int days) {
        investmentEntity = &entity;
        period = days;
    }
    void Share();
    void CollectOnTheirOwn();
    void ShareInvestmentOnSocial();
    void Close(const std::string& buttonname = {});
    /// The way back to driving.
    void BackToDriving() { Close("back_to_driving"); }

    void OnEnable() override;
    void PrepareEnablePanel(bool instant) override;
};

/// A picture of the investment to share, taken of the screen and handed on with a message.
class PropertyInvestmentSnapshot : public PanelBase {
public:
    static constexpr char PanelPath[] = "UI/PropertyInvestment/PanelInvestmentScreenShot";
    static constexpr char kFileName[] = "shared img.png";

    Ref<ui::Image> propertyImage, gameLogo;
    std::string ios_logo = "ui/icons/star", android_logo = "ui/icons/star";
    Ref<ui::Text> desc1, desc2, propertyNameText;
    std::string messageText = "I have invested in a virtual property in Pardovix! Join me as a business partner there!";
    std::string url = kStorePage;
    const InvestmentEntity* investmentEntity = nullptr;
    int period = 7;

    void SetInfo(const InvestmentEntity& entity, int days);
    void Close();
    void ShareInvestmentOnSocial();
    /// `result` is "unknown", "shared" or "notshared"; an empty target skips the report.
    void Sharecallback(const std::string& result, const std::string& shareTarget);
    /// Where the picture is written.
    static std::string PicturePath();

    void OnStart() override;
    void OnEnable() override;
    void PrepareEnablePanel(bool instant) override;
    void CompleteDisablePanel() override;

private:
    Routine CaptureAndShare();
};

/// Points to the game's social page to hear when the earnings are ready.
class PropertyInvestmentGetnotified : public PanelBase {
public:
    static constexpr char PanelPath[] = "UI/PropertyInvestment/PanelInvestmentGetNotified";

    Ref<ui::Image> propertyImage;
    const InvestmentEntity* investmentEntity = nullptr;
    int period = 7;

    void SetInfo(const InvestmentEntity& entity, int days) {
        investmentEntity = &entity;
        period = days;
    }
    void MissOut();
    void NotifyMeToCollect();
    void ShareInvestmentOnSocial();
    void Close();

    void OnEnable() override;
    void PrepareEnablePanel(bool instant) override;
    void CompleteDisablePanel() override;
};

/// The up-sell list; its rows are made from a template it holds.
InvestmentUpsellView& BuildInvestmentUpsellView(ui::Node parent);

}  // namespace PropertyInvestment::UI
