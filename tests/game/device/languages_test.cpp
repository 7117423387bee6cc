/*
 * Checks the translation tables and the components that put their texts on screen. The first tests
 * read the tables straight from the assets and compare every language of the selection panel with
 * English for keys, placeholders and clashing button words. The others build small scenes, let
 * frames run and look at what the scripts made of a text: its words, size range, line spacing,
 * removed characters or underline. Language, game mode and tip count are shared by the whole
 * process, so tests set what they depend on.
 */
#include <ranges>
#include <regex>
#include <set>
#include <tuple>

#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/frame.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/device/chapters_link.h"
#include "game/device/languages/language_selection.h"
#include "game/device/languages/level_intro_localisation.h"
#include "game/device/languages/localisation_listener.h"
#include "game/device/languages/text_helpers.h"
#include "support/game_test.h"

namespace {

class LanguagesTest : public GameTest {};

/// Placeholders with their number styles, and inline pictures, which a translation must keep.
std::multiset<std::string> Marks(const std::string& text) {
    // Matches a one-digit placeholder with an optional style, such as {0} or {1:N0}, and a picture
    // such as <sprite=3>. The marks go into a multiset, so a translation may reorder them, but one
    // that the English text has twice must appear twice.
    static const std::regex mark(R"(\{\d(:[^}]*)?\}|<sprite=[^>]+>)");
    std::multiset<std::string> marks;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), mark); found != std::sregex_iterator(); ++found) {
        marks.insert(found->str());
    }
    return marks;
}

localisation::TextTable::Texts TableOf(const std::string& language) {
    const std::string path = "text/" + localisation::CodeOf(language) + ".csv";
    // An unreadable file is parsed as an empty text, and at() throws if the result has no such
    // language, so a missing table cannot pass as an empty one.
    return localisation::ParseTexts(assets::Read(path).value_or(""), language).languages.at(language);
}

TEST_F(LanguagesTest, EveryLanguageOfThePanelHasItsOwnTableThatKeepsThePlaceholders) {
    Prepare();
    const std::vector<std::string> allowed = localisation::AllowedLanguages();
    for (const char* language : LanguageSelection::kLanguages) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(std::ranges::count(allowed, language));
        ASSERT_TRUE(localisation::TrySetLanguage(language));
        // A language that gives its own name as "English" has been answered from the English table
        // instead of its own.
        if (std::string_view(language) != localisation::kEnglish) {
            EXPECT_NE(localisation::TextIn(language, "Language.LocalisedName"), "English");
        }

        // Taken from the language's own file, so that English words standing in for a missing text
        // cannot hide a gap.
        const auto texts = TableOf(language);
        EXPECT_GT(texts.size(), 300u) << "the menus, the HUD, the notices and the end screens";
        for (const auto& [key, words] : texts) {
            EXPECT_TRUE(localisation::HasKey(key)) << key << " is no English key";
            // The English rent line of a rental car puts the coin before the rent; the others word the rent alone.
            const bool rentAlone =
                key == "Rentals.RentInfo.Text" && std::string_view(language) != localisation::kEnglish;
            // For the rent line the translations must hold exactly one {0} and no picture; for
            // other keys the marks of the English text decide.
            const std::multiset<std::string> expected = rentAlone
                                                            ? std::multiset<std::string>{"{0}"}
                                                            : Marks(localisation::TextIn(localisation::kEnglish, key));
            EXPECT_EQ(Marks(words), expected) << key;
        }
    }
}

TEST_F(LanguagesTest, EveryTableTranslatesEveryTextThatThePlayerCanReach) {
    Prepare();
    const auto english = TableOf(localisation::kEnglish);
    for (const char* language : LanguageSelection::kLanguages) {
        if (std::string_view(language) == localisation::kEnglish) continue;
        const auto texts = TableOf(language);
        for (const std::string& key : english | std::views::keys) {
            // Names stay as they are in every language.
            if (localisation::IsName(key)) continue;
            EXPECT_TRUE(texts.contains(key)) << language << " lacks " << key;
        }
    }
}

