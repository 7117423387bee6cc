/*
 * Reads a score from JSON and plays it into interleaved stereo samples. ReadScore unrolls the
 * order of sections into a flat list of bars, each with its chord, melody and groove. Perform has
 * a Band play them one after another: drums and bass go to the middle track, chords to the keys
 * and the melody to the lead. Mix must come last, since it places the finished tracks between the
 * ears and sets the level.
 */
#include "world/sounds/music.h"

#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "world/sounds/synth.h"

namespace sounds {
namespace {

using namespace synth;

// Steps in a bar. Groove patterns have one character to a step, and a word of melody lasts two
// steps.
constexpr int kSteps = 16;

/// "C4" is 60; a "#" or "b" may follow the letter.
int NoteNumber(std::string_view name) {
    // Semitones above C for the letters A to G; `at` throws for any other letter.
    constexpr std::array kSemitones{9, 11, 0, 2, 4, 5, 7};
    const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
    // The octave is the last character, a single digit. "Bb3" gives 11 - 1 + 12 * 4 = 58.
    return kSemitones.at(name.at(0) - 'A') + accidental + 12 * (name.back() - '0' + 1);
}

Score::Groove ReadGroove(const Json& groove) {
    return {groove["kick"].String(), groove["snare"].String(), groove["hat"].String(), groove["bass"].String(),
            groove["keys"].String()};
}

/// A bar is written as its chord's name, then its melody.
Score::Bar ReadBar(const std::string& text, const Json& chords, const Score::Groove& groove) {
    const std::vector<std::string> words = Split(text, ' ');
    Score::Bar bar{{}, {words.begin() + 1, words.end()}, groove};
    // The order of a chord's notes matters: the bass plays from the first and the keys play the
    // others.
    for (const std::string& note : Split(chords[words.at(0)].String(), ' ')) bar.chord.push_back(NoteNumber(note));
    return bar;
}

void ElectricPiano(Track& track, float start, float length, int note, float level) {
    const float pitch = Frequency(note);
    // The extra 0.15 s holds the release, so the note sounds for its full length before it fades.
    track.Add(start, length + 0.15f, [=](float t) {
        // Added to the phase below, this makes the overtones. It shrinks as the note rings, so a
        // bright strike mellows.
        const float tine = Sine(pitch * t) * (0.06f + 0.2f * Decay(t, 0.25f));
        return level * Sine(pitch * t + tine) * Decay(t, 1.1f) * Gate(t, length + 0.15f, 0.004f, 0.15f);
    });
}

void Bass(Track& track, float start, float length, int note) {
    const float pitch = Frequency(note);
    track.Add(start, length, [=](float t) {
        // The overtones die away much sooner than the fundamental, which gives the plucked attack.
        const float pluck = (0.45f * Sine(2 * pitch * t) + 0.2f * Sine(3 * pitch * t)) * Decay(t, 0.2f);
        return 0.42f * (Sine(pitch * t) + pluck) * Decay(t, 0.9f) * Gate(t, length, 0.006f, 0.04f);
    });
}

/// A mallet's attack on a soft, breathy tone that swells into vibrato.
void Lead(Track& track, float start, float length, int note) {
    Mallet(track, start, note, 0.26f);
    const float pitch = Frequency(note);
    track.Add(start, length + 0.08f, [=](float t) {
        // The vibrato grows over the first third of a second. Its depth is scaled by the pitch, so
        // high and low notes waver by the same musical interval.
        const float cycles = pitch * t + pitch * 0.00013f * Clamp01(t * 3) * Sine(5.2f * t);
        return 0.11f * (Sine(cycles) + 0.2f * Sine(2 * cycles)) * Gate(t, length + 0.08f, 0.05f, 0.12f);
    });
}

/// Plays a score onto three tracks, which are then placed between the ears.
class Band {
public:
    // The score is kept by reference and must outlive the band. All three tracks get the same
    // length, which Mix needs to index them together.
    explicit Band(const Score& score)
        : score(score), middle(score.Length()), keys(score.Length()), lead(score.Length()) {}

    void PlayBar(int number) {
        const Score::Bar& bar = score.bars[number];
        for (int step = 0; step < kSteps; ++step) {
            // Swing delays the odd steps only: at 0.2, step 3 sounds at 3.2 steps. The melody
            // starts on even steps and is never delayed.
            const float time = number * score.BarLength() + (step + step % 2 * score.swing) * StepLength();
            PlayDrums(bar.groove, step, time);
            PlayHarmony(bar, step, time);
            if (step % 2 == 0) PlayMelody(bar.melody, step / 2, time);
        }
    }

