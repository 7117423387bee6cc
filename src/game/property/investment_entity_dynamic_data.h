#pragma once

#include "game/property/investment/investment_entity.h"

using InvestmentEntityDynamicData = VNL::PropertyInvestment::InvestmentEntityDynamicData;