TEST_F(LanguagesTest, NoTwoButtonsThatStandTogetherReadTheSame) {
    Prepare();
    // Each row is a set of buttons shown side by side. A key may stand in several rows, as the
    // revive texts do, because the words need to differ only within a row.
    const std::vector<std::vector<std::string>> together = {
        {"Pause.Resume", "Pause.Restart", "LevelScreens.Levels"},
        {"Button.Yes", "Button.No"},
        {"Revive.Replay.Text", "Revive.Skip.Text", "Revive.Damage.Button"},
        {"Revive.Replay.Text", "Revive.Skip.Text", "Revive.Pedestrian.Button"},
        {"CopBusting.GiveUp.Text", "CopBusting.Restart.Text"},
        {"LevelScreens.Levels", "LevelScreens.Garage", "LevelScreens.Replay", "LevelScreens.Next"},
        {"LevelScreens.Levels", "LevelScreens.Garage", "LevelScreens.TryAgain", "LevelScreens.Skip"},
        {"VideoSearch.Later", "VideoSearch.TryAgain"},
        {"SettingsScreen.Controls", "Help.Title"},
    };
    const auto english = TableOf(localisation::kEnglish);
    for (const char* language : LanguageSelection::kLanguages) {
        const auto texts = TableOf(language);
        for (const std::vector<std::string>& keys : together) {
            std::set<std::string> words;
            for (const std::string& key : keys) {
                // Checked first because english.at(key) below would throw for an unknown key; a
                // misspelt key in the rows above is reported by name instead.
                ASSERT_TRUE(english.contains(key)) << key;
                // Words are compared in lower case, so two buttons that differ in capitals alone
                // count as the same. A text that the language lacks is compared by its English
                // words.
                words.insert(text::Lower(texts.contains(key) ? texts.at(key) : english.at(key)));
            }
            // The set folds equal words into one: four keys of which two read the same leave three
            // entries.
            EXPECT_EQ(words.size(), keys.size()) << language << ": " << keys.front() << " and the rest";
        }
    }
}

TEST_F(LanguagesTest, TheChosenLanguageIsTheOneTheNextRunStartsIn) {
    Prepare();
    Object* listener = nullptr;
    LoadScene([&](Object& root) { listener = &root.AddChild("Localisation"); });
    listener->Add<LocalisationListener>();
    ASSERT_TRUE(localisation::TrySetLanguage("Japanese"));
    EXPECT_EQ(prefs::GetString("Language"), "Japanese");

    // The next run starts in the device's language until its listener reads the choice.
    Destroy(*listener);
    // The old listener has to be gone before the language goes back to English below, or it would
    // store English over the choice.
    RunFrames();
    localisation::TrySetLanguage(localisation::kEnglish);
    LoadScene([](Object& root) { root.AddChild("Localisation").Add<LocalisationListener>(); });
    // Nothing but the stored preference can have brought Japanese back, as the language was
    // English when this scene was loaded.
    EXPECT_EQ(localisation::Language(), "Japanese");
}

TEST_F(LanguagesTest, JapaneseAndThaiTextsKeepOneSizeAndOtherLanguagesShrinkToFitAgain) {
    Prepare();
    localisation::TrySetLanguage("Japanese");
    ui::Text* shrinking = nullptr;
    ui::Text* fixed = nullptr;
    // Makes a text with a size range and a fixer beside it, and hands back a pointer that stays
    // good as long as the scene does.
    const auto addText = [](Object& root, const char* name, float size, float least) {
        Object& holder = root.AddChild(name);
        auto& text = holder.Add<ui::Text>();
        text.fontSize = size;
        text.minFontSize = least;
        holder.Add<LocalisationFixerScript>().japaneseRemoveBestFit = true;
        return &text;
    };
    LoadScene([&](Object& root) {
        shrinking = addText(root, "shrinking", 32, 12);
        fixed = addText(root, "fixed", 24, 24);
    });
    RunFrames();
    // The range of 12 to 32 collapses to 28 at both ends, which leaves no room to shrink. The
    // other text has equal ends already, so its 24 stays.
    EXPECT_EQ(std::pair(shrinking->fontSize, shrinking->minFontSize), std::pair(28.f, 28.f));
    EXPECT_EQ(std::pair(fixed->fontSize, fixed->minFontSize), std::pair(24.f, 24.f)) << "already held";

    localisation::TrySetLanguage("Thai");
    // No frames run in between: the fixer answers the change of language at once. The first text
    // gets back the 32 and 12 that it was made with; the second had no range of its own and is
    // given 20 and 2.
    EXPECT_EQ(std::pair(shrinking->fontSize, shrinking->minFontSize), std::pair(32.f, 12.f)) << "its own range again";
    EXPECT_EQ(std::pair(fixed->fontSize, fixed->minFontSize), std::pair(20.f, 2.f)) << "the usual range";
    localisation::TrySetLanguage("English");
    // A fixer that worked from the current sizes instead of the remembered ones would drift with
    // the second change; the range has to be the same as after the first.
    EXPECT_EQ(std::pair(shrinking->fontSize, shrinking->minFontSize), std::pair(32.f, 12.f)) << "nothing twice";
}

