#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/property/investment/investment_handler.h"

namespace ui {
class Text;
}

namespace PropertyInvestment::UI {

// The game's side of the investments: the library it drives stands in VNL::PropertyInvestment.
using namespace VNL::PropertyInvestment;

class PanelInvestmentOptions;
class PanelInvestmentAcknowledgement;
class PanelInvestmentPortfolio;
class PanelInvestmentDetails;
class PropertyInvestmentGetnotified;
class PropertyInvestmentShare;
class PropertyInvestmentSnapshot;
class PropertPortfolioButton;

/// The free-drive window in which the player invests in properties, follows the investments and collects their
/// earnings; its second tab holds the car rentals. It starts the investment handler with its scene, makes its panels
/// from their templates on first use, switches between them and closes the window.
class InvestmentUIManager : public Component, public VNL::PropertyInvestment::UI::IInvestmentUIManager {
public:
    static inline Ref<InvestmentUIManager> instance;
    /// Set by an up-sell row: the options reports of the next visit say they came from the window.
    static inline bool investmentIconClicked = false;
    static inline std::string InvestmentOpenedSource;  ///< The analytics source of the panels' reports.
    static inline std::string InvestmentNotifySource;  ///< The source of the notify and not-enough reports.
    /// Builds the rentals tab's screen into its container, once, when the window is built; the rentals set it.
    static inline std::function<void(Object& container)> buildCarRentalPanel;
    /// The rentals screen's own close, which the window's close button runs while the rentals tab shows.
    static inline std::function<void()> closeCarRentalPanel;

    Ref<Object> parent;                           ///< The window root: the window is open while it is active.
    Ref<Object> PropertyInvestmentParentPanel;    ///< The properties tab, where the property panels are made.
    Ref<Object> carRentalPanel;                   ///< The rentals tab.
    Ref<Object> shareParent;                      ///< Holds the share popups; shown apart from `parent`.
    Ref<Component> _canvas;                       ///< The window's canvas, off while a not-enough popup covers it.
    Ref<PropertPortfolioButton> portfolioButton;  ///< The HUD's button, once the HUD is up.
    Ref<ui::Text> statusText;

    Ref<PanelInvestmentOptions> panelInvestmentOptions;
    Ref<PanelInvestmentAcknowledgement> panelInvestmentAcknowledgement;
    Ref<PanelInvestmentPortfolio> panelInvestmentPortfolio;
    Ref<PanelInvestmentDetails> panelInvestmentDetails;
    Ref<PropertyInvestmentGetnotified> panelGetNotified;
    Ref<PropertyInvestmentShare> panelInvestmentShare;
    Ref<PropertyInvestmentSnapshot> panelInvestmentScreenShot;

    static InvestmentUIManager* Instance() { return instance.Get(); }
    /// Shows the HUD's controls again, as the window and its popups leave the road.
    static void ShowHudControls();
    /// Hides the window's root, the panels' way out to another panel or to driving.
    static void HideWindowRoot();
    bool InvestmentUIActive() const { return parent && parent->IsActiveSelf(); }
    static std::string InvestmentSource();

    void ShowInvestmentOptionsPanel(const std::string& investmentEntityName) override;
    void ShowInvestmentDetailsPanel(const std::shared_ptr<Investment>& investment) override;
    /// `period` in days.
    void ShowInvestmentAcknowledgePanel(const InvestmentEntity& investmentEntity, int period);
    void ShowInvestmentAcknowledgePanel(const InvestmentEntity& investmentEntity,
                                        InvestmentPlan::Period period) override {
        ShowInvestmentAcknowledgePanel(investmentEntity, static_cast<int>(period));
    }
    void ShowInvestmentGetNotified(const InvestmentEntity& investmentEntity, int period);
    void ShowInvestmentShare(const InvestmentEntity& investmentEntity, int period);
    void ShowInvestmentScreenShot(const InvestmentEntity& investmentEntity, int period);
    /// The window's entry from the HUD, and where the panels go back to.
    void ShowInvestmentPortfolioPanel() override;
    void OnclickInvestmentIcon();
    void UnloadPanels();
    void Close();
    void EnableCanvas();
    void DisableCanvas();
    void SaveDataWithDelay();
    void SaveToCloud();
    void LoadCloudData();
    static bool CanshowBlipPropertyInvestment();
    void MovetoNextInvestment();
    void UpdateStatus(const std::string& message);
    static void Log(const std::string& message);
    static void LogError(const std::string& message);

    // The reports that every investment panel sends.
    static void FirebaseEventsDisplayInvestment(const std::string& action, const InvestmentEntity* investmentEntity,
                                                InvestmentPlan::Period period, const std::string& buttonName,
                                                const InvestmentPlan* plan);
    static void FirebaseEventsDisplayYourInvestments(const std::string& action, const InvestmentPortfolio* portfolio,
                                                     int coins, const std::string& buttonName,
                                                     const Investment* investment);
    static void FirebaseEventsDisplayInvestmentDetails(const std::string& action, const Investment& investment,
                                                       const std::string& buttonName);
    static void FirebaseEventsDisplayCommon(const std::string& eventName, const std::string& action,
                                            const InvestmentEntity& investmentEntity, int period,
                                            const std::string& buttonName = {}, const std::string& share_status = {});
    static void FirebaseEventsUnlockByTimer(const std::string& eventName, const std::string& action,
                                            const Investment& investment, const std::string& source);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    Routine StartHandler();
    Routine ShowPortfolioWhenReady();
    template <class Panel>
    Panel* LoadPanel(const char* path, Object& container);
    /// The panel made once and then kept for the rest of the scene.
    template <class Panel>
    Panel* PanelIn(Ref<Panel>& held, Object& container);
    template <class Popup>
    void ShowPopup(Ref<Popup>& held, const InvestmentEntity& investmentEntity, int period);
    /// Opens the window on the properties tab.
    void OpenPropertiesTab();
};

/// Only logs: the share popups do the real sharing.
class PropertyInvestmentSharer : public IInvestmentSharer {
public:
    void Share(const std::string& entityName) override;
};
class PropertyInvestmentNotifier : public IInvestmentNotifier {
public:
    void Notify(const std::string& entityName) override;
};

/// Builds the window into a free-drive scene and makes its panel templates known.
void BuildInvestmentWindow(Object& root);

}  // namespace PropertyInvestment::UI

using InvestmentUIManager = PropertyInvestment::UI::InvestmentUIManager;
