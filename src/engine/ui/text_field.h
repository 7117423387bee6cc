#pragma once

#include <optional>

#include "engine/ui/controls.h"

namespace ui {

class Text;

/// One line that the player types into. A tap focuses it and a tap anywhere else lets it go; while focused it takes
/// the typed characters at its caret, Backspace deletes before the caret, Left and Right move it, and Enter submits.
/// Held down, Backspace, Left and Right repeat.
class TextField : public Control {
public:
    Ref<Text> caption;         ///< Shows the value, with the caret while focused.
    std::string placeholder;   ///< Shown, dimmed, while the value is empty and the field is not focused.
    bool numericOnly = false;  ///< Takes digits, one decimal point and a leading minus only.
    size_t maxLength = 32;     ///< In characters.
    Color caretColor = kWhite;
    Color placeholderColor{1, 1, 1, 0.45f};
    /// Asked for every typed character, with the value and the caret's place in characters; a character that it
    /// answers 0 for is left out. Empty takes them all.
    std::function<char32_t(const std::string& value, size_t index, char32_t added)> validateInput;

    /// On every edit by the player.
    Signal<const std::string&> valueChanged;
    /// On Enter, and when the field loses its focus after an edit.
    Signal<const std::string&> submitted;

    const std::string& Value() const { return value; }
    /// Replaces the value without notifying; the caret goes to its end.
    void SetValue(std::string text);
    bool IsFocused() const { return focused; }
    /// Whether a field somewhere takes the keyboard now. While one does, the keys it uses read as up to every
    /// shortcut (see `input::KeyDown`).
    static bool AnyFocused();
    void Focus();
    /// Submits first if the value changed since the focus began.
    void Unfocus();

    void Click() override;
    void Press(const Touch& touch) override;
    void Update() override;
    void OnDisable() override;

private:
    void Type(std::string_view typed);
    void Erase();
    void MoveCaret(int step);
    /// Whether a key that edits acts in this frame: as it goes down, then again and again while it is held.
    bool Acts(Key key);
    bool Accepts(char32_t character) const;
    void Show();

    std::string value;
    std::string valueAtFocus;
    size_t caret = 0;  ///< In bytes, always at the start of a character.
    bool focused = false;
    int64_t pressFrame = -1;
    double caretShownSince = 0;
    std::optional<Key> repeating;  ///< The editing key that went down last.
    double nextRepeat = 0;
};

}  // namespace ui
