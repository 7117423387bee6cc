/*
 * Picks a typeface for a character, opens its file and turns its glyphs into coverage bitmaps.
 * FontFace::For asks the FontLibrary singleton, which lets Fontconfig choose a file and keeps both
 * the answer and the opened face for later calls. A face is opened by FreeType for drawing and by
 * HarfBuzz for shaping, so glyph numbers from one mean the same in the other. The caches and faces
 * are shared without a lock, so callers must keep to one thread at a time.
 */
#include "engine/text/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/text/localisation.h"

namespace text {
namespace {

struct Typeface {
    const char* family;
    int weight;
};

// Indexed by the value of Font, so the rows must stay in the order of the enum: Road, the fifth,
// takes the last one.
constexpr Typeface kTypefaces[] = {
    {"Inter", FC_WEIGHT_MEDIUM},
    {"Inter", FC_WEIGHT_SEMIBOLD},
    {"Inter", FC_WEIGHT_BOLD},
    {"Inter", FC_WEIGHT_EXTRABOLD},
    {"Roadgeek 2014 Series E", FC_WEIGHT_REGULAR},
};

// Tried in this order; the first family with the character wins.
constexpr const char* kFallbackFamilies[] = {
    "Inter", "Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans Devanagari", "Noto Sans Hebrew"};

/// The same ideograph is drawn differently from country to country.
const char* IdeographFamily() {
    static const std::map<std::string, const char*> families = {
        {"ja", "Noto Sans CJK JP"}, {"ko", "Noto Sans CJK KR"}, {"zh-Hant", "Noto Sans CJK TC"}};
    const auto found = families.find(localisation::CodeOf(localisation::Language()));
    return found == families.end() ? "Noto Sans CJK SC" : found->second;
}

/// Owns the font libraries' state and every open face.
class FontLibrary {
public:
    static FontLibrary& Get() {
        static FontLibrary library;
        return library;
    }

    FT_Library freeType = nullptr;

    /// The installed face nearest to the family and weight; with a `character`, one that has it.
    FontFace& Find(const char* family, int weight, char32_t character = 0) {
        // The key only views the family name, which must therefore live as long as the library, as
        // a literal does. If Match throws, the entry stays null and the next call tries again.
        FontFace*& face = matches[{family, weight, character}];
        if (!face) face = &Match(family, weight, character);
        return *face;
    }

private:
    FontLibrary() : config(FcInitLoadConfigAndFonts()) {
        if (!config || FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("Fonts are not available");
    }

    ~FontLibrary() {
        // Members are destroyed only after this body, and FT_Done_FreeType frees the faces still
        // open, which ~FontFace would then free a second time. So they are closed first.
        faces.clear();
        FT_Done_FreeType(freeType);
        FcConfigDestroy(config);
    }

    FontFace& Match(const char* family, int weight, char32_t character) {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        // Asks for a font without colour, because Rasterise yields plain coverage.
        const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight,
                                            FC_COLOR, FcTypeBool, FcFalse, nullptr),
                             FcPatternDestroy);
        if (character) {
            FcCharSet* characters = FcCharSetCreate();
            FcCharSetAddChar(characters, character);
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
            FcCharSetDestroy(characters);
        }
        FcDefaultSubstitute(wanted.get());

        FcResult result;
        const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            throw std::runtime_error("No font is installed");
        }
        int index = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        // The file name belongs to the match, so it is copied before the match is destroyed.
        const std::string path = reinterpret_cast<const char*>(file);
        // Different wishes can end at the same file, which is then opened once. Map entries do not
        // move, so the pointers in `matches` hold while more faces are added.
        return faces.try_emplace({path, index}, path, index).first->second;
    }

    FcConfig* config;
    std::map<std::pair<std::string, int>, FontFace> faces;
    std::map<std::tuple<std::string_view, int, char32_t>, FontFace*> matches;
};

}  // namespace

FontFace& FontFace::For(Font font, char32_t character) {
    FontLibrary& library = FontLibrary::Get();
    const Typeface& typeface = kTypefaces[static_cast<int>(font)];
    FontFace& own = library.Find(typeface.family, typeface.weight);
    if (own.Has(character)) return own;

    // Fallbacks come in two weights: regular for Regular, bold for the others, Road included.
    const int weight = font == Font::Regular ? FC_WEIGHT_REGULAR : FC_WEIGHT_BOLD;
    for (const char* family : kFallbackFamilies) {
        if (FontFace& face = library.Find(family, weight); face.Has(character)) return face;
    }
    if (FontFace& face = library.Find(IdeographFamily(), weight); face.Has(character)) return face;
    // The last resort is whatever Fontconfig holds nearest. Its answer is not tested with Has, so
    // the character may still come out as the font's missing glyph.
    return library.Find("Noto Sans", weight, character);
}

FontFace::FontFace(const std::string& file, int index) {
    if (FT_New_Face(FontLibrary::Get().freeType, file.c_str(), index, &face) != 0) {
        throw std::runtime_error("Cannot open the font " + file);
    }
    // HarfBuzz counts references: the font keeps the tables and the tables keep the blob, so both
    // can be let go of below.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, index);
    shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(face, character) != 0;
}

// A new HarfBuzz font measures in these units by default: at 1000 per em, an advance of 500 is
// half the font size.
float FontFace::UnitsPerEm() const {
    return static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
}

// Each failure gives an empty bitmap, as does a glyph without ink, such as a space.
GlyphBitmap FontFace::Rasterise(uint32_t glyph, int pixelSize, int outline) const {
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
    // Bitmaps stored in the font are refused, since the steps below need an outline to fatten.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (outline > 0) {
        // FreeType counts 64 units to a pixel. Emboldening grows the glyph up and to the right: an
        // outline of 2 adds 256 units, or 4 pixels, and the shift back by 128 leaves 2 on each
        // side.
        const FT_Pos growth = outline * 64;
        FT_Outline_Embolden(&slot->outline, 2 * growth);
        FT_Outline_Translate(&slot->outline, -growth, -growth);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), slot->bitmap_left,
                       slot->bitmap_top, std::vector<uint8_t>(source.width * source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // Source rows may be padded, so they lie `pitch` bytes apart and are copied one by one.
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

}  // namespace text
