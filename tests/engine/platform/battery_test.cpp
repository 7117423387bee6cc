/*
 * Checks how the battery's level and state are read from a folder of power supplies. Each test
 * writes small text files into a folder of its own, as the kernel would show them, and hands that
 * path to the reader in place of the system's.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/platform.h"
#include "support/engine_test.h"

namespace {

/// A folder of power supplies laid out as the kernel lists them.
class BatteryTest : public EngineTest {
protected:
    // The process id keeps test programs running at once apart. An earlier run with the same id
    // may have left files, so the folder is emptied first.
    BatteryTest() : folder(std::filesystem::temp_directory_path() / ("supplies-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~BatteryTest() override { std::filesystem::remove_all(folder); }

    // An empty capacity or status leaves that file out altogether, as for mains power.
    void Supply(const std::string& name, const std::string& type, const std::string& capacity,
                const std::string& status) {
        const auto at = folder / name;
        std::filesystem::create_directories(at);
        std::ofstream(at / "type") << type << "\n";
        if (!capacity.empty()) std::ofstream(at / "capacity") << capacity << "\n";
        if (!status.empty()) std::ofstream(at / "status") << status << "\n";
    }

    std::filesystem::path folder;
};

TEST_F(BatteryTest, ReadsTheBatteryAmongThePowerSuppliesAndNamesItsState) {
    struct Case {
        std::string capacity, status;
        // From 0 to 1, or -1 when it cannot be told; a capacity of 250 is held to 1.
        float level;
        std::string named;
    };
    const Case cases[] = {
        {"57", "Discharging", 0.57f, "Discharging"},
        {"100", "Full", 1, "Full"},
        {"80", "Not charging", 0.8f, "NotCharging"},
        {"12", "Charging", 0.12f, "Charging"},
        {"", "Weird", -1, "Unknown"},
        {"250", "", 1, "Unknown"},
    };
    for (const Case& c : cases) {
        // Without this the case with no capacity would find the 12 written by the case before it.
        std::filesystem::remove_all(folder);
        Supply("AC", "Mains", "", "");
        Supply("BAT0", "Battery", c.capacity, c.status);
        const platform::BatteryReading reading = platform::Battery(folder.string());
        EXPECT_FLOAT_EQ(reading.level, c.level) << c.capacity;
        EXPECT_EQ(reading.status, c.named) << c.status;
    }
}

TEST_F(BatteryTest, ADesktopWithoutABatteryCannotTell) {
    Supply("AC", "Mains", "", "");
    const platform::BatteryReading none = platform::Battery(folder.string());
    EXPECT_EQ(none.level, -1);
    EXPECT_EQ(none.status, "Unknown");
    // A folder that does not exist gives the same answer as one without a battery.
    EXPECT_EQ(platform::Battery((folder / "absent").string()).status, "Unknown");
}

}  // namespace
