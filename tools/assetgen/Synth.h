// Small synthesis pieces shared by the sound effects and the tunes: envelopes, oscillators,
// a one-pole filter and the drum and instrument voices. Times in seconds.
#pragma once
#include <cmath>
#include <vector>
#include "Gen.h"

constexpr double TwoPi = 6.283185307179586;

inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Rises over `a`, then falls exponentially with time constant `d`.
inline double AttackDecay(double t, double a, double d) {
    if (t < 0) return 0;
    if (t < a) return t / a;
    return std::exp(-(t - a) / d);
}

// Smooth fade-in and fade-out of `ms` milliseconds at both ends (no clicks).
inline void FadeEnds(std::vector<float>& x, int rate, double ms) {
    size_t n = std::min(x.size() / 2, (size_t)(rate * ms / 1000));
    for (size_t i = 0; i < n; i++) {
        double g = 0.5 - 0.5 * std::cos(M_PI * i / n);
        x[i] *= g;
        x[x.size() - 1 - i] *= g;
    }
}

struct OnePole {
    double a, y = 0;
    OnePole(double cutoff, int rate) : a(1 - std::exp(-TwoPi * cutoff / rate)) {}
    double Low(double x) { return y += a * (x - y); }
};

// The instrument voices of the tunes.
enum Voice { Pluck, Bell, Organ, Marimba, Bass, Flute, Reed, Harpsi, Kick, Snare, Hat, Block, Tom };

// Renders one note of `voice` at `hz`, held for `hold` seconds, with peak level `vel`, into
// `out` at sample `start`, wrapping round the end of the buffer (the tunes are loops).
void RenderNote(std::vector<float>& out, int rate, long start, Voice voice, double hz, double hold, double vel, Rng& rng);
