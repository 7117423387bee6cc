/*
 * Finds the words for a key in the current language, and goes the other way, from the words on a
 * label back to their key. Tables are read at first use into `loaded`, with the extra ones laid
 * over the packed ones; a lookup falls back to English, and TextIn then to the key itself. A
 * change of language keeps the one before it, so that Retranslate can recognise a label still in
 * the old words. TextIn notes what it hands out in `lastAsked` and `missingKeys`, on which
 * Retranslate and IsMissingKey rely.
 */
#include "engine/text/localisation.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <regex>
#include <set>

#include "engine/storage/assets.h"
#include "engine/text/markup.h"

namespace localisation {
namespace {

// The code names the packed file and picks the locale for capitals; AllowedLanguages keeps this
// order.
constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
    {"English", "en"},
    {"French", "fr"},
    {"German", "de"},
    {"Spanish", "es"},
    {"Italian", "it"},
    {"Portuguese", "pt"},
    {"Dutch", "nl"},
    {"Polish", "pl"},
    {"Russian", "ru"},
    {"Turkish", "tr"},
    {"Arabic", "ar"},
    {"Finnish", "fi"},
    {"Norwegian", "nb"},
    {"Swedish", "sv"},
    {"Ukrainian", "uk"},
    {"Malay", "ms"},
    {"Filipino", "fil"},
    {"Romanian", "ro"},
    {"Kazakh", "kk"},
    {"Thai", "th"},
    {"Vietnamese", "vi"},
    {"Indonesian", "id"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"ChineseSimplified", "zh"},
    {"ChineseTraditional", "zh-Hant"},
};

std::string current = kEnglish;
std::string previous = kEnglish;
TextTable loaded;
std::vector<TextTable> extraTables;
/// Counts the changes of the extra tables, so that what is made from the texts knows when to be made again.
int tablesMade = 0;
std::set<std::string, std::less<>> missingKeys;
/// The key last asked for in its own language, by the text it gave: it settles which of several keys with the same
/// words a label came from.
std::map<std::string, std::string, std::less<>> lastAsked;

std::string PackedPath(std::string_view language) {
    return "text/" + CodeOf(language) + ".csv";
}

/// Packed and extra texts together, read at first use.
const TextTable::Texts& TextsOf(std::string_view language) {
    if (const auto found = loaded.languages.find(language); found != loaded.languages.end()) return found->second;

    const std::string name(language);
    TextTable::Texts& texts = loaded.languages[name];
    texts = std::move(ParseTexts(assets::Read(PackedPath(language)).value_or(""), name).languages[name]);
    // Extra words replace packed ones under the same key, and a later table wins over an earlier
    // one.
    for (TextTable& table : extraTables) {
        for (const auto& [key, words] : table.languages[name]) texts[key] = words;
    }
    return texts;
}

// Null when neither the language nor English has the key. The words lie in `loaded`, so the
// pointer must not be kept across SetExtraTables.
const std::string* Find(std::string_view language, std::string_view key) {
    for (std::string_view candidate : {language, std::string_view(kEnglish)}) {
        const TextTable::Texts& texts = TextsOf(candidate);
        if (const auto found = texts.find(key); found != texts.end()) return &found->second;
    }
    return nullptr;
}

}  // namespace

const std::string& Language() {
    return current;
}

std::vector<std::string> AllowedLanguages() {
    std::vector<std::string> allowed;
    for (const auto& [language, code] : kCodes) {
        // English is offered even without a file. An extra table alone does not make another
        // language available.
        if (language == kEnglish || assets::FindFile(PackedPath(language))) allowed.emplace_back(language);
    }
    return allowed;
}

bool TrySetLanguage(std::string_view language) {
    if (language == current) return true;
    if (std::ranges::count(AllowedLanguages(), language) == 0) return false;
    // Both are set before the change is announced, so that a listener can already call
    // Retranslate. Only one step back is kept: after English, French and German, `previous` is
    // French.
    previous = std::exchange(current, std::string(language));
    languageChanged(current);
    return true;
}

