/*
 * Drives the widget sheet as a player would and checks its layout, its change notifications, its
 * alerts and the cropping of the title art. The fixture registers the theme before it loads the
 * sheet, and the tests then find widgets by the names the sheet gives them. Taps go through the
 * input queue, so they take effect only once frames have run.
 */
#include "engine/platform/platform.h"
#include "engine/ui/frame.h"
#include "engine/ui/inspect.h"
#include "game/theme/register.h"
#include "support/engine_test.h"
#include "widget_sheet.h"

namespace {

class ThemeTest : public EngineTest {
protected:
    ThemeTest() {
        RegisterTheme();
        LoadScene(BuildWidgetSheet);
    }

    template <class T>
    static T& Widget(std::string_view name) {
        return FindObject(name)->Require<T>();
    }

    // A failed ASSERT returns from this helper only, so the calling test carries on after a
    // missing target.
    static void Tap(std::string_view name) {
        const auto target = ui::FindTappable(name);
        ASSERT_TRUE(target) << name;
        input::PostPointerDown(0, target->point);
        input::PostPointerUp(0);
        RunFrames(2);
    }
};

TEST_F(ThemeTest, TheSheetIsTidyOnEveryShapeOfScreen) {
    for (Vec2 size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
        platform::SetScreenSize(size);
        EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
    }
    if (const char* picture = std::getenv("PARDOVIX_SHEET")) {
        RunFor(1);
        Screenshot(picture);
    }
}

TEST_F(ThemeTest, InputsNotifyOnRealChangesOnly) {
    std::string heard;
    // Adding 0 promotes a toggle's bool to int, so one generic lambda can note all three kinds of
    // value as numbers.
    const auto note = [&](auto value) { heard += Format("{0} ", value + 0); };
    Widget<ui::Slider>("music").valueChanged.Add(Forever(), note);
    Widget<ui::Toggle>("wheel").valueChanged.Add(Forever(), note);
    Widget<ui::Dropdown>("quality").valueChanged.Add(Forever(), note);

    // The sheet starts with music at 4 and wheel on, so 4.2, which settles on 4 again, and a tap
    // on the chosen tab must both stay silent.
    Widget<ui::Slider>("music").SetValue(4.2f);
    Tap("wheel");
    EXPECT_EQ(heard, "");

    // The tap lands mid-slider, giving 3 on the range 0 to 6; choosing tilt switches wheel off,
    // giving 0; High is index 2 of the list.
    Tap("music");
    Tap("tilt");
    Tap("quality");
    EXPECT_FALSE(ui::FindTappable("drive"));
    Tap("High");
    EXPECT_EQ(heard, "3 0 2 ");
    EXPECT_TRUE(ui::FindTappable("drive"));
}

TEST_F(ThemeTest, AnAlertBlocksEverythingAndOutlivesItsScene) {
    int closings = 0;
    for (int i = 0; i < 2; ++i) ui::ShowAlert("Offline", "Switch it on", "Fine", {Forever(), [&] { ++closings; }});
    EXPECT_FALSE(ui::FindTappable("drive"));
    LoadScene(BuildWidgetSheet);
    EXPECT_EQ(ui::Dialog::ShownCount(), 1);

    Tap("Fine");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(ui::Dialog::ShownCount(), 0);
    EXPECT_TRUE(ui::FindTappable("drive"));
}

TEST_F(ThemeTest, KeyArtLosesSkyNotGroundOnWideScreens) {
    LoadScene([](Object& root) { theme::KeyArt(theme::Screen(root, "Title"), "art/title"); });
    // The art is 16:9: narrower screens crop its sides, wider ones its top.
    for (const auto& [width, height, artHeight] : {std::tuple{1024.f, 768.f, 768.f},
                                                   {1280.f, 720.f, 720.f},
                                                   {2340.f, 1080.f, 1316.25f},
                                                   {2520.f, 1080.f, 1417.5f}}) {
        platform::SetScreenSize({width, height});
        RunFrames(1);
        const ui::Rect art = FindObject("backdrop")->Require<ui::Frame>().ScreenRect();
        // The lower edge stays at 0, so surplus height leaves at the top: 2340 wide needs 2340 * 9
        // / 16 = 1316.25, which is 236.25 more than the screen.
        EXPECT_NEAR(art.min.y, 0, 0.5f) << width;
        EXPECT_NEAR(art.Size().y, artHeight, 0.5f) << width;
        EXPECT_FLOAT_EQ(art.Size().x, width) << width;
    }
}

}  // namespace