TEST_F(LanguagesTest, TheLoadingTextsOfLessonsAndFreeDriveAreFilledAndFittedAndOtherModesSeasonsTooKeepTheirOwn) {
    Prepare();
    using VNLGameConstants::curMode;
    struct Case {
        ChapterMode mode;
        bool isTitle;
        std::string shown;
        bool fitted;
    };
    // The number picks the lesson keys that end in L12, and the count of 3 makes free drive show
    // tip 4, the last one.
    VNLGameConstants::thisLevelNoForLoadingText = 12;
    VNLGameConstants::OpenWorldTipCount = 3;
    // A lesson's title is put in capitals and not fitted, while its description and the free drive
    // tip are fitted. The last two modes must leave the words, the size and the spacing alone.
    const Case cases[] = {
        {ChapterMode::SCOLVAR, true, text::Upper(Tr("Scolvar.Title.L12")), false},
        {ChapterMode::SCOLVAR, false, Tr("Scolvar.Description.L12"), true},
        {ChapterMode::FREE, false, Tr("OpenWorld.Tip4.Text"), true},
        {ChapterMode::CHALLENGES, false, "as authored", false},
        {ChapterMode::SEASONS, true, "as authored", false},
    };
    for (const Case& c : cases) {
        curMode = c.mode;
        ui::Text* text = nullptr;
        LoadScene([&](Object& root) {
            Object& holder = root.AddChild("loading_text");
            text = &holder.Add<ui::Text>();
            text->text = "as authored";
            // A spacing that no script would set serves as a marker: still -1 means untouched, 1
            // means that the script has been at work.
            text->lineSpacing = -1;
            holder.Add<LevelIntroLocalisationScript>().isTitle = c.isTitle;
        });
        RunFrames();
        const std::string name = Format("{0} {1}", EnumName(c.mode), c.isTitle ? "title" : "text");
        EXPECT_EQ(text->text, c.shown) << name;
        EXPECT_EQ(text->Self().Get<LocalisationFixerScript>() != nullptr, c.fitted) << name;
        EXPECT_EQ(text->lineSpacing, c.shown == "as authored" ? -1 : 1)
            << name << " has the line spacing of its language";
    }
    EXPECT_EQ(VNLGameConstants::OpenWorldTipCount.Get(), 0) << "the last tip is followed by the first";

    // On the Los Angeles map the tips go round 1, 2, 3, 4, 1; a stored count past the last tip, which has no text,
    // is taken as the last one. On the Washington map each loading draws from its list, {0, 3}: the draw of 3, the
    // snow tip, gives the tip after it, as free drive arrives there in clear weather.
    curMode = ChapterMode::FREE;
    struct Tip {
        bool washington;
        std::vector<int> list;
        int stored, shown, next;
    };
    // Fields are map, list, stored count, tip shown and next count. In Los Angeles a stored 2
    // shows tip 3 and leaves 3. In Washington the draw decides and the stored count does not
    // matter: a draw of 0 shows tip 1, and a draw of 3 moves on past the last tip to tip 1 as
    // well. The list {0, 3} therefore gives the same result whichever entry is drawn.
    const Tip tips[] = {
        {false, {}, 0, 1, 1}, {false, {}, 1, 2, 2}, {false, {}, 2, 3, 3}, {false, {}, 3, 4, 0},
        {false, {}, 9, 4, 0}, {true, {0}, 2, 1, 1}, {true, {3}, 0, 1, 1}, {true, {0, 3}, 2, 1, 1},
    };
    for (const Tip& c : tips) {
        // The handler refers to the loop's current case, which is why it is replaced in each round
        // and once more after the loop, when no case is left to refer to.
        DeviceChapters::lastFreeDriveInWashington.Join([&c] { return c.washington; });
        VNLGameConstants::OpenWorldTipCount = c.stored;
        ui::Text* tip = nullptr;
        LoadScene([&](Object& root) {
            Object& holder = root.AddChild("loading_text");
            tip = &holder.Add<ui::Text>();
            auto& script = holder.Add<LevelIntroLocalisationScript>();
            // An empty list leaves the script with the list it comes with.
            if (!c.list.empty()) script.WashingtonTipsList = c.list;
        });
        RunFrames();
        const std::string name = Format("{0} stored {1}", c.washington ? "Washington" : "LA", c.stored);
        EXPECT_EQ(tip->text, Tr(Format("OpenWorld.Tip{0}.Text", c.shown))) << name;
        EXPECT_EQ(VNLGameConstants::OpenWorldTipCount.Get(), c.next) << name;
    }
    DeviceChapters::lastFreeDriveInWashington.Join([] { return false; });
    curMode = ChapterMode::SCOLVAR;
}

