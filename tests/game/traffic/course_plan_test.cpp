/*
 * Checks course planning against the real town: that each known feature can be placed, that rules
 * along a route are counted, and that requests which cannot be met are reported through Fits.
 * Routes come from junction names, so the expected counts depend on the town's data.
 */
#include <gtest/gtest.h>

#include "game/traffic/course/course_rules.h"
#include "game/traffic/feature_routes.h"
#include "game/traffic/roadsigns.h"

namespace {

using Kind = CoursePlan::TownRule::Kind;

TEST(CoursePlanTest, TheTownHasAPlaceForEveryFeature) {
    for (const CourseFeature& feature : course_rules::Features()) {
        const CoursePlan plan = PlanTeaching(feature.name);
        // PlanTeaching returns an empty plan when it finds no place, so this must stop the test
        // before front() is called.
        ASSERT_EQ(plan.features.size(), 1u) << feature.name;
        EXPECT_EQ(plan.signs.front(), feature.sign) << feature.name;
    }
}

TEST(CoursePlanTest, CountsTheTownsRulesAlongTheRoute) {
    const CoursePlan plan =
        course_rules::Plan(RouteThrough({"market_school", "market_park", "market_palm", "grand_palm"}));
    const auto count = [&](Kind kind) { return std::ranges::count(plan.townRules, kind, &CoursePlan::TownRule::kind); };
    EXPECT_EQ(count(Kind::StopSign), 1);
    EXPECT_EQ(count(Kind::Signal), 1);
    EXPECT_EQ(count(Kind::SpeedLimit), 3);
    EXPECT_EQ(count(Kind::DoubleLine), 2);
    EXPECT_EQ(count(Kind::Turn), 1);
    // The five counts above add up to 8, so ruleTotal is not their plain sum.
    EXPECT_EQ(plan.ruleTotal, 7);
}

TEST(CoursePlanTest, SaysWhatDoesNotFitAndKeepsClearOfBays) {
    const Route route = RouteThrough({"market_park", "market_palm"});
    EXPECT_TRUE(course_rules::Plan(route, {{"slippery"}}).Fits());
    // The route takes slippery alone, so the last two requests fail through the added flagger and
    // the bay at 40 to 70.
    for (const CourseRequest& request :
         {CourseRequest{{"toll"}}, CourseRequest{{"jousting"}}, CourseRequest{{"slippery", "flagger"}},
          CourseRequest{{"slippery"}, {{40, 70}}}}) {
        EXPECT_FALSE(course_rules::Plan(route, request).Fits()) << request.features.back();
    }
}

}  // namespace
