/*
 * Draws flat shapes with the painter, reads the frame back and compares pixels, and in places the
 * number of draw calls. Small pictures, letters and plain colour can share one call through an
 * atlas; these tests hold that such sharing changes neither colours nor the order in which things
 * cover each other. Painting is handed over as a function that runs during the frame, and the
 * statistics belong to the frame drawn last. Painter heights run up and frame rows run down, so
 * with 720 rows a height y is read at row 719 - y.
 */
#include "engine/platform/frame_runner.h"
#include "engine/render/gl/flat_cover.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

TexturePtr Plain(int width, int height, Color color) {
    return Texture::Generate(width, height, [color](Vec2) { return color; });
}

/// Letters come from a one-channel page; this one is solid where it is set.
TexturePtr LetterPage() {
    TexturePtr page = Texture::Coverage(64, 64);
    // One byte a pixel, all fully covered, so the tint alone decides the colour shown.
    page->Update(0, 0, 64, 64, std::vector<std::uint8_t>(64 * 64, 255));
    return page;
}

class FlatBatchingTest : public EngineTest {
protected:
    /// Draws the 2D layer alone and reads it back.
    static TexturePtr Draw(std::function<void(Painter&)> paint) {
        // The new function takes the place of the last one. Draw-call counts have to be read
        // before the next call here, since they describe the latest frame.
        render::SetOverlay(std::move(paint));
        RunGameFrame(1.f / 30, true);
        return render::ReadFrame();
    }

    /// The pixel at the middle of a square of 40 pixels whose bottom left is at `corner`; the frame's rows run down.
    static Color Middle(const Texture& frame, Vec2 corner) {
        // For the corner (50, 50) in a frame of 720 rows this reads column 70, row 649.
        return frame.Pixel(RoundToInt(corner.x + 20), frame.Height() - 1 - RoundToInt(corner.y + 20));
    }

    // The tolerance of 0.02 is about 5 steps of 255, room for rounding in 8-bit channels. Alpha is
    // not compared.
    static void ExpectNear(Color actual, Color expected, const std::string& what) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
    }
};

TEST_F(FlatBatchingTest, PicturesLettersAndPlainColourShareOneCallAndKeepTheirColours) {
    struct Square {
        const char* what;
        TexturePtr texture;
        Color tint;
        Color shown;
    };
    const TexturePtr letters = LetterPage();
    const TexturePtr twoTone =
        Texture::Generate(8, 8, [](Vec2 uv) { return uv.y > 0.5f ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1); });
    // The last entry takes its texture from the second. That works because an array's elements are
    // initialised in order.
    const Square squares[] = {
        {"plain, under the two-tone picture", nullptr, Color(0, 1, 0, 1), Color(0, 1, 0, 1)},
        {"small red", Plain(8, 8, Color(1, 0, 0, 1)), kWhite, Color(1, 0, 0, 1)},
        {"small blue", Plain(16, 4, Color(0, 0, 1, 1)), kWhite, Color(0, 0, 1, 1)},
        {"letters", letters, Color(1, 1, 0, 1), Color(1, 1, 0, 1)},
        {"tinted red again", squares[1].texture, Color(1, 1, 1, 1), Color(1, 0, 0, 1)},
    };
    const TexturePtr frame = Draw([&](Painter& painter) {
        for (std::size_t i = 0; i < std::size(squares); ++i) {
            const Vec2 corner(50.f + 60 * i, 50);
            painter.Rectangle(squares[i].texture, corner, corner + 40.f, squares[i].tint);
        }
        // Drawn last but over the first square, so it shows that sharing a call still keeps later
        // shapes on top.
        painter.Rectangle(twoTone, {50, 50}, {90, 90}, kWhite);
    });
    // Six rectangles from five textures and none at all, in a single call.
    EXPECT_EQ(render::LastFrameStats().drawCalls, 1);
    // A picture keeps its way up: red on top.
    ExpectNear(frame->Pixel(70, 719 - 80), Color(1, 0, 0, 1), "top of the two-tone picture");
    ExpectNear(frame->Pixel(70, 719 - 60), Color(0, 0, 1, 1), "bottom of the two-tone picture");
    for (std::size_t i = 0; i < std::size(squares); ++i) {
        // The first square lies under the two-tone picture, so its own colour cannot be seen.
        if (i > 0) ExpectNear(Middle(*frame, {50.f + 60 * i, 50}), squares[i].shown, squares[i].what);
    }
}

