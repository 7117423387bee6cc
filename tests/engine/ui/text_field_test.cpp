#include "engine/ui/text_field.h"
#include "engine/platform/platform.h"
#include "engine/ui/graphics.h"
#include "ui_fixture.h"

namespace {

class TextFieldTest : public UiTest {
protected:
    ui::Node box = ui::Box(canvas, "field").Size(200, 48);
    ui::TextField& field = box->Add<ui::TextField>();
    ui::Node other = ui::Box(canvas, "other").Size(100).At(ui::kBottomLeft).OnClick({Forever(), [] {}});
    std::vector<std::string> edits, submits;
    // Dropped before the lists: tearing the screen down hides the field, which submits its edit.
    Owner listening;

    void SetUp() override {
        UiTest::SetUp();
        field.caption = Label(box, "");
        field.valueChanged.Add(listening, [this](const std::string& value) { edits.push_back(value); });
        field.submitted.Add(listening, [this](const std::string& value) { submits.push_back(value); });
        RunFrames();
    }

    static void Type(std::string text) {
        input::PostText(std::move(text));
        RunFrames();
    }
    static void Press(Key key) {
        input::PostKey(key, true);
        input::PostKey(key, false);
        RunFrames(2);
    }
    std::string Shown() const { return field.caption->Shown(); }
};

TEST_F(TextFieldTest, TakesKeysOnlyOnceTappedAndLetsGoOnATapElsewhere) {
    Type("ignored");
    EXPECT_EQ(field.Value(), "");

    EXPECT_FALSE(platform::IsTextInputOn());
    Tap(MiddleOf(box));
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(platform::IsTextInputOn());  // On a phone, the keyboard comes up.
    Type("ab");
    Type("c");
    EXPECT_EQ(field.Value(), "abc");
    EXPECT_EQ(Shown(), "abc|");
    EXPECT_EQ(edits, (std::vector<std::string>{"ab", "abc"}));

    // A second tap on the field keeps the focus; one on another control gives it up and submits the edit.
    Tap(MiddleOf(box));
    EXPECT_TRUE(field.IsFocused());
    Tap(MiddleOf(other));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(platform::IsTextInputOn());
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(submits, (std::vector<std::string>{"abc"}));
    Type("d");
    EXPECT_EQ(field.Value(), "abc");

    // Focusing and leaving without an edit submits nothing.
    Tap(MiddleOf(box));
    Tap(MiddleOf(other));
    EXPECT_EQ(submits.size(), 1u);
}

TEST_F(TextFieldTest, EditsAtTheCaretWholeCharactersAtATime) {
    Tap(MiddleOf(box));
    Type("né");
    Type("€");
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_EQ(Shown(), "n|é€");
    Press(Key::Backspace);
    EXPECT_EQ(field.Value(), "é€");
    Press(Key::Backspace);  // Nothing before the caret.
    Press(Key::Right);
    Type("x");
    EXPECT_EQ(Shown(), "éx|€");
    Press(Key::Right);
    Press(Key::Right);  // Already at the end.
    Press(Key::Backspace);
    EXPECT_EQ(field.Value(), "éx");

    Press(Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submits, (std::vector<std::string>{"éx"}));
}

TEST_F(TextFieldTest, AHeldBackspaceKeepsErasingAfterAPause) {
    Tap(MiddleOf(box));
    Type("123456789");
    input::PostKey(Key::Backspace, true);
    RunFor(0.3f);
    EXPECT_EQ(field.Value(), "12345678");
    RunFor(0.4f);  // Past the pause, one a twentieth of a second.
    const size_t left = field.Value().size();
    EXPECT_LT(left, 8u);
    EXPECT_GT(left, 0u);
    input::PostKey(Key::Backspace, false);
    RunFor(0.5f);
    EXPECT_EQ(field.Value().size(), left);
}

TEST_F(TextFieldTest, KeepsOutWhatItCannotHold) {
    const struct {
        bool numericOnly;
        size_t maxLength;
        std::vector<std::string> typed;
        std::string kept;
    } cases[] = {
        {true, 32, {"1", "a", "2", ".", "5", ".", "é"}, "12.5"},
        {true, 32, {"-", "3", "-"}, "-3"},
        {true, 32, {"4", "-"}, "4"},  // A minus only leads.
        {false, 4, {"ab", "cde"}, "abcd"},
        {false, 32, {"a\tb", "<b>", "\xff", "\xc3"}, "abb>"},  // No control characters, markup or broken bytes.
    };
    for (const auto& one : cases) {
        field.SetValue("");
        field.numericOnly = one.numericOnly;
        field.maxLength = one.maxLength;
        Tap(MiddleOf(box));
        for (const std::string& typed : one.typed) Type(typed);
        EXPECT_EQ(field.Value(), one.kept) << one.typed.front();
        Tap(MiddleOf(other));
    }
}

TEST_F(TextFieldTest, AFilterSeesEachWholeCharacterWithItsPlaceAndMayRefuseIt) {
    std::vector<std::pair<size_t, char32_t>> asked;
    field.validateInput = [&asked](const std::string&, size_t index, char32_t added) {
        asked.emplace_back(index, added);
        return added == U'\U0001F600' ? char32_t{0} : added;
    };
    Tap(MiddleOf(box));
    Type("\xc3\xa9\xf0\x9f\x98\x80x");  // é, an emoji, x
    EXPECT_EQ(field.Value(), "\xc3\xa9x");
    EXPECT_EQ(asked, (std::vector<std::pair<size_t, char32_t>>{{0, U'\u00e9'}, {1, U'\U0001F600'}, {1, U'x'}}));
}

TEST_F(TextFieldTest, ShowsItsPlaceholderWhenEmptyAndBlinksItsCaret) {
    field.placeholder = "Type here";
    field.SetValue("");
    EXPECT_EQ(Shown(), "Type here");

    Tap(MiddleOf(box));
    const std::string lit = field.caption->text;
    RunFor(0.6f);
    EXPECT_NE(field.caption->text, lit);  // The caret has faded out, and keeps its place.
    EXPECT_EQ(Shown(), "|");
    RunFor(0.5f);
    EXPECT_EQ(field.caption->text, lit);
}

TEST_F(TextFieldTest, HidingTheFieldSubmitsTheEditAndAFieldThatIsNotInteractableIgnoresTaps) {
    Tap(MiddleOf(box));
    Type("7");
    box->SetActive(false);
    EXPECT_EQ(submits, (std::vector<std::string>{"7"}));
    box->SetActive(true);
    RunFrames();

    field.interactable = false;
    Tap(MiddleOf(box));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.Value(), "7");
}

}  // namespace

