// Every sound effect of the game, designed on the project's own synthesiser (synth.h) and
// written as 16-bit PCM WAV: clicks, knocks, pops, whooshes, booms, chimes and the three
// wordless voice calls. One shared room and one loudness scale keep them a family.
#include "tools/assets/asset_list.h"
#include "tools/assets/synth.h"

#include "engine/console.h"
#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace {
const double PI = 3.14159265358979323846;

// Loudness steps (loudest 50-ms window, dBFS) for the families of effects.
const double LOUD_SOFT_UI = -17.0;
const double LOUD_UI = -15.0;
const double LOUD_EVENT = -13.0;
const double LOUD_BIG = -11.0;
const double PEAK_LIMIT_DB = -1.0;

// --- building blocks shared by the designs ---------------------------------------------

// A struck object: a few decaying sine modes (inharmonic for stone, metal and glass).
struct strModes
{
    const double* pRatios;
    const double* pAmps;
    const double* pTaus;
    int iCount;
};

void Strike(strSynthSignal* s, double dStart, double dBaseFreq, const strModes& modes, double dGain, double dPan)
{
    double dLongest = 0.0;
    for (int m = 0; m < modes.iCount; ++m)
        dLongest = std::max(dLongest, modes.pTaus[m]);
    int i0 = SYNTH___Samples(dStart);
    int iLength = SYNTH___Samples(dLongest * 7.0);
    for (int m = 0; m < modes.iCount; ++m)
    {
        double dFreq = dBaseFreq * modes.pRatios[m];
        if (dFreq >= SYNTH_RATE * 0.45)
            continue;
        strSynthOscillator osc;
        osc.Init();
        for (int i = 0; i < iLength; ++i)
        {
            double t = static_cast<double>(i) / SYNTH_RATE;
            double dEnv = SYNTH___AttackDecay(t, 0.0006, modes.pTaus[m]);
            SYNTH___Mix(s, i0 + i, dGain * modes.pAmps[m] * dEnv * SYNTH___Oscillator(&osc, SYNTH_WAVE_SINE, dFreq), dPan);
        }
    }
}

// A burst of filtered noise with an attack-decay envelope.
void NoiseBurst(strSynthSignal* s, double dStart, eSynthFilter eType, double dCutoff, double dQ, double dAttack,
                double dTau, double dGain, double dPan)
{
    strSynthFilter filter;
    filter.Init();
    int i0 = SYNTH___Samples(dStart);
    int iLength = SYNTH___Samples(dAttack + dTau * 7.0);
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double x = SYNTH___Filter(&filter, eType, SYNTH___Noise(), dCutoff, dQ);
        SYNTH___Mix(s, i0 + i, dGain * SYNTH___AttackDecay(t, dAttack, dTau) * x, dPan);
    }
}

// A tone gliding from one pitch to another, with an attack-decay envelope.
void GlideTone(strSynthSignal* s, double dStart, eSynthWave eWave, double dFrom, double dTo, double dGlideTime,
               double dAttack, double dTau, double dGain, double dPan)
{
    strSynthOscillator osc;
    osc.Init();
    int i0 = SYNTH___Samples(dStart);
    int iLength = SYNTH___Samples(dAttack + dTau * 7.0);
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double dFreq = SYNTH___Glide(t, 0.0, dGlideTime, dFrom, dTo, true);
        SYNTH___Mix(s, i0 + i, dGain * SYNTH___AttackDecay(t, dAttack, dTau) * SYNTH___Oscillator(&osc, eWave, dFreq), dPan);
    }
}

// Air moving: noise through a band that sweeps from f0 over f1 to f2, swelling and fading,
// panned from one side to the other. Each stereo side gets its own noise when bSpread.
struct strWhoosh
{
    double dStart, dLength, dPeakAt;     // seconds; dPeakAt is the loudest point (0..1 of the length)
    double dF0, dF1, dF2;                // band centre at the start, at the peak and at the end
    double dQ;
    double dPanFrom, dPanTo;
    double dGain;
    bool bSpread;
};

void Whoosh(strSynthSignal* s, const strWhoosh& w)
{
    strSynthFilter fl, fr, tone;
    fl.Init();
    fr.Init();
    tone.Init();
    strSynthFilter dark, darkRight;
    dark.Init();
    darkRight.Init();
    int i0 = SYNTH___Samples(w.dStart);
    int iLength = SYNTH___Samples(w.dLength);
    SYNTH___Reserve(s, i0 + iLength);
    for (int i = 0; i < iLength; ++i)
    {
        double p = static_cast<double>(i) / iLength;
        double dCentre = p < w.dPeakAt ? SYNTH___Glide(p, 0.0, w.dPeakAt, w.dF0, w.dF1, true)
                                       : SYNTH___Glide(p, w.dPeakAt, 1.0, w.dF1, w.dF2, true);
        double dEnv = p < w.dPeakAt ? std::sin(0.5 * PI * p / w.dPeakAt)
                                    : std::cos(0.5 * PI * (p - w.dPeakAt) / (1.0 - w.dPeakAt));
        dEnv *= dEnv;
        double dPan = w.dPanFrom + (w.dPanTo - w.dPanFrom) * p;
        // Moving air has little above a few times its band, so the band is darkened too.
        double a = SYNTH___Filter(&fl, SYNTH_FILTER_BANDPASS, SYNTH___Noise(), dCentre, w.dQ);
        a = SYNTH___Filter(&dark, SYNTH_FILTER_LOWPASS, a, dCentre * 4.0, 0.7);
        if (s->IsStereo() && w.bSpread)
        {
            double b = SYNTH___Filter(&fr, SYNTH_FILTER_BANDPASS, SYNTH___Noise(), dCentre, w.dQ);
            b = SYNTH___Filter(&darkRight, SYNTH_FILTER_LOWPASS, b, dCentre * 4.0, 0.7);
            double l, r;
            SYNTH___Pan(dPan, &l, &r);
            s->left[i0 + i] += static_cast<float>(w.dGain * dEnv * a * l * 1.41);
            s->right[i0 + i] += static_cast<float>(w.dGain * dEnv * b * r * 1.41);
        }
        else
            SYNTH___Mix(s, i0 + i, w.dGain * dEnv * a, dPan);
    }
}

