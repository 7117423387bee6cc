/*
 * Registers a reader for one remote key; the assignment runs when that reader is called, not when
 * joining.
 */
#include "game/property/links/analytics_link.h"

#include "game/analytics/remote/remote_keys.h"
#include "game/core/constants/documents.h"
#include "game/property/investment_entity_dynamic_data.h"

void JoinPropertyToAnalytics() {
    remote_keys::AddRead("property_investment_data", "",
                         [] { InvestmentEntityDynamicData::JsonString = VNLGameConstants::InvestmentData; });
}
