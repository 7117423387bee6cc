/*
 * Connects the level's property hooks to the investment window, the share window and the marker
 * holder. The lambdas read the static instances when called, not when joined, so a hook that fires
 * before they exist answers false or does nothing.
 */
#include "game/property/links/level_link.h"

#include "engine/base/ref.h"
#include "game/level/property_link.h"
#include "game/property/property_markers_holder.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/portfolio_button.h"
#include "game/property/ui/share_popups.h"

namespace {

const Ref<InvestmentUIManager>& Investments() {
    return InvestmentUIManager::instance;
}

}  // namespace

void JoinPropertyToLevel() {
    LevelProperty::investing.Join([] { return Investments() && Investments()->InvestmentUIActive(); });
    // The window can exist while shareParent is still null, which counts as not sharing.
    LevelProperty::sharing.Join(
        [] { return Investments() && Investments()->shareParent && Investments()->shareParent->IsActive(); });
    LevelProperty::hudButtons.emplace_back(::PropertyInvestment::UI::BuildPortfolioButton);
    LevelProperty::investmentMarkerWanted.Add(Forever(), [] {
        if (PropertyMarkersHolder::instance) PropertyMarkersHolder::instance->MovetoRandomInvestment();
    });
    LevelProperty::investmentClosed.Add(Forever(), [] {
        if (Investments()) Investments()->Close();
    });
    LevelProperty::shareClosed.Add(Forever(), [] {
        if (!Investments()) return;
        // The notice of the social page waits for its own button.
        const InvestmentUIManager& investments = *Investments();
        // A null notice panel counts as not notifying, so the share panel can still be closed.
        const bool isNotifying = investments.panelGetNotified && investments.panelGetNotified->Self().IsActive();
        const auto& share = investments.panelInvestmentShare;
        // While the notice is active, the share panel is left as it is too.
        if (isNotifying || !share || !share->Self().IsActive()) return;
        share->Close();
        share->Disable(true);
    });
}
