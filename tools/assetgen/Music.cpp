// The seven world tunes. Each is a loop of a whole number of bars, rendered into a circular
// buffer: a note that rings past the end carries on at the start, so the last sample runs
// straight into the first and the tune repeats without a seam. A small sequencer writes each
// tune from its own key, mode, tempo, metre, chord plan, instruments and drum pattern.
#include <cstdio>
#include "Synth.h"

// ---- composition --------------------------------------------------------------------------------
struct Tune {
    const char* name;
    double bpm;
    int beats;                 // per bar
    int root;                  // MIDI note of the tonic
    int mode[7];               // scale steps in semitones
    int chords[8];             // scale degree (0-based) of each bar's chord in an 8-bar phrase
    int chordsB[8];
    Voice lead, comp, bass;
    int compStyle;             // 0 held chord, 1 arpeggio, 2 off-beat stabs, 3 waltz "oom-pah-pah"
    int drums;                 // 0 none, 1 pop, 2 light shaker, 3 toms, 4 waltz, 5 brushes
    double swing;              // 0..0.33 delay of the off eighths
    double leadLevel, compLevel, bassLevel, drumLevel;
    int leadOctave;            // semitones above the root
    uint64_t seed;
};

static const int Major[7] = {0, 2, 4, 5, 7, 9, 11};
static const int Dorian[7] = {0, 2, 3, 5, 7, 9, 10};
static const int Phrygian[7] = {0, 1, 3, 5, 7, 8, 10};
static const int Lydian[7] = {0, 2, 4, 6, 7, 9, 11};
static const int Mixolydian[7] = {0, 2, 4, 5, 7, 9, 10};

static Tune Define(int t) {
    auto copy = [](int* dst, const int* src) { for (int i = 0; i < 7; i++) dst[i] = src[i]; };
    Tune u{};
    switch (t) {
    case 1:  // abound: bright and bouncy, C major
        u = {"abound", 132, 4, 60, {}, {0, 4, 5, 3, 0, 3, 4, 4}, {3, 4, 2, 5, 1, 4, 0, 4}, Marimba, Pluck, Bass, 2, 1, 0.0, 0.55, 0.3, 0.55, 0.45, 12, 11};
        copy(u.mode, Major);
        break;
    case 2:  // eager: light and expectant, a night in D dorian
        u = {"eager", 108, 4, 62, {}, {0, 3, 0, 6, 0, 3, 4, 6}, {2, 3, 6, 0, 2, 3, 4, 4}, Bell, Pluck, Bass, 1, 2, 0.0, 0.45, 0.3, 0.5, 0.35, 12, 22};
        copy(u.mode, Dorian);
        break;
    case 3:  // dangerous: tense and rumbling, E phrygian
        u = {"dangerous", 120, 4, 52, {}, {0, 1, 0, 6, 0, 1, 5, 6}, {3, 1, 0, 0, 5, 6, 1, 1}, Reed, Organ, Bass, 2, 3, 0.0, 0.4, 0.25, 0.7, 0.5, 12, 33};
        copy(u.mode, Phrygian);
        break;
    case 4:  // bleating: quirky and slippery, a waltz in F lydian
        u = {"bleating", 168, 3, 65, {}, {0, 1, 0, 4, 0, 1, 4, 4}, {3, 2, 1, 4, 3, 1, 4, 4}, Reed, Marimba, Bass, 3, 4, 0.0, 0.45, 0.35, 0.55, 0.35, 0, 44};
        copy(u.mode, Lydian);
        break;
    case 5:  // comfortable: relaxed and sunny, G major with a swing
        u = {"comfortable", 92, 4, 55, {}, {0, 5, 1, 4, 0, 5, 1, 4}, {3, 3, 0, 5, 1, 4, 0, 4}, Flute, Organ, Bass, 0, 5, 0.22, 0.5, 0.22, 0.55, 0.3, 12, 55};
        copy(u.mode, Major);
        break;
    case 6:  // fresh: airy, A mixolydian arpeggios
        u = {"fresh", 112, 4, 57, {}, {0, 6, 3, 0, 0, 6, 3, 4}, {3, 4, 0, 5, 3, 6, 4, 4}, Flute, Harpsi, Bass, 1, 2, 0.0, 0.45, 0.3, 0.5, 0.3, 12, 66};
        copy(u.mode, Mixolydian);
        break;
    default:  // gracious: stately, B flat major, harpsichord and organ
        u = {"gracious", 84, 4, 58, {}, {0, 3, 4, 0, 5, 1, 4, 0}, {3, 0, 1, 4, 5, 3, 4, 4}, Harpsi, Organ, Bass, 0, 0, 0.0, 0.5, 0.25, 0.55, 0.25, 12, 77};
        copy(u.mode, Major);
        break;
    }
    return u;
}