// A player typing a name must not sound the horn or pause the game with the letters of the name.
TEST_F(TextFieldTest, WhileFocusedTypedKeysPressNoShortcutButTheBackKeyStillWorks) {
    int letters = 0, backs = 0;
    ui::Box(canvas, "letters")
        .Size(60)
        .At(ui::kTopLeft)
        .OnClick({Forever(), [&letters] { ++letters; }})
        .Keys({Key::B, Key::Space, Key::Left});
    ui::Box(canvas, "back").Size(60).At(ui::kTopRight).OnClick({Forever(), [&backs] { ++backs; }}).Keys({Key::Escape});
    RunFrames();

    Tap(MiddleOf(box));
    for (Key key : {Key::B, Key::Space, Key::Left}) Press(key);
    Type("b");
    EXPECT_EQ(letters, 0);
    EXPECT_EQ(field.Value(), "b");
    Press(Key::Escape);
    EXPECT_EQ(backs, 1);

    Tap(MiddleOf(other));
    Press(Key::B);
    EXPECT_EQ(letters, 1);
}

namespace {

/// Reads keys straight from the input layer, as the developer keys and the steering do.
struct ShortcutReader : Component {
    int camera = 0, confirm = 0, back = 0;
    bool steering = false;
    void Update() override {
        camera += input::KeyDown(Key::C);
        confirm += input::KeyDown(Key::Enter);
        back += input::KeyDown(Key::Escape);
        steering = input::KeyHeld(Key::A);
    }
};

}  // namespace

// A key read that knows nothing of text fields must still miss the letters typed into one, also the Enter that
// submits the field and lets go of the keyboard within that very frame, and a key held since before the focus.
TEST_F(TextFieldTest, KeysReadOutsideTheControlsAlsoMissWhatIsTyped) {
    auto& reader = Object::Create("reader").Add<ShortcutReader>();
    input::PostKey(Key::A, true);
    RunFrames();
    EXPECT_TRUE(reader.steering);

    Tap(MiddleOf(box));
    EXPECT_FALSE(reader.steering);
    Press(Key::C);
    Type("c");
    Press(Key::Escape);
    Press(Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submits, std::vector<std::string>{"c"});
    EXPECT_EQ(reader.camera, 0);
    EXPECT_EQ(reader.confirm, 0);
    EXPECT_EQ(reader.back, 1);
    EXPECT_FALSE(platform::IsTextInputOn());

    Press(Key::C);
    Press(Key::Enter);
    EXPECT_EQ(reader.camera, 1);
    EXPECT_EQ(reader.confirm, 1);
    EXPECT_TRUE(reader.steering);
}
