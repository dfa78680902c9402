// The instrument and drum voices of the tunes, rendered note by note into a loop buffer.
#include "Synth.h"

// Mixes one note into out by adding to it, starting at sample start. The note lasts hold plus a
// tail that depends on the voice, and its amplitude is scaled by vel.
void RenderNote(std::vector<float>& out, int rate, long start, Voice voice, double hz, double hold, double vel, Rng& rng) {
    const long n = (long)out.size();
    // Voices not listed below keep a 0.3 s tail.
    double tail = 0.3;
    switch (voice) {
    case Pluck: case Harpsi: tail = 1.2; break;
    case Bell: tail = 2.0; break;
    case Marimba: tail = 0.6; break;
    case Kick: case Tom: tail = 0.4; break;
    case Snare: tail = 0.25; break;
    case Hat: case Block: tail = 0.12; break;
    default: break;
    }
    // For example, a Bell held for 0.5 s at 44100 Hz lasts (0.5 + 2.0) * 44100 = 110250 samples.
    long len = (long)((hold + tail) * rate);
    double ph = 0, mph = 0, noise = 0;
    // The filters are built for each note, so no filter state carries over between notes.
    OnePole lp(voice == Hat ? 6000 : 2500, rate), soft(voice == Hat ? 9000 : voice == Flute ? 2500 : 6000, rate);
    for (long i = 0; i < len; i++) {
        double t = (double)i / rate;
        // Equals 1 during the hold and then falls with a 0.06 s time constant, reaching about
        // 0.036 after 0.2 s.
        double rel = t < hold ? 1.0 : std::exp(-(t - hold) / 0.06);   // release after the hold
        double v = 0;
        switch (voice) {
        case Pluck: case Harpsi: {
            // The phase is accumulated per sample, so pitch bends and vibrato in other voices
            // change frequency without phase jumps.
            ph += TwoPi * hz / rate;
            double bright = voice == Harpsi ? 0.7 : 0.45;
            double a = 0, g = 1;
            // Six harmonics, each weighted by bright raised to the power k-1; for Harpsi the sixth
            // harmonic gets 0.7^5 ≈ 0.17. Higher harmonics die faster: decay rate 4.1 for k=1 and
            // 12.1 for k=6.
            for (int k = 1; k <= 6; k++, g *= bright) a += g * std::sin(k * ph) * std::exp(-t * (2.5 + 1.6 * k));
            v = a * std::min(1.0, t / 0.002) * rel;
            break;
        }
        case Bell: {
            ph += TwoPi * hz / rate;
            mph += TwoPi * hz * 3.5 / rate;
            v = std::sin(ph + 1.6 * std::exp(-t * 5) * std::sin(mph)) * AttackDecay(t, 0.003, 0.7);
            // Bell ignores rel and instead ramps to zero over its last 0.2 s, so the note ends
            // silent rather than being cut off.
            v *= std::min(1.0, (hold + tail - t) / 0.2);
            break;
        }
        case Organ: {
            ph += TwoPi * hz * (1 + 0.003 * std::sin(TwoPi * 5 * t)) / rate;
            v = (std::sin(ph) + 0.45 * std::sin(2 * ph) + 0.2 * std::sin(3 * ph) + 0.1 * std::sin(4 * ph)) * 0.6;
            v *= std::min(1.0, t / 0.06) * rel;
            break;
        }
        case Marimba: {
            ph += TwoPi * hz / rate;
            v = (std::sin(ph) * std::exp(-t * 7) + 0.35 * std::sin(4 * ph) * std::exp(-t * 30)) * std::min(1.0, t / 0.002);
            // The same kind of end ramp, over the last 0.05 s.
            v *= std::min(1.0, (hold + tail - t) / 0.05);
            break;
        }
        case Bass: {
            ph += TwoPi * hz / rate;
            // The sine modulates its own phase with a depth of 0.8 that fades at rate 8, which
            // roughens only the attack.
            v = (std::sin(ph + 0.8 * std::exp(-t * 8) * std::sin(ph)) + 0.25 * std::sin(2 * ph)) * std::min(1.0, t / 0.008) * rel;
            v *= 0.7 + 0.3 * std::exp(-t * 3);
            break;
        }
        case Flute: {
            ph += TwoPi * hz * (1 + 0.006 * std::sin(TwoPi * 5.5 * t) * std::min(1.0, t / 0.3)) / rate;
            noise = soft.Low(lp.Low(rng.Unit() * 2 - 1));   // a breath at the start of the note
            v = (std::sin(ph) + 0.15 * std::sin(2 * ph) + noise * (0.01 + 0.25 * std::exp(-t * 25))) * std::min(1.0, t / 0.04) * rel;
            break;
        }
        case Reed: {  // odd harmonics with a bleating vibrato
            // Vibrato at 1.2% depth and 7 Hz, faded in over 0.15 s.
            ph += TwoPi * hz * (1 + 0.012 * std::sin(TwoPi * 7 * t) * std::min(1.0, t / 0.15)) / rate;
            v = (std::sin(ph) + 0.4 * std::sin(3 * ph) + 0.2 * std::sin(5 * ph) + 0.08 * std::sin(7 * ph)) * 0.6;
            v *= std::min(1.0, t / 0.02) * rel;
            break;
        }
        case Kick: {
            // Ignores hz: the pitch sweeps from 160 Hz at t=0 down toward 50 Hz.
            ph += TwoPi * (50 + 110 * std::exp(-t * 30)) / rate;
            v = std::sin(ph) * AttackDecay(t, 0.002, 0.09);
            break;
        }
        case Tom: {
            // Starts at 1.5 times hz and slides down to hz.
            ph += TwoPi * hz * (1 + 0.5 * std::exp(-t * 20)) / rate;
            v = std::sin(ph) * AttackDecay(t, 0.002, 0.12);
            break;
        }
        case Snare: {
            ph += TwoPi * 190 / rate;
            double w = rng.Unit() * 2 - 1;
            // The noise has its lp.Low output subtracted and is then passed through soft.Low, and
            // it sits over a fixed 190 Hz body.
            v = (0.5 * std::sin(ph) * std::exp(-t * 30) + soft.Low(w - lp.Low(w)) * 0.8 * std::exp(-t * 20)) * std::min(1.0, t / 0.001);
            break;
        }
        case Hat: {
            double w = rng.Unit() * 2 - 1;
            v = 0.5 * soft.Low(w - lp.Low(w)) * std::exp(-t * 60) * std::min(1.0, t / 0.001);
            break;
        }
        case Block: {
            ph += TwoPi * hz / rate;
            // The 2.76 ratio adds an inharmonic partial.
            v = (std::sin(ph) + 0.5 * std::sin(2.76 * ph)) * std::exp(-t * 40) * std::min(1.0, t / 0.001);
            break;
        }
        }
        // Wraps around the buffer. For example, with n=100000, a note starting at 99000 fills
        // 99000..99999 and then continues from 0, and overlapping notes simply add.
        long at = (start + i) % n;
        out[at] += (float)(vel * v);
    }
}