// Note number of scale degree d (any integer) of the tune.
static int Degree(const Tune& u, int d) {
    int oct = (d >= 0) ? d / 7 : -((-d + 6) / 7);
    int k = d - oct * 7;
    return u.root + 12 * oct + u.mode[k];
}

// One melody phrase of 8 bars: a list of (beat offset, length in beats, scale degree).
struct Note { double at, len; int degree; };

// A two-bar rhythm: note lengths in beats that fill exactly 2 bars.
static std::vector<double> Motif(const Tune& u, Rng& r) {
    std::vector<double> lens;
    double beat = 0, end = 2.0 * u.beats;
    while (beat < end - 1e-9) {
        double len = 1;
        double pick = r.Unit();
        if (pick < 0.4 && std::fmod(beat, 1.0) < 1e-9 && beat + 1 <= end) len = 0.5;
        else if (std::fmod(beat, 1.0) > 1e-9) len = 0.5;
        else if (pick > 0.8 && beat + 2 <= end) len = 2;
        lens.push_back(len);
        beat += len;
    }
    return lens;
}

// The chord tone of `chord` nearest to degree d.
static int NearestChordTone(int chord, int d) {
    int best = d, bestDist = 99;
    for (int k = -7; k <= 21; k++) {
        int tone = chord + k;
        int rel = ((tone - chord) % 7 + 7) % 7;
        if (rel != 0 && rel != 2 && rel != 4) continue;
        if (std::abs(tone - d) < bestDist) bestDist = std::abs(tone - d), best = tone;
    }
    return best;
}

// Four two-bar limbs: the motif, the motif answered, the motif again and a cadence that
// comes to rest on a long chord tone (the tonic when `resolve`).
static std::vector<Note> Phrase(const Tune& u, const int* chords, uint64_t seed, bool resolve) {
    Rng r(seed);
    std::vector<double> motif = Motif(u, r);
    std::vector<int> steps;
    for (size_t i = 0; i < motif.size(); i++) steps.push_back((int)std::floor(r.Range(-2.4, 2.6)));
    std::vector<Note> notes;
    int start = chords[0] + 7;
    for (int limb = 0; limb < 4; limb++) {
        double at = limb * 2.0 * u.beats;
        int d = NearestChordTone(chords[limb * 2], start + (limb == 1 ? 2 : limb == 3 ? -1 : 0));
        std::vector<double> lens = motif;
        if (limb == 3) {  // cadence: the first bar of the motif, then one long note
            lens.clear();
            double sum = 0;
            for (double l : motif) {
                if (sum + l > u.beats - 1e-9) break;
                lens.push_back(l);
                sum += l;
            }
            if (sum < u.beats - 1e-9) lens.push_back(u.beats - sum);
            lens.push_back(u.beats);
        }
        for (size_t i = 0; i < lens.size(); i++) {
            double beat = at;
            at += lens[i];
            int bar = (int)(beat / u.beats);
            bool strong = std::fmod(beat - bar * u.beats, 2.0) < 1e-9;
            if (i > 0) d += (limb == 1 ? -steps[i % steps.size()] : steps[i % steps.size()]);
            if (strong) d = NearestChordTone(chords[bar], d);
            d = std::clamp(d, 3, 13);
            bool last = limb == 3 && i + 1 == lens.size();
            if (last) d = resolve ? 7 : NearestChordTone(chords[7], d);
            bool rest = !strong && !last && r.Unit() < 0.1;
            if (!rest) notes.push_back({beat, lens[i], d});
        }
    }
    return notes;
}

