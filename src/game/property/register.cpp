#include "game/property/register.h"

#include "game/device/register.h"
#include "game/property/investment/investment_entity.h"

#include "game/property/links/analytics_link.h"
#include "game/property/links/level_link.h"

void RegisterProperty() {
    JoinPropertyToLevel();
    JoinPropertyToAnalytics();
    // The properties and their plans are held from the first scene on, so that the offline cache is read at start
    // and the investment window finds them whatever scene it opens in.
    AddBesideDeviceServices([](Object& root) {
        root.AddChild("InvestmentEntityDynamicData").Add<VNL::PropertyInvestment::InvestmentEntityDynamicData>();
    });
}