TEST_F(FlatBatchingTest, WhatTheAtlasCannotHoldAndWidePlainPanelsAreDrawnApartInTheirPlace) {
    // Small enough for the atlas; the 512-pixel picture after it is not.
    const TexturePtr small = Plain(8, 8, Color(1, 0, 0, 1));
    const TexturePtr large = Plain(512, 16, Color(0, 1, 0, 1));
    const TexturePtr tiled = Texture::Generate(32, 4, [](Vec2 uv) { return uv.x < 0.5f ? kWhite : Color(0, 0, 0, 1); });
    const TexturePtr frame = Draw([&](Painter& painter) {
        // A wide panel of plain colour would cost more to draw with a texture than in a call of its own.
        painter.Rectangle(nullptr, {50, 200}, {650, 600}, Color(0, 0, 1, 1));
        painter.Rectangle(small, {50, 50}, {90, 90}, kWhite);
        painter.Rectangle(large, {110, 50}, {150, 90}, kWhite);
        painter.Rectangle(small, {170, 50}, {210, 90}, kWhite);
        // Two tiles, each white on its left and dark on its right.
        painter.style.repeat = true;
        // Texture coordinates run to 2 across 160 pixels, so a tile is 80 wide: white from 230,
        // dark from 270, white again from 310. Repeating wraps at the edge of a whole texture,
        // which a place inside an atlas cannot offer.
        painter.Rectangle(tiled, {230, 50}, {390, 90}, kWhite, Vec2(0), Vec2(2, 1));
    });
    // Panel, small, large, small and tiles. The two small squares share a texture but cannot be
    // joined across the large one without changing the order of drawing.
    EXPECT_EQ(render::LastFrameStats().drawCalls, 5);
    ExpectNear(Middle(*frame, {300, 300}), Color(0, 0, 1, 1), "panel");
    ExpectNear(Middle(*frame, {50, 50}), Color(1, 0, 0, 1), "small");
    ExpectNear(Middle(*frame, {110, 50}), Color(0, 1, 0, 1), "large");
    ExpectNear(Middle(*frame, {170, 50}), Color(1, 0, 0, 1), "small after large");
    ExpectNear(frame->Pixel(240, 719 - 70), kWhite, "first tile");
    ExpectNear(frame->Pixel(290, 719 - 70), Color(0, 0, 0, 1), "first tile's dark half");
    ExpectNear(frame->Pixel(320, 719 - 70), kWhite, "second tile");
}

