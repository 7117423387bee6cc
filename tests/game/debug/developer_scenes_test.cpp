/*
 * Opens the developer scenes by name and checks that the tools placed in them are wired up and
 * working. The fixture turns developer mode on before launching, and each test goes through Open,
 * which loads the scene, waits for it and lets the components run for two frames. After that the
 * tests find the tools by their type, not by object name.
 */
#include "game/debug/scenes/developer_scenes.h"

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text_field.h"
#include "game/debug/utilities/small_tools.h"
#include "support/services_test.h"

namespace {

/// The developer scenes of a developer run, each tool in its place.
class DeveloperScenesTest : public ServicesTest {
protected:
    void SetUp() override {
        platform::SetDeveloper(true);
        LaunchToEmptyScene();
    }
    void TearDown() override { platform::SetDeveloper(false); }

    // A failed assertion in here ends only Open, not the test that called it. The test then stops
    // at its own assertion on the component it looks for.
    static void Open(const char* scene) {
        scenes::Load(scene);
        ASSERT_TRUE(RunUntil([scene] { return scenes::IsLoaded(scene); }));
        RunFrames(2);
    }
};

TEST_F(DeveloperScenesTest, TheSandboxCarriesTheSmallToolsAtWork) {
    Open(developer_scenes::kSandbox);
    const auto* marker = FindComponent<AlignInEditor>();
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->align) << "let down once";
    EXPECT_NEAR(marker->Self().Position().y, 0, 0.05f) << "it stands on the ground";

    const auto* door = FindComponent<Door>();
    ASSERT_TRUE(door && door->txt);
    const auto* changer = FindComponent<ColorChanger>();
    ASSERT_TRUE(changer && changer->myMaterial);
    EXPECT_GE(changer->myColors.size(), 2u);
    const auto* ideal = FindComponent<Caltime>();
    ASSERT_TRUE(ideal);
    EXPECT_FLOAT_EQ(Caltime::IdealTime(ideal->besttime, ideal->maxTimeInSeconds, ideal->currentDamage), 0.5f);

    auto* creeper = FindComponent<MovenmentTest>();
    ASSERT_TRUE(creeper && creeper->Speed > 0);
    const Vec3 before = creeper->Self().Position();
    // Seen before the wait, so that its absence afterwards means it was removed and not that it
    // was never placed. The one wait of 5.5 s covers both this and the creeper's metre of travel.
    ASSERT_TRUE(FindComponent<tempCar>());
    RunFor(5.5f);
    EXPECT_GT(glm::distance(creeper->Self().Position(), before), 1) << "it creeps on";
    EXPECT_FALSE(FindComponent<tempCar>()) << "gone 5 s after it started";
}

TEST_F(DeveloperScenesTest, TheUtilitiesShowTheSpecialOfferTestsEndTime) {
    // Written before the scene opens, because the field is expected to hold the stored text as
    // soon as the timer has started.
    prefs::SetString(TestSpecialOfferTimer::kEndTimeKey, "2030-01-02 10:00");
    Open(developer_scenes::kUtilities);
    const auto* timer = FindComponent<TestSpecialOfferTimer>();
    ASSERT_TRUE(timer && timer->inputField);
    EXPECT_EQ(timer->inputField->Value(), "2030-01-02 10:00");
}

}  // namespace
