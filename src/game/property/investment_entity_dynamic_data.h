#pragma once

#include <string>

/// TODO(property): reading and caching the investment plans.
namespace InvestmentEntityDynamicData {
inline std::string JsonString;  ///< The remote plan document.
}