TEST_F(FlatBatchingTest, AChangedPictureShowsItsNewPixelsAndAMaskStillCuts) {
    const TexturePtr picture = Texture::Coverage(1, 1);  // Stands in for a letter page that grows.
    const TexturePtr icon = Plain(4, 4, Color(1, 0, 0, 1));
    const auto paint = [&](Painter& painter) {
        painter.Rectangle(icon, {50, 50}, {90, 90}, kWhite);
        // Only the left half of the next square shows through the mask.
        painter.BeginMask();
        // What is drawn between BeginMask and EndMask gives the mask's shape; it then cuts what
        // follows until PopMask.
        painter.Rectangle(nullptr, {110, 50}, {130, 90}, kWhite);
        painter.EndMask();
        painter.Rectangle(icon, {110, 50}, {150, 90}, kWhite);
        painter.PopMask();
        painter.Rectangle(picture, {170, 50}, {210, 90}, kWhite);
    };
    // The first frame sends the old pixels, so the second can come out right only if the later
    // change is noticed.
    Draw(paint);
    icon->Update(0, 0, 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    picture->Update(0, 0, 1, 1, std::vector<std::uint8_t>{255});
    const TexturePtr frame = Draw(paint);
    ExpectNear(Middle(*frame, {50, 50}), kWhite, "changed icon");
    ExpectNear(frame->Pixel(115, 719 - 70), kWhite, "inside the mask");
    // The icon reaches to 150 but the mask ends at 130, so the black background shows here.
    ExpectNear(frame->Pixel(145, 719 - 70), Color(0, 0, 0, 1), "outside the mask");
    ExpectNear(Middle(*frame, {170, 50}), kWhite, "changed letter page");
}

TEST_F(FlatBatchingTest, ABlockDrawnIntoAPictureChangesOnlyThatBlock) {
    // Too large for the atlas, so each is drawn from its own texture, which is sent again only where it changed.
    const TexturePtr colour = Plain(320, 320, Color(1, 0, 0, 1));
    // A new coverage page starts empty and draws nothing, hence the black expected around its
    // block.
    const TexturePtr letters = Texture::Coverage(320, 320);
    const auto paint = [&](const TexturePtr& picture) {
        // The picture is captured by value, so the returned function holds its own reference after
        // the parameter is gone.
        return [picture](Painter& painter) { painter.Rectangle(picture, {50, 50}, {370, 370}, kWhite); };
    };
    struct Case {
        const char* what;
        TexturePtr picture;
        // Four bytes a pixel for colour, one for letters.
        std::vector<std::uint8_t> block;
        Color before;
    };
    const Case cases[] = {
        {"colour", colour, std::vector<std::uint8_t>(100 * 100 * 4, 255), Color(1, 0, 0, 1)},
        {"letters", letters, std::vector<std::uint8_t>(100 * 100, 255), Color(0, 0, 0, 1)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Draw(paint(test.picture));
        test.picture->Update(0, 0, 100, 100, test.block);  // Its top left corner.
        const TexturePtr frame = Draw(paint(test.picture));
        // Row 0 of a picture is its top, so the block covers x from 50 to 150 and heights from 270
        // to 370. This point, (80, 320), is inside it; the three below are not.
        ExpectNear(Middle(*frame, {60, 300}), kWhite, "the block drawn into");
        ExpectNear(Middle(*frame, {300, 300}), test.before, "top right");
        ExpectNear(Middle(*frame, {60, 60}), test.before, "bottom left");
        ExpectNear(Middle(*frame, {300, 60}), test.before, "bottom right");
    }

    // The atlas itself takes a second picture beside one it holds and sent already.
    const TexturePtr red = Plain(8, 8, Color(1, 0, 0, 1)), blue = Plain(8, 8, Color(0, 0, 1, 1));
    // This frame sends the atlas with red alone, so blue has to be added to a texture already in
    // use.
    Draw([&](Painter& painter) { painter.Rectangle(red, {50, 50}, {90, 90}, kWhite); });
    const TexturePtr frame = Draw([&](Painter& painter) {
        painter.Rectangle(red, {50, 50}, {90, 90}, kWhite);
        painter.Rectangle(blue, {110, 50}, {150, 90}, kWhite);
    });
    ExpectNear(Middle(*frame, {50, 50}), Color(1, 0, 0, 1), "the picture sent before");
    ExpectNear(Middle(*frame, {110, 50}), Color(0, 0, 1, 1), "the one added");
}

TEST_F(FlatBatchingTest, AFrameLeftWithItsClipMaskAndStyleOpenDoesNotReachTheNext) {
    // The clip, the additive style and the mask are left open on purpose; the next frame must
    // start with none of them.
    Draw([](Painter& painter) {
        painter.PushClip({0, 0}, {10, 10});
        painter.style.additive = true;
        painter.BeginMask();
        painter.Rectangle(nullptr, {50, 50}, {90, 90}, Color(1, 0, 0, 1));
    });
    const TexturePtr frame = Draw([](Painter& painter) {
        painter.Rectangle(nullptr, {50, 50}, {90, 90}, Color(0, 0, 1, 0.5f));
        // This square lies outside both the old clip and the old mask's shape, so either one, if
        // still in force, would leave it black.
        painter.Rectangle(nullptr, {110, 50}, {150, 90}, Color(0, 1, 0, 1));
    });
    ExpectNear(Middle(*frame, {50, 50}), Color(0, 0, 0.5f, 1), "blended over black");
    ExpectNear(Middle(*frame, {110, 50}), Color(0, 1, 0, 1), "outside the old clip");
}

TEST_F(FlatBatchingTest, AnOpaquePictureReplacesWhatLiesBelowWhereABlendedOneMixesWithIt) {
    const TexturePtr half = Plain(4, 4, Color(0, 0, 1, 0.5f));
    const TexturePtr frame = Draw([&](Painter& painter) {
        painter.Rectangle(nullptr, {50, 50}, {150, 90}, Color(1, 0, 0, 1));
        painter.Rectangle(half, {50, 50}, {90, 90}, kWhite);
        painter.style.opaque = true;
        // Without mixing, the red below is lost, yet the blue still comes out as 0.5 because it is
        // scaled by its own alpha.
        painter.Rectangle(half, {110, 50}, {150, 90}, kWhite);
    });
    ExpectNear(Middle(*frame, {50, 50}), Color(0.5f, 0, 0.5f, 1), "blended");
    ExpectNear(Middle(*frame, {110, 50}), Color(0, 0, 0.5f, 1), "opaque");
}

TEST_F(FlatBatchingTest, WhatIsDrawnWithoutBlendingStillMixesWhereverSomethingIsSeeThrough) {
    const TexturePtr solid = Plain(4, 4, Color(0, 0, 1, 1));
    const TexturePtr pierced = Plain(4, 4, Color(0, 0, 1, 1));
    // Clears the alpha of the top left pixel; a single see-through pixel is enough for the picture
    // to need blending.
    pierced->Update(0, 0, 1, 1, std::vector<std::uint8_t>{0, 0, 255, 0});
    EXPECT_TRUE(solid->IsOpaque());
    EXPECT_FALSE(pierced->IsOpaque());
    const TexturePtr frame = Draw([&](Painter& painter) {
        painter.Rectangle(nullptr, {0, 0}, {400, 100}, Color(1, 0, 0, 1));
        painter.Rectangle(solid, {50, 50}, {90, 90}, kWhite);
        // The picture is opaque but its tint is not, so the choice to skip blending has to look at
        // both.
        painter.Rectangle(solid, {110, 50}, {150, 90}, kWhite.WithAlpha(0.5f));
        painter.Rectangle(pierced, {170, 50}, {210, 90}, kWhite);
        painter.Rectangle(nullptr, {230, 50}, {270, 90}, Color(0, 0, 1, 1));
        painter.Rectangle(nullptr, {290, 50}, {330, 90}, Color(0, 0, 1, 0.5f));
    });
    ExpectNear(Middle(*frame, {50, 50}), Color(0, 0, 1, 1), "opaque picture");
    ExpectNear(Middle(*frame, {110, 50}), Color(0.5f, 0, 0.5f, 1), "opaque picture, half faded");
    // A picture pixel is 10 screen pixels wide here, so this point falls in the cleared one and
    // shows the red below.
    ExpectNear(frame->Pixel(171, 719 - 89), Color(1, 0, 0, 1), "the picture's clear corner");
    ExpectNear(Middle(*frame, {230, 50}), Color(0, 0, 1, 1), "opaque colour");
    ExpectNear(Middle(*frame, {290, 50}), Color(0.5f, 0, 0.5f, 1), "half faded colour");
}

TEST_F(FlatBatchingTest, ABandFadesOverThePixelAtEachSideThatItsCornersName) {
    // A strip 20 pixels wide whose corners give the pixels to its left and right sides.
    const auto corner = [](Vec2 at, float left) { return Vertex2D{at, {0, 0}, kWhite, Vec2(left, 20 - left)}; };
    // The last value of a corner is its distance in pixels to the left and right sides, (0, 20) on
    // the left and (20, 0) on the right, and it is interpolated between them.
    const Vertex2D strip[] = {corner({50, 50}, 0), corner({50, 90}, 0), corner({70, 90}, 20), corner({70, 50}, 20)};
    const TexturePtr frame = Draw([&](Painter& painter) {
        painter.Quads(nullptr, strip);
        painter.Rectangle(nullptr, {100, 50}, {140, 90}, kWhite);  // Drawn in the same call, unfaded.
    });
    const auto at = [&](int x) { return frame->Pixel(x, 719 - 70).r; };
    // The centre of pixel 50 is half a pixel from the side, so it is half covered; that of 51 is
    // 1.5 away and is drawn in full.
    EXPECT_NEAR(at(50), 0.5f, 0.05f);
    EXPECT_NEAR(at(51), 1, 0.02f);
    EXPECT_NEAR(at(69), 0.5f, 0.05f);
    EXPECT_NEAR(at(100), 1, 0.02f);
    // Faded and unfaded shapes differ in their corners alone, so they need no separate calls.
    EXPECT_EQ(render::LastFrameStats().drawCalls, 1);
}

TEST_F(FlatBatchingTest, APictureShownFarSmallerIsAveragedAndOneShownNearItsSizeStaysCrisp) {
    // Columns a pixel wide, black and white: averaged they are grey.
    const TexturePtr stripes =
        Texture::Generate(64, 64, [](Vec2 uv) { return static_cast<int>(uv.x * 64) % 2 ? kWhite : Color(0, 0, 0, 1); });
    const TexturePtr frame = Draw([&](Painter& painter) {
        // 64 columns in 13 pixels put almost 5 under each, and reading one of them would give
        // black or white where grey is due.
        painter.Rectangle(stripes, {50, 50}, {63, 63}, kWhite);
        // At its own size each column has a pixel to itself, so no grey may appear.
        painter.Rectangle(stripes, {100, 50}, {164, 114}, kWhite);
    });
    // The pixels at both ends are left out.
    for (int x = 51; x < 62; ++x) EXPECT_NEAR(frame->Pixel(x, 719 - 56).r, 0.5f, 0.1f) << x;
    int crisp = 0;
    for (int x = 100; x < 164; ++x) crisp += frame->Pixel(x, 719 - 80).r < 0.1f || frame->Pixel(x, 719 - 80).r > 0.9f;
    EXPECT_EQ(crisp, 64);
}

TEST_F(FlatBatchingTest, APictureShownAtHalfItsSizeIsEvenlyAveragedOnAndOffThePixelGrid) {
    // Columns a pixel wide, black and white, inside a red frame two pixels wide: at half the size, even grey in a
    // frame one pixel wide, wherever the picture lies.
    const TexturePtr framed = Texture::Generate(80, 80, [](Vec2 uv) {
        // Distance to the nearest side, in pixels of the picture; below 2 is the red frame.
        const float fromEdge = std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y}) * 80;
        if (fromEdge < 2) return Color(1, 0, 0, 1);
        return static_cast<int>(uv.x * 80) % 2 ? kWhite : Color(0, 0, 0, 1);
    });
    // One place on the pixel grid, one half a pixel off across, and one off by different amounts
    // both ways.
    const Vec2 corners[] = {{50, 50}, {200.5f, 50}, {350.25f, 50.5f}};
    const TexturePtr frame = Draw([&](Painter& painter) {
        for (const Vec2& corner : corners) painter.Rectangle(framed, corner, corner + 40.f, kWhite);
    });
    for (const Vec2& corner : corners) {
        // Rounding up gives the first pixel that lies wholly inside the picture: 200.5 becomes
        // 201.
        const int left = static_cast<int>(std::ceil(corner.x)), bottom = static_cast<int>(std::ceil(corner.y));
        // Off the grid this pixel may mix red with the stripes, so no fixed colour is expected. It
        // serves as the measure for the rest of its column, which must be even.
        const Color edge = frame->Pixel(left, 719 - bottom - 20);
        for (int y = bottom + 2; y < bottom + 38; ++y) {
            const std::string where = std::to_string(left) + ", " + std::to_string(y);
            ExpectNear(frame->Pixel(left, 719 - y), edge, "left edge at " + where);
            // Leaves out the frame and the pixels that could blend with it.
            for (int x = left + 3; x < left + 37; ++x) {
                // Two columns fall under each pixel, one black and one white, which makes 0.5. The
                // frame has no green, so red leaking in would lower it.
                EXPECT_NEAR(frame->Pixel(x, 719 - y).g, 0.5f, 0.1f) << x << ", " << y;
            }
        }
    }
    ExpectNear(frame->Pixel(50, 719 - 70), Color(1, 0, 0, 1), "the frame on the grid");
}

