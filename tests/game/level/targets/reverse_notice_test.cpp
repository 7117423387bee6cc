/*
 * Lays a reverse bay under the car of a running lesson, facing the same way as the car, and checks
 * that the notice of the wrong heading appears and stays.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/level/hud/hud_test.h"
#include "game/level/hud/notice_parts.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/park_check.h"

namespace {

using ReverseNoticeTest = HudTest;

TEST_F(ReverseNoticeTest, ACarFacingAReverseBayWronglyIsToldSoInANoticeThatStaysUp) {
    StartLesson(6);
    Object& car = Level().myCar->Self();
    // The direction and the corner trigger are in place before the bay starts to work.
    Build([&] {
        // A bay under the car, turned so that the car faces along it rather than across.
        Object& bay = Object::Create("bay").SetPose(car.WorldPose());
        MainParker& target = bay.Add<MainParker>();
        target.reverseDirection = true;
        Object& corner = bay.AddChild("corner");
        corner.tag = ParkCheck::kBayTag;
        AddTriggerBox(corner, {3, 1, 4});
        corner.Add<ParkCheck>();
    });
    RunFor(1.5f);
    const Object& notice = *Hud().notificationPanel;
    ASSERT_TRUE(notice.IsActive());
    EXPECT_EQ(Hud().notificationTextCenter->Shown(), text::Upper(Tr("Notification.ReverseOnly.Text")));
    // After 1.5 seconds the animation must be more than 1 second in; a notice restarted on each
    // step would stay near 0.
    EXPECT_GT(notice.Require<Animator>().StateTime(), 1.f) << "the notice is not shown afresh each step";
    Screenshot("reverse_notice.png");
}

}  // namespace
