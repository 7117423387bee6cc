/*
 * Shapes short strings into clusters, wraps and colours them, changes their case and draws them as
 * pictures, and reads translations from small tables written in the tests. Shape gives a result
 * whose clusters hold glyphs, an advance, and a colour or sprite from tags; Wrap and VisualOrder
 * then work on those clusters. The localisation calls share one current language and one set of
 * extra tables, so a table must be parsed and set before its keys are looked up. The tests that
 * switch the language end by going back to English.
 */
#include <bit>

#include "engine/text/localisation.h"
#include "engine/text/shaped_text.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"

namespace {

using TextTest = EngineTest;
using text::Font;

// The list ends with a line break between two letters, since a control character that draws
// nothing must not count as a lacking glyph. The last check is the opposite case: without it, a
// flag that never rose would pass the whole list.
TEST_F(TextTest, EveryShippedScriptHasItsGlyphs) {
    for (const char* words : {"Fasten your belt", "Arrêtez-vous à l’entrée", "Пристегните ремень", "اربط حزام الأمان",
                              "คาดเข็มขัดนิรภัย", "シートベルトを締める", "안전벨트를 매세요", "系好安全带", "a\nb"}) {
        EXPECT_FALSE(text::Shape(words, Font::Bold)->lacksGlyphs) << words;
    }
    EXPECT_TRUE(text::Shape("\U0010FFF0", Font::Bold)->lacksGlyphs);
}

TEST_F(TextTest, ArabicJoinsAndRunsRightToLeftAroundItsNumbers) {
    // Five clusters in reading order: two letters, a space, then 1 and 2. The letter is the same
    // one twice, but the first joins forwards and the second backwards, so their glyphs must
    // differ.
    const auto shaped = text::Shape("بب 12", Font::Bold);
    ASSERT_EQ(shaped->clusters.size(), 5u);
    const auto& all = shaped->clusters;
    EXPECT_NE(all[0].glyphs.back().id, all[1].glyphs.back().id);
    // From left to right the line reads 1, 2, space, second letter, first letter. The number keeps
    // its own left-to-right order inside the right-to-left line, so simply reversing the clusters
    // would give 21.
    EXPECT_EQ(shaped->VisualOrder(shaped->Wrap(100).at(0)), (std::vector{&all[3], &all[4], &all[2], &all[1], &all[0]}));
}

TEST_F(TextTest, MarksStayOnTheirLettersAndTakeNoRoomOfTheirOwn) {
    // Thai tone marks and vowels above, a Korean syllable, a French letter written with a combining accent.
    const struct {
        const char* words;
        // Counts what a reader sees as one letter, not code points. The first Thai word has six
        // code points but two consonants, each carrying a vowel and a tone mark, so two clusters;
        // "e" with a combining accent, "t" and the accented "e" again make three.
        size_t clusters;
    } cases[] = {{"ที่นี่", 2}, {"안전", 2}, {"e\u0301te\u0301", 3}, {"Пристегните", 11}};
    for (const auto& [words, clusters] : cases) {
        const auto shaped = text::Shape(words, Font::Regular);
        EXPECT_FALSE(shaped->lacksGlyphs) << words;
        ASSERT_EQ(shaped->clusters.size(), clusters) << words;
        for (const text::Cluster& cluster : shaped->clusters) {
            // A mark split off as its own cluster would have next to no advance and fail here.
            // Glyph 0 is the one a font draws for a character it lacks.
            EXPECT_GT(cluster.advance, 0.2f) << words;
            for (const text::Glyph& glyph : cluster.glyphs) EXPECT_NE(glyph.id, 0u) << words;
        }
    }
}

TEST_F(TextTest, WrapsBetweenWordsAndAtLineBreaks) {
    const struct {
        const char* words;
        float width;
        // A word wider than the line stays whole and overflows, so "unbreakable" at width 1 is one
        // line. An empty line between two breaks counts, and so does empty text, which still has
        // one line. Japanese and Thai have no spaces and must break all the same: six Japanese
        // characters at width 3 make two lines.
        size_t lines;
    } cases[] = {
        {"one two three", 100, 1}, {"one two three", 4.5f, 2}, {"one two three", 0.1f, 3}, {"one\n\ntwo", 100, 3},
        {"unbreakable", 1, 1},     {"安全運転です", 3, 2},     {"คาดเข็มขัดนิรภัย", 3, 3},     {"", 1, 1}};
    for (const auto& [words, width, lines] : cases) {
        EXPECT_EQ(text::Shape(words, Font::Regular)->Wrap(width).size(), lines) << words << " in " << width;
    }
}

TEST_F(TextTest, TagsStyleTheirSpanAndStrayBracketsStay) {
    // The third argument turns tags on. The six clusters are a, b, the sprite, and then "<", "c"
    // and ">", because <c> is no known tag and stays as text. The opening tag is in capitals and
    // its closing one is not, so the case of a tag's name must not matter.
    const auto shaped = text::Shape("a<COLOR=#ff0000>b</color><sprite=ui/icons/coin><c>", Font::Regular, true);
    ASSERT_EQ(shaped->clusters.size(), 6u);
    EXPECT_EQ(shaped->clusters[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(shaped->clusters[2].sprite, "ui/icons/coin");
    // The colour ended at its closing tag, so what follows has none of its own, not even white.
    EXPECT_FALSE(shaped->clusters[3].color);
}

TEST_F(TextTest, ExtraTablesWinAndEnglishFillsTheGaps) {
    // One small table holds the awkward parts of the format: line ends of two characters, a quoted
    // cell with a comma and doubled quotes inside, a note row to skip, a backslash and n that must
    // turn into a line break, and an empty French cell.
    const auto table = localisation::ParseTable(
        "Key,English,French\r\nButton.Ok,\"Fine, \"\"thanks\"\"\",Bien\r\n# note\r\nOffer,Get {0}\\nnow,\r\n");
    ASSERT_TRUE(table);
    localisation::SetExtraTables({*table});
    EXPECT_EQ(Tr("Button.Ok"), "Fine, \"thanks\"");
    EXPECT_EQ(Tr("Offer", 5), "Get 5\nnow");
    EXPECT_EQ(localisation::TextIn("French", "Button.Ok"), "Bien");
    // The French cell is empty, so the English text comes back. TextIn takes no arguments, which
    // leaves {0} in place, where Tr above put in the 5.
    EXPECT_EQ(localisation::TextIn("French", "Offer"), "Get {0}\nnow");
    EXPECT_EQ(Tr("No.Such.Key"), "No.Such.Key");
    // Asked for in capitals, the key is still known to be missing. Tr showed it unchanged, so a
    // gap in the tables appears on screen as its key.
    EXPECT_TRUE(localisation::IsMissingKey("NO.SUCH.KEY"));
    // A web page received in place of a table must give no table at all, not one with odd rows.
    EXPECT_FALSE(localisation::ParseTable("<html>Not found</html>"));
    EXPECT_FALSE(localisation::TrySetLanguage("Klingon"));
}

// "Coin rush" comes twice to show that the language decides and not the letters: Turkish puts a
// dotted capital on its i, German does not. The German ß grows into two letters, so the result can
// be longer than the input.
TEST_F(TextTest, CasingKnowsUnicodeAndTheRulesOfTheLanguage) {
    const struct {
        const char* language;
        const char* words;
        const char* upper;
    } cases[] = {
        {"English", "straße été ремень", "STRASSE ÉTÉ РЕМЕНЬ"},
        {"French", "Péage", "PÉAGE"},
        {"French", "Tunnel de la Crête", "TUNNEL DE LA CRÊTE"},
        {"Portuguese", "Pedágio", "PEDÁGIO"},
        {"Turkish", "Coin rush", "COİN RUSH"},
        {"German", "Coin rush", "COIN RUSH"},
    };
    for (const auto& [language, words, upper] : cases) {
        ASSERT_TRUE(localisation::TrySetLanguage(language));
        EXPECT_EQ(text::Upper(words), upper) << language;
    }
    // Words that are English whatever the player reads keep English capitals.
    EXPECT_EQ(text::Upper("Sparkle Car Wash", localisation::kEnglish), "SPARKLE CAR WASH");
    localisation::TrySetLanguage(localisation::kEnglish);
}

TEST_F(TextTest, EnglishInAnotherLanguageIsToldFromWordsThatReadAlike) {
    // T.Choose has no French, and "Stop ici" is French under T.Halt but English under T.Sign.
    // T.Count has nothing but a slash between its two places, so almost anything with a slash
    // would fit its English pattern.
    const auto table = localisation::ParseTable(
        "Key,English,French\r\nT.Welcome,Welcome to {0},Bienvenue à {0}\r\nT.Ok,OK,OK\r\nT.Choose,Choose a city,\r\n"
        "T.Halt,Halt here,Stop ici\r\nT.Sign,Stop ici,Panneau\r\nT.Count,{0}/{1},{0} sur {1}\r\n"
        "T.Reach,Reach <color=yellow>{0} mph</color> now,Atteins <color=yellow>{0} mph</color>\r\n");
    ASSERT_TRUE(table);
    localisation::SetExtraTables({*table});
    const struct {
        const char* shown;
        bool english;
    } cases[] = {
        {"Welcome to Sunset Bay", true},  // a translation exists and was not used
        {"WELCOME TO SUNSET BAY", true},  // in capitals too
        {"Choose a city", true},          // the table lacks it
        {"Reach 40 mph now", true},       // as a label shows it, without its tags
        {"Bienvenue à Sunset Bay", false},
        {"OK", false},        // the same word in both
        {"Stop ici", false},  // English for one key, French for another
        {"Katie", false},     // a name
        {"3/5", false},       // too little of the English to tell
        {"1,250", false},
    };
    ASSERT_TRUE(localisation::TrySetLanguage("French"));
    for (const auto& [shown, english] : cases) EXPECT_EQ(localisation::IsUntranslated(shown), english) << shown;
    ASSERT_TRUE(localisation::TrySetLanguage(localisation::kEnglish));
    // With English as the language, English words are as they should be, so the answer is no even
    // for a key without a translation.
    EXPECT_FALSE(localisation::IsUntranslated("Choose a city"));
    localisation::SetExtraTables({});
}

TEST_F(TextTest, APictureOfWordsHasNoSideOfAPowerOfTwo) {
    // Such a side asks software GL for a shader of its own, in the middle of a drive.
    for (const char* words : {"", "I", "Sam", "Main Street", "Ward 16"}) {
        // The outline widens the picture, so a size that was kept off a power of two without it
        // could land on one with it. The empty string is in the list because it too must give a
        // picture.
        for (const int outline : {0, 4}) {
            const TexturePtr picture = text::Picture(words, Font::Bold, 64, kWhite, outline);
            EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(picture->Width()))) << '"' << words << '"';
            EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(picture->Height()))) << '"' << words << '"';
        }
    }
}

