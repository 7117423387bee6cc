#include "engine/storage/files.h"
#include "game/content/content_cleanup.h"
#include "game/core/constants/cars.h"
#include "support/engine_test.h"

namespace {

using CleanupTest = EngineTest;

TEST_F(CleanupTest, AnInstallFromBeforeBundlesLosesItsOldCarFilesAndNothingElse) {
    const std::vector<std::string> old = {"Android.bytes", "VNLCacheInfo", "VNL/car_common", "VNL/car_shared2",
                                          "car_shared4"};
    for (const std::string& name : old) ASSERT_TRUE(files::Write(files::DataPath(name), "old"));
    ASSERT_TRUE(files::Write(files::DataPath("preferences.json"), "{}"));
    VNLGameConstants::CarBeforeTestDrive = std::string("ts_suv_006");

    DeleteOldCars::Delete_OldCars();
    for (const std::string& name : old) EXPECT_FALSE(files::Exists(files::DataPath(name))) << name;
    EXPECT_TRUE(files::Exists(files::DataPath("preferences.json")));
    EXPECT_EQ(VNLGameConstants::CarBeforeTestDrive.Get(), VNLGameConstants::DefaultCar);
}

TEST_F(CleanupTest, OnlyPlainFileNamesAreDeleted) {
    ASSERT_TRUE(files::Write(files::DataPath("preferences.json"), "{}"));
    for (const char* name : {"../preferences.json", "/preferences.json", "VNL/../preferences.json", ""})
        EXPECT_FALSE(DeleteOldCars::CheckAndDeleteFile(name)) << name;
    EXPECT_TRUE(files::Exists(files::DataPath("preferences.json")));
}

}  // namespace