std::string CodeOf(std::string_view language) {
    for (const auto& [name, code] : kCodes) {
        if (name == language) return std::string(code);
    }
    return {};
}

void SetExtraTables(std::vector<TextTable> tables) {
    extraTables = std::move(tables);
    // Emptied so that TextsOf builds each language again with the new tables; the count makes
    // UntranslatedTexts do likewise.
    loaded = {};
    ++tablesMade;
}

// Also true when only English has the key.
bool HasKey(std::string_view key) {
    return Find(current, key) != nullptr;
}

std::string TextIn(std::string_view language, std::string_view key) {
    if (const std::string* words = Find(language, key)) {
        if (language == current) {
            // Keys with the same words share one entry, which goes to the one asked for last.
            if (const auto asked = lastAsked.find(*words); asked == lastAsked.end()) {
                lastAsked.emplace(*words, key);
            } else if (asked->second != key) {
                asked->second = key;
            }
        }
        return *words;
    }
    // The key stands in for its text and is logged the first time only; an empty key passes
    // silently.
    if (!key.empty() && missingKeys.emplace(key).second) LogWarning(Format("No text for the key {0}", key));
    return std::string(key);
}

// Case is ignored because a label may show the key in capitals.
bool IsMissingKey(std::string_view shown) {
    return std::ranges::any_of(missingKeys, [&](const std::string& key) { return EqualsIgnoringCase(key, shown); });
}

bool IsName(std::string_view key) {
    // Read once, one key to a line; blank lines and those that start with # are skipped.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> read;
        for (const std::string& line : Split(assets::Read("text/names.txt").value_or(""), '\n')) {
            const std::string_view name = Trim(line);
            if (!name.empty() && !name.starts_with('#')) read.emplace(name);
        }
        return read;
    }();
    return names.contains(key);
}

namespace {

/// A text's words as a label shows them, without its tags, as the pieces between its placeholders, in the capitals
/// of the language it is matched in.
struct Pattern {
    // One more than there are placeholders, so at least one: "Level {0} of {1}" gives "LEVEL ", "
    // OF " and an empty piece.
    std::vector<std::string> pieces;

    explicit Pattern(std::string_view tagged) {
        static const std::regex placeholder(R"(\{\d(:[^}]*)?\})");
        std::string words;
        for (const text::Span& span : text::ParseMarkup(tagged)) words += span.words;
        // English texts too get the capitals of the current language, as the label does in
        // IsUntranslated. Under Turkish both turn i into İ and still compare equal.
        const std::string upper = text::Upper(words);
        size_t at = 0;
        for (auto found = std::sregex_iterator(upper.begin(), upper.end(), placeholder);
             found != std::sregex_iterator(); ++found) {
            pieces.push_back(upper.substr(at, static_cast<size_t>(found->position()) - at));
            at = static_cast<size_t>(found->position() + found->length());
        }
        pieces.push_back(upper.substr(at));
    }

    /// Letters enough that a match is no chance: a lone number or "{0}/{1}" matches too much.
    bool IsTelling() const {
        size_t letters = 0;
        for (const std::string& piece : pieces) {
            // Each byte of a non-ASCII character counts, so a single Chinese character makes 3 and
            // is enough, while "OK" makes 2 and is not.
            letters += std::ranges::count_if(piece, [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80);
            });
        }
        return letters >= 3;
    }

    // The first and last pieces are held to the ends, and the others must follow in order between
    // them. With "LEVEL ", " OF " and an empty piece, "LEVEL 3 OF 9" gives `at` 6 and `end` 12; "
    // OF " is found at 7 and ends at 11, so the text matches.
    bool Matches(std::string_view upper) const {
        if (pieces.size() == 1) return upper == pieces.front();
        if (!upper.starts_with(pieces.front()) || !upper.ends_with(pieces.back())) return false;
        size_t at = pieces.front().size();
        const size_t end = upper.size() - pieces.back().size();
        // The two ends may not share letters: for the pieces "AB" and "BC", the text "ABC" gives 2
        // and 1 and fails.
        if (at > end) return false;
        for (size_t piece = 1; piece + 1 < pieces.size(); ++piece) {
            // The earliest find leaves the most room for the pieces after it, so no later one
            // needs trying.
            const size_t found = upper.find(pieces[piece], at);
            if (found == upper.npos || found + pieces[piece].size() > end) return false;
            at = found + pieces[piece].size();
        }
        return true;
    }
};

