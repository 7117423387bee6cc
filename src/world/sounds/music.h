#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sounds {

/// A piece of music, bar by bar, in four-four time.
struct Score {
    /// Sixteen steps a bar: "x" strikes, "o" strikes softly, "." rests. The bass plays "x" on the chord's root, "5" on
    /// its fifth and "8" on its octave. In the keys and the bass "-" holds.
    struct Groove {
        std::string kick, snare, hat, bass, keys;
    };
    struct Bar {
        std::vector<int> chord;  ///< MIDI notes; the first is the bass.
        /// Eight steps: a note such as "F#5", "-" to hold or "." to rest. May be empty.
        std::vector<std::string> melody;
        Groove groove;
    };

    float tempo = 100;  ///< Beats a minute.
    float swing = 0;    ///< How late every second sixteenth comes, as a fraction of one.
    float peak = 0.4f;
    std::vector<Bar> bars;

    float BarLength() const { return 240 / tempo; }
    float Length() const { return BarLength() * bars.size(); }
};

/// Reads an asset that names chords, grooves and sections, and the order of the sections.
Score ReadScore(std::string_view path);

/// Interleaved stereo samples that loop.
std::vector<float> Perform(const Score& score);

}  // namespace sounds
