// The effects synthesiser of the asset generator: oscillators, noise, envelopes, filters,
// pitch glides, echo and one shared reverb room, working on float signals at 44.1 kHz,
// plus the level checks and the 16-bit PCM WAV writer every effect goes through.
#pragma once
#include <cstdint>
#include <vector>

const int SYNTH_RATE = 44100;

// One or two channels of float samples, nominal range -1..1. Mono when right is empty.
struct strSynthSignal
{
    std::vector<float> left;
    std::vector<float> right;
    void Init();
    bool IsStereo() const { return !right.empty(); }
    int Length() const { return static_cast<int>(left.size()); }
};

enum eSynthWave
{
    SYNTH_WAVE_SINE,
    SYNTH_WAVE_TRIANGLE,
    SYNTH_WAVE_SAW,
    SYNTH_WAVE_SQUARE
};

// Phase of one oscillator (0..1).
struct strSynthOscillator
{
    double dPhase;
    void Init();
};

enum eSynthFilter
{
    SYNTH_FILTER_LOWPASS,
    SYNTH_FILTER_HIGHPASS,
    SYNTH_FILTER_BANDPASS
};

// State of a state-variable filter; its cutoff may change every sample without zipper or blow-up.
struct strSynthFilter
{
    double dIc1, dIc2;
    void Init();
};

// Peak and loudness of a finished signal, both in dBFS.
struct strSynthLevels
{
    double dPeakDb;     // highest absolute sample
    double dLoudnessDb; // loudest 50-ms RMS window, the level the ear judges a short effect by
    void Init();
};

// Samples in a duration (rounded), so designs can be written in seconds.
int SYNTH___Samples(double dSeconds);
// A silent signal of the given length, stereo or mono.
void SYNTH___Allocate(strSynthSignal* pSignal, double dSeconds, bool bStereo);

// Next sample of a band-limited oscillator at dFreq Hz (saw and square are alias-reduced).
double SYNTH___Oscillator(strSynthOscillator* pOsc, eSynthWave eWave, double dFreq);
// White noise in -1..1 from the game's random source (reseed per effect for stable output).
double SYNTH___Noise();
// One filter step; dQ about 0.5 (soft) to 20 (ringing).
double SYNTH___Filter(strSynthFilter* pFilter, eSynthFilter eType, double dInput, double dCutoff, double dQ);

// Linear attack to 1 then exponential decay with time constant dTau; 0 before t = 0.
double SYNTH___AttackDecay(double t, double dAttack, double dTau);
// 0 before t0, linear to 1 at t1 and down again from t2 to 0 at t3 (a trapezoid gate).
double SYNTH___Gate(double t, double t0, double t1, double t2, double t3);
// Value moving from v0 at t0 to v1 at t1, linearly (bGeometric false) or by constant ratio;
// held outside the span. Pitch and cutoff glides use the geometric form.
double SYNTH___Glide(double t, double t0, double t1, double v0, double v1, bool bGeometric);
// Soft saturation that keeps small signals linear and never exceeds +-1.
double SYNTH___Saturate(double x);
// Equal-power pan: -1 left, 0 centre, +1 right.
void SYNTH___Pan(double dPan, double* pLeft, double* pRight);

// Makes the signal at least iLength samples long (silence is added, in generous steps).
void SYNTH___Reserve(strSynthSignal* pSignal, int iLength);
// Adds a sample at an index (both channels of a stereo signal get the panned value); the
// signal grows when a sound rings past its end, so no decay is ever cut short.
void SYNTH___Mix(strSynthSignal* pSignal, int iIndex, double dValue, double dPan);
// Feedback echo: repeats every dDelay seconds, each dFeedback times the last, darkened a little.
void SYNTH___Echo(strSynthSignal* pSignal, double dDelay, double dFeedback, double dWet);
// The shared room every effect is placed in, so they sound made in one place; dWet 0..1.
void SYNTH___Room(strSynthSignal* pSignal, double dWet);
// Makes a stereo signal narrower (dWidth 0 = mono image, 1 = unchanged).
void SYNTH___Narrow(strSynthSignal* pSignal, double dWidth);

// Measures peak and loudness.
strSynthLevels SYNTH___Measure(const strSynthSignal& signal);
// Finishing shared by every effect: removes DC, fades the ends so nothing clicks, trims the
// silent tail, then scales to the wanted loudness without letting the peak pass dMaxPeakDb.
void SYNTH___Finish(strSynthSignal* pSignal, double dLoudnessDb, double dMaxPeakDb);
// The signal as a 16-bit PCM WAV file at 44.1 kHz (mono or stereo as the signal is).
std::vector<uint8_t> SYNTH___WavBytes(const strSynthSignal& signal);
