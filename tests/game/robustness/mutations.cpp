/*
 * Spoils documents in several ways, each a named function that takes a text and a random source
 * and returns a new text. Some work on raw characters and can leave text that no longer parses;
 * others go through Rewrite, which parses the text, replaces its leaf values and writes it out
 * again. Randomness comes from the caller's generator alone, so a fixed seed repeats a result only
 * while the order of draws stays the same.
 */
#include "mutations.h"

std::string Rewrite(const std::string& text, const std::function<Json(const Json&)>& change) {
    const std::optional<Json> parsed = Json::Parse(text);
    // Text that does not parse comes back unchanged, which the path and NUL mutations compare
    // against to choose a fallback.
    if (!parsed) return text;
    // A named std::function, captured by reference, so that the lambda can call itself for nested
    // values.
    const std::function<Json(const Json&)> walk = [&](const Json& value) -> Json {
        if (value.IsObject()) {
            Json object = Json::Object();
            for (const auto& [key, member] : value.Members()) object.Set(key, walk(member));
            return object;
        }
        if (value.IsArray()) {
            Json array = Json::Array();
            for (const Json& item : value.Items()) array.Add(walk(item));
            return array;
        }
        // Only leaves get here: keys are kept, and empty objects and arrays stay empty.
        return change(value);
    };
    return walk(*parsed).Dump();
}

const std::vector<Mutation>& Mutations() {
    static const std::vector<Mutation> mutations = {
        {"bit flips",
         [](std::string text, Random& random) {
             // An empty text has no character to index below.
             if (text.empty()) return std::string("\x01");
             // The bound is drawn again before each pass, so low flip counts are likelier than
             // high ones.
             for (int flip = 0; flip < 1 + random.Range(0, 12); ++flip)
                 text[random.Range(0, static_cast<int>(text.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
             return text;
         }},
        {"truncation",
         [](std::string text, Random& random) {
             text.resize(random.Range(0, static_cast<int>(text.size())));
             return text;
         }},
        {"huge numbers",
         [](const std::string& text, Random& random) {
             static const std::vector<std::string> huge = {"1e308",       "-1e308",     "99999999999999999999999",
                                                           "-2147483649", "2147483647", "1e-320"};
             const std::string pick = random.Pick(huge);
             // The parse result is dereferenced unchecked, so each entry of the list must be valid
             // JSON. One pick replaces every number in the document.
             return Rewrite(text, [&](const Json& value) { return value.IsNumber() ? *Json::Parse(pick) : value; });
         }},
        {"wrong types",
         [](const std::string& text, Random&) {
             // For example, {"a":5,"b":"x","c":true,"d":null} becomes
             // {"a":"12","b":[],"c":{},"d":7}.
             return Rewrite(text, [](const Json& value) {
                 if (value.IsNumber()) return Json("12");
                 if (value.IsString()) return Json::Array();
                 if (value.IsBool()) return Json(Json::Object());
                 return Json(7);
             });
         }},
        {"deep nesting",
         [](const std::string& text, Random& random) {
             // As deep as one argument of a process may carry: far beyond what any reader may recurse into.
             const bool arrays = random.Chance(0.5f);
             // An array level costs 2 characters and an object level 6, so the wrapping adds
             // 60,000 or 72,000 characters.
             const int depth = arrays ? 30'000 : 12'000;
             if (arrays) return std::string(depth, '[') + text + std::string(depth, ']');
             std::string nested;
             for (int level = 0; level < depth; ++level) nested += "{\"a\":";
             return nested + text + std::string(depth, '}');
         }},
        {"paths",
         [](const std::string& text, Random& random) {
             static const std::vector<std::string> paths = {"../../../../../../tmp/pardovix_escape",
                                                            "/tmp/pardovix_escape",
                                                            "..\\..\\..\\pardovix_escape",
                                                            "~/pardovix_escape",
                                                            "file:///etc/passwd",
                                                            "http://127.0.0.1:1/../../x.png",
                                                            "./../x/../../y"};
             const std::string pick = random.Pick(paths);
             const std::string rewritten =
                 Rewrite(text, [&](const Json& value) { return value.IsString() ? Json(pick) : value; });
             // A bare file name is not JSON, so the path replaces it whole.
             return rewritten == text ? pick : rewritten;
         }},
        {"NULs",
         [](const std::string& text, Random& random) {
             // Escaped in the JSON, since a raw NUL cannot reach the game through the remote configuration.
             const std::string rewritten = Rewrite(text, [&](const Json& value) {
                 // The trailing x is lost to a reader that stops at the NUL.
                 return value.IsString() ? Json(value.String() + std::string(1, '\0') + "x") : value;
             });
             if (rewritten != text) return rewritten;
             std::string cut = text;
             // Inserts the six characters of the escape, not a NUL byte.
             cut.insert(random.Range(0, static_cast<int>(text.size())), "\\u0000");
             return cut;
         }},
    };
    return mutations;
}
