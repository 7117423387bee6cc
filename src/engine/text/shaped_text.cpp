/*
 * Turns a tagged text into clusters of positioned glyphs, wraps them into lines and puts a line in
 * visual order. Shape runs a Shaper only for a text that its map does not hold. The Shaper joins
 * all spans into one UTF-16 string, and indices into it tie styles, breaks and glyph clusters
 * together. Clusters stay in reading order, so wrapping comes first and VisualOrder then reorders
 * one line at a time.
 */
#include "engine/text/shaped_text.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <map>

#include "engine/text/localisation.h"
#include "engine/text/markup.h"

namespace text {
namespace {

constexpr char16_t kPictureCharacter = 0xFFFC;
constexpr float kPictureAdvance = 1.2f;
constexpr size_t kMaxRemembered = 1024;

/// What must be equal for neighbouring characters to be shaped together.
struct RunStyle {
    const Span* span = nullptr;
    const FontFace* face = nullptr;
    uint8_t level = 0;
    UScriptCode script = USCRIPT_COMMON;

    bool operator==(const RunStyle&) const = default;
};

/// Takes one text through direction, font choice, shaping and line-break analysis.
class Shaper {
public:
    Shaper(const std::string& tagged, Font font, bool upperCase) : spans(ParseMarkup(tagged)), font(font) {
        for (const Span& span : spans) {
            // Casing comes before the units are counted, since it can change the length: "ß"
            // becomes "SS".
            characters += icu::UnicodeString::fromUTF8(upperCase ? Upper(span.words) : span.words);
            if (!span.sprite.empty()) characters += kPictureCharacter;
            styles.resize(characters.length(), {.span = &span});
        }
    }

    // Call it once, as it moves the result out. Levels and faces must be set before runs are cut,
    // because a run ends where either differs, and ShapeRun reads the breaks.
    ShapedText Run() {
        if (styles.empty()) return {};
        FindDirections();
        ChooseFaces();
        FindBreaks();
        for (int first = 0, end = 0; first < characters.length(); first = end) {
            while (end < characters.length() && styles[end] == styles[first]) ++end;
            ShapeRun(first, end);
        }
        return std::move(result);
    }

private:
    void FindDirections() {
        UErrorCode error = U_ZERO_ERROR;
        const icu::LocalUBiDiPointer bidi(ubidi_open());
        ubidi_setPara(bidi.getAlias(), characters.getBuffer(), characters.length(), UBIDI_DEFAULT_LTR, nullptr, &error);
        if (U_FAILURE(error)) return;
        for (int at = 0; at < characters.length(); ++at) styles[at].level = ubidi_getLevelAt(bidi.getAlias(), at);
    }

    void ChooseFaces() {
        const FontFace* face = nullptr;
        UScriptCode script = USCRIPT_COMMON;
        for (int at = 0; at < characters.length(); ++at) {
            // Either half of a surrogate pair yields the whole character, so both halves get the
            // same face and script.
            const UChar32 character = characters.char32At(at);
            UErrorCode error = U_ZERO_ERROR;
            const UScriptCode own = uscript_getScript(character, &error);
            // Spaces and punctuation keep the script before them, so "да, ok" changes script only
            // at the "o".
            if (own != USCRIPT_COMMON && own != USCRIPT_INHERITED) script = own;

            // An accent has to come from the face of its letter.
            if (!face || own != USCRIPT_INHERITED || !face->Has(character)) {
                face = &FontFace::For(styles[at].span->bold ? Font::Heavy : font, IsDrawn(at) ? character : ' ');
            }
            styles[at].face = face;
            styles[at].script = script;
        }
    }

    void FindBreaks() {
        UErrorCode error = U_ZERO_ERROR;
        static const std::unique_ptr<icu::BreakIterator> lines(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), error));
        // One more than the units, because the last boundary found is the end of the text.
        breaks.resize(styles.size() + 1);
        if (!lines) return;
        lines->setText(characters);
        for (int at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) breaks[at] = true;
    }

    bool IsDrawn(int at) const { return !u_iscntrl(characters.char32At(at)) && characters[at] != kPictureCharacter; }