TEST_F(LanguagesTest, ACharRemoverTakesEveryOccurrenceOfItsCharacterOutOfItsText) {
    Prepare();
    struct Case {
        char16_t character;
        std::string given, wanted;
    };
    // Just the character goes and the spaces around it stay, which is why "Stop" and "Look" end up
    // two spaces apart. The bullet and the accented letter take more than one byte in the text, so
    // removing them has to take out the whole sequence: two accents leave "caf t".
    const Case cases[] = {
        {u'*', "**Bonus** round", "Bonus round"},
        {u'*', "No stars here", "No stars here"},
        {u'\u2022', "\u2022 Stop \u2022 Look", " Stop  Look"},
        {u'\u00e9', "caf\u00e9 \u00e9t\u00e9", "caf t"},
    };
    for (const Case& c : cases) {
        ui::Text* text = nullptr;
        LoadScene([&](Object& root) {
            Object& holder = root.AddChild("text");
            text = &holder.Add<ui::Text>();
            text->text = c.given;
            auto& remover = holder.Add<CharRemover>();
            remover._char = c.character;
            remover.textField = *text;
        });
        RunFrames();
        EXPECT_EQ(text->text, c.wanted) << c.given;
    }
}

TEST_F(LanguagesTest, AnUnderlineRunsUnderItsWholeOneLineTextAtAFifteenthOfTheLineHeight) {
    Prepare();
    Underline* underline = nullptr;
    LoadScene([&](Object& root) {
        Object& canvas = root.AddChild("Canvas");
        canvas.Add<ui::Canvas>();
        Object& holder = canvas.AddChild("label");
        holder.Add<ui::Frame>().size = {400, 40};
        ui::Text& text = holder.Add<ui::Text>();
        text.text = "Terms of service";
        text.wraps = false;
        underline = &holder.Add<Underline>();
    });
    RunFrames(2);
    // The test hands the underline no text: the component has to find the one on its own object.
    ui::Text& text = *underline->text;
    ASSERT_TRUE(underline->line);
    EXPECT_EQ(underline->line->Self().name, "Underline");
    EXPECT_EQ(underline->underlineStart, 0);
    // "Terms of service" has 16 characters and the end is exclusive, so 0 to 16 covers the whole
    // text, and an end of 5 covers "Terms".
    EXPECT_EQ(underline->underlineEnd, 16);
    EXPECT_NEAR(underline->line->size.x, text.NaturalWidth(), 0.01f);
    EXPECT_NEAR(underline->line->size.y, text::kLineHeight * text.fontSize / 15, 0.01f);
    EXPECT_NEAR(underline->line->Position().x, 0, 0.01f) << "centred under a centred text";
    EXPECT_LT(underline->line->Position().y, 0) << "below the middle of the line";

    // Only the first word, which starts at the text's left end.
    underline->underlineEnd = 5;
    RunFrames();
    EXPECT_LT(underline->line->size.x, text.NaturalWidth() / 2);
    // The line's centre less half its width is its left edge. The text is centred on 0, so its own
    // left end lies at minus half its width.
    EXPECT_NEAR(underline->line->Position().x - underline->line->size.x / 2, -text.NaturalWidth() / 2, 0.01f);

    // A span that ends past the laid-out characters draws nothing new.
    const Vec2 before = underline->line->size;
    // The text has 16 characters, so 40 lies beyond it, and the line of the first word stays as it
    // was.
    underline->underlineEnd = 40;
    RunFrames();
    EXPECT_EQ(underline->line->size, before);
}

}  // namespace
