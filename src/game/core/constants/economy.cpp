/*
 * Defines the economy settings that need logic on reading or writing: five rewards whose writes
 * are forced to 0, and a rental list with a fallback.
 */
#include "game/core/constants/economy.h"

namespace VNLGameConstants {
namespace {

constexpr Stored<int> kRoadSigns{"RoadSignsCoinsReward"};
constexpr Stored<int> kTrafficSignals{"TrafficSignalsCoinsReward"};
constexpr Stored<int> kBlinkers{"BlinkersCoinsReward"};
constexpr Stored<int> kSeatBelt{"PutSeatBeltCoinsReward"};
constexpr Stored<int> kEngineStart{"EngineStartReward"};
constexpr Stored<std::vector<std::string>> kRentalRewards{"CarRentalRewards"};
constexpr size_t kRentalSlots = 5;

// The setter ignores its argument, so writing 50 stores 0; a value already in the store is still
// read back until the next write.
template <const Stored<int>& stored>
constexpr Computed<int> kSwitchedOff{[] { return stored.Get(); }, [](const int&) { stored = 0; }};

}  // namespace

constinit const Computed<int> RoadSignsCoinsReward = kSwitchedOff<kRoadSigns>;
constinit const Computed<int> TrafficSignalsCoinsReward = kSwitchedOff<kTrafficSignals>;
constinit const Computed<int> BlinkersCoinsReward = kSwitchedOff<kBlinkers>;
constinit const Computed<int> PutSeatBeltCoinsReward = kSwitchedOff<kSeatBelt>;
constinit const Computed<int> EngineStartReward = kSwitchedOff<kEngineStart>;

// Until a list is stored, readers get five "0" texts, one per slot; a stored list is returned
// whatever its length.
constinit const Computed<std::vector<std::string>> CarRentalRewards{
    [] { return kRentalRewards.Exists() ? kRentalRewards.Get() : std::vector<std::string>(kRentalSlots, "0"); },
    [](const std::vector<std::string>& rewards) { kRentalRewards = rewards; }};

}  // namespace VNLGameConstants
