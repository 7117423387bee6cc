/*
 * Edits one line of UTF-8 text while the field has the focus. Clicking takes the focus; Update
 * then feeds typed text and keys to the editing methods, and ends the focus on Enter, on a press
 * elsewhere or when the field stops being interactable. The caret is a byte index that must stay
 * on a character boundary, while the length limit counts characters. Show rebuilds the caption
 * from the value and the caret.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/clocks.h"
#include "engine/platform/platform.h"
#include "engine/ui/graphics.h"

namespace ui {
namespace {

constexpr double kBlinkPeriod = 1;  ///< Seconds of real time; the caret shows for the first half.
constexpr double kRepeatDelay = 0.5, kRepeatPeriod = 0.05;  ///< Seconds of real time.

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, which is how the caret
// finds boundaries.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t CharacterCount(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); });
}

/// The typed text split into whole characters; a broken sequence is dropped.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte tells the length; 0 marks a continuation byte with no lead before it.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > text.size() ||
            !std::all_of(text.begin() + at + 1, text.begin() + at + length, IsContinuation)) {
            // Skipping a single byte picks up again at the next good character: C3 41 loses the C3
            // and keeps the letter A.
            ++at;
            continue;
        }
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

/// The code point of one whole character.
char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead;
    // The shift leaves the lead byte's payload: 5 bits for two bytes, 4 for three, 3 for four. C3
    // A9 gives 3, then 3 << 6 | 0x29, which is E9.
    char32_t point = lead & (0x7F >> character.size());
    for (const char byte : character.substr(1)) point = point << 6 | (static_cast<unsigned char>(byte) & 0x3F);
    return point;
}

}  // namespace

bool TextField::AnyFocused() {
    return std::ranges::any_of(Control::All(), [](const Control* control) {
        const auto* field = dynamic_cast<const TextField*>(control);
        return field && field->focused;
    });
}

void TextField::SetValue(std::string text) {
    value = std::move(text);
    caret = value.size();
    // A value set by code counts as the starting point, so losing the focus does not submit it.
    valueAtFocus = value;
    Show();
}

void TextField::Focus() {
    if (focused) return;
    focused = true;
    platform::SetTextInput(true);
    valueAtFocus = value;
    caret = value.size();
    caretShownSince = clocks::UnscaledTime();
    Show();
}

void TextField::Unfocus() {
    if (!focused) return;
    focused = false;
    // This field has already given up its focus, so text input stays on only if another field has
    // it.
    platform::SetTextInput(AnyFocused());
    Show();
    if (value != valueAtFocus) {
        // Brought up to date before the signal, so that a handler which ends up here again does
        // not submit the same value twice.
        valueAtFocus = value;
        submitted(value);
    }
}

void TextField::Click() {
    if (interactable) Focus();
    Control::Click();
}

void TextField::Press(const Touch& touch) {
    // Update compares this with its own frame, so a press must be delivered before Update runs in
    // that frame; otherwise the field would take it for a press elsewhere.
    pressFrame = clocks::FrameCount();
    Control::Press(touch);
}

void TextField::Update() {
    if (!focused) return;
    // A finger that came down anywhere but here takes the focus away.
    const bool pressedHere = pressFrame == clocks::FrameCount();
    for (const Pointer& pointer : input::Pointers()) {
        if (pointer.phase == Pointer::Phase::Began && !pressedHere) return Unfocus();
    }
    if (!interactable) return Unfocus();

    if (!input::TypedText().empty()) Type(input::TypedText());
    if (Acts(Key::Backspace)) Erase();
    if (Acts(Key::Left)) MoveCaret(-1);
    if (Acts(Key::Right)) MoveCaret(+1);
    if (input::FieldKeyDown(Key::Enter)) {
        // Enter submits even an unchanged value. It clears the focus itself instead of calling
        // Unfocus, which would submit a changed value a second time.
        valueAtFocus = value;
        focused = false;
        platform::SetTextInput(AnyFocused());
        Show();
        submitted(value);
        return;
    }
    // Needed each frame for the caret to blink.
    Show();
}

void TextField::OnDisable() {
    Unfocus();
    Control::OnDisable();
}

void TextField::Type(std::string_view typed) {
    bool changed = false;
    for (const std::string_view character : Characters(typed)) {
        // At the limit the rest of the typed text is dropped, not just this character.
        if (CharacterCount(value) >= maxLength) break;
        const char32_t first = static_cast<unsigned char>(character.front());
        if (character.size() == 1 && !Accepts(first)) continue;
        if (character.size() > 1 && numericOnly) continue;
        // The validator gets the caret as a count of characters, not bytes. Its result only admits
        // or refuses: a nonzero answer inserts the character as typed.
        if (validateInput &&
            validateInput(value, CharacterCount(std::string_view(value).substr(0, caret)), CodePoint(character)) == 0)
            continue;
        value.insert(caret, character);
        caret += character.size();
        changed = true;
    }
    if (!changed) return;
    caretShownSince = clocks::UnscaledTime();
    // Sent once for the whole batch, however many characters went in.
    valueChanged(value);
}

void TextField::Erase() {
    if (caret == 0) return;
    // Steps back to the character's first byte: in "aé" with the caret at 3, start goes from 2 to
    // 1 and two bytes are erased.
    size_t start = caret - 1;
    while (start > 0 && IsContinuation(value[start])) --start;
    value.erase(start, caret - start);
    caret = start;
    caretShownSince = clocks::UnscaledTime();
    valueChanged(value);
}

void TextField::MoveCaret(int step) {
    if (step < 0 && caret > 0) {
        // Moves at least one byte, then on past continuation bytes, so the caret lands on a
        // boundary.
        do --caret;
        while (caret > 0 && IsContinuation(value[caret]));
    } else if (step > 0 && caret < value.size()) {
        do ++caret;
        while (caret < value.size() && IsContinuation(value[caret]));
    }
    caretShownSince = clocks::UnscaledTime();
}

// Call it once a frame for each key, as it also keeps the repeat timer. The keys share one timer,
// so the latest pressed takes over: held from second 10, it acts at 10, 10.5, 10.55 and so on.
bool TextField::Acts(Key key) {
    const double now = clocks::UnscaledTime();
    if (input::FieldKeyDown(key)) {
        repeating = key;
        nextRepeat = now + kRepeatDelay;
        return true;
    }
    if (repeating != key || !input::FieldKeyHeld(key) || now < nextRepeat) return false;
    nextRepeat += kRepeatPeriod;
    return true;
}

bool TextField::Accepts(char32_t character) const {
    // Markup would swallow what follows an opening bracket, and a line field holds no control characters.
    if (character < 0x20 || character == 0x7F || character == '<') return false;
    if (!numericOnly) return true;
    if (character >= '0' && character <= '9') return true;
    if (character == '.') return value.find('.') == std::string::npos;
    // A minus is taken only at the very start and only once.
    return character == '-' && caret == 0 && !value.starts_with('-');
}

void TextField::Show() {
    if (!caption) return;
    std::string shown;
    if (value.empty() && !focused) {
        shown = fmt::format("<color=#{}>{}</color>", placeholderColor.ToHex(), placeholder);
    } else if (!focused) {
        shown = value;
    } else {
        const bool lit = std::fmod(clocks::UnscaledTime() - caretShownSince, kBlinkPeriod) < kBlinkPeriod / 2;
        // The unlit caret is transparent rather than left out, so the text after it does not shift
        // with each blink.
        const Color color = lit ? caretColor : Color{caretColor.r, caretColor.g, caretColor.b, 0};
        shown = fmt::format("{}<color=#{}>|</color>{}", value.substr(0, caret), color.ToHex(), value.substr(caret));
    }
    if (caption->text != shown) caption->text = std::move(shown);
}

}  // namespace ui