// A hand-drum stroke: a membrane whose pitch drops just after the hit, plus the slap.
void DrumStroke(strSynthSignal* s, double dStart, double dFreq, double dTau, double dSlap, double dGain, double dPan)
{
    GlideTone(s, dStart, SYNTH_WAVE_SINE, dFreq * 1.6, dFreq, 0.025, 0.001, dTau, dGain, dPan);
    NoiseBurst(s, dStart, SYNTH_FILTER_BANDPASS, dFreq * 7.0, 1.2, 0.0005, 0.012, dGain * dSlap, dPan);
}

// FM bell: glassy when the ratio is high and the index falls fast.
void Bell(strSynthSignal* s, double dStart, double dFreq, double dRatio, double dIndex, double dTau, double dGain,
          double dPan)
{
    strSynthOscillator carrier, modulator;
    carrier.Init();
    modulator.Init();
    int i0 = SYNTH___Samples(dStart);
    int iLength = SYNTH___Samples(dTau * 7.0);
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double dEnv = SYNTH___AttackDecay(t, 0.002, dTau);
        double dMod = SYNTH___Oscillator(&modulator, SYNTH_WAVE_SINE, dFreq * dRatio) * dIndex * std::exp(-t / (dTau * 0.3));
        double dInstant = dFreq * (1.0 + dMod * dRatio * 0.5 / (1.0 + dIndex));
        SYNTH___Mix(s, i0 + i, dGain * dEnv * SYNTH___Oscillator(&carrier, SYNTH_WAVE_SINE, dInstant), dPan);
    }
}

const double GLASS_RATIOS[] = {1.0, 2.76, 5.40, 8.93};
const double GLASS_AMPS[] = {1.0, 0.45, 0.2, 0.08};
const double GLASS_TAUS[] = {0.45, 0.22, 0.1, 0.04};
const strModes GLASS = {GLASS_RATIOS, GLASS_AMPS, GLASS_TAUS, 4};

const double STONE_RATIOS[] = {1.0, 1.87, 2.75, 3.9};
const double STONE_AMPS[] = {1.0, 0.7, 0.45, 0.3};
const double STONE_TAUS[] = {0.03, 0.02, 0.012, 0.008};
const strModes STONE = {STONE_RATIOS, STONE_AMPS, STONE_TAUS, 4};

const double WOOD_RATIOS[] = {1.0, 2.74, 5.6};
const double WOOD_AMPS[] = {1.0, 0.45, 0.18};
const double WOOD_TAUS[] = {0.022, 0.010, 0.005};
const strModes WOOD = {WOOD_RATIOS, WOOD_AMPS, WOOD_TAUS, 3};

// Notes of the game's mode (D with the augmented second), as frequencies.
double NoteHz(int iMidi)
{
    return 440.0 * std::pow(2.0, (iMidi - 69) / 12.0);
}

// --- the wordless voice ------------------------------------------------------------------

// Formant frequencies of the vowels the calls are made of (a bright, young voice).
struct strVowel
{
    char cName;
    double f[4];
};

const strVowel VOWELS[] = {
    {'a', {800, 1250, 2650, 3600}}, {'e', {550, 1900, 2700, 3700}}, {'i', {320, 2500, 3100, 3900}},
    {'o', {520, 900, 2600, 3500}},  {'u', {340, 800, 2500, 3500}},
};
const double FORMANT_BANDWIDTHS[4] = {80.0, 95.0, 130.0, 190.0};

const strVowel& FindVowel(char c)
{
    for (const strVowel& v : VOWELS)
        if (v.cName == c)
            return v;
    return VOWELS[0];
}

// One point of a call's contour: at time t the voice sings vowel at pitch, with a voiced
// level and a breath level (breath alone makes the soft 'h' between syllables).
struct strVoicePoint
{
    double t;
    char cVowel;
    double dPitch;
    double dVoiced;
    double dBreath;
};

// A two-pole resonator of a formant cascade; unity gain at DC so vowels keep their balance.
struct strResonator
{
    double y1, y2;
};

double Resonate(strResonator* r, double x, double dFreq, double dBandwidth)
{
    double T = 1.0 / SYNTH_RATE;
    double C = -std::exp(-2.0 * PI * dBandwidth * T);
    double B = 2.0 * std::exp(-PI * dBandwidth * T) * std::cos(2.0 * PI * dFreq * T);
    double A = 1.0 - B - C;
    double y = A * x + B * r->y1 + C * r->y2;
    r->y2 = r->y1;
    r->y1 = y;
    return y;
}

// Sings a contour into the signal: dPitchScale and dFormantScale turn one contour into a
// different singer; dDelay shifts it in time.
void Sing(strSynthSignal* s, const strVoicePoint* pPoints, int iCount, double dDelay, double dPitchScale,
          double dFormantScale, double dGain, double dPan)
{
    strSynthOscillator glottis, vibrato;
    glottis.Init();
    vibrato.Init();
    strSynthFilter jitter, air;
    jitter.Init();
    air.Init();
    strResonator res[4] = {};
    double dPrevOut = 0.0;
    double dEnd = pPoints[iCount - 1].t;
    int i0 = SYNTH___Samples(dDelay);
    int iLength = SYNTH___Samples(dEnd);
    int iSeg = 0;
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        while (iSeg < iCount - 2 && t >= pPoints[iSeg + 1].t)
            ++iSeg;
        const strVoicePoint& a = pPoints[iSeg];
        const strVoicePoint& b = pPoints[iSeg + 1];
        double u = std::clamp((t - a.t) / std::max(1e-6, b.t - a.t), 0.0, 1.0);
        u = u * u * (3.0 - 2.0 * u); // smooth articulation between points
        double dPitch = dPitchScale * a.dPitch * std::pow(b.dPitch / a.dPitch, u);
        double dWobble = 1.0 + 0.012 * std::min(1.0, t / 0.25) * SYNTH___Oscillator(&vibrato, SYNTH_WAVE_SINE, 5.6) +
                         0.02 * SYNTH___Filter(&jitter, SYNTH_FILTER_LOWPASS, SYNTH___Noise(), 30.0, 0.7);
        double dVoiced = a.dVoiced + (b.dVoiced - a.dVoiced) * u;
        double dBreath = a.dBreath + (b.dBreath - a.dBreath) * u;
        double dSource = dVoiced * SYNTH___Oscillator(&glottis, SYNTH_WAVE_SAW, dPitch * dWobble);
        dSource += dBreath * 0.35 * SYNTH___Noise();
        const strVowel& va = FindVowel(a.cVowel);
        const strVowel& vb = FindVowel(b.cVowel);
        double y = dSource;
        for (int f = 0; f < 4; ++f)
        {
            double dFreq = dFormantScale * (va.f[f] + (vb.f[f] - va.f[f]) * u);
            y = Resonate(&res[f], y, dFreq, FORMANT_BANDWIDTHS[f]);
        }
        // Radiation from the lips lifts the highs back (a first difference); the cascade
        // alone would leave nothing above the fourth formant, so some air is added beside it.
        double dOut = y - 0.96 * dPrevOut + 0.12 * SYNTH___Filter(&air, SYNTH_FILTER_BANDPASS, dSource, 5000.0, 0.8);
        dPrevOut = y;
        SYNTH___Mix(s, i0 + i, dGain * dOut, dPan);
    }
}

