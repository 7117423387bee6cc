#include "engine/render/texture.h"

#include "engine/base/clocks.h"
#include "engine/render/picture_intake.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, TakingPixelsHandsOverOnlyWhatCanBeReadAgain) {
    // A picture read from its file gives its pixels up and decodes them again when next asked.
    const TexturePtr icon = Texture::Load("ui/icons/back");
    ASSERT_TRUE(icon);
    const std::vector<std::uint8_t> before = icon->Pixels();
    EXPECT_EQ(icon->TakePixels(), before);
    EXPECT_EQ(icon->Pixels(), before);

    // One made in code, or changed since it was read, has nowhere to read them from and gives a copy.
    const TexturePtr made = Texture::FromPixels(1, 1, {0, 0, 255, 255});
    EXPECT_EQ(made->TakePixels(), made->Pixels());
    EXPECT_EQ(made->Pixel(0, 0), Color(0, 0, 1, 1));
    const std::uint8_t red[] = {255, 0, 0, 255};
    icon->Update(0, 0, 1, 1, red);
    const std::vector<std::uint8_t> changed = icon->TakePixels();
    EXPECT_EQ(icon->Pixels(), changed);
    EXPECT_EQ(icon->Pixel(0, 0), Color(1, 0, 0, 1));
}

TEST_F(TextureTest, APictureKeptAsItsBytesDecodesThemAgainAfterLettingItsPixelsGo) {
    const std::string file = Texture::Load("ui/icons/back")->EncodePng();
    const TexturePtr kept = Texture::DecodeKept(file);
    ASSERT_TRUE(kept);
    const std::vector<std::uint8_t> pixels = Texture::Decode(file)->Pixels();
    EXPECT_EQ(kept->Pixels(), pixels);
    EXPECT_EQ(kept->TakePixels(), pixels);
    EXPECT_EQ(kept->Pixels(), pixels) << "decoded again";
    EXPECT_TRUE(kept->IsOpaque() == Texture::Decode(file)->IsOpaque());

    // Changed since, it has nothing to decode them from and keeps them.
    const std::uint8_t red[] = {255, 0, 0, 255};
    kept->Update(0, 0, 1, 1, red);
    kept->ReleasePixels();
    EXPECT_EQ(kept->Pixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_FALSE(Texture::DecodeKept("not a picture"));
}

TEST_F(TextureTest, APictureMadeHereKeptAsAFileGivesBackTheSamePixels) {
    // A ramp and flat runs, as a map of flat colours with soft edges has.
    const TexturePtr made = Texture::Generate(
        300, 200, [](Vec2 uv) { return uv.x < 0.5f ? Color(0.2f, 0.7f, 0.4f, 1) : Color(uv.x, uv.y, 1 - uv.x, 1); });
    const std::vector<std::uint8_t> pixels = made->Pixels();
    made->KeepEncoded();
    EXPECT_EQ(made->TakePixels(), pixels) << "handed over, exactly";
    EXPECT_EQ(made->Pixels(), pixels) << "decoded again";
    EXPECT_TRUE(made->IsOpaque());

    // Changed since, it keeps its pixels as they are.
    const std::uint8_t red[] = {255, 0, 0, 255};
    made->Update(0, 0, 1, 1, red);
    made->KeepEncoded();
    made->ReleasePixels();
    EXPECT_EQ(made->Pixel(0, 0), Color(1, 0, 0, 1));
}

TEST_F(TextureTest, APictureFromOutsideKeptAsItsFileGivesBackTheSamePixelsUnlessItWasShrunk) {
    const std::string file = Texture::Generate(640, 360, [](Vec2 uv) {
                                 return Color(uv.x, 0.3f, 1 - uv.y, uv.x < 0.2f ? 0.5f : 1);
                             })->EncodePng();
    const TexturePtr whole = Texture::DecodeFitted(file, {1024, 1024});
    ASSERT_TRUE(whole);
    const std::vector<std::uint8_t> pixels = whole->Pixels();
    const bool opaque = whole->IsOpaque();
    whole->KeepEncoded(file);
    EXPECT_EQ(whole->TakePixels(), pixels) << "handed over, exactly";
    EXPECT_EQ(whole->Pixels(), pixels) << "decoded again";
    EXPECT_EQ(whole->IsOpaque(), opaque);

    // Shrunk, or changed since, or given no picture file, it keeps its pixels as they are.
    const TexturePtr shrunk = Texture::DecodeFitted(file, {256, 256});
    const std::vector<std::uint8_t> shrunkPixels = shrunk->Pixels();
    shrunk->KeepEncoded(file);
    shrunk->ReleasePixels();
    EXPECT_EQ(shrunk->Pixels(), shrunkPixels);
    const std::uint8_t red[] = {255, 0, 0, 255};
    whole->Update(0, 0, 1, 1, red);
    whole->KeepEncoded(file);
    whole->ReleasePixels();
    EXPECT_EQ(whole->Pixel(0, 0), Color(1, 0, 0, 1));
    const TexturePtr unfiled = Texture::FromPixels(1, 1, {9, 8, 7, 255});
    unfiled->KeepEncoded("not a picture");
    unfiled->ReleasePixels();
    EXPECT_EQ(unfiled->Pixels(), (std::vector<std::uint8_t>{9, 8, 7, 255}));
}

TEST_F(TextureTest, APictureFromOutsideIsShrunkToFitWhereItIsDrawnAndNeverEnlarged) {
    const std::string wide = Texture::FromPixels(400, 100, std::vector<std::uint8_t>(400 * 100 * 4, 200))->EncodePng();
    const struct {
        glm::ivec2 fit, size;
    } kCases[] = {
        {{100, 100}, {100, 25}},   // Its shape kept.
        {{1000, 50}, {200, 50}},   // The tighter side rules.
        {{800, 800}, {400, 100}},  // A smaller one stays as it is.
        {{0, 0}, {400, 100}},      // No fit is none asked for.
    };
    for (const auto& [fit, size] : kCases) {
        const TexturePtr fitted = Texture::DecodeFitted(wide, fit);
        ASSERT_TRUE(fitted);
        EXPECT_EQ(glm::ivec2(fitted->Width(), fitted->Height()), size) << fit.x << "x" << fit.y;
        EXPECT_EQ(fitted->Pixels().at(0), 200) << "a plain picture stays plain";
    }
    EXPECT_FALSE(Texture::DecodeFitted("not a picture", {100, 100}));
}

class Receiver : public Component {
public:
    Routine Receive(std::string bytes) {
        const pictures::Later later(std::move(bytes), {16, 16}, true);
        co_await later;
        frames.push_back(clocks::FrameCount());
        pictures.push_back(later.Get().picture);
        pngs.push_back(later.Get().png);
    }

    std::vector<int64_t> frames;
    std::vector<TexturePtr> pictures;
    std::vector<std::string> pngs;
};

TEST_F(TextureTest, PicturesDecodedAwayFromTheMainThreadAreHandedOverOneAFrame) {
    const std::string file = Texture::FromPixels(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255))->EncodePng();
    Receiver& receiver = Object::Create("receiver").Add<Receiver>();
    for (int picture = 0; picture < 3; ++picture) receiver.Start(receiver.Receive(file));
    receiver.Start(receiver.Receive("not a picture"));
    RunFrames(4);
    ASSERT_EQ(receiver.frames.size(), 4u);
    // The one that failed takes no turn; the others come in three frames in a row.
    EXPECT_FALSE(receiver.pictures.at(1));
    const std::vector<int64_t> turns = {receiver.frames[0], receiver.frames[2], receiver.frames[3]};
    EXPECT_EQ(turns[1], turns[0] + 1);
    EXPECT_EQ(turns[2], turns[1] + 1);
    for (const size_t at : {0u, 2u, 3u}) {
        ASSERT_TRUE(receiver.pictures.at(at));
        EXPECT_EQ(receiver.pictures[at]->Width(), 16);
        EXPECT_EQ(receiver.pictures[at]->Height(), 8);
        EXPECT_EQ(Texture::Decode(receiver.pngs[at])->Width(), 16) << "the kept copy is the fitted picture";
    }
}

}  // namespace