TEST(FlatCoverTest, WhatIsLeftOfAQuadBesideTheRectanglesOverIt) {
    using gl::flat_cover::Uncovered;
    struct Case {
        const char* what;
        // Rectangles are given as left, bottom, right, top. The parts may not overlap, or a
        // see-through quad would be mixed in twice.
        std::vector<Vec4> covers, parts;
    };
    const Vec4 whole(0, 0, 100, 100);
    // The quad is cut into columns at the covers' sides, listed from left to right and, within a
    // column, from the bottom up. For the hole the areas are 2000 + 1200 + 1200 + 4000 = 8400, the
    // whole 10000 less the 40 by 40 that is covered. Covers are cut to the quad, and overlapping
    // ones count once.
    const Case cases[] = {
        {"nothing over it", {}, {whole}},
        {"all of it", {Vec4(-10, -10, 110, 110)}, {}},
        {"a hole",
         {Vec4(20, 30, 60, 70)},
         {Vec4(0, 0, 20, 100), Vec4(20, 0, 60, 30), Vec4(20, 70, 60, 100), Vec4(60, 0, 100, 100)}},
        {"its left half", {Vec4(-5, -5, 50, 105)}, {Vec4(50, 0, 100, 100)}},
        {"two overlapping bars",
         {Vec4(0, 20, 100, 40), Vec4(0, 30, 100, 50)},
         {Vec4(0, 0, 100, 20), Vec4(0, 50, 100, 100)}},
    };
    for (const Case& test : cases) EXPECT_EQ(Uncovered(whole, test.covers), test.parts) << test.what;
}