// --- the effects -------------------------------------------------------------------------

// Button released: a soft woody tick, low.
void MakeClick(strSynthSignal* s)
{
    SYNTH___Allocate(s, 0.15, false);
    Strike(s, 0.0, 420.0, WOOD, 1.0, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_BANDPASS, 1800.0, 1.5, 0.0003, 0.003, 0.5, 0.0);
    SYNTH___Room(s, 0.12);
    SYNTH___Finish(s, LOUD_SOFT_UI, -3.0);
}

// Button pressed or a key typed: a very short, brighter click.
void MakePress(strSynthSignal* s)
{
    SYNTH___Allocate(s, 0.08, false);
    Strike(s, 0.0, 900.0, WOOD, 0.8, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_HIGHPASS, 3000.0, 0.7, 0.0002, 0.0015, 0.6, 0.0);
    SYNTH___Room(s, 0.08);
    SYNTH___Finish(s, LOUD_SOFT_UI, -3.0);
}

// A dialog opens: a quick falling "ziuuu" of air with a faint whistle in it.
void MakeDialogSwoosh(strSynthSignal* s)
{
    SYNTH___Allocate(s, 0.45, false);
    strWhoosh w = {0.0, 0.38, 0.3, 4200.0, 2600.0, 520.0, 2.5, 0.0, 0.0, 1.0, false};
    Whoosh(s, w);
    GlideTone(s, 0.01, SYNTH_WAVE_SINE, 1500.0, 360.0, 0.32, 0.04, 0.12, 0.10, 0.0);
    SYNTH___Room(s, 0.15);
    SYNTH___Finish(s, LOUD_UI, -3.0);
}

// The level begins: a deep boom with a burst of dust in it.
void MakeLevelBoom(strSynthSignal* s)
{
    SYNTH___Allocate(s, 2.2, false);
    GlideTone(s, 0.0, SYNTH_WAVE_SINE, 72.0, 38.0, 0.45, 0.004, 0.55, 1.0, 0.0);
    GlideTone(s, 0.0, SYNTH_WAVE_TRIANGLE, 150.0, 80.0, 0.3, 0.003, 0.25, 0.35, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_LOWPASS, 260.0, 0.7, 0.01, 0.35, 1.6, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_BANDPASS, 1200.0, 0.8, 0.001, 0.02, 0.5, 0.0);
    for (int i = 0; i < s->Length(); ++i)
        s->left[i] = static_cast<float>(SYNTH___Saturate(s->left[i] * 1.4));
    SYNTH___Room(s, 0.25);
    SYNTH___Finish(s, LOUD_BIG, PEAK_LIMIT_DB);
}

// The well is cleared and the floor breaks: a thud, then stone pieces clattering and settling.
void MakeStoneCrash(strSynthSignal* s)
{
    SYNTH___Allocate(s, 2.0, false);
    DrumStroke(s, 0.0, 85.0, 0.16, 0.6, 1.0, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_BANDPASS, 2000.0, 0.8, 0.002, 0.10, 0.7, 0.0);
    NoiseBurst(s, 0.02, SYNTH_FILTER_LOWPASS, 420.0, 0.7, 0.05, 0.45, 0.5, 0.0);
    const int GRAINS = 80;
    for (int g = 0; g < GRAINS; ++g)
    {
        double r = RANDOM___Next() / static_cast<double>(RANDOM_MAX);
        double dTime = 1.1 * r * r;
        double dFreq = 600.0 + 2900.0 * (RANDOM___Next() / static_cast<double>(RANDOM_MAX));
        double dGain = 0.35 * std::exp(-dTime / 0.45) * (0.4 + 0.6 * RANDOM___Next() / RANDOM_MAX);
        Strike(s, dTime, dFreq, STONE, dGain, 0.0);
    }
    SYNTH___Room(s, 0.3);
    SYNTH___Finish(s, LOUD_BIG, PEAK_LIMIT_DB);
}

// The level is lost: a low two-note buzz falling by a half step, sad rather than harsh.
void MakeBuzzer(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.1, false);
    const double NOTES[2][3] = {{NoteHz(51), 0.0, 0.28}, {NoteHz(50), 0.3, 0.95}}; // E flat, then D
    strSynthOscillator saw, sub, vib;
    saw.Init();
    sub.Init();
    vib.Init();
    strSynthFilter lp;
    lp.Init();
    for (int i = 0; i < s->Length(); ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        int n = t < NOTES[1][1] ? 0 : 1;
        double dNoteT = t - NOTES[n][1];
        double dFreq = NOTES[n][0] * (n == 1 ? SYNTH___Glide(dNoteT, 0.2, 0.65, 1.0, 0.96, true) : 1.0);
        dFreq *= 1.0 + 0.006 * SYNTH___Oscillator(&vib, SYNTH_WAVE_SINE, 6.0);
        double dEnv = SYNTH___Gate(t, NOTES[n][1], NOTES[n][1] + 0.015, NOTES[n][2] - 0.06, NOTES[n][2]);
        double x = 0.7 * SYNTH___Oscillator(&saw, SYNTH_WAVE_SAW, dFreq) + 0.5 * SYNTH___Oscillator(&sub, SYNTH_WAVE_SQUARE, dFreq * 0.5);
        double dCutoff = 500.0 + 900.0 * SYNTH___AttackDecay(dNoteT, 0.02, 0.25);
        s->left[i] = static_cast<float>(dEnv * SYNTH___Filter(&lp, SYNTH_FILTER_LOWPASS, x, dCutoff, 1.8));
    }
    SYNTH___Room(s, 0.15);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// A ball lands: stone knocking on stone; dPitch makes the three variants.