void MakeTune(int t) {
    Tune u = Define(t);
    const int rate = MusicRate;
    const double beatSec = 60.0 / u.bpm;
    const double barSec = beatSec * u.beats;
    int sections = std::max(4, (int)std::ceil(62.0 / (8 * barSec)));
    int bars = sections * 8;
    // Samples of each bar are whole numbers, so every bar of the loop has the same length.
    const long barLen = (long)std::lround(barSec * rate);
    const long total = barLen * bars;
    std::vector<float> mix((size_t)total, 0.0f);
    Rng rng(u.seed * 977);
    auto at = [&](int bar, double beat) {
        double swung = beat;
        double frac = beat - std::floor(beat);
        if (std::fabs(frac - 0.5) < 1e-9) swung += u.swing * 0.5;
        return bar * barLen + (long)std::lround(swung * beatSec * rate);
    };

    std::vector<Note> phraseA = Phrase(u, u.chords, u.seed, false);
    std::vector<Note> phraseB = Phrase(u, u.chordsB, u.seed + 1, false);
    for (int s = 0; s < sections; s++) {
        bool b = s % 4 == 2;
        const int* chords = b ? u.chordsB : u.chords;
        // Melody. The loop opens with four bars of accompaniment alone, and every fourth
        // section adds a second voice a third below the tune.
        const std::vector<Note>& ph = b ? phraseB : phraseA;
        bool harmony = s % 4 == 3;
        for (const Note& n : ph) {
            if (s == 0 && n.at < 4 * u.beats) continue;
            int bar = s * 8 + (int)(n.at / u.beats);
            double beat = std::fmod(n.at, (double)u.beats);
            double vel = u.leadLevel * (std::fmod(beat, 1.0) < 1e-9 ? 1.0 : 0.8);
            double hold = n.len * beatSec * 0.85;
            RenderNote(mix, rate, at(bar, beat), u.lead, MidiHz(Degree(u, n.degree) - 12 + u.leadOctave), hold, vel, rng);
            if (harmony)
                RenderNote(mix, rate, at(bar, beat), u.comp, MidiHz(Degree(u, n.degree - 2) - 12 + u.leadOctave), hold, vel * 0.45, rng);
        }
        for (int k = 0; k < 8; k++) {
            int bar = s * 8 + k;
            int c = chords[k];
            int triad[3] = {Degree(u, c), Degree(u, c + 2), Degree(u, c + 4)};
            // Accompaniment.
            switch (u.compStyle) {
            case 0:
                for (int i = 0; i < 3; i++) RenderNote(mix, rate, at(bar, 0), u.comp, MidiHz(triad[i]), barSec * 0.95, u.compLevel / 2, rng);
                break;
            case 1:
                for (int e = 0; e < u.beats * 2; e++) {
                    int idx[4] = {0, 1, 2, 1};
                    int note = triad[idx[e % 4]] + (e % 8 >= 4 ? 12 : 0);
                    RenderNote(mix, rate, at(bar, e * 0.5), u.comp, MidiHz(note), beatSec * 0.4, u.compLevel * (e % 2 ? 0.7 : 1.0), rng);
                }
                break;
            case 2:
                for (int e = 0; e < u.beats; e++)
                    for (int i = 0; i < 3; i++)
                        RenderNote(mix, rate, at(bar, e + 0.5), u.comp, MidiHz(triad[i]), beatSec * 0.3, u.compLevel / 2.5, rng);
                break;
            default:
                for (int e = 1; e < u.beats; e++)
                    for (int i = 0; i < 3; i++)
                        RenderNote(mix, rate, at(bar, e), u.comp, MidiHz(triad[i] + 12), beatSec * 0.3, u.compLevel / 2.5, rng);
                break;
            }
            // Bass: root and fifth, walking towards the next chord on the last beat.
            int next = chords[(k + 1) % 8];
            int root = Degree(u, c) - 24;
            if (root < 33) root += 12;
            if (u.beats == 3) {
                RenderNote(mix, rate, at(bar, 0), u.bass, MidiHz(root), beatSec * 0.8, u.bassLevel, rng);
            } else {
                RenderNote(mix, rate, at(bar, 0), u.bass, MidiHz(root), beatSec * 1.4, u.bassLevel, rng);
                RenderNote(mix, rate, at(bar, 2), u.bass, MidiHz(root + 7), beatSec * 0.9, u.bassLevel * 0.85, rng);
                int approach = Degree(u, next + 1) - 24;
                if (approach < 33) approach += 12;
                RenderNote(mix, rate, at(bar, 3), u.bass, MidiHz(approach), beatSec * 0.8, u.bassLevel * 0.75, rng);
            }
            // Drums.
            double dl = u.drumLevel;
            switch (u.drums) {
            case 1:
                for (int e = 0; e < 8; e++) {
                    if (e % 4 == 0) RenderNote(mix, rate, at(bar, e * 0.5), Kick, 0, 0, dl, rng);
                    if (e % 4 == 2) RenderNote(mix, rate, at(bar, e * 0.5), Snare, 0, 0, dl * 0.6, rng);
                    RenderNote(mix, rate, at(bar, e * 0.5), Hat, 0, 0, dl * (e % 2 ? 0.25 : 0.4), rng);
                }
                break;
            case 2:
                for (int e = 0; e < 8; e++) RenderNote(mix, rate, at(bar, e * 0.5), Hat, 0, 0, dl * (e % 2 ? 0.3 : 0.18), rng);
                RenderNote(mix, rate, at(bar, 1), Block, 1400, 0, dl * 0.35, rng);
                RenderNote(mix, rate, at(bar, 3), Block, 1100, 0, dl * 0.35, rng);
                if (k % 2 == 0) RenderNote(mix, rate, at(bar, 0), Kick, 0, 0, dl * 0.7, rng);
                break;
            case 3:
                for (int e = 0; e < 8; e++) RenderNote(mix, rate, at(bar, e * 0.5), Tom, e % 2 ? 70 : 55, 0, dl * (e % 4 == 0 ? 1.0 : 0.45), rng);
                RenderNote(mix, rate, at(bar, 1), Snare, 0, 0, dl * 0.35, rng);
                RenderNote(mix, rate, at(bar, 3), Snare, 0, 0, dl * 0.35, rng);
                break;
            case 4:
                RenderNote(mix, rate, at(bar, 0), Kick, 0, 0, dl, rng);
                RenderNote(mix, rate, at(bar, 1), Block, 1500, 0, dl * 0.4, rng);
                RenderNote(mix, rate, at(bar, 2), Block, 1800, 0, dl * 0.4, rng);
                break;
            case 5:
                for (int e = 0; e < 8; e++) RenderNote(mix, rate, at(bar, e * 0.5), Hat, 0, 0, dl * (e % 2 ? 0.2 : 0.35), rng);
                RenderNote(mix, rate, at(bar, 0), Kick, 0, 0, dl * 0.8, rng);
                RenderNote(mix, rate, at(bar, 2), Kick, 0, 0, dl * 0.5, rng);
                break;
            default: break;
            }
            // A little fill on the last beat of every section.
            if (k == 7 && u.drums) {
                Voice fill = u.drums == 3 ? Tom : u.drums == 2 || u.drums == 4 ? Block : Snare;
                for (int e = 0; e < 4; e++) {
                    double hz = fill == Tom ? 140 - e * 20 : 1200 - e * 150;
                    RenderNote(mix, rate, at(bar, u.beats - 1 + e * 0.25), fill, hz, 0, dl * (0.3 + 0.12 * e), rng);
                }
            }
        }
    }
    // A soft echo three eighths behind, computed round the loop twice so that the echo of
    // the last bars sounds over the first ones and the seam stays clean.
    {
        const long delay = (long)std::lround(beatSec * 0.75 * rate);
        std::vector<float> echo((size_t)total, 0.0f);
        OnePole warm(1800, rate);
        for (int pass = 0; pass < 2; pass++)
            for (long i = 0; i < total; i++) {
                long from = (i - delay + total) % total;
                echo[i] = (float)warm.Low(mix[from] + 0.35 * echo[from]);
            }
        for (long i = 0; i < total; i++) mix[i] += 0.22f * echo[i];
    }
    // The same level for every tune: peak at 0.8 of full scale, leaving room for the codec.
    float peak = 1e-9f;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    for (float& v : mix) v *= 0.8f / peak;
    char path[64];
    std::snprintf(path, sizeof path, "543/sfx/%s.ogg", u.name);
    SaveOgg(mix, rate, path, 0.3f);
}
