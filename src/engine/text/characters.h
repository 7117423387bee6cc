#pragma once

/// What kind of character a code point is, as the Unicode database says.
namespace text {

/// The general categories that screens test for; every other category reads as `Other`. A code point above U+FFFF
/// reads as `Surrogate`, since it takes a surrogate pair in UTF-16.
enum class CharacterCategory { NonSpacingMark, Surrogate, ModifierSymbol, OtherSymbol, Other };

CharacterCategory CategoryOf(char32_t character);

}  // namespace text