    void ShapeRun(int first, int end) {
        const RunStyle& style = styles[first];
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        const bool rightToLeft = style.level % 2 == 1;
        // HarfBuzz gets the whole text and the run's range, so that letters at the edges see their
        // neighbours and cluster values index the whole text.
        hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(characters.getBuffer()),
                            characters.length(), first, end - first);
        hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(style.face->Shaper(), buffer.get(), nullptr, 0);
        // Right-to-left glyphs come out in visual order. This brings the clusters back to reading
        // order and leaves the glyphs within each as they were.
        if (rightToLeft) hb_buffer_reverse_clusters(buffer.get());

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float em = style.face->UnitsPerEm();
        for (unsigned i = 0; i < count; ++i) {
            const int at = static_cast<int>(glyphs[i].cluster);
            if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster) BeginCluster(at);
            // A line feed or a picture still has its cluster, as Wrap needs the flag or the
            // advance.
            if (!IsDrawn(at)) continue;

            Cluster& cluster = result.clusters.back();
            const Vec2 offset(cluster.advance + places[i].x_offset / em, places[i].y_offset / em);
            cluster.glyphs.push_back({style.face, glyphs[i].codepoint, offset});
            cluster.advance += places[i].x_advance / em;
            result.lacksGlyphs |= glyphs[i].codepoint == 0;
        }
    }

    void BeginCluster(int at) {
        const Span& span = *styles[at].span;
        result.clusters.push_back({.sprite = span.sprite,
                                   .color = span.color,
                                   .advance = span.sprite.empty() ? 0 : kPictureAdvance,
                                   .level = styles[at].level,
                                   .isSpace = u_isWhitespace(characters[at]) != 0,
                                   .endsLine = characters[at] == '\n',
                                   .mayBreakBefore = breaks[at]});
    }

    const std::vector<Span> spans;
    const Font font;
    icu::UnicodeString characters;
    std::vector<RunStyle> styles;  ///< One for each UTF-16 unit.
    std::vector<bool> breaks;
    ShapedText result;
};

}  // namespace

// Fills a line until it overflows, then goes back to the last break. With letters and spaces 1 em
// wide and a width of 5, "aaa bbb" overflows at the second "b" (pen 6). The line saved at the
// break, {0, 3, 3}, is finished and cluster 4 starts the next.
std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    // Keeps a text that is given exactly its own width from wrapping over a rounding error.
    constexpr float kSlack = 0.01f;
    std::vector<Line> lines;
    Line line, beforeBreak;
    size_t breakAt = 0;
    float pen = 0;
    const auto finish = [&](const Line& done, size_t next) {
        lines.push_back(done);
        line = {next, next, 0};
        pen = 0;
        return next;
    };

    for (size_t at = 0; at < clusters.size();) {
        const Cluster& cluster = clusters[at];
        if (cluster.mayBreakBefore) {
            beforeBreak = line;
            breakAt = at;
        }
        pen += cluster.advance;
        if (cluster.endsLine) {
            at = finish(line, at + 1);
        } else if (cluster.isSpace) {
            // A space moves the pen but not the line's end; a later word on the same line takes it
            // in.
            ++at;
        } else if (pen > width + kSlack && breakAt > line.first) {
            // The break must lie past the line's start, or the loop would return to the same
            // cluster for ever.
            at = finish(beforeBreak, breakAt);
        } else {
            line.end = ++at;
            line.width = pen;
        }
    }
    // Even an empty text gives one line, and a final line feed leaves an empty one after it.
    lines.push_back(line);
    return lines;
}

// Levels 0, 0, 1, 1 give the order 0, 1, 3, 2. The pointers lead into `clusters`, so they hold
// only while this text lives unchanged.
std::vector<const Cluster*> ShapedText::VisualOrder(const Line& line) const {
    std::vector<UBiDiLevel> levels;
    for (size_t at = line.first; at < line.end; ++at) levels.push_back(clusters[at].level);
    std::vector<int32_t> order(levels.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());

    std::vector<const Cluster*> ordered;
    for (int32_t index : order) ordered.push_back(&clusters[line.first + index]);
    return ordered;
}

std::shared_ptr<const ShapedText> Shape(const std::string& tagged, Font font, bool upperCase) {
    static std::map<std::tuple<std::string, Font, bool, std::string>, std::shared_ptr<const ShapedText>> remembered;
    // Drops everything once 1025 results are held; callers keep theirs through the shared pointer.
    if (remembered.size() > kMaxRemembered) remembered.clear();
    // The language is part of the key because Upper follows it.
    auto& shaped = remembered[{tagged, font, upperCase, localisation::Language()}];
    if (!shaped) shaped = std::make_shared<ShapedText>(Shaper(tagged, font, upperCase).Run());
    return shaped;
}

// Needs at least one line, which Wrap always gives.
float WidthOf(const std::vector<ShapedText::Line>& lines) {
    return std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

}  // namespace text
