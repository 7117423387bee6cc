#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "engine/text/text_table.h"

/// The texts that players read. Languages go by their English names ("French", "ChineseSimplified"); the packed texts
/// of each are the asset "text/<code>.csv".
namespace localisation {

inline const std::string kEnglish = "English";

const std::string& Language();
/// English first, then every language that has a packed table.
std::vector<std::string> AllowedLanguages();
/// False, with nothing changed, for a language that is not allowed. Labels on screen follow by themselves.
bool TrySetLanguage(std::string_view language);
/// "fr" for "French"; empty for an unknown language.
std::string CodeOf(std::string_view language);
/// Raised with the new language.
inline Signal<const std::string&> languageChanged;

/// Tables laid over the packed ones, later ones winning. Replaces those set before.
void SetExtraTables(std::vector<TextTable> tables);

bool HasKey(std::string_view key);
/// The text in that language, else in English, else the key itself.
std::string TextIn(std::string_view language, std::string_view key);
/// Whether `shown` is a key that was asked for and had no text.
bool IsMissingKey(std::string_view shown);
/// Whether the text of `key` is a name, which reads the same in every language: the keys of "text/names.txt".
bool IsName(std::string_view key);
/// Whether `shown` is English where the current language has words of its own, or ought to have them: the whole
/// English text of a key that is no name (its placeholders filled with anything, in any case) which the current
/// language words differently or lacks, and which no text of the current language also reads as.
bool IsUntranslated(std::string_view shown);
/// What `shown` reads now if it is a whole text of the previous language; else `shown` itself.
std::string Retranslate(const std::string& shown);
/// The same for words known to come from `key`, when they still read as that key did; else as above. `key` becomes
/// the key that the words were found under, or empty, so that the next change need not guess among keys that read
/// alike in one language and differ in another.
std::string Retranslate(const std::string& shown, std::string& key);

}  // namespace localisation

/// The text of a key in the current language, with its placeholders filled as by `Format`.
template <class... Arguments>
std::string Tr(std::string_view key, const Arguments&... arguments) {
    return Format(localisation::TextIn(localisation::Language(), key), arguments...);
}

/// For analytics, which are in English whatever the player reads.
inline std::string TrEnglish(std::string_view key) {
    return localisation::TextIn(localisation::kEnglish, key);
}

namespace text {

/// Unicode casing by the rules of the current language. Every word a player reads in capitals goes through here, so
/// that accents keep their letters and the dotted i is dotted where the language is Turkish, and only there.
std::string Upper(std::string_view words);
/// The same by the rules of `language`, for words that are in that language whatever the player reads.
std::string Upper(std::string_view words, std::string_view language);
std::string Lower(std::string_view words);

}  // namespace text
