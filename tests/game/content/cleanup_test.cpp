#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/content/content_cleanup.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/versions.h"
#include "support/engine_test.h"

using namespace VNLGameConstants;

namespace {

/// The clean-up on an object of its own, as the start-up scene holds it, and the times it said it was done.
class CleanupTest : public EngineTest {
protected:
    CleanupTest() {
        Object& object = Object::Create("Cleanup");
        cleanup = object.Add<DeleteOldCars>();
        DeleteOldCars::oldCarsDeleted.Add(Forever(), [this] { ++done; });
        for (const std::string& name : old) EXPECT_TRUE(files::Write(files::DataPath(name), "old"));
        EXPECT_TRUE(files::Write(files::DataPath("preferences.json"), "{}"));
    }

    int Remaining() const {
        return static_cast<int>(
            std::ranges::count_if(old, [](const std::string& name) { return files::Exists(files::DataPath(name)); }));
    }

    /// The old layout's files, and a bundle of the download cache that no list names.
    const std::vector<std::string> old = {"Android.bytes",   "VNLCacheInfo", "VNL/car_common",
                                          "VNL/car_shared2", "car_shared4",  "VNL/Android/washington"};
    Ref<DeleteOldCars> cleanup;
    int done = 0;
};

TEST_F(CleanupTest, AnInstallFromBeforeBundlesLosesItsOldCarFilesAndNothingElse) {
    ApplicationVersion = 1.3f;
    CurrentAppVersion = 1.0f;
    CarBeforeTestDrive = std::string("ts_suv_006");
    cleanup->Init();
    EXPECT_EQ(Remaining(), 0);
    EXPECT_TRUE(files::Exists(files::DataPath("preferences.json")));
    EXPECT_EQ(CarBeforeTestDrive.Get(), DefaultCar);
    RunFrames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(CleanupTest, ANewerUpdateOrAFreshInstallDeletesNothingAndGoesOnAtOnce) {
    ApplicationVersion = 1.3f;
    CurrentAppVersion = 1.2f;
    cleanup->Init();
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(prefs::Has(CURRENT_APP_VERSION));
    prefs::Delete(CURRENT_APP_VERSION);
    cleanup->Init();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Remaining(), static_cast<int>(old.size()));
}

TEST_F(CleanupTest, OnlyPlainFileNamesAreDeleted) {
    for (const char* name : {"../preferences.json", "/preferences.json", "VNL/../preferences.json", ""})
        EXPECT_FALSE(DeleteOldCars::CheckAndDeleteFile(name)) << name;
    EXPECT_TRUE(files::Exists(files::DataPath("preferences.json")));
    EXPECT_TRUE(DeleteOldCars::CheckAndDeleteFile("car_common")) << "found in the cache folder";
    EXPECT_FALSE(DeleteOldCars::CheckAndDeleteFile("car_common"));
}

}  // namespace
