#include "game/core/constants/level_results.h"

#include <optional>

#include "game/core/constants/switches.h"

namespace VNLGameConstants {
namespace {

std::optional<int> ruleBreaksBeforePolice;

}  // namespace

constinit const Computed<int> copBustingRuleBreakCountCurrent{[] {
                                                                  if (!ruleBreaksBeforePolice)
                                                                      ruleBreaksBeforePolice =
                                                                          copBustingRuleBreakCount.Get();
                                                                  return *ruleBreaksBeforePolice;
                                                              },
                                                              [](const int& count) { ruleBreaksBeforePolice = count; }};

void TakeRunStateAtStart() {
    copBustingRuleBreakCountCurrent.Get();
}

}  // namespace VNLGameConstants
