/*
 * Checks when the tracking primer shows itself, what it reports and what it stores about the
 * answer. The fixture builds a primer by hand in an empty scene, so that a test sets up its model,
 * calls InitATT, raises a button's click and reads back the panels, the sent events and the stored
 * values. Whether InitATT opens the view depends on the platform version, an earlier acceptance
 * and the number of showings against the cap.
 */
#include "game/ads/consent/app_tracking.h"

#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "game/core/constants/progress.h"
#include "support/services_test.h"

using namespace VNL::ATT;

namespace {

/// The primer as a scene would hold it, with one allow and one deny button.
class AppTrackingTest : public ServicesTest {
protected:
    // The launch comes first, since the primer's objects go into the scene it opens. The pointers
    // between application, controller, view and buttons are wired by hand here, before a test
    // calls InitATT.
    void SetUp() override {
        ServicesTest::SetUp();
        LaunchToEmptyScene();
        Object& root = Object::Create("Primer");
        primer = &root.Add<AppTrackingTransparencyApplication>();
        primer->Controller = root.Add<AppTrackingTransperencyController>();
        Object& view = root.AddChild("View");
        primer->ATTView = view.Add<AppTrackginTransperencyView>();
        primer->ATTView->gdprView = view.AddChild("Privacy");
        primer->ATTView->gameOverView = view.AddChild("LevelEnd");
        allow = &view.AddChild("Allow").Add<ui::Button>();
        deny = &view.AddChild("Deny").Add<ui::Button>();
        primer->ATTView->btnEnableAtt = {*allow};
        primer->ATTView->btnDisableAtt = {*deny};
    }

    /// As on a platform whose tracking prompt is new enough.
    void OnAPlatformThatAsks() { primer->Model.trackingAuthorisationVersion = 14.5f; }

    AppTrackingTransparencyApplication* primer = nullptr;
    ui::Button* allow = nullptr;
    ui::Button* deny = nullptr;
};

// Adds no primer of its own, so Instance() has to find the application that the launch put in the
// scene.
class FirstSceneTrackingTest : public ServicesTest {};

TEST_F(FirstSceneTrackingTest, TheFirstSceneHoldsTheApplicationForTheWholeRunAndItAsksNothing) {
    LaunchToEmptyScene();
    AppTrackingTransparencyApplication* application = AppTrackingTransparencyApplication::Instance();
    ASSERT_TRUE(application) << "found in the open scenes";
    LoadScene([](Object&) {});
    RunFrames(2);
    EXPECT_EQ(AppTrackingTransparencyApplication::Instance(), application) << "kept across the load";
    application->InitATT();
    EXPECT_FALSE(AppTrackingData::AppTrackingTransparencyState.Exists());
    EXPECT_FALSE(AppTrackingData::AppTrackingTransparencyPopUpCount.Exists());
    EXPECT_EQ(CountSent("display_att_popup_custom"), 0u);

    Destroy(application->Self());
    RunFrames(1);
    EXPECT_EQ(AppTrackingTransparencyApplication::Instance(), nullptr);
}

TEST_F(AppTrackingTest, NeverStartsOnThisPlatformNorOnAnOlderOne) {
    EXPECT_EQ(AppTrackingTransparencyApplication::Instance(), primer);
    // InitATT runs once with the model's default version and once with 14.4, just under the 14.5
    // of the other tests. Neither run may store a value or send an event.
    primer->InitATT();
    primer->Model.trackingAuthorisationVersion = 14.4f;
    primer->InitATT();
    EXPECT_FALSE(AppTrackingData::AppTrackingTransparencyState.Exists());
    EXPECT_FALSE(AppTrackingData::AppTrackingTransparencyPopUpCount.Exists());
    EXPECT_FALSE(AppTrackingData::AppTrackingTransparencySession.Exists());
    EXPECT_EQ(CountSent("display_att_popup_custom"), 0u);
}

TEST_F(AppTrackingTest, ADeniedPrimerComesBackUntilItsCapAndTheRemoteCapHolds) {
    OnAPlatformThatAsks();
    VNLGameConstants::SessionCounter = 4;
    primer->Model.SetMaxSessionCount(2);
    // Each pass sends two events, one for the showing and one for the tap, which makes the four
    // counted below. The reported session_count is the number of showings, 1 and then 2;
    // SessionCounter, here 4, is stored separately.
    for (int showing = 1; showing <= 2; ++showing) {
        EXPECT_FALSE(primer->Model.IsCompleted());
        primer->InitATT();
        EXPECT_TRUE(primer->ATTView->gdprView->IsActive());
        EXPECT_FALSE(primer->ATTView->gameOverView->IsActive());
        EXPECT_EQ(LastSent("display_att_popup_custom"),
                  fmt::format("content_name='scolvar' level=1 action='shown' source='GDPR' session_count={}", showing));
        deny->clicked();
        EXPECT_FALSE(primer->ATTView->Self().IsActive());
        EXPECT_EQ(LastSent("display_att_popup_custom"),
                  fmt::format("content_name='scolvar' level=1 action='tap' button_name='deny' source='GDPR' "
                              "session_count={}",
                              showing));
    }
    EXPECT_EQ(AppTrackingData::AppTrackingTransparencySession, 4);
    EXPECT_TRUE(primer->Model.IsCompleted());

    primer->InitATT();
    EXPECT_FALSE(primer->ATTView->Self().IsActive());
    EXPECT_EQ(CountSent("display_att_popup_custom"), 4u);

    // A cap raised later lets it come back; one lowered below the count keeps it away.
    primer->Model.SetMaxSessionCount(3);
    // Two showings are on record: 2 is below the cap of 3, but not below the cap of 1.
    EXPECT_FALSE(primer->Model.IsCompleted());
    primer->Model.SetMaxSessionCount(1);
    EXPECT_TRUE(primer->Model.IsCompleted());
}

TEST_F(AppTrackingTest, AnAcceptedPrimerOfTheLevelEndNeverComesBack) {
    OnAPlatformThatAsks();
    // The source picks both the panel and the source text of the reports; left alone, it gives
    // gdprView and 'GDPR'.
    primer->Model.Source = ATTPrimerSource::GameOver;
    primer->InitATT();
    EXPECT_TRUE(primer->ATTView->gameOverView->IsActive());
    EXPECT_FALSE(primer->ATTView->gdprView->IsActive());

    allow->clicked();
    EXPECT_EQ(LastSent("display_att_popup_custom"),
              "content_name='scolvar' level=1 action='tap' button_name='allow' source='GameOver' session_count=1");
    EXPECT_EQ(AppTrackingData::AppTrackingTransparencyState, static_cast<int>(ATTPrimerState::Accepted));
    primer->InitATT();
    EXPECT_FALSE(primer->ATTView->Self().IsActive());
    // One showing and one tap; the second InitATT adds nothing.
    EXPECT_EQ(CountSent("display_att_popup_custom"), 2u);
}

}  // namespace
