/*
 * Keeps two counts of the run in file-local variables behind computed handles, one starting at 0
 * and the other filled from a stored setting on its first read.
 */
#include "game/core/constants/level_results.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/base/strings.h"

#include "game/core/constants/switches.h"

namespace VNLGameConstants {
namespace {

// Empty means that the setting has not been taken yet; 0 could not mark that, as it can be a real
// count.
std::optional<int> ruleBreaksBeforePolice;
int _rulesNotFollowed = 0;

}  // namespace

constinit const Computed<int> noOfRulesNotFollowed{[] { return _rulesNotFollowed; },
                                                   [](const int& count) {
                                                       LogInfo(Format("Rules Not Followed Debug :{0}", count));
                                                       _rulesNotFollowed = count;
                                                   }};

// A write before the first read fills the optional too, and the stored setting is then not taken.
constinit const Computed<int> copBustingRuleBreakCountCurrent{[] {
                                                                  if (!ruleBreaksBeforePolice)
                                                                      ruleBreaksBeforePolice =
                                                                          copBustingRuleBreakCount.Get();
                                                                  return *ruleBreaksBeforePolice;
                                                              },
                                                              [](const int& count) { ruleBreaksBeforePolice = count; }};

void TakeRunStateAtStart() {
    // The result is dropped: the read is needed because it fills the optional.
    copBustingRuleBreakCountCurrent.Get();
}

}  // namespace VNLGameConstants
