#include "game/level/hud/hud_context.h"
#include "game/level/hud/ui_manager.h"
#include "game/property/ui/investment_ui_manager.h"
#include "playtest.h"

namespace playtest {
namespace {

/// `property NAME`: opens a property's plans, or its details once it is invested in, as parking at its marker does.
Json OpenProperty(const Words& words) {
    InvestmentUIManager* window = InvestmentUIManager::Instance();
    if (!window) Fail("there is no investment window here");
    if (!VNL::PropertyInvestment::InvestmentHandler::Instance().GetInvestmentEntity(words[0]))
        Fail("there is no property " + words[0]);
    InvestmentUIManager::InvestmentOpenedSource = InvestmentUIManager::InvestmentNotifySource =
        "ingame_investment_marker";
    if (const Ref<UIManager> hud = UIManager::ui()) hud->HideOnScreenUI();
    hud::HideMinimap();
    window->ShowInvestmentOptionsPanel(words[0]);
    return Json();
}

const Command kProperty{"property NAME", OpenProperty};

}  // namespace
}  // namespace playtest
