#include "engine/render/texture.h"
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

}  // namespace