/// The English texts that the current language words differently or lacks, and every text of the current language,
/// in its capitals; made again when the language changes.
struct Untranslated {
    std::string language;
    // Differs from any value of `tablesMade`, which counts up from 0, so the first call builds the
    // lists.
    int tables = -1;
    std::vector<Pattern> english;
    std::vector<Pattern> own;
};

const Untranslated& UntranslatedTexts() {
    static Untranslated made;
    if (made.language == current && made.tables == tablesMade) return made;
    made = {.language = current, .tables = tablesMade};
    const TextTable::Texts& own = TextsOf(current);
    for (const auto& [key, english] : TextsOf(kEnglish)) {
        const auto translated = own.find(key);
        // Names, and words that are the same in both languages, are no sign of a missing
        // translation.
        if (IsName(key) || (translated != own.end() && translated->second == english)) continue;
        if (Pattern pattern(english); pattern.IsTelling()) made.english.push_back(std::move(pattern));
    }
    // Short texts are kept here, unlike above: a match with one can only hold back a report.
    for (const auto& [key, words] : own) made.own.emplace_back(words);
    return made;
}

}  // namespace

bool IsUntranslated(std::string_view shown) {
    if (current == kEnglish) return false;
    const Untranslated& texts = UntranslatedTexts();
    const std::string upper = text::Upper(shown);
    const auto matches = [&](const Pattern& pattern) { return pattern.Matches(upper); };
    // Words that also fit a text of the current language may well come from that one, so they are
    // not reported.
    return std::ranges::any_of(texts.english, matches) && std::ranges::none_of(texts.own, matches);
}

std::string Retranslate(const std::string& shown) {
    std::string key;
    return Retranslate(shown, key);
}

std::string Retranslate(const std::string& shown, std::string& key) {
    // The key found last time saves the search, provided it still accounts for the words shown.
    if (!key.empty()) {
        const std::string* before = Find(previous, key);
        if (before && *before == shown) return *Find(current, key);
    }
    std::vector<std::string_view> candidates;
    // Candidates come from the English table, which Find falls back to, so it has words for each
    // of them in any language.
    for (const auto& [candidate, english] : TextsOf(kEnglish)) {
        if (*Find(previous, candidate) == shown) candidates.push_back(candidate);
    }
    if (candidates.empty()) {
        // Words that belong to no key, such as a typed name, come back unchanged, and the key that
        // no longer fits is dropped.
        key.clear();
        return shown;
    }
    // Keys that read alike before may read differently now: the one last asked for with these words is the likeliest.
    std::string_view chosen = candidates.front();
    // The note may date from a language other than the previous one, so it counts only if its key
    // is among the candidates.
    if (const auto asked = lastAsked.find(shown);
        asked != lastAsked.end() && std::ranges::count(candidates, asked->second) > 0) {
        chosen = asked->second;
    }
    key = chosen;
    return *Find(current, chosen);
}

}  // namespace localisation

namespace text {
namespace {

icu::UnicodeString ToUnicode(std::string_view words) {
    return icu::UnicodeString::fromUTF8({words.data(), static_cast<int32_t>(words.size())});
}

icu::Locale LocaleOf(std::string_view language) {
    return icu::Locale(localisation::CodeOf(language).c_str());
}

}  // namespace

std::string Upper(std::string_view words) {
    return Upper(words, localisation::Language());
}

std::string Upper(std::string_view words, std::string_view language) {
    std::string result;
    return ToUnicode(words).toUpper(LocaleOf(language)).toUTF8String(result);
}

std::string Lower(std::string_view words) {
    std::string result;
    return ToUnicode(words).toLower(LocaleOf(localisation::Language())).toUTF8String(result);
}

}  // namespace text
