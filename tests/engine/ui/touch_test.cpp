/*
 * Posts finger, key and wheel input to buttons, a pedal, a wheel and a scrolling list, and checks
 * what each control makes of it. Controls report through listeners that add to clicks or events,
 * and a test reads these after the fixture's helpers have run the frames that deliver the input.
 */
#include "ui_fixture.h"

namespace {

class TouchTest : public UiTest {
protected:
    int clicks = 0;
    // Holds the presses and releases in the order they came, so a missing, doubled or swapped one
    // shows in the text.
    std::string events;

    ui::Node Button(ui::Node parent) {
        return ui::Box(parent, "button").Size(100).OnClick({Forever(), [this] { ++clicks; }});
    }
    ui::Node Pedal() {
        return ui::Box(canvas, "pedal")
            .Size(100)
            .At(ui::kBottomRight)
            .OnHold({Forever(), [this] { events += "down "; }}, {Forever(), [this] { events += "up "; }});
    }
};

TEST_F(TouchTest, TwoFingersHoldAPedalAndTurnAFlatWheel) {
    const ui::Node pedal = Pedal();
    const ui::Node wheel = ui::Box(canvas, "wheel").Size(100);
    // Doubled to 200 across, the wheel reaches 100 from its middle, so a touch 90 away lands on it
    // only if the scale is counted. The zero depth means its transform has no inverse in three
    // dimensions, and the touch must be found all the same.
    wheel->SetLocalScale({2, 2, 0});
    Vec2 turned(0);
    wheel->Add<ui::Control>().dragged.Add(Forever(), [&](const ui::Touch& touch) { turned += touch.delta; });

    Down(MiddleOf(pedal), 0);
    Down(MiddleOf(wheel) + Vec2(90, 0), 1);
    MoveTo(MiddleOf(wheel) + Vec2(90, -40), 1);
    Up(1);
    EXPECT_EQ(turned, Vec2(0, -40));
    // The second finger has dragged and left, yet the pedal is still down: each finger holds its
    // own control.
    EXPECT_EQ(events, "down ");
    Up(0);
    EXPECT_EQ(events, "down up ");
}

TEST_F(TouchTest, OnlyAButtonThatIsInReachTakesATapOrItsKey) {
    const std::pair<const char*, std::function<void(ui::Node)>> obstacles[] = {
        {"covered", [](ui::Node button) { ui::Shape(*button->Parent(), "cover", kBlack).Fill().BlockTouches(); }},
        {"under a higher canvas",
         [](ui::Node button) { ui::AddCanvas(*button->Parent(), "over", 1).BlockTouches()->SetSiblingIndex(0); }},
        {"not interactable", [](ui::Node button) { button.As<ui::Button>().interactable = false; }},
        {"in a locked group", [](ui::Node button) { button->Parent()->Add<ui::Group>().interactable = false; }},
        {"masked",
         [](ui::Node button) {
             // Shrinks the page to 10 by 10 at the top, with its middle at 720 - 5 = 715. The
             // button's offset of -355 keeps it at 360, right under the tap, so only the clipping
             // can be what stops it.
             ui::Node(*button->Parent()).Size(10).At(ui::kTop).Clip();
             button.At(ui::kCentre, {0, -355});
         }},
        {"scaled away", [](ui::Node button) { button->SetLocalScale(Vec3(0)); }},
    };
    for (const auto& [name, hinder] : obstacles) {
        const ui::Node page = ui::Box(canvas, "page").Fill();
        const ui::Node button = Button(page).Keys({Key::B});
        clicks = 0;
        // The first round taps and presses the key, which makes 2 clicks, and then puts the
        // obstacle in place. The second round does the same and must add none, so the count stays
        // at 2.
        for (int round = 0; round < 2; ++round) {
            Tap({640, 360});
            for (bool down : {true, false}) {
                input::PostKey(Key::B, down);
                RunFrames();
            }
            EXPECT_EQ(clicks, 2) << name;
            EXPECT_EQ(ui::FindTappable("button").has_value(), round == 0) << name;
            if (round == 0) hinder(button);
        }
        // The button also answers to the key B, and a page left showing could click in the next
        // case.
        page.Hidden();
    }
}

TEST_F(TouchTest, SlidingOffAButtonDoesNotClickIt) {
    Down(MiddleOf(Button(canvas)));
    MoveTo({10, 10});
    Up();
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, APedalHiddenUnderTheFingerIsReleasedOnce) {
    const ui::Node pedal = Pedal();
    Down(MiddleOf(pedal));
    // The finger is still down here. The pedal must let go by itself, or the car would go on as if
    // pressed, and the real lift later must not add a second release.
    pedal.Hidden();
    RunFrames();
    EXPECT_EQ(events, "down up ");
    Up();
    EXPECT_EQ(events, "down up ");
}

TEST_F(TouchTest, DraggingAListScrollsItWithoutClickingAndEndsInsideItsRange) {
    const ui::Scroller list = ui::Scroll(canvas, "list", ui::ScrollView::Axis::Horizontal);
    ui::ScrollView& view = list.view.Size(300, 100).As<ui::ScrollView>();
    for (int i = 0; i < 10; ++i) Button(list.content);

    // The finger travels 120, yet the list must pass 200, so it glides on after the lift. Ten
    // buttons of 100 in a view of 300 leave 700 to scroll, which is where the glide has to end at
    // the latest.
    Down({700, 360});
    for (float x : {660.f, 620.f, 580.f}) MoveTo({x, 360});
    Up();
    RunFor(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.Offset(), 200);
    EXPECT_LE(view.Offset(), 700);

    view.snaps = true;
    view.ScrollToItem(4, false);
    // One notch of the wheel moves a snapping list by a whole item, from 4 to 5, and brings that
    // item to the middle of the view, at x = 640.
    input::PostWheel(-1);
    RunFor(1);
    EXPECT_EQ(view.CurrentItem(), 5);
    EXPECT_NEAR(MiddleOf(list.content->Child(5)).x, 640, 0.1f);
}

}  // namespace
