/*
 * Maps ICU's general categories onto the few that screens test for; code points above U+FFFF are
 * answered first, so U+1F600 reads as Surrogate although ICU files it under other symbols.
 */
#include "engine/text/characters.h"

#include <unicode/uchar.h>

namespace text {

CharacterCategory CategoryOf(char32_t character) {
    if (character > 0xFFFF) return CharacterCategory::Surrogate;
    switch (u_charType(static_cast<UChar32>(character))) {
        case U_NON_SPACING_MARK: return CharacterCategory::NonSpacingMark;
        case U_SURROGATE: return CharacterCategory::Surrogate;
        case U_MODIFIER_SYMBOL: return CharacterCategory::ModifierSymbol;
        case U_OTHER_SYMBOL: return CharacterCategory::OtherSymbol;
        default: return CharacterCategory::Other;
    }
}

}  // namespace text
