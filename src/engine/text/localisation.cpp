#include "engine/text/localisation.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <set>

#include "engine/storage/assets.h"

namespace localisation {
namespace {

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
    for (TextTable& table : extraTables) {
        for (const auto& [key, words] : table.languages[name]) texts[key] = words;
    }
    return texts;
}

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
        if (language == kEnglish || assets::FindFile(PackedPath(language))) allowed.emplace_back(language);
    }
    return allowed;
}

bool TrySetLanguage(std::string_view language) {
    if (language == current) return true;
    if (std::ranges::count(AllowedLanguages(), language) == 0) return false;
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
    loaded = {};
}

bool HasKey(std::string_view key) {
    return Find(current, key) != nullptr;
}

std::string TextIn(std::string_view language, std::string_view key) {
    if (const std::string* words = Find(language, key)) {
        if (language == current) {
            if (const auto asked = lastAsked.find(*words); asked == lastAsked.end()) {
                lastAsked.emplace(*words, key);
            } else if (asked->second != key) {
                asked->second = key;
            }
        }
        return *words;
    }
    if (!key.empty() && missingKeys.emplace(key).second) LogWarning(Format("No text for the key {0}", key));
    return std::string(key);
}

bool IsMissingKey(std::string_view shown) {
    return std::ranges::any_of(missingKeys, [&](const std::string& key) { return EqualsIgnoringCase(key, shown); });
}

std::string Retranslate(const std::string& shown) {
    std::string key;
    return Retranslate(shown, key);
}

std::string Retranslate(const std::string& shown, std::string& key) {
    if (!key.empty()) {
        const std::string* before = Find(previous, key);
        if (before && *before == shown) return *Find(current, key);
    }
    std::vector<std::string_view> candidates;
    for (const auto& [candidate, english] : TextsOf(kEnglish)) {
        if (*Find(previous, candidate) == shown) candidates.push_back(candidate);
    }
    if (candidates.empty()) {
        key.clear();
        return shown;
    }
    // Keys that read alike before may read differently now: the one last asked for with these words is the likeliest.
    std::string_view chosen = candidates.front();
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

icu::Locale CurrentLocale() {
    return icu::Locale(localisation::CodeOf(localisation::Language()).c_str());
}

}  // namespace

std::string Upper(std::string_view words) {
    std::string result;
    return ToUnicode(words).toUpper(CurrentLocale()).toUTF8String(result);
}

std::string Lower(std::string_view words) {
    std::string result;
    return ToUnicode(words).toLower(CurrentLocale()).toUTF8String(result);
}

}  // namespace text
