/*
 * Checks the coin arithmetic of a ride, from the random fare for a route's length to the stars,
 * penalties and earnings at its end. The inputs travel through static MissionVariables: the
 * multiplier, deduction and fare are assigned first, Init takes the rules count at the start, and
 * RideResult::Of then works out the result. Because that state is static, each test sets the
 * values it relies on before it calls.
 */
#include <cmath>

#include "game/freedrive/rides/ride_fares.h"
#include "support/engine_test.h"

namespace {

class RideFaresTest : public EngineTest {};

// One route length and the fares expected for it at a multiplier of 1.
struct Band {
    float miles;
    int low, high;  ///< Both included.
};

// The lengths sit on the edges of the bands: 0.5 miles still pays the lowest, 0.51 the middle, and
// 1.2 already the top. A length that is not a number pays the top band too.
TEST_F(RideFaresTest, FaresFallInTheBandOfTheRouteLengthAndScaleWithTheMultiplier) {
    const Band bands[] = {
        {0, 185, 200},    {0.5f, 185, 200}, {0.51f, 225, 250}, {1.19f, 225, 250},
        {1.2f, 275, 299}, {4, 275, 299},    {NAN, 275, 299},
    };
    for (int multiplier : {1, 3, 0}) {
        MissionVariables::FareMultiplier = multiplier;
        for (const Band& band : bands) {
            bool sawLow = false, sawHigh = false;
            // The widest band holds 26 fares, 225 to 250. If they are drawn evenly, 400 draws miss
            // a given end about once in several million runs.
            for (int draw = 0; draw < 400; ++draw) {
                const int fare = MissionVariables::GetActualFareAmount(band.miles);
                ASSERT_GE(fare, band.low * multiplier) << band.miles << " miles";
                ASSERT_LE(fare, band.high * multiplier) << band.miles << " miles";
                // A multiplier of 0 would divide by zero here. Its fares are 0, which counts as
                // both ends of the band at once.
                if (multiplier) {
                    ASSERT_EQ(fare % multiplier, 0);
                }
                sawLow |= fare == band.low * multiplier;
                sawHigh |= fare == band.high * multiplier;
            }
            EXPECT_TRUE(sawLow && sawHigh) << band.miles << " miles: both ends of the band are drawn";
        }
    }
}

struct Outcome {
    int lostHealth, rulesNow, rulesAtStart;
    int stars, damagePenalty, rulesPenalty;
};

TEST_F(RideFaresTest, DamageAndThreeBrokenRulesEachCostAStarAndCoinsOffTheFare) {
    const Outcome cases[] = {
        {0, 0, 0, 3, 0, 0},    // A clean ride.
        {1, 2, 0, 2, 20, 10},  // Two broken rules cost coins but no star.
        {0, 3, 0, 2, 0, 15},   // Three do.
        {2, 7, 0, 1, 40, 30},  // The rules counted stop at six.
        {0, 4, 6, 3, 0, 0},    // The count was cleared during the ride.
        {0, 9, 5, 2, 0, 20},   // Only those broken since the ride began.
    };
    MissionVariables::FareMultiplier = 1;
    MissionVariables::ActualFareAmount = 250;
    for (const Outcome& ride : cases) {
        // The count at the start is subtracted from the count at the end. In the last case 9 - 5 =
        // 4 rules cost 4 * 5 = 20 coins and one star; with 4 now and 6 at the start the difference
        // is negative and costs nothing.
        MissionVariables::Init(5, ride.rulesAtStart);
        // The first argument is the health left, not the health lost: two damages go in as 3 of 5
        // and cost 2 * 20 = 40 coins.
        const RideResult result = RideResult::Of(5 - ride.lostHealth, 5, ride.rulesNow, 3);
        EXPECT_EQ(result.starsWon, ride.stars) << ride.lostHealth << " lost, " << ride.rulesNow << " broken";
        EXPECT_EQ(result.damagePenalty, ride.damagePenalty);
        EXPECT_EQ(result.rulesBrokenPenalty, ride.rulesPenalty);
        EXPECT_EQ(result.earned, 250 - ride.damagePenalty - ride.rulesPenalty);
        EXPECT_EQ(MissionVariables::TotalEarnedAmount, result.earned);
        // The last argument to Of was 3, yet the amount is twice the earnings, because the ride's
        // own payment is the first share: 230 earned gives 460 more.
        EXPECT_EQ(result.multipliedEarningsAmount, 2 * result.earned);
    }
}

TEST_F(RideFaresTest, PenaltiesScaleWithTheMultiplierAndMayTakeMoreThanTheFare) {
    MissionVariables::FareMultiplier = 3;
    MissionVariables::ActualFareAmount = 10;
    MissionVariables::Init(5, 0);
    // One damage costs 20 * 3 = 60 and one rule 5 * 3 = 15, so a fare of 10 ends at -65. The
    // earnings are not held at zero.
    const RideResult result = RideResult::Of(4, 5, 1, 2);
    EXPECT_EQ(result.damagePenalty, 60);
    EXPECT_EQ(result.rulesBrokenPenalty, 15);
    EXPECT_EQ(result.earned, 10 - 60 - 15);
}

TEST_F(RideFaresTest, ARemoteMultiplierOrDeductionNearTheTopOfAnIntOrBelowZeroNeitherWrapsNorPays) {
    // A multiplier of a billion times five damages of 20 coins wrapped an int round; one below 0 paid for each hit.
    struct Case {
        int multiplier, deduction;
        int lowFare, highFare;  ///< Of a long route, both included.
        int damagePenalty, rulesPenalty;
    };
    // Fares and penalties are each held between 0 and a billion. In the first row 5 * 20 *
    // 1'000'000'000 would be a hundred billion, and the penalty stays at one billion. A negative
    // multiplier makes the three amounts 0, while a negative deduction clears the damage penalty
    // only and the broken rule still costs 5.
    const Case cases[] = {
        {1'000'000'000, 20, 1'000'000'000, 1'000'000'000, 1'000'000'000, 1'000'000'000},
        {2'147'483'647, 2'147'483'647, 1'000'000'000, 1'000'000'000, 1'000'000'000, 1'000'000'000},
        {-3, 20, 0, 0, 0, 0},
        {1, -1'000'000, 275, 299, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        MissionVariables::FareMultiplier = c.multiplier;
        MissionVariables::DeductAmount = c.deduction;
        const int fare = MissionVariables::GetActualFareAmount(4);
        EXPECT_GE(fare, c.lowFare);
        EXPECT_LE(fare, c.highFare);
        MissionVariables::ActualFareAmount = fare;
        MissionVariables::Init(0, 0);
        const RideResult result = RideResult::Of(0, 5, 1, 2);  // Five damages and a broken rule.
        EXPECT_EQ(result.damagePenalty, c.damagePenalty);
        EXPECT_EQ(result.rulesBrokenPenalty, c.rulesPenalty);
        EXPECT_EQ(result.earned, int64_t{fare} - c.damagePenalty - c.rulesPenalty);
    }
}

}  // namespace