TEST_F(TextTest, APictureOfWordsGivesItsPixelsToTheGpuAndMakesTheSameAgain) {
    const TexturePtr picture = text::Picture("Ward 16", Font::Road, 48, Color::Hex(0x2a5db0), 4);
    // A copy taken before the picture gives its pixels away; the later checks compare with it byte
    // for byte.
    const std::vector<std::uint8_t> pixels = picture->Pixels();
    EXPECT_EQ(picture->TakePixels(), pixels) << "handed over";
    EXPECT_EQ(picture->Pixels(), pixels) << "made again, exactly";
    picture->ReleasePixels();
    // After the release, a sample must equal one from an ordinary texture made of the recorded
    // pixels, so reading it brings the pixels back first.
    EXPECT_EQ(picture->Sample({0.3f, 0.4f}),
              Texture::FromPixels(picture->Width(), picture->Height(), pixels)->Sample({0.3f, 0.4f}));

    // Changed since, it keeps what it was changed to.
    const std::uint8_t red[] = {255, 0, 0, 255};
    // Drawing the words again would lose this one red pixel. From here on the picture can't be
    // remade from its words, so a release has to keep the changed pixels.
    picture->Update(0, 0, 1, 1, red);
    picture->ReleasePixels();
    EXPECT_EQ(picture->TakePixels()[0], 255);
    EXPECT_EQ(picture->Pixel(0, 0), Color(1, 0, 0, 1));
}

TEST_F(TextTest, APictureIsCutToItsLetters) {
    const TexturePtr picture = text::Picture("I", Font::Heavy, 100);
    // At size 100 the capital is about 75 high, so the picture is cut to the letter and not to a
    // whole line of text. The middle is solid ink, while the corner is clear because a margin is
    // left around the letter.
    EXPECT_NEAR(picture->Height(), 75, 4);
    EXPECT_EQ(picture->Sample({0.5f, 0.5f}).a, 1);
    EXPECT_EQ(picture->Pixel(0, 0).a, 0);
}

}  // namespace
