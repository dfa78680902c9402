// The sound effects: short, clean, mono 16-bit WAVs at 22.05 kHz, each faded in and out over
// a few milliseconds. Placeholders for the slots the game loads but never plays are soft
// and short too.
#include "Synth.h"

// The length is cut down to whole samples. Every buffer starts silent, so the voices below can be
// summed into it with +=.
static std::vector<float> Buffer(double seconds) { return std::vector<float>((size_t)(seconds * SfxRate), 0.0f); }

// x is taken by value, so the 3-ms raised-cosine fade from FadeEnds changes only this copy before
// it is written.
static void Save(std::vector<float> x, const char* name, double peak) {
    FadeEnds(x, SfxRate, 3);
    SaveWav(x, name, peak);
}

// A sine whose frequency follows f(t), with amplitude envelope e(t).
template <class F, class E>
static void Sweep(std::vector<float>& x, double from, double to, F f, E e, double level = 1.0) {
    // Phase is accumulated sample by sample rather than computed as f(t)*t, so a changing
    // frequency never makes the wave jump. t restarts at 0 at `from`, and the loop stops at the
    // buffer end even if `to` lies beyond it.
    double ph = 0;
    for (size_t i = (size_t)(from * SfxRate); i < x.size() && i < (size_t)(to * SfxRate); i++) {
        double t = (double)i / SfxRate - from;
        ph += TwoPi * f(t) / SfxRate;
        x[i] += (float)(level * e(t) * std::sin(ph));
    }
}

// Noise through a low-pass, with envelope e(t).
template <class E>
static void Noise(std::vector<float>& x, double from, double to, double cutoff, E e, uint64_t seed, double level = 1.0) {
    Rng r(seed);
    // Two one-pole low-passes with the same cutoff, run in series, roll off more steeply above it
    // than one would. The factor 3 raises the filtered noise back up.
    OnePole lp(cutoff, SfxRate), lp2(cutoff, SfxRate);
    for (size_t i = (size_t)(from * SfxRate); i < x.size() && i < (size_t)(to * SfxRate); i++) {
        double t = (double)i / SfxRate - from;
        x[i] += (float)(level * e(t) * lp2.Low(lp.Low(r.Unit() * 2 - 1)) * 3);
    }
}

static void Bellish(std::vector<float>& x, double at, double hz, double len, double level) {
    double ph = 0, mph = 0;
    for (size_t i = (size_t)(at * SfxRate); i < x.size() && i < (size_t)((at + len) * SfxRate); i++) {
        double t = (double)i / SfxRate - at;
        mph += TwoPi * hz * 3.5 / SfxRate;
        ph += TwoPi * hz / SfxRate;
        double idx = 2.2 * std::exp(-t * 6);
        x[i] += (float)(level * AttackDecay(t, 0.004, len * 0.35) * (std::sin(ph + idx * std::sin(mph)) + 0.3 * std::sin(2 * ph)));
    }
}

