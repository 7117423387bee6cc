#include "engine/platform/screen_size.h"
#include "engine/platform/platform.h"
#include "support/engine_test.h"

namespace {

using ScreenSizeTest = EngineTest;

// A window resized by its player, or a phone turned: the screens hear of a real change once, in the frame after it,
// with the size as it stands then.
TEST_F(ScreenSizeTest, AChangeIsHeardOnceInTheNextFrame) {
    std::vector<Vec2> heard;
    platform::screenResized.Add(Forever(), [&](Vec2 size) { heard.push_back(size); });
    platform::SetScreenSize(platform::ScreenSize());
    RunFrames();
    EXPECT_TRUE(heard.empty());

    platform::SetScreenSize({720, 1560});
    EXPECT_TRUE(heard.empty());
    RunFrames();
    EXPECT_EQ(heard, std::vector<Vec2>{Vec2(720, 1560)});

    platform::SetScreenSize({0, -5});
    platform::SetScreenSize({0, -5});
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<Vec2>{Vec2(720, 1560), Vec2(1, 1)}));
}

}  // namespace
