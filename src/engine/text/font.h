#pragma once

namespace text {

/// The game's typefaces. Characters that one lacks come from the Noto family.
enum class Font { Regular, SemiBold, Bold, Heavy, Road };

}  // namespace text
