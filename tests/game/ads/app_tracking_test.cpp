#include "game/ads/consent/app_tracking.h"

#include "support/services_test.h"

using namespace VNL::ATT;

using AppTrackingTest = ServicesTest;

TEST_F(AppTrackingTest, NeverStartsHereAndOtherwiseComesBackUntilDeniedThreeTimes) {
    LaunchToEmptyScene();
    Object& root = Object::Create("Primer");
    auto& primer = root.Add<AppTrackingTransparencyApplication>();
    primer.Controller = root.Add<AppTrackingTransperencyController>();
    primer.ATTView = root.AddChild("View").Add<AppTrackginTransperencyView>();
    primer.ATTView->gdprView = root.AddChild("Privacy");
    primer.ATTView->gameOverView = root.AddChild("LevelEnd");
    auto& deny = root.Add<ui::Button>();
    primer.ATTView->btnDisableAtt = {deny};

    primer.InitATT();
    EXPECT_FALSE(AppTrackingData::AppTrackingTransparencyState.Exists());

    for (int showing = 1; showing <= 3; ++showing) {
        EXPECT_FALSE(primer.Model.IsCompleted());
        primer.Controller->InitAppTracking();
        EXPECT_TRUE(primer.ATTView->gdprView->IsActive());
        deny.clicked();
    }
    EXPECT_TRUE(primer.Model.IsCompleted());
    EXPECT_EQ(CountSent("display_att_popup_custom"), 6u);
}