void MakeKnock(strSynthSignal* s, double dPitch)
{
    SYNTH___Allocate(s, 0.25, false);
    Strike(s, 0.0, 1000.0 * dPitch, STONE, 0.8, 0.0);
    GlideTone(s, 0.0, SYNTH_WAVE_SINE, 230.0 * dPitch, 160.0 * dPitch, 0.01, 0.0008, 0.04, 0.7, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_BANDPASS, 4000.0 * dPitch, 0.7, 0.0002, 0.002, 0.6, 0.0);
    SYNTH___Room(s, 0.1);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// A matched group vanishes: a round pop and a short bright shimmer of the game's chord.
void MakePop(strSynthSignal* s, double dPitch)
{
    SYNTH___Allocate(s, 0.9, false);
    GlideTone(s, 0.0, SYNTH_WAVE_SINE, 950.0 * dPitch, 210.0 * dPitch, 0.045, 0.0008, 0.045, 1.0, 0.0);
    GlideTone(s, 0.0, SYNTH_WAVE_SINE, 140.0 * dPitch, 110.0 * dPitch, 0.03, 0.001, 0.05, 0.5, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_BANDPASS, 1500.0 * dPitch, 1.0, 0.0005, 0.008, 0.5, 0.0);
    const int SHIMMER[] = {86, 90, 93, 98}; // D, F sharp, A, D
    for (int k = 0; k < 4; ++k)
    {
        strSynthOscillator osc, trem;
        osc.Init();
        trem.Init();
        double dFreq = NoteHz(SHIMMER[k]) * dPitch;
        double dRate = 11.0 + 2.5 * k;
        int i0 = SYNTH___Samples(0.015 + 0.012 * k);
        for (int i = 0; i + i0 < s->Length(); ++i)
        {
            double t = static_cast<double>(i) / SYNTH_RATE;
            double dEnv = SYNTH___AttackDecay(t, 0.015, 0.16) * (0.75 + 0.25 * SYNTH___Oscillator(&trem, SYNTH_WAVE_SINE, dRate));
            s->left[i0 + i] += static_cast<float>(0.09 * dEnv * SYNTH___Oscillator(&osc, SYNTH_WAVE_SINE, dFreq));
        }
    }
    SYNTH___Room(s, 0.2);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// The released ball falls: a quick downward rush of air, stereo but kept narrow.
void MakeDropWhoosh(strSynthSignal* s)
{
    SYNTH___Allocate(s, 0.5, true);
    strWhoosh w = {0.0, 0.45, 0.18, 2800.0, 2200.0, 650.0, 1.4, 0.0, 0.0, 1.0, true};
    Whoosh(s, w);
    SYNTH___Narrow(s, 0.35);
    SYNTH___Room(s, 0.1);
    SYNTH___Finish(s, LOUD_UI, -3.0);
}

// The pendulum swings: a soft torch-like whoosh travelling across the stereo field.
void MakeSwing(strSynthSignal* s, double dPanFrom, double dPanTo)
{
    SYNTH___Allocate(s, 0.95, true);
    strWhoosh w = {0.0, 0.85, 0.5, 380.0, 900.0, 480.0, 0.9, dPanFrom, dPanTo, 1.0, false};
    Whoosh(s, w);
    // The flame's flutter: low rumble whose level trembles quickly.
    strSynthFilter rumble, flutter;
    rumble.Init();
    flutter.Init();
    int iLength = SYNTH___Samples(0.85);
    for (int i = 0; i < iLength; ++i)
    {
        double p = static_cast<double>(i) / iLength;
        double dEnv = std::sin(PI * p);
        dEnv *= dEnv;
        double dTremble = 0.6 + 3.0 * SYNTH___Filter(&flutter, SYNTH_FILTER_LOWPASS, SYNTH___Noise(), 22.0, 0.7);
        double x = SYNTH___Filter(&rumble, SYNTH_FILTER_LOWPASS, SYNTH___Noise(), 180.0, 0.8);
        SYNTH___Mix(s, i, 0.8 * dEnv * dTremble * x, dPanFrom + (dPanTo - dPanFrom) * p);
    }
    SYNTH___Room(s, 0.12);
    SYNTH___Finish(s, LOUD_UI, -3.0);
}

// Shout 0: a small crowd cheering "oh-aah" upward together.
void MakeCrowdCheer(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.3, false);
    const strVoicePoint CHEER[] = {
        {0.00, 'o', 1.00, 0.0, 0.6}, {0.06, 'o', 1.00, 1.0, 0.1}, {0.22, 'o', 1.12, 1.0, 0.05},
        {0.36, 'a', 1.50, 1.0, 0.05}, {0.62, 'a', 1.45, 0.9, 0.05}, {0.85, 'a', 1.20, 0.4, 0.1},
        {0.98, 'a', 1.10, 0.0, 0.0},
    };
    const int N = sizeof(CHEER) / sizeof(CHEER[0]);
    // Four singers: two low, two high, a little apart in time and tuning.
    Sing(s, CHEER, N, 0.00, 150.0, 0.88, 0.9, 0.0);
    Sing(s, CHEER, N, 0.03, 178.0, 0.92, 0.8, 0.0);
    Sing(s, CHEER, N, 0.015, 290.0, 1.06, 0.7, 0.0);
    Sing(s, CHEER, N, 0.045, 336.0, 1.12, 0.6, 0.0);
    SYNTH___Room(s, 0.22);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// Shout 1: one excited voice, a short "oo" and a long falling "aah".
void MakeExclamation(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.0, false);
    const strVoicePoint CALL[] = {
        {0.00, 'u', 1.25, 0.0, 0.3}, {0.04, 'u', 1.30, 1.0, 0.05}, {0.14, 'u', 1.35, 0.9, 0.05},
        {0.18, 'u', 1.35, 0.0, 0.6}, {0.22, 'a', 1.70, 0.2, 0.5},  {0.27, 'a', 1.70, 1.0, 0.05},
        {0.45, 'a', 1.55, 1.0, 0.05}, {0.66, 'a', 1.15, 0.7, 0.05}, {0.80, 'a', 1.05, 0.0, 0.05},
    };
    Sing(s, CALL, sizeof(CALL) / sizeof(CALL[0]), 0.0, 185.0, 0.95, 1.0, 0.0);
    SYNTH___Room(s, 0.18);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// Shout 2: a friendly sung greeting in three syllables, "a-yi-o".
void MakeGreeting(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.0, false);
    const strVoicePoint CALL[] = {
        {0.00, 'a', 1.00, 0.0, 0.4}, {0.03, 'a', 1.00, 1.0, 0.05}, {0.15, 'a', 1.02, 1.0, 0.05},
        {0.20, 'i', 1.26, 0.8, 0.05}, {0.32, 'i', 1.26, 1.0, 0.05}, {0.38, 'e', 1.12, 0.9, 0.05},
        {0.44, 'o', 1.12, 1.0, 0.05}, {0.66, 'o', 0.96, 0.8, 0.05}, {0.78, 'o', 0.92, 0.0, 0.05},
    };
    Sing(s, CALL, sizeof(CALL) / sizeof(CALL[0]), 0.0, 262.0, 1.05, 1.0, 0.0);
    SYNTH___Room(s, 0.18);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// A bomb is about to appear: a rising charge with a quickening tremble.
void MakeBombWarning(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.5, false);
    strSynthOscillator saw, sine, trem;
    saw.Init();
    sine.Init();
    trem.Init();
    strSynthFilter lp;
    lp.Init();
    const double LENGTH = 1.35;
    int iLength = SYNTH___Samples(LENGTH);
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double dFreq = SYNTH___Glide(t, 0.0, LENGTH, 110.0, 660.0, true);
        double dRate = SYNTH___Glide(t, 0.0, LENGTH, 4.0, 22.0, true);
        double dTremble = 0.65 + 0.35 * SYNTH___Oscillator(&trem, SYNTH_WAVE_SINE, dRate);
        double x = SYNTH___Filter(&lp, SYNTH_FILTER_LOWPASS, SYNTH___Oscillator(&saw, SYNTH_WAVE_SAW, dFreq), dFreq * 3.0, 4.0);
        x += 0.4 * SYNTH___Oscillator(&sine, SYNTH_WAVE_SINE, dFreq * 2.0);
        double dEnv = SYNTH___Glide(t, 0.0, LENGTH * 0.9, 0.25, 1.0, false) * SYNTH___Gate(t, 0.0, 0.05, LENGTH - 0.08, LENGTH);
        s->left[i] = static_cast<float>(dEnv * dTremble * x);
    }
    SYNTH___Room(s, 0.2);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// A ball is marked as a bomb: 0.4 s of crackling lightning, then its echo.
void MakeBombMark(strSynthSignal* s)
{
    SYNTH___Allocate(s, 0.45, false);
    const int ZAPS = 22;
    for (int z = 0; z < ZAPS; ++z)
    {
        double dTime = 0.38 * z / ZAPS + 0.008 * (RANDOM___Next() / static_cast<double>(RANDOM_MAX));
        double dGain = 0.5 + 0.5 * RANDOM___Next() / RANDOM_MAX;
        NoiseBurst(s, dTime, SYNTH_FILTER_HIGHPASS, 1800.0, 0.8, 0.0003, 0.006, 0.7 * dGain, 0.0);
        double dFreq = 300.0 + 700.0 * RANDOM___Next() / RANDOM_MAX;
        GlideTone(s, dTime, SYNTH_WAVE_SQUARE, dFreq, dFreq * 0.5, 0.02, 0.0005, 0.008, 0.25 * dGain, 0.0);
    }
    GlideTone(s, 0.0, SYNTH_WAVE_SAW, 180.0, 120.0, 0.4, 0.01, 0.15, 0.25, 0.0);
    SYNTH___Echo(s, 0.12, 0.45, 0.5);
    SYNTH___Room(s, 0.15);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// A bomb goes off: a crack of thunder and a short deep rumble.
void MakeThunder(strSynthSignal* s)
{
    SYNTH___Allocate(s, 2.2, false);
    NoiseBurst(s, 0.0, SYNTH_FILTER_HIGHPASS, 1500.0, 0.7, 0.0005, 0.03, 1.0, 0.0);
    NoiseBurst(s, 0.01, SYNTH_FILTER_BANDPASS, 600.0, 0.8, 0.005, 0.15, 0.9, 0.0);
    strSynthFilter rumble, wobble;
    rumble.Init();
    wobble.Init();
    for (int i = 0; i < s->Length(); ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double dSwell = 0.6 + 4.0 * std::fabs(SYNTH___Filter(&wobble, SYNTH_FILTER_LOWPASS, SYNTH___Noise(), 7.0, 0.7));
        double x = SYNTH___Filter(&rumble, SYNTH_FILTER_LOWPASS, SYNTH___Noise(), 170.0, 0.9);
        s->left[i] += static_cast<float>(2.5 * SYNTH___AttackDecay(t, 0.04, 0.45) * dSwell * x);
    }
    GlideTone(s, 0.0, SYNTH_WAVE_SINE, 80.0, 45.0, 0.3, 0.003, 0.3, 0.6, 0.0);
    for (int i = 0; i < s->Length(); ++i)
        s->left[i] = static_cast<float>(SYNTH___Saturate(s->left[i] * 1.2));
    SYNTH___Room(s, 0.3);
    SYNTH___Finish(s, LOUD_BIG, PEAK_LIMIT_DB);
}

// A stop ball is marked: a quick hand-drum flourish ending on a deep stroke and a finger cymbal.
void MakeDrumFlourish(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.6, false);
    const double TEK_TIMES[] = {0.0, 0.085, 0.155, 0.215, 0.265, 0.31};
    for (int k = 0; k < 6; ++k)
        DrumStroke(s, TEK_TIMES[k], k % 3 == 2 ? 300.0 : 410.0, 0.05, 1.2, 0.45 + 0.08 * k, 0.0);
    DrumStroke(s, 0.38, 105.0, 0.22, 0.5, 1.0, 0.0);
    const double CYMBAL_RATIOS[] = {1.0, 1.51, 2.1, 2.75, 3.3};
    const double CYMBAL_AMPS[] = {0.6, 0.5, 0.4, 0.3, 0.2};
    const double CYMBAL_TAUS[] = {0.5, 0.4, 0.3, 0.25, 0.2};
    const strModes CYMBAL = {CYMBAL_RATIOS, CYMBAL_AMPS, CYMBAL_TAUS, 5};
    Strike(s, 0.38, 2400.0, CYMBAL, 0.25, 0.0);
    SYNTH___Room(s, 0.2);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// The stop begins: a glassy upward sweep that lands on a bright ping (the gauge).
void MakeStopStart(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.4, false);
    strSynthOscillator carrier, modulator;
    carrier.Init();
    modulator.Init();
    const double SWEEP = 0.5;
    int iLength = SYNTH___Samples(SWEEP);
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double dFreq = SYNTH___Glide(t, 0.0, SWEEP, 400.0, 1600.0, true);
        double dMod = 1.5 * SYNTH___Oscillator(&modulator, SYNTH_WAVE_SINE, dFreq * 2.0);
        double dEnv = SYNTH___Gate(t, 0.0, 0.08, SWEEP - 0.1, SWEEP);
        s->left[i] += static_cast<float>(0.35 * dEnv * SYNTH___Oscillator(&carrier, SYNTH_WAVE_SINE, dFreq * (1.0 + 0.25 * dMod)));
    }
    strWhoosh w = {0.0, 0.55, 0.7, 800.0, 4000.0, 3000.0, 1.5, 0.0, 0.0, 0.5, false};
    Whoosh(s, w);
    Strike(s, 0.5, NoteHz(93), GLASS, 0.6, 0.0);
    SYNTH___Room(s, 0.25);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// The stop runs out: the glassy chord slides down and its shimmer slows to a halt.
void MakeStopEnd(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.5, false);
    const int CHORD[] = {74, 78, 81, 86};
    const double LENGTH = 1.25;
    for (int k = 0; k < 4; ++k)
    {
        strSynthOscillator osc, trem;
        osc.Init();
        trem.Init();
        for (int i = 0; i < SYNTH___Samples(LENGTH); ++i)
        {
            double t = static_cast<double>(i) / SYNTH_RATE;
            double dFreq = NoteHz(CHORD[k]) * SYNTH___Glide(t, 0.05, LENGTH, 1.0, 0.5, true);
            double dRate = SYNTH___Glide(t, 0.0, LENGTH, 16.0, 3.0, true);
            double dEnv = SYNTH___AttackDecay(t, 0.03, 0.45) * (0.7 + 0.3 * SYNTH___Oscillator(&trem, SYNTH_WAVE_SINE, dRate));
            s->left[i] += static_cast<float>(0.2 * dEnv * SYNTH___Oscillator(&osc, SYNTH_WAVE_TRIANGLE, dFreq));
        }
    }
    strWhoosh w = {0.0, 1.0, 0.15, 3000.0, 2500.0, 400.0, 1.2, 0.0, 0.0, 0.35, false};
    Whoosh(s, w);
    SYNTH___Room(s, 0.3);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// Wood sliding on stone: stick-slip grains at a rate going from dRateFrom to dRateTo.
void WoodSlide(strSynthSignal* s, double dLength, double dRateFrom, double dRateTo, double dLevelFrom, double dLevelTo)
{
    strSynthFilter body, grain, rumble;
    body.Init();
    grain.Init();
    rumble.Init();
    double dPhase = 0.0;
    double dPulse = 0.0;
    int iLength = SYNTH___Samples(dLength);
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double dRate = SYNTH___Glide(t, 0.0, dLength, dRateFrom, dRateTo, true);
        dPhase += dRate / SYNTH_RATE;
        if (dPhase >= 1.0)
        {
            dPhase -= 1.0;
            dPulse = 0.6 + 0.4 * RANDOM___Next() / RANDOM_MAX;
        }
        dPulse *= std::exp(-1.0 / (SYNTH_RATE * 0.012));
        double n = SYNTH___Noise();
        double x = 0.8 * SYNTH___Filter(&body, SYNTH_FILTER_BANDPASS, n, 380.0, 2.0) +
                   0.4 * SYNTH___Filter(&grain, SYNTH_FILTER_BANDPASS, n, 1300.0, 3.0);
        double dLevel = SYNTH___Glide(t, 0.0, dLength, dLevelFrom, dLevelTo, false);
        double dEnv = SYNTH___Gate(t, 0.0, 0.03, dLength - 0.04, dLength);
        double dLow = SYNTH___Filter(&rumble, SYNTH_FILTER_LOWPASS, SYNTH___Noise(), 110.0, 0.9);
        s->left[i] += static_cast<float>(dEnv * dLevel * (x * (0.35 + dPulse) + 1.2 * dLow));
    }
}