TEST_F(FlatBatchingTest, AWideQuadLeftOutUnderWhatCoversItLaterLooksTheSame) {
    // The colour differs from place to place, so a remaining part drawn with shifted texture
    // coordinates would show.
    const TexturePtr picture = Texture::Generate(640, 360, [](Vec2 uv) { return Color(uv.x, uv.y, 0.5f, 1); });
    const auto paint = [&](Painter& painter, bool stacked) {
        painter.Rectangle(nullptr, {300, 100}, {340, 140}, Color(1, 1, 0, 1));  // Drawn before: hidden by the art.
        painter.Rectangle(picture, {0, 0}, {640, 360}, Color(1, 1, 1, 1));
        if (!stacked) return;
        painter.Rectangle(nullptr, {100, 100}, {200, 200}, Color(0, 1, 0, 1));
        // See-through, so the art must still be drawn beneath it.
        painter.Rectangle(nullptr, {400, 100}, {500, 200}, Color(0, 0, 1, 0.5f));
        painter.BeginMask();
        painter.Rectangle(nullptr, {250, 250}, {275, 300}, kWhite);
        painter.EndMask();
        // The mask lets through only the left half of this square. Counting the whole of it as
        // cover would leave a gap in the art on the right.
        painter.Rectangle(nullptr, {250, 250}, {300, 300}, Color(1, 0, 0, 1));
        painter.PopMask();
    };
    // The art without anything over it gives the colours that the stacked frame is held against.
    const TexturePtr alone = Draw([&](Painter& painter) { paint(painter, false); });
    const TexturePtr frame = Draw([&](Painter& painter) { paint(painter, true); });
    const auto expect = [&](Vec2 at, Color color, const char* what) {
        ExpectNear(frame->Pixel(RoundToInt(at.x), 719 - RoundToInt(at.y)), color, what);
    };
    const auto art = [&](Vec2 at) { return alone->Pixel(RoundToInt(at.x), 719 - RoundToInt(at.y)); };
    expect({150, 150}, Color(0, 1, 0, 1), "opaque square");
    expect({99, 150}, art({99, 150}), "art just beside it");
    expect({150, 201}, art({150, 201}), "art just above it");
    expect({320, 120}, art({320, 120}), "art over what came before");
    const Color blue = art({450, 150});
    // Half the art plus half of full blue: 0.5 / 2 + 0.5 = 0.75 in the blue channel.
    expect({450, 150}, Color(blue.r / 2, blue.g / 2, 0.75f, 1), "half see-through square");
    expect({262, 275}, Color(1, 0, 0, 1), "inside the mask");
    expect({290, 275}, art({290, 275}), "art beside the mask");
}

