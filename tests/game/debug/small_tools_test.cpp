/*
 * Tries the small developer tools one by one: the clock shift, the offer test's coins, the colour
 * changer, the ideal time and the door. Tools that need a scene get only the objects they refer
 * to, and are then driven by method calls, posted input or a moved player, with frames run in
 * between so that they can react. The clock and the ideal time are static functions and need no
 * object.
 */
#include "game/debug/utilities/small_tools.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/ui/graphics.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "support/services_test.h"

namespace {

class SmallToolsTest : public ServicesTest {
protected:
    void SetUp() override { LaunchToEmptyScene(); }
};

TEST_F(SmallToolsTest, TheClockGoesOnADayAPressAndBackOnReset) {
    const int64_t now = ServerTimeManager::NOW();
    // A day in milliseconds, 86,400,000, so three presses add 259,200,000. The margin of 1000
    // allows for the second or less that really passes between the two readings.
    constexpr int64_t kDay = 24 * 3600 * 1000;
    for (int i = 0; i < 3; ++i) FastForwardTime::ForwardTimeByDay();
    EXPECT_NEAR(static_cast<double>(ServerTimeManager::NOW() - now), 3.0 * kDay, 1000);
    // Besides being tested, this leaves the clock as it was found, since the shift is held
    // statically and not by an object of this test.
    FastForwardTime::ResetTime();
    EXPECT_NEAR(static_cast<double>(ServerTimeManager::NOW() - now), 0, 1000);
}

TEST_F(SmallToolsTest, TheOfferTestCountsItsOwnCoinsAndNeverTheWallet) {
    const int wallet = ScoreManager::GetCoinBalance();
    TempUITest* test = nullptr;
    LoadScene([&](Object& root) {
        test = &root.AddChild("offer test").Add<TempUITest>();
        test->coinText = root.AddChild("coins").Add<ui::Text>();
    });
    RunFrames();
    EXPECT_EQ(test->coinText->text, "6000");
    test->ReduceCoins();
    EXPECT_EQ(test->coinText->text, "5900");
    test->AddCoins();
    EXPECT_EQ(test->coinText->text, "6000");
    // Starts from 6000 again and takes 100 each time: 6000 - 6100 = -100.
    for (int i = 0; i < 61; ++i) test->ReduceCoins();
    EXPECT_EQ(test->coinBalance, -100) << "a test balance may go below nothing";
    EXPECT_EQ(ScoreManager::GetCoinBalance(), wallet);
}

TEST_F(SmallToolsTest, AFourFingerTouchChangesTheColourOnce) {
    ColorChanger* changer = nullptr;
    LoadScene([&](Object& root) {
        changer = &root.AddChild("changer").Add<ColorChanger>();
        changer->myColors = {Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0x0000ff)};
        changer->myMaterial = Material::Lit();
    });
    input::SetMultiTouch(true);
    std::vector<Color> shown;
    // Four touches for three colours, so the last one has to come round to the first colour again.
    for (int touch = 0; touch < 4; ++touch) {
        for (int finger = 0; finger < 4; ++finger) input::PostPointerDown(finger, {100.f + 50 * finger, 100});
        RunFrames(3);  // Held over several frames, it still counts once.
        shown.push_back(changer->myMaterial->GetColor("_Color"));
        for (int finger = 0; finger < 4; ++finger) input::PostPointerUp(finger);
        // Frames run with no finger down, so that the next four count as a new touch.
        RunFrames(3);
    }
    EXPECT_EQ(shown, (std::vector<Color>{changer->myColors[0], changer->myColors[1], changer->myColors[2],
                                         changer->myColors[0]}));
}

TEST_F(SmallToolsTest, TheIdealTimeFollowsTheBestTimeAndTheDamage) {
    const struct {
        // The figures fit the unused share of the limit divided by a factor that depends on the
        // damage: 1 - 25/100 = 0.75, and over 1.5 that is 0.5; with a best time of 0 the whole
        // share is left, over 1.7. A best time equal to the limit leaves 0.
        int best, limit, damage;
        float ideal;
    } cases[] = {{25, 100, 3, 0.5f}, {100, 100, 3, 0}, {0, 100, 1, 1 / 1.7f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Caltime::IdealTime(c.best, c.limit, c.damage), c.ideal) << c.best;
}

TEST_F(SmallToolsTest, TheDoorOpensWithEWhileThePlayerStandsInIt) {
    Door* door = nullptr;
    LoadScene([&](Object& root) {
        Object& frame = root.AddChild("door");
        AddTriggerBox(frame, {2, 3, 1});
        door = &frame.Add<Door>();
        door->txt = root.AddChild("label").Add<ui::Text>();
        // Begins 10 m away, outside the 1 m deep trigger, so that the move below is a real entry.
        // The body is kinematic and stays where it is put instead of falling.
        Object& player = root.AddChild("player", {0, 0, 10});
        player.tag = "Player";
        player.Add<Body>().SetKinematic(true);
        player.Add<BoxCollider>(Vec3(1));
    });
    RunFrames();
    FindObject("player")->SetPosition({0, 0, 0});
    RunFor(0.2f);
    EXPECT_TRUE(door->trig);
    input::PostKey(Key::E, true);
    RunFrames();
    input::PostKey(Key::E, false);
    // Time enough for the door to swing the full 90 degrees, which is checked to within one
    // degree.
    RunFor(5);
    EXPECT_EQ(door->txt->text, "Close E");
    EXPECT_NEAR(door->Self().EulerAngles().y, 90, 1);
    FindObject("player")->SetPosition({0, 0, 10});
    RunFor(0.2f);
    // Leaving blanks the label with a single space, not with an empty text.
    EXPECT_EQ(door->txt->text, " ");
}

}  // namespace
