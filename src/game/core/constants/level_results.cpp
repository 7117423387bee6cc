#include "game/core/constants/level_results.h"

#include <optional>

#include "game/core/constants/switches.h"

namespace VNLGameConstants {
namespace {

std::optional<int> ruleBreaksBeforePolice;

}  // namespace

constinit const Computed<int> copBustingRuleBreakCountCurrent{
    [] { return ruleBreaksBeforePolice.value_or(copBustingRuleBreakCount); },
    [](const int& count) { ruleBreaksBeforePolice = count; }};

}  // namespace VNLGameConstants