TEST_F(FlatBatchingTest, APictureReadFromItsFileCanLetItsPixelsGoAndReadThemAgain) {
    const TexturePtr icon = Texture::Load("ui/icons/back");
    ASSERT_TRUE(icon);
    // A copy, taken before the release, so that it does not depend on the picture's own storage.
    const std::vector<std::uint8_t> before = icon->Pixels();
    icon->ReleasePixels();
    // Asking for the pixels after the release has to bring them back from the file.
    EXPECT_EQ(icon->Pixels(), before);

    // A picture made in code has nowhere to read its pixels from, and keeps them.
    const TexturePtr made = Plain(2, 2, Color(0, 0, 1, 1));
    made->ReleasePixels();
    EXPECT_EQ(made->Pixel(1, 1), Color(0, 0, 1, 1));
}

TEST_F(FlatBatchingTest, AFullAtlasMakesRoomForWhatIsDrawnNowAndKeepsItsColours) {
    // Nine of these fill the atlas; what does not fit is drawn apart meanwhile. Drawn at their size, they are not
    // shrunk to fit.
    std::vector<TexturePtr> old;
    // The red share differs from one to the next, so no two pictures are alike.
    for (int i = 0; i < 12; ++i) old.push_back(Plain(256, 256, Color(i / 12.f, 1, 0, 1)));
    const TexturePtr fresh[] = {Plain(256, 256, Color(1, 0, 1, 1)), Plain(256, 256, Color(0, 1, 1, 1))};
    Draw([&](Painter& painter) {
        for (std::size_t i = 0; i < old.size(); ++i) {
            // Each is shown at its full 256 pixels and starts 50 to the right of the last, so a
            // strip of every one stays in view.
            painter.Rectangle(old[i], Vec2(10.f + 50 * i, 10), Vec2(266.f + 50 * i, 266), kWhite);
        }
    });
    EXPECT_GT(render::LastFrameStats().drawCalls, 1);

    const auto paintFresh = [&](Painter& painter) {
        painter.Rectangle(fresh[0], {50, 50}, {90, 90}, kWhite);
        painter.Rectangle(fresh[1], {110, 50}, {150, 90}, kWhite);
    };
    // The old pictures are no longer drawn from here on, which is what lets the atlas give up
    // their room.
    TexturePtr frame = Draw(paintFresh);
    ExpectNear(Middle(*frame, {50, 50}), Color(1, 0, 1, 1), "drawn apart while the atlas is full");
    // Room may take some frames to come free. The limit of 200 ends the wait if it never does, and
    // the check below then fails. The last frame is kept, so the colours are read from the one
    // drawn in a single call.
    for (int i = 0; i < 200 && render::LastFrameStats().drawCalls > 1; ++i) frame = Draw(paintFresh);
    EXPECT_EQ(render::LastFrameStats().drawCalls, 1);
    ExpectNear(Middle(*frame, {50, 50}), Color(1, 0, 1, 1), "first, from the atlas");
    ExpectNear(Middle(*frame, {110, 50}), Color(0, 1, 1, 1), "second, from the atlas");
}

}  // namespace
