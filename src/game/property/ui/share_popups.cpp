/*
 * Fills the list of properties still open to invest in and runs the popups that follow an
 * investment: the shout-out, the picture to share and the notice of the social page. The list is
 * rebuilt for the chosen period from what InvestmentHandler offers, and a tapped row closes the
 * portfolio and sends the map marker to its property. The popups keep a plain pointer to the
 * property and a day count, which must be set before they are enabled, since their enable steps
 * read both and skip their work without a property. Their buttons hand over to InvestmentUIManager
 * for the next popup, or close the window and bring the driving HUD back.
 */
#include "game/property/ui/share_popups.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/core/lib/device_size.h"
#include "game/level/hud/hud_context.h"
#include "game/property/property_markers_holder.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/options_panels.h"
#include "game/property/ui/portfolio_panels.h"

namespace PropertyInvestment::UI {

namespace {

/// Back to driving: the window and its popups closed, the HUD and the minimap shown.
void ReturnToDriving() {
    // The window may not exist, and either parent may be unset; the HUD and the minimap come back
    // in all these cases.
    if (InvestmentUIManager* window = InvestmentUIManager::Instance()) {
        if (window->parent) window->parent->SetActive(false);
        if (window->shareParent) window->shareParent->SetActive(false);
    }
    InvestmentUIManager::ShowHudControls();
    hud::ShowMinimap(0);
}

// Passes on the property's own name, not its translated title. Without a property or a registered
// sharer the call does nothing, and its callers still go on to close their popup.
void Share(const InvestmentEntity* entity) {
    if (!entity) return;
    if (const auto& sharer = InvestmentHandler::Instance().InvestmentSharer()) sharer->Share(entity->name);
}

}  // namespace

// The up-sell list.

void InvestmentEntityUpsellView::SetInfo(const std::string& propertySprite, InvestmentPlan::Period period,
                                         PanelInvestmentPortfolio& panel, int earningsAmount, InvestmentEntity& entity,
                                         InvestmentPortfolio* portfolio) {
    propertyImage->sprite = propertySprite;
    periodType->text = PeriodTitle(static_cast<int>(period));
    earningsAmountText->text = std::to_string(earningsAmount);
    // The name label is optional in the row's layout, while the picture, period and amount must be
    // bound.
    if (propertyNameText) propertyNameText->text = EntityTitle(entity.name);
    // The row owns neither the property nor the panel, so the property has to outlive the row.
    investmentEntity = &entity;
    investmentPortfolioPanel = &panel;
    investmentPortfolio = portfolio;
}

void InvestmentEntityUpsellView::OnCheckItNowClicked() {
    if (!investmentEntity) return;
    // Reported before the marker moves, because that step closes the portfolio this row belongs
    // to.
    InvestmentUIManager::FirebaseEventsDisplayYourInvestments("tap", investmentPortfolio, 0,
                                                              TrEnglish(investmentEntity->name), nullptr);
    MoveCartoMarker();
    InvestmentUIManager::investmentIconClicked = true;
}

void InvestmentEntityUpsellView::MoveCartoMarker() {
    // The name and the panel are held in locals before the panel is shut. From there on the
    // function reads no member of the row, so it can finish even if the row goes away with its
    // panel.
    const std::string name = investmentEntity ? investmentEntity->name : std::string();
    if (const Ref<PanelInvestmentPortfolio> panel = investmentPortfolioPanel) {
        panel->Disable(true);
        panel->Close();
    }
    LogInfo("InvestmentEntityUpsellView: Investment name " + name);
    if (PropertyMarkersHolder::instance) PropertyMarkersHolder::instance->MovetoInvestment(name);
}

void InvestmentUpsellView::OnEnable() {
    if (sortByPeriodDropDown) {
        // The caption names the period of the rows below: the one chosen last, weekly at first. Picking the other
        // period always switches the list.
        sortByPeriodDropDown->SetOptions({Tr("PI.PeriodW.Text"), Tr("PI.PeriodM.Text")});
        // The option index follows the order given above: 0 is weekly, 1 is monthly. Setting it
        // silently keeps DropDownValueChanged from rebuilding the list and reporting a tap the
        // player never made.
        sortByPeriodDropDown->SetValueSilently(selectedPeriodToSort == InvestmentPlan::Period::MONTHLY ? 1 : 0);
        // OnEnable can run many times over the life of the list, but the handler may be joined
        // just once. Joined twice, a single pick would rebuild the rows twice and send two
        // reports.
        if (!dropDownJoined) {
            sortByPeriodDropDown->valueChanged.Add(*this, &InvestmentUpsellView::DropDownValueChanged);
            dropDownJoined = true;
        }
    }
    Maximize(false);
}

void InvestmentUpsellView::UpdateUpsellView(PanelInvestmentPortfolio& panel, InvestmentPortfolio* portfolio) {
    // The panel and portfolio are stored before loading because the new rows receive them, and no
    // row is added while the panel is unset.
    investmentPortfolioPanel = &panel;
    investmentPortfolio = portfolio;
    UnloadInvestmentEntityUpsellView();
    LoadInvestmentEntityUpsellView(selectedPeriodToSort);
}

void InvestmentUpsellView::UnloadInvestmentEntityUpsellView() {
    if (!upsellViewTransform) return;
    // Walks a copy of the children, since destroying a row may change the list being walked. The
    // row is hidden first so that it is out of sight even if its removal comes later.
    for (Object* row : std::vector(upsellViewTransform->Children())) {
        row->SetActive(false);
        Destroy(*row);
    }
}

void InvestmentUpsellView::LoadInvestmentEntityUpsellView(InvestmentPlan::Period period) {
    ::LogError("InvestmentUpsellView: Loading the properties of " + std::string(PeriodName(period)));
    // Remembered so that the next UpdateUpsellView loads the same period and the drop-down caption
    // still matches the rows after the list is shown again.
    selectedPeriodToSort = period;
    for (InvestmentEntity* entity : InvestmentHandler::Instance().GetAvailableTopInvestmentEntities(period))
        AddInvestmentEntityUpsellView(period, *entity);
}

void InvestmentUpsellView::AddInvestmentEntityUpsellView(InvestmentPlan::Period period,
                                                         InvestmentEntity& investmentEntity) {
    // A property without a plan for this period gets no row. The plan also supplies the amount the
    // row shows, so a monthly list shows monthly amounts.
    const InvestmentPlan* plan = investmentEntity.PlanOf(period);
    if (!plan || !investmentPortfolioPanel) return;
    Object& row =
        Instantiate(investmentEntityUpsellViewPrefab, "InvestmentEntityUpsellView", upsellViewTransform.Get());
    row.Require<InvestmentEntityUpsellView>().SetInfo(investmentEntity.image, period, *investmentPortfolioPanel,
                                                      plan->Amount, investmentEntity, investmentPortfolio);
}

void InvestmentUpsellView::DropDownValueChanged(int optionSelected) {
    // Loading only appends rows, so the old ones have to go first or weekly and monthly offers
    // would stand together.
    UnloadInvestmentEntityUpsellView();
    std::string buttonName;
    if (optionSelected == 1) {
        LoadInvestmentEntityUpsellView(InvestmentPlan::Period::MONTHLY);
        buttonName = "sort_by_monthly";
    } else if (optionSelected == 0) {
        LoadInvestmentEntityUpsellView(InvestmentPlan::Period::WEEKLY);
        buttonName = "sort_by_weekly";
    } else {
        return;
    }
    InvestmentUIManager::FirebaseEventsDisplayYourInvestments("tap", investmentPortfolio, 0, buttonName, nullptr);
}

void InvestmentUpsellView::SetTopOffset(float offset) {
    // The list stands in a column of its own beside the investments, so its height follows its open or collapsed
    // header; the offset is kept for the sheet's readers.
    topOffset = offset;
}

// OnEnable passes false, so opening the list is not counted as a tap; pass true when the player
// presses the button.
void InvestmentUpsellView::Maximize(bool triggerEvent) {
    minimizePanel->SetActive(false);
    maximizePanel->SetActive(true);
    SetTopOffset(DeviceSize::isPhone() ? 69.f : 80.f);
    Upsellcontainer->SetActive(true);
    if (triggerEvent)
        InvestmentUIManager::FirebaseEventsDisplayYourInvestments("tap", investmentPortfolio, 0, "maximize", nullptr);
}

// Hides the rows' container without destroying them, so Maximize can show the same rows again with
// no reload. Unlike Maximize, this always reports a tap.
void InvestmentUpsellView::Minimize() {
    minimizePanel->SetActive(true);
    maximizePanel->SetActive(false);
    SetTopOffset(DeviceSize::isPhone() ? -300.f : -460.f);
    Upsellcontainer->SetActive(false);
    InvestmentUIManager::FirebaseEventsDisplayYourInvestments("tap", investmentPortfolio, 0, "minimize", nullptr);
}

// The shout-out.

void PropertyInvestmentShare::OnEnable() {
    if (investmentEntity)
        InvestmentUIManager::FirebaseEventsDisplayCommon("display_shout_out_popup", "shown", *investmentEntity, period);
}

void PropertyInvestmentShare::PrepareEnablePanel(bool) {
    if (!investmentEntity) return;
    propertyNameText->text = EntityTitle(investmentEntity->name);
    propertyImage->sprite = investmentEntity->image;
}

// Needs both the property and the window; lacking either, neither the picture is shown nor the tap
// reported.
void PropertyInvestmentShare::Share() {
    if (!investmentEntity || !InvestmentUIManager::Instance()) return;
    const InvestmentEntity& entity = *investmentEntity;
    InvestmentUIManager::Instance()->ShowInvestmentScreenShot(entity, period);
    InvestmentUIManager::FirebaseEventsDisplayCommon("display_shout_out_popup", "tap", entity, period,
                                                     "tell_your_friends");
}

void PropertyInvestmentShare::CollectOnTheirOwn() {
    if (!investmentEntity) return;
    // The notifier is optional and receives the property's own name; the steps below run with or
    // without it.
    if (const auto& notifier = InvestmentHandler::Instance().InvestmentNotifier())
        notifier->Notify(investmentEntity->name);
    if (InvestmentUIManager::Instance())
        InvestmentUIManager::Instance()->ShowInvestmentShare(*investmentEntity, period);
    Close();
    Disable(false);
}

void PropertyInvestmentShare::ShareInvestmentOnSocial() {
    // Qualified with the namespace because the plain name would find this class's own Share(),
    // which takes no argument and opens the picture instead.
    UI::Share(investmentEntity);
    Disable(false);
}

void PropertyInvestmentShare::Close(const std::string& buttonname) {
    ReturnToDriving();
    // An empty button name closes without a report, so a close that is not a button press leaves
    // no tap behind.
    if (!buttonname.empty() && investmentEntity)
        InvestmentUIManager::FirebaseEventsDisplayCommon("display_shout_out_popup", "tap", *investmentEntity, period,
                                                         buttonname);
}

// The picture to share.

std::string PropertyInvestmentSnapshot::PicturePath() {
    return (std::filesystem::path(files::DataFolder()) / "cache" / kFileName).string();
}

void PropertyInvestmentSnapshot::OnStart() {
    gameLogo->sprite = android_logo;
    desc1->text = Tr("QMZRT.PI.JustInvested.Text");
    desc2->text = "DOWNLOAD PARDOVIX FOR FREE FROM PLAY STORE NOW!";
}

// The shown event is sent here and not in OnEnable as in the other popups, so call this once for
// each showing, and before enabling: OnEnable starts the capture only when a property is set.
void PropertyInvestmentSnapshot::SetInfo(const InvestmentEntity& entity, int days) {
    investmentEntity = &entity;
    period = days;
    InvestmentUIManager::FirebaseEventsDisplayCommon("display_invested_popup", "shown", entity, days);
}

void PropertyInvestmentSnapshot::PrepareEnablePanel(bool) {
    if (!investmentEntity) return;
    propertyImage->sprite = investmentEntity->image;
    if (propertyNameText) propertyNameText->text = EntityTitle(investmentEntity->name);
}

void PropertyInvestmentSnapshot::OnEnable() {
    if (investmentEntity) Start(CaptureAndShare());
}

Routine PropertyInvestmentSnapshot::CaptureAndShare() {
    // Waits for the frame to be finished, so that the capture finds this popup drawn with the
    // picture and name set in PrepareEnablePanel.
    co_await EndOfFrame();
    const std::string path = PicturePath();
    // The cache folder may not exist yet, and it has to be there before the capture writes its
    // file into it.
    files::MakeFolders(std::filesystem::path(path).parent_path());
    // Without a drawn frame there is nothing to capture; the message goes on its own.
    if (!render::HasDrawn() || !render::Capture(path)) LogWarning("PropertyInvestmentSnapshot: no picture taken");
    // Leaves the popup on screen for another second before the callback closes it, whether or not
    // the capture worked.
    co_await RealSeconds(1.f);
    // The platform has no share sheet of its own; it answers as a sheet dismissed without a choice.
    Sharecallback("unknown", {});
}

// Closes the popup whatever the outcome, then reports only a share whose target is known.
// CaptureAndShare passes an empty target, so its call ends at the check below without a report.
void PropertyInvestmentSnapshot::Sharecallback(const std::string& result, const std::string& shareTarget) {
    Close();
    Disable(false);
    if (shareTarget.empty() || !investmentEntity) return;
    InvestmentUIManager::FirebaseEventsDisplayCommon("display_invested_popup", "tap", *investmentEntity, period,
                                                     ToLower(shareTarget), ToLower(result));
}

void PropertyInvestmentSnapshot::Close() {
    ReturnToDriving();
}

void PropertyInvestmentSnapshot::ShareInvestmentOnSocial() {
    UI::Share(investmentEntity);
    Disable(false);
}

void PropertyInvestmentSnapshot::CompleteDisablePanel() {
    // Covers the ways out that call Disable without Close, such as ShareInvestmentOnSocial: the
    // window's parents are still hidden once the popup has finished disabling.
    if (InvestmentUIManager* window = InvestmentUIManager::Instance()) {
        if (window->parent) window->parent->SetActive(false);
        if (window->shareParent) window->shareParent->SetActive(false);
    }
}

// The notice of the social page.

void PropertyInvestmentGetnotified::OnEnable() {
    if (investmentEntity)
        InvestmentUIManager::FirebaseEventsDisplayCommon("display_get_notified_popup", "shown", *investmentEntity,
                                                         period);
}

void PropertyInvestmentGetnotified::PrepareEnablePanel(bool) {
    if (investmentEntity) propertyImage->sprite = investmentEntity->image;
}

void PropertyInvestmentGetnotified::MissOut() {
    if (!investmentEntity || !InvestmentUIManager::Instance()) return;
    // Both answers of this notice lead to the same share popup with the same property and period.
    // They differ in the button name reported and in that NotifyMeToCollect also opens the social
    // page.
    InvestmentUIManager::Instance()->ShowInvestmentShare(*investmentEntity, period);
    InvestmentUIManager::Instance()->shareParent->SetActive(true);
    InvestmentUIManager::FirebaseEventsDisplayCommon("display_get_notified_popup", "tap", *investmentEntity, period,
                                                     "miss_out");
}

void PropertyInvestmentGetnotified::NotifyMeToCollect() {
    if (!investmentEntity || !InvestmentUIManager::Instance()) return;
    InvestmentUIManager::Instance()->ShowInvestmentShare(*investmentEntity, period);
    InvestmentUIManager::Instance()->shareParent->SetActive(true);
    InvestmentUIManager::FirebaseEventsDisplayCommon("display_get_notified_popup", "tap", *investmentEntity, period,
                                                     "notify_me");
    // Opened last, when the next popup is already up and the tap reported, so the player returns
    // from the page to a finished screen.
    platform::OpenAddress(kSocialPage);
}

void PropertyInvestmentGetnotified::ShareInvestmentOnSocial() {
    UI::Share(investmentEntity);
    Disable(false);
}

// Leaves the share parent to CompleteDisablePanel, which hides it when disabling is done, and does
// not touch the window's main parent.
void PropertyInvestmentGetnotified::Close() {
    InvestmentUIManager::ShowHudControls();
    hud::ShowMinimap(0);
    Disable(false);
}

void PropertyInvestmentGetnotified::CompleteDisablePanel() {
    if (InvestmentUIManager* window = InvestmentUIManager::Instance(); window && window->shareParent)
        window->shareParent->SetActive(false);
}

}  // namespace PropertyInvestment::UI