    std::vector<float> Mix() const {
        // Two copies of the lead, so that the ears can have different echoes while the track
        // itself stays as it was.
        Track left = lead, right = lead;
        left.Echo(3 * StepLength(), 0.26f);
        right.Echo(6 * StepLength(), 0.17f);
        std::vector<float> stereo;
        stereo.reserve(middle.samples.size() * 2);
        for (std::size_t i = 0; i < middle.samples.size(); ++i) {
            // Four sweeps to a bar. What one ear gains the other loses, so the keys wander without
            // changing their total level.
            const float sway = 0.3f * Sine(float(i) / kRate / score.BarLength() * 4);
            stereo.push_back(middle.samples[i] + keys.samples[i] * (1 + sway) + left.samples[i]);
            stereo.push_back(middle.samples[i] + keys.samples[i] * (1 - sway) + right.samples[i]);
        }
        return Levelled(std::move(stereo), score.peak);
    }

private:
    // A pattern shorter than the bar is silent for the rest of it.
    static char At(const std::string& pattern, int step) { return step < std::ssize(pattern) ? pattern[step] : '.'; }
    static float Force(const std::string& pattern, int step) {
        // A "-" has no force, so a held step does not strike again.
        return At(pattern, step) == 'x' ? 1 : At(pattern, step) == 'o' ? 0.45f : 0;
    }

    float StepLength() const { return score.BarLength() / kSteps; }
    float Held(const std::string& pattern, int step) const {
        // "x--." is held for three steps. The count stops at the end of the pattern, so a note
        // never holds into the next bar.
        int steps = 1;
        while (At(pattern, step + steps) == '-') ++steps;
        return steps * StepLength();
    }

    void PlayDrums(const Score::Groove& groove, int step, float time) {
        if (const float force = Force(groove.kick, step)) Thump(middle, time, 54, 0.07f, 0.6f * force);
        if (const float force = Force(groove.hat, step)) Click(middle, time, 8500, 0.014f, 0.07f * force);
        if (const float force = Force(groove.snare, step)) {
            Click(middle, time, 2100, 0.04f, 0.24f * force);
            Thump(middle, time, 180, 0.025f, 0.16f * force);
        }
    }

    void PlayHarmony(const Score::Bar& bar, int step, float time) {
        const char bass = At(bar.groove.bass, step);
        if (bass != '.' && bass != '-') {
            // "5" plays the fifth above the chord's first note and "8" the octave; any other mark
            // plays that note itself.
            const int interval = bass == '5' ? 7 : bass == '8' ? 12 : 0;
            Bass(middle, time, Held(bar.groove.bass, step), bar.chord.at(0) + interval);
        }
        const float force = Force(bar.groove.keys, step);
        for (std::size_t voice = 1; force > 0 && voice < bar.chord.size(); ++voice) {
            // The voices enter 5 ms apart, like fingers that do not land quite together.
            ElectricPiano(keys, time + voice * 0.005f, Held(bar.groove.keys, step), bar.chord[voice], 0.1f * force);
        }
    }

    void PlayMelody(const std::vector<std::string>& melody, std::size_t eighth, float time) {
        // Words of one character start no note: "-" prolongs the note before it, and others are
        // rests.
        if (eighth >= melody.size() || melody[eighth].size() < 2) return;
        std::size_t end = eighth + 1;
        while (end < melody.size() && melody[end] == "-") ++end;
        // In "E4 - - G4" the E lasts three eighths, which is six steps.
        Lead(lead, time, (end - eighth) * 2 * StepLength(), NoteNumber(melody[eighth]));
    }

    const Score& score;
    Track middle, keys, lead;
};

}  // namespace

Score ReadScore(std::string_view path) {
    const Json file = assets::ReadJson(path);
    Score score{file["tempo"].Float(), file["swing"].Float(), file["peak"].Float()};
    // A section named twice in the order has its bars added twice.
    for (const Json& name : file["order"].Items()) {
        const Json& section = file["sections"][name.String()];
        const Score::Groove groove = ReadGroove(file["grooves"][section["groove"].String()]);
        for (const Json& bar : section["bars"].Items())
            score.bars.push_back(ReadBar(bar.String(), file["chords"], groove));
    }
    return score;
}

std::vector<float> Perform(const Score& score) {
    Band band(score);
    for (int bar = 0; bar < std::ssize(score.bars); ++bar) band.PlayBar(bar);
    return band.Mix();
}

}  // namespace sounds
