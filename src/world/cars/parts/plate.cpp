/*
 * Turns a car's id into a registration and draws registrations as flat quads. RegistrationOf
 * hashes the id and peels letters and digits off that one number, so nothing needs storing.
 * LetterPlate looks each character up in the glyph table and lays its filled cells on the plate.
 * Every character RegistrationOf can produce has a glyph.
 */
#include "world/cars/parts/plate.h"

#include <array>
#include <map>

namespace coach {
namespace {

// Each letter here needs a drawing in kGlyphs, and a change to the length or order gives cars
// other registrations.
constexpr std::string_view kLetters = "ABCDEFGHJKLPRSTUVXYZ";
constexpr int kColumns = 3, kRows = 5;

/// Each character on a grid of three by five, top row first.
using Glyph = std::array<std::string_view, kRows>;

// A glyph needs all five rows of three cells, because LetterPlate reads them without a check.
const std::map<char, Glyph> kGlyphs = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'J', {"..#", "..#", "..#", "#.#", ".#."}}, {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}}, {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
};

/// FNV-1a: the same id gives the same plate on every run and every machine.
uint32_t HashOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // make the hash differ between platforms.
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

}  // namespace

std::string RegistrationOf(std::string_view carId) {
    uint32_t hash = HashOf(carId);
    // Takes the remainder as the next symbol and keeps the quotient for the later ones. From 12345
    // the letters are indices 5, 17 and 10 and the digits 2, 0 and 0: "FXL 200". The 7.2 million
    // combinations fit well within 32 bits.
    const auto take = [&hash](uint32_t count) {
        const uint32_t value = hash % count;
        hash /= count;
        return value;
    };
    std::string registration;
    for (int i = 0; i < 3; ++i) registration += kLetters[take(kLetters.size())];
    registration += ' ';
    for (int i = 0; i < 3; ++i) registration += static_cast<char>('0' + (i == 0 ? 1 + take(9) : take(10)));
    return registration;
}

void LetterPlate(Sculpt& mesh, std::string_view registration, Vec2 size, float z) {
    // A character is three strokes wide with one stroke between characters; a space is two strokes.
    float strokes = -1;
    // Starting from -1 drops the gap after the last character: three letters, a space and three
    // digits make 6 * 4 + 2 - 1 = 25 strokes.
    for (const char c : registration) strokes += c == ' ' ? 2 : kColumns + 1;
    // Only empty text leaves fewer than one stroke, and the clamp keeps the divisor positive.
    const Vec2 stroke(size.x / std::max(1.f, strokes), size.y / kRows);
    float left = -size.x / 2;
    for (const char c : registration) {
        const auto glyph = kGlyphs.find(c);
        if (c == ' ' || glyph == kGlyphs.end()) {
            // These advances must equal the widths summed above, or the text would not fit the
            // plate.
            left += (c == ' ' ? 2 : kColumns + 1) * stroke.x;
            continue;
        }
        for (int row = 0; row < kRows; ++row) {
            const float top = size.y / 2 - static_cast<float>(row) * stroke.y;
            const std::string_view bits = glyph->second[static_cast<size_t>(row)];
            // Each run of filled cells along a row is one quad.
            for (int from = 0; from < kColumns;) {
                if (bits[static_cast<size_t>(from)] != '#') {
                    ++from;
                    continue;
                }
                int to = from;
                while (to < kColumns && bits[static_cast<size_t>(to)] == '#') ++to;
                // Seen from the front the plate's +x lies to the left, so the text runs towards -x.
                const float x0 = -(left + static_cast<float>(from) * stroke.x);
                const float x1 = -(left + static_cast<float>(to) * stroke.x);
                mesh.Polygon({{x0, top - stroke.y, z}, {x1, top - stroke.y, z}, {x1, top, z}, {x0, top, z}}, kForward);
                from = to;
            }
        }
        left += (kColumns + 1) * stroke.x;
    }
}

}  // namespace coach