// The shutter starts to close: a wooden gate sliding faster and faster for 1.66 s.
void MakeShutterClose(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.75, false);
    WoodSlide(s, 1.66, 10.0, 48.0, 0.35, 1.0);
    SYNTH___Room(s, 0.15);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// The shutter is shut: a low metal bang that rings and beats.
void MakeMetalBang(strSynthSignal* s)
{
    SYNTH___Allocate(s, 2.5, false);
    const double RATIOS[] = {1.0, 2.4, 4.28, 6.68, 9.63, 13.2, 17.3};
    const double AMPS[] = {1.0, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12};
    const double TAUS[] = {0.7, 0.52, 0.38, 0.28, 0.2, 0.14, 0.1};
    const strModes METAL = {RATIOS, AMPS, TAUS, 7};
    Strike(s, 0.0, 82.0, METAL, 0.5, 0.0);
    Strike(s, 0.0, 82.0 * 1.007, METAL, 0.35, 0.0);
    GlideTone(s, 0.0, SYNTH_WAVE_SINE, 90.0, 52.0, 0.08, 0.001, 0.18, 0.8, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_BANDPASS, 1500.0, 0.9, 0.0005, 0.012, 0.6, 0.0);
    SYNTH___Room(s, 0.25);
    SYNTH___Finish(s, LOUD_BIG, PEAK_LIMIT_DB);
}