void MakeSounds() {
    // 003 footstep: a soft felt pat, 70 ms.
    {
        auto x = Buffer(0.07);
        Noise(x, 0, 0.07, 900, [](double t) { return AttackDecay(t, 0.003, 0.012); }, 3);
        Sweep(x, 0, 0.07, [](double t) { return 180 - 600 * t; }, [](double t) { return AttackDecay(t, 0.002, 0.015); }, 0.8);
        Save(x, "543/sfx/003.wav", 0.7);
    }
    // 004 landing: a soft thump, 160 ms.
    {
        auto x = Buffer(0.16);
        Sweep(x, 0, 0.16, [](double t) { return 110 * std::exp(-t * 6) + 45; }, [](double t) { return AttackDecay(t, 0.003, 0.05); });
        Noise(x, 0, 0.16, 600, [](double t) { return AttackDecay(t, 0.002, 0.025); }, 4, 0.8);
        Save(x, "543/sfx/004.wav", 0.75);
    }
    // 008 jump: a springy boing, 260 ms.
    {
        auto x = Buffer(0.26);
        Sweep(x, 0, 0.26, [](double t) { return 260 + 900 * t + 40 * std::sin(TwoPi * 28 * t) * std::exp(-t * 6); },
              [](double t) { return AttackDecay(t, 0.004, 0.09); });
        Sweep(x, 0, 0.26, [](double t) { return 2 * (260 + 900 * t); }, [](double t) { return 0.25 * AttackDecay(t, 0.004, 0.05); });
        Save(x, "543/sfx/008.wav", 0.7);
    }
    // 011 goal: a bright rising chime, about 1 s.
    {
        auto x = Buffer(1.1);
        // MidiHz turns 72 into 523.25 Hz. Each note starts 90 ms later and is shortened by the
        // same amount, so all four ring until 1.1 s, with the top note louder.
        const double notes[4] = {72, 76, 79, 84};
        for (int i = 0; i < 4; i++) Bellish(x, i * 0.09, MidiHz(notes[i]), 1.1 - i * 0.09, i == 3 ? 1.0 : 0.7);
        Save(x, "543/sfx/011.wav", 0.7);
    }
    // 012 curtains: a velvet swish, 1 s, its brightness sweeping.
    {
        auto x = Buffer(1.0);
        Rng r(12);
        OnePole a(300, SfxRate), b(300, SfxRate);
        for (size_t i = 0; i < x.size(); i++) {
            double t = (double)i / SfxRate;
            double cut = 500 + 2500 * std::sin(M_PI * t);
            // The cutoff is recomputed every sample with the OnePole constructor's formula, going
            // from 500 Hz at the ends to 3000 Hz at t = 0.5 s. Subtracting the second low-pass of
            // lo from lo leaves a band between the two stages.
            a.a = b.a = 1 - std::exp(-TwoPi * cut / SfxRate);
            double lo = a.Low(r.Unit() * 2 - 1);
            double band = lo - b.Low(lo);
            // The envelope clamps t / 0.98 at 1, so the swish is silent from 0.98 s to the end of
            // the buffer.
            double env = std::pow(std::sin(M_PI * std::min(1.0, t / 0.98)), 1.5);
            x[i] = (float)(env * (band * 3 + lo * 0.6));
        }
        Save(x, "543/sfx/012.wav", 0.6);
    }
    // 014 hit: a comic bonk then a squeak, 0.6 s.
    {
        auto x = Buffer(0.6);
        Sweep(x, 0, 0.25, [](double t) { return 320 * std::exp(-t * 10) + 90; }, [](double t) { return AttackDecay(t, 0.002, 0.07); });
        Noise(x, 0, 0.05, 3000, [](double t) { return AttackDecay(t, 0.001, 0.01); }, 14, 0.6);
        // The squeak starts at 0.18 s, over the bonk's tail. Its envelope argument reaches 1 at
        // 0.42 s after that start, which is exactly the buffer end at 0.6 s.
        Sweep(x, 0.18, 0.6, [](double t) { return 1300 + 500 * std::sin(TwoPi * 5 * t) + 600 * t; },
              [](double t) { return 0.45 * std::sin(M_PI * std::min(1.0, t / 0.42)); });
        Save(x, "543/sfx/014.wav", 0.75);
    }
    // 015 pop-up: a rising spring whoosh, 0.5 s.
    {
        auto x = Buffer(0.5);
        // The pitch rises as 150 + 2800 t², reaching 850 Hz at 0.5 s, with an 18 Hz wobble on top.
        Sweep(x, 0, 0.5, [](double t) { return 150 + 700 * t * t * 4 + 30 * std::sin(TwoPi * 18 * t); },
              [](double t) { return std::sin(M_PI * t / 0.5) * 0.8; });
        Noise(x, 0, 0.5, 2500, [](double t) { return 0.35 * std::sin(M_PI * t / 0.5); }, 15);
        Save(x, "543/sfx/015.wav", 0.65);
    }
    // 016 crusher: a heavy thud with a metal clank, 0.4 s.
    {
        auto x = Buffer(0.4);
        Sweep(x, 0, 0.4, [](double t) { return 80 * std::exp(-t * 5) + 38; }, [](double t) { return AttackDecay(t, 0.002, 0.09); });
        const double partials[4] = {410, 1130, 1740, 2530};
        for (int i = 0; i < 4; i++)
            Sweep(x, 0.005, 0.4, [&](double) { return partials[i]; }, [i](double t) { return 0.22 * AttackDecay(t, 0.001, 0.08 / (1 + i * 0.5)); });
        Noise(x, 0, 0.08, 1800, [](double t) { return AttackDecay(t, 0.001, 0.02); }, 16, 0.7);
        Save(x, "543/sfx/016.wav", 0.8);
    }
    // 096 sting: a cheerful little fanfare, 1.5 s.
    {
        auto x = Buffer(1.5);
        const double run[5] = {67, 72, 76, 79, 84};
        for (int i = 0; i < 5; i++) Bellish(x, i * 0.1, MidiHz(run[i]), 1.5 - i * 0.1, 0.6);
        const double chord[3] = {60, 64, 67};
        for (double n : chord)
            Sweep(x, 0.5, 1.5, [n](double t) { return MidiHz(n) * (1 + 0.004 * std::sin(TwoPi * 5 * t)); },
                  [](double t) { return 0.3 * std::min(1.0, t / 0.05) * std::exp(-t * 1.8); });
        Save(x, "common/096.wav", 0.7);
    }
    // 098 tick: 40 ms.
    {
        auto x = Buffer(0.04);
        Sweep(x, 0, 0.04, [](double) { return 1800; }, [](double t) { return AttackDecay(t, 0.001, 0.008); });
        // An octave above, at 3600 Hz and quieter and shorter, sharpens the click.
        Sweep(x, 0, 0.04, [](double) { return 3600; }, [](double t) { return 0.3 * AttackDecay(t, 0.001, 0.004); });
        Save(x, "common/098.wav", 0.6);
    }
    // 099 confirm: a two-note blip, 180 ms.
    {
        auto x = Buffer(0.18);
        Sweep(x, 0, 0.07, [](double) { return 880; }, [](double t) { return AttackDecay(t, 0.003, 0.05); });
        // The second note starts at 60 ms while the first runs to 70 ms, so the two overlap by 10
        // ms and leave no gap.
        Sweep(x, 0.06, 0.18, [](double) { return 1320; }, [](double t) { return AttackDecay(t, 0.003, 0.05); });
        Save(x, "common/099.wav", 0.6);
    }
    // Loaded but never played: short soft taps, each at its own pitch.
    const char* spare[7] = {"543/sfx/005.wav", "543/sfx/006.wav", "543/sfx/007.wav", "543/sfx/010.wav",
                            "543/sfx/013.wav", "543/sfx/017.wav", "common/095.wav"};
    for (int i = 0; i < 7; i++) {
        auto x = Buffer(0.1);
        // The pitch steps three semitones per slot, from MIDI 64 (about 329.6 Hz) up to 82, all at
        // a lower peak than the other effects.
        double hz = MidiHz(64 + 3 * i);
        Sweep(x, 0, 0.1, [hz](double) { return hz; }, [](double t) { return AttackDecay(t, 0.003, 0.025); });
        Save(x, spare[i], 0.4);
    }
}