// The shutter opens: the gate slides back, starting hard and slowing, with air rushing in.
void MakeShutterOpen(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.45, false);
    WoodSlide(s, 1.31, 42.0, 9.0, 1.0, 0.3);
    strWhoosh w = {0.0, 1.3, 0.35, 500.0, 1800.0, 2600.0, 0.9, 0.0, 0.0, 0.4, false};
    Whoosh(s, w);
    SYNTH___Room(s, 0.15);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// A sign is won: rising glass chimes on the game's mode over a bright shimmer. Kept between
// about 150 Hz and 5 kHz so it still sounds right played at half or double speed.
void MakeAwardChimes(strSynthSignal* s)
{
    SYNTH___Allocate(s, 2.4, false);
    const int NOTES[] = {74, 75, 78, 81, 86}; // D, E flat, F sharp, A, D
    for (int k = 0; k < 5; ++k)
        Strike(s, 0.07 * k, NoteHz(NOTES[k]), GLASS, 0.35 + 0.05 * k, 0.0);
    Bell(s, 0.35, NoteHz(62), 3.5, 1.0, 0.45, 0.25, 0.0);
    strWhoosh w = {0.0, 0.9, 0.45, 1500.0, 4500.0, 3500.0, 2.0, 0.0, 0.0, 0.25, false};
    Whoosh(s, w);
    SYNTH___Room(s, 0.35);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// A bright, brassy little fanfare rising to a held major chord.
void Brass(strSynthSignal* s, double dStart, double dLength, int iMidi, double dGain)
{
    strSynthOscillator saw, pulse, vib;
    saw.Init();
    pulse.Init();
    vib.Init();
    strSynthFilter lp;
    lp.Init();
    int i0 = SYNTH___Samples(dStart);
    int iLength = SYNTH___Samples(dLength + 0.15);
    double dFreq = NoteHz(iMidi);
    for (int i = 0; i < iLength; ++i)
    {
        double t = static_cast<double>(i) / SYNTH_RATE;
        double dVibrato = 1.0 + 0.005 * std::min(1.0, t / 0.3) * SYNTH___Oscillator(&vib, SYNTH_WAVE_SINE, 5.5);
        double x = 0.6 * SYNTH___Oscillator(&saw, SYNTH_WAVE_SAW, dFreq * dVibrato) +
                   0.3 * SYNTH___Oscillator(&pulse, SYNTH_WAVE_SQUARE, dFreq * dVibrato * 1.002);
        double dBrightness = 700.0 + 2600.0 * SYNTH___AttackDecay(t, 0.03, 0.2);
        double dEnv = SYNTH___Gate(t, 0.0, 0.02, dLength, dLength + 0.15);
        SYNTH___Mix(s, i0 + i, dGain * dEnv * SYNTH___Filter(&lp, SYNTH_FILTER_LOWPASS, x, dBrightness, 1.1), 0.0);
    }
}

void MakeFanfare(strSynthSignal* s)
{
    SYNTH___Allocate(s, 2.0, false);
    Brass(s, 0.00, 0.09, 69, 0.5); // A
    Brass(s, 0.11, 0.09, 74, 0.5); // D
    Brass(s, 0.22, 0.09, 78, 0.5); // F sharp
    Brass(s, 0.33, 0.65, 81, 0.5); // A, held over the chord
    Brass(s, 0.33, 0.65, 74, 0.35);
    Brass(s, 0.33, 0.65, 66, 0.3);
    DrumStroke(s, 0.33, 110.0, 0.2, 0.4, 0.6, 0.0);
    strWhoosh cymbal = {0.2, 0.9, 0.2, 6000.0, 7000.0, 5000.0, 0.8, 0.0, 0.0, 0.14, false};
    Whoosh(s, cymbal);
    SYNTH___Room(s, 0.28);
    SYNTH___Finish(s, LOUD_EVENT, PEAK_LIMIT_DB);
}

// The goddess finishes speaking: a soft two-note chime (played lower in the game).
void MakeSoftChime(strSynthSignal* s)
{
    SYNTH___Allocate(s, 1.6, false);
    Bell(s, 0.0, NoteHz(81), 3.5, 1.2, 0.45, 0.5, 0.0);
    Bell(s, 0.1, NoteHz(86), 3.5, 1.0, 0.55, 0.5, 0.0);
    SYNTH___Room(s, 0.3);
    SYNTH___Finish(s, LOUD_SOFT_UI, -3.0);
}

// The goddess's comment appears: a broad whoosh with echoes (dPitch makes the higher variant).
void MakeBigWhoosh(strSynthSignal* s, double dPitch)
{
    SYNTH___Allocate(s, 0.7 / dPitch, false);
    strWhoosh w = {0.0, 0.6 / dPitch, 0.45, 300.0 * dPitch, 1800.0 * dPitch, 600.0 * dPitch, 1.2, 0.0, 0.0, 1.0, false};
    Whoosh(s, w);
    SYNTH___Echo(s, 0.18, 0.45, 0.55);
    SYNTH___Room(s, 0.2);
    SYNTH___Finish(s, LOUD_UI, -3.0);
}

// Copies one channel of a mono design into a stereo file with the other side silent.
void PutOnOneSide(strSynthSignal* s, bool bLeft)
{
    std::vector<float> mono = s->left;
    s->left.assign(mono.size(), 0.0f);
    s->right.assign(mono.size(), 0.0f);
    (bLeft ? s->left : s->right) = mono;
}

void MakeClockTick(strSynthSignal* s)
{
    SYNTH___Allocate(s, 0.08, false);
    Strike(s, 0.0, 1600.0, WOOD, 0.8, 0.0);
    NoiseBurst(s, 0.0, SYNTH_FILTER_HIGHPASS, 4000.0, 0.7, 0.0002, 0.001, 0.3, 0.0);
    SYNTH___Room(s, 0.06);
    SYNTH___Finish(s, LOUD_UI, -3.0);
    PutOnOneSide(s, true);
}

// --- the list -----------------------------------------------------------------------------

enum eVariant
{
    VARIANT_NONE,
    VARIANT_UP,
    VARIANT_DOWN,
    VARIANT_LEFT_TO_RIGHT,
    VARIANT_RIGHT_TO_LEFT
};

// Four semitones up, three down: the three knocks and pops read as different pitches.
const double PITCH_UP = 1.26;
const double PITCH_DOWN = 0.84;

double VariantPitch(eVariant e)
{
    return e == VARIANT_UP ? PITCH_UP : (e == VARIANT_DOWN ? PITCH_DOWN : 1.0);
}

struct strEffectEntry
{
    const char* szName;
    int iPack;
    void (*pMake)(strSynthSignal*, eVariant);
    eVariant eVar;
};

void Knock(strSynthSignal* s, eVariant e) { MakeKnock(s, VariantPitch(e)); }
void Pop(strSynthSignal* s, eVariant e) { MakePop(s, VariantPitch(e)); }
void Swing(strSynthSignal* s, eVariant e) { MakeSwing(s, e == VARIANT_LEFT_TO_RIGHT ? -0.85 : 0.85, e == VARIANT_LEFT_TO_RIGHT ? 0.85 : -0.85); }
void BigWhoosh(strSynthSignal* s, eVariant e)
{
    MakeBigWhoosh(s, e == VARIANT_UP ? 1.3 : 1.0);
    if (e == VARIANT_UP)
        PutOnOneSide(s, false);
}
template <void (*F)(strSynthSignal*)> void Plain(strSynthSignal* s, eVariant) { F(s); }

const strEffectEntry EFFECTS[] = {
    {"organic_nav_18_edited_down.wav", 1, Plain<MakeClick>, VARIANT_NONE},
    {"generalclick09.wav", 1, Plain<MakePress>, VARIANT_NONE},
    {"arrow_hit_flesh_04___ziuuu_6_mono.wav", 1, Plain<MakeDialogSwoosh>, VARIANT_NONE},
    {"bigbang07_edited.wav", 2, Plain<MakeLevelBoom>, VARIANT_NONE},
    {"big_crash_01_edited_2.wav", 2, Plain<MakeStoneCrash>, VARIANT_NONE},
    {"gameshow_buzzer_01_edited.wav", 2, Plain<MakeBuzzer>, VARIANT_NONE},
    {"3017_Hit.wav", 2, Knock, VARIANT_NONE},
    {"3017_Hit_edited_up1.wav", 2, Knock, VARIANT_UP},
    {"3017_Hit_edited_down1.wav", 2, Knock, VARIANT_DOWN},
    {"191406_Comedypunch_edited.wav", 2, Pop, VARIANT_NONE},
    {"191406_Comedypunch_edited_up.wav", 2, Pop, VARIANT_UP},
    {"191406_Comedypunch_edited_down.wav", 2, Pop, VARIANT_DOWN},
    {"arrow_hit_flesh_04_edited__zawezone_stereo.wav", 2, Plain<MakeDropWhoosh>, VARIANT_NONE},
    {"torch_whoosh09_lr.wav", 2, Swing, VARIANT_LEFT_TO_RIGHT},
    {"torch_whoosh09_rl.wav", 2, Swing, VARIANT_RIGHT_TO_LEFT},
    {"20039_Hoomanie_edited.wav", 2, Plain<MakeCrowdCheer>, VARIANT_NONE},
    {"31067_Superb_edited.wav", 2, Plain<MakeExclamation>, VARIANT_NONE},
    {"63908_SwahiliHowareyou_edited_2.wav", 2, Plain<MakeGreeting>, VARIANT_NONE},
    {"scifi_general23_edited_3.wav", 2, Plain<MakeBombWarning>, VARIANT_NONE},
    {"naznaczenie_kulki_401ms_echo.wav", 2, Plain<MakeBombMark>, VARIANT_NONE},
    {"thunder09_edited.wav", 2, Plain<MakeThunder>, VARIANT_NONE},
    {"percussion_flourish_02.wav", 2, Plain<MakeDrumFlourish>, VARIANT_NONE},
    {"scifi_general24_edited_3.wav", 2, Plain<MakeStopStart>, VARIANT_NONE},
    {"generalclick20_stereo_only_left.wav", 2, Plain<MakeClockTick>, VARIANT_NONE},
    {"scifi_general24_edited_4_zanikanie_wstrzymywacza.wav", 2, Plain<MakeStopEnd>, VARIANT_NONE},
    {"wood_sliding_gate08_edited_timewarp150procent.wav", 2, Plain<MakeShutterClose>, VARIANT_NONE},
    {"low_metal_bang_06_edited.wav", 2, Plain<MakeMetalBang>, VARIANT_NONE},
    {"otwieranie_migawki_2.wav", 2, Plain<MakeShutterOpen>, VARIANT_NONE},
    {"scifi_general24_awards_intro.wav", 3, Plain<MakeAwardChimes>, VARIANT_NONE},
    {"short_flourish_03.wav", 3, Plain<MakeFanfare>, VARIANT_NONE},
    {"nice_nav_02.wav", 3, Plain<MakeSoftChime>, VARIANT_NONE},
    {"big_whoosh06_echo.wav", 3, BigWhoosh, VARIANT_NONE},
    {"big_whoosh06_echo_up___only_right.wav", 2, BigWhoosh, VARIANT_UP},
};

// Every effect draws its noise from its own seed, so changing one never changes another.
const uint32_t EFFECT_SEED_BASE = 0x5EED0100u;
} // namespace

void ASSET_SOUNDS___Generate(std::vector<strGeneratedFile>& out)
{
    uint32_t uiSeed = EFFECT_SEED_BASE;
    for (const strEffectEntry& e : EFFECTS)
    {
        RANDOM___Seed(uiSeed++);
        strSynthSignal signal;
        signal.Init();
        e.pMake(&signal, e.eVar);
        strGeneratedFile file;
        file.sName = e.szName;
        file.iPack = e.iPack;
        file.data = SYNTH___WavBytes(signal);
        out.push_back(std::move(file));
    }
}
