// The effects synthesiser: small per-sample building blocks that the effect designs in
// sounds.cpp combine, plus whole-signal processing (echo, room, finishing) and the WAV writer.
#include "tools/assets/synth.h"

#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace {
// Half-sample delay lines and filter coefficients below all assume SYNTH_RATE samples per second,
// so every seconds value becomes a sample count through SYNTH___Samples.
const double PI = 3.14159265358979323846;

// The end of an effect is cut where it has fallen 60 dB below its peak (or below one 16-bit
// step): the room's last whisper is inaudible under the game and only makes the file longer.
const double TAIL_RANGE_DB = -60.0;
const double ONE_STEP = 1.0 / 32768.0;
// Raised-cosine fades at the ends: short at the start to keep attacks crisp.
const double FADE_IN_SECONDS = 0.0005;
// 0.02 s is lround(882.0) = 882 samples; SYNTH___Finish also keeps this many samples past the last
// audible one, so the fade-out runs over the quiet tail.
const double FADE_OUT_SECONDS = 0.02;
// 20 Hz sits below audible pitch, so RemoveDc strips only offset and very slow drift.
const double DC_CUTOFF_HZ = 20.0;
// 50 ms windows stepped every 10 ms give 2205-sample windows advanced by 441 samples.
const double LOUDNESS_WINDOW_SECONDS = 0.05;
const double LOUDNESS_HOP_SECONDS = 0.01;

// The room: eight damped combs and four allpasses per channel (a small stone hall).
const int ROOM_COMBS = 8;
const int ROOM_ALLPASSES = 4;
// Right-channel lengths add ROOM_STEREO_SPREAD to each of these, so the two channels get slightly
// different echo patterns.
const int ROOM_COMB_DELAYS[ROOM_COMBS] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int ROOM_ALLPASS_DELAYS[ROOM_ALLPASSES] = {556, 441, 341, 225};
const int ROOM_STEREO_SPREAD = 23;
const double ROOM_FEEDBACK = 0.80;
const double ROOM_DAMPING = 0.35;
// The eight comb outputs are summed, so the input is scaled down first to keep the room's answer
// near the dry level.
const double ROOM_INPUT_GAIN = 0.05;
const double ROOM_TAIL_SECONDS = 1.6;

const double ECHO_DAMPING = 0.35;
const double ECHO_SILENCE = 0.001;
const double ECHO_MAX_TAIL_SECONDS = 4.0;

// Correction that removes the step of a saw or square wave at its jump (polynomial BLEP).
double PolyBlep(double t, double dt)
{
    // Within one step after the jump (phase 0..dt) the correction runs from -1 up to 0; within one
    // step before it, from 0 up to +1; everywhere else it is 0.
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

void Extend(strSynthSignal* pSignal, int iExtra)
{
    // The right channel is grown to the new left length, so both channels always stay equal in
    // length.
    pSignal->left.resize(pSignal->left.size() + iExtra, 0.0f);
    if (pSignal->IsStereo())
        pSignal->right.resize(pSignal->left.size(), 0.0f);
}

struct strComb
{
    std::vector<float> buffer;
    int iPos;
    double dStore;
};

struct strAllpass
{
    std::vector<float> buffer;
    int iPos;
};

// Lowpass-feedback comb: the delayed sample is smoothed by dStore (35% of the old value kept)
// before 80% of it is fed back, so high frequencies die out faster than low ones.
double RunComb(strComb* c, double x)
{
    double y = c->buffer[c->iPos];
    c->dStore = y * (1.0 - ROOM_DAMPING) + c->dStore * ROOM_DAMPING;
    c->buffer[c->iPos] = static_cast<float>(x + c->dStore * ROOM_FEEDBACK);
    c->iPos = (c->iPos + 1) % static_cast<int>(c->buffer.size());
    return y;
}

double RunAllpass(strAllpass* a, double x)
{
    double b = a->buffer[a->iPos];
    // Feeds back half of the delayed value and returns the delayed value minus the input.
    a->buffer[a->iPos] = static_cast<float>(x + b * 0.5);
    a->iPos = (a->iPos + 1) % static_cast<int>(a->buffer.size());
    return b - x;
}

// Reverberates one channel in place, adding dWet times the room's answer to the dry sound.
void RoomChannel(std::vector<float>& samples, int iSpread, double dWet)
{
    strComb combs[ROOM_COMBS];
    strAllpass allpasses[ROOM_ALLPASSES];
    for (int i = 0; i < ROOM_COMBS; ++i)
    {
        // Every call builds fresh, zeroed delay lines, so nothing rings over from one effect to
        // the next.
        combs[i].buffer.assign(ROOM_COMB_DELAYS[i] + iSpread, 0.0f);
        combs[i].iPos = 0;
        combs[i].dStore = 0.0;
    }
    for (int i = 0; i < ROOM_ALLPASSES; ++i)
    {
        allpasses[i].buffer.assign(ROOM_ALLPASS_DELAYS[i] + iSpread, 0.0f);
        allpasses[i].iPos = 0;
    }
    for (float& sample : samples)
    {
        double x = sample * ROOM_INPUT_GAIN;
        double y = 0.0;
        for (strComb& c : combs)
            y += RunComb(&c, x);
        for (strAllpass& a : allpasses)
            y = RunAllpass(&a, y);
        sample = static_cast<float>(sample + y * dWet);
    }
}

void EchoChannel(std::vector<float>& samples, int iDelay, double dFeedback, double dWet)
{
    std::vector<float> echo(samples.size(), 0.0f);
    double dLow = 0.0;
    // Starts at iDelay because earlier samples have no source yet; with a delay longer than the
    // signal no echo is made.
    for (size_t n = iDelay; n < samples.size(); ++n)
    {
        // Each repeat is the delayed dry sample plus dFeedback times the echo already made one
        // delay earlier, and then lowpassed.
        double x = samples[n - iDelay] + dFeedback * echo[n - iDelay];
        dLow = x * (1.0 - ECHO_DAMPING) + dLow * ECHO_DAMPING;
        echo[n] = static_cast<float>(dLow);
    }
    for (size_t n = 0; n < samples.size(); ++n)
        samples[n] = static_cast<float>(samples[n] + dWet * echo[n]);
}

void RemoveDc(std::vector<float>& samples)
{
    // One-pole/one-zero highpass; for 20 Hz the pole is exp(-2*pi*20/44100), about 0.99715.
    double dCoef = std::exp(-2.0 * PI * DC_CUTOFF_HZ / SYNTH_RATE);
    double dPrevIn = 0.0, dPrevOut = 0.0;
    for (float& s : samples)
    {
        double y = s - dPrevIn + dCoef * dPrevOut;
        dPrevIn = s;
        dPrevOut = y;
        s = static_cast<float>(y);
    }
}

double PeakOf(const std::vector<float>& samples)
{
    double dPeak = 0.0;
    for (float s : samples)
        dPeak = std::max(dPeak, static_cast<double>(std::fabs(s)));
    return dPeak;
}

// Loudest RMS over sliding windows of one channel (linear).
double LoudnessOf(const std::vector<float>& samples)
{
    int iWindow = SYNTH___Samples(LOUDNESS_WINDOW_SECONDS);
    int iHop = SYNTH___Samples(LOUDNESS_HOP_SECONDS);
    int iLength = static_cast<int>(samples.size());
    double dBest = 0.0;
    // The last window may run past the end; it is still divided by the full window length, so a
    // 1000-sample effect (one window, starting at 0) scores its sum of squares over 2205.
    for (int iStart = 0; iStart < std::max(1, iLength - iWindow + iHop); iStart += iHop)
    {
        int iEnd = std::min(iLength, iStart + iWindow);
        double dSum = 0.0;
        for (int i = iStart; i < iEnd; ++i)
            dSum += static_cast<double>(samples[i]) * samples[i];
        dBest = std::max(dBest, dSum / iWindow);
    }
    return std::sqrt(dBest);
}

double ToDb(double dLinear)
{
    // -200 dB marks true silence; SYNTH___Finish tests for exactly this value.
    return dLinear > 0.0 ? 20.0 * std::log10(dLinear) : -200.0;
}

void Scale(std::vector<float>& samples, double dGain)
{
    for (float& s : samples)
        s = static_cast<float>(s * dGain);
}

void FadeEnds(std::vector<float>& samples)
{
    int iLength = static_cast<int>(samples.size());
    // Both fades are capped at the signal length, so a very short signal is faded across all of
    // it.
    int iIn = std::min(iLength, SYNTH___Samples(FADE_IN_SECONDS));
    int iOut = std::min(iLength, SYNTH___Samples(FADE_OUT_SECONDS));
    for (int i = 0; i < iIn; ++i)
        samples[i] = static_cast<float>(samples[i] * 0.5 * (1.0 - std::cos(PI * i / iIn)));
    for (int i = 0; i < iOut; ++i)
        samples[iLength - 1 - i] = static_cast<float>(samples[iLength - 1 - i] * 0.5 * (1.0 - std::cos(PI * i / iOut)));
}

int LastAudibleSample(const strSynthSignal& signal, double dFloor)
{
    for (int i = signal.Length() - 1; i >= 0; --i)
    {
        if (std::fabs(signal.left[i]) > dFloor)
            return i;
        if (signal.IsStereo() && std::fabs(signal.right[i]) > dFloor)
            return i;
    }
    // Returns 0 when nothing passes the floor, so the finished length is then 1 plus the fade-out.
    return 0;
}

void PutLe16(std::vector<uint8_t>& out, int v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<uint8_t>& out, const char* szTag)
{
    out.insert(out.end(), szTag, szTag + 4);
}

int ToPcm16(float x)
{
    long v = std::lround(static_cast<double>(x) * 32767.0);
    // Scales by 32767 and clamps symmetrically, so a float above 1 saturates instead of wrapping.
    return static_cast<int>(std::clamp(v, -32767L, 32767L));
}
} // namespace

void strSynthSignal::Init()
{
    left.clear();
    right.clear();
}

void strSynthOscillator::Init()
{
    dPhase = 0.0;
}

void strSynthFilter::Init()
{
    dIc1 = 0.0;
    dIc2 = 0.0;
}

void strSynthLevels::Init()
{
    dPeakDb = -200.0;
    dLoudnessDb = -200.0;
}

int SYNTH___Samples(double dSeconds)
{
    // Negative durations give 0 samples.
    return std::max(0, static_cast<int>(std::lround(dSeconds * SYNTH_RATE)));
}

void SYNTH___Allocate(strSynthSignal* pSignal, double dSeconds, bool bStereo)
{
    pSignal->Init();
    // At least one sample, so an allocated signal is never empty.
    int iLength = std::max(1, SYNTH___Samples(dSeconds));
    pSignal->left.assign(iLength, 0.0f);
    if (bStereo)
        pSignal->right.assign(iLength, 0.0f);
}

double SYNTH___Oscillator(strSynthOscillator* pOsc, eSynthWave eWave, double dFreq)
{
    // The per-sample phase step is limited to 0..0.5, which keeps PolyBlep's two regions apart and
    // lets one subtraction wrap the phase back below 1.
    double dt = std::clamp(dFreq / SYNTH_RATE, 0.0, 0.5);
    double t = pOsc->dPhase;
    double dValue = 0.0;
    switch (eWave)
    {
    case SYNTH_WAVE_SINE:
        dValue = std::sin(2.0 * PI * t);
        break;
    case SYNTH_WAVE_TRIANGLE:
        dValue = 1.0 - 4.0 * std::fabs(t - 0.5);
        break;
    case SYNTH_WAVE_SAW:
        dValue = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
    case SYNTH_WAVE_SQUARE:
        // The square's second jump is at phase 0.5, so the same correction is applied to the phase
        // shifted by half a cycle, with the opposite sign.
        dValue = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
        break;
    }
    pOsc->dPhase = t + dt;
    if (pOsc->dPhase >= 1.0)
        pOsc->dPhase -= 1.0;
    return dValue;
}

double SYNTH___Noise()
{
    // Maps 0..RANDOM_MAX onto -1..+1.
    return RANDOM___Next() / (RANDOM_MAX * 0.5) - 1.0;
}

double SYNTH___Filter(strSynthFilter* pFilter, eSynthFilter eType, double dInput, double dCutoff, double dQ)
{
    // Keeping the cutoff below half the rate keeps tan finite; the 10 Hz floor keeps g above zero.
    double dFreq = std::clamp(dCutoff, 10.0, SYNTH_RATE * 0.49);
    double g = std::tan(PI * dFreq / SYNTH_RATE);
    // k is 1/Q; the 0.05 floor on dQ limits k to 20.
    double k = 1.0 / std::max(0.05, dQ);
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = dInput - pFilter->dIc2;
    double v1 = a1 * pFilter->dIc1 + a2 * v3;
    double v2 = pFilter->dIc2 + a2 * pFilter->dIc1 + a3 * v3;
    // The integrator states are updated by the trapezoidal rule, which lets the cutoff change
    // every sample.
    pFilter->dIc1 = 2.0 * v1 - pFilter->dIc1;
    pFilter->dIc2 = 2.0 * v2 - pFilter->dIc2;
    switch (eType)
    {
    case SYNTH_FILTER_LOWPASS:
        return v2;
    case SYNTH_FILTER_HIGHPASS:
        return dInput - k * v1 - v2;
    case SYNTH_FILTER_BANDPASS:
        return v1;
    }
    return v2;
}

double SYNTH___AttackDecay(double t, double dAttack, double dTau)
{
    if (t < 0.0)
        return 0.0;
    // A zero dAttack never reaches this division: from t = 0 the value is the decay, starting at
    // 1.
    if (t < dAttack)
        return t / dAttack;
    return std::exp(-(t - dAttack) / dTau);
}

double SYNTH___Gate(double t, double t0, double t1, double t2, double t3)
{
    if (t <= t0 || t >= t3)
        return 0.0;
    if (t < t1)
        return (t - t0) / (t1 - t0);
    if (t <= t2)
        return 1.0;
    return (t3 - t) / (t3 - t2);
}

double SYNTH___Glide(double t, double t0, double t1, double v0, double v1, bool bGeometric)
{
    // With t1 <= t0 the glide is a step at t1.
    double f = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0, 1.0) : (t >= t1 ? 1.0 : 0.0);
    if (bGeometric)
        return v0 * std::pow(v1 / v0, f);
    return v0 + (v1 - v0) * f;
}

double SYNTH___Saturate(double x)
{
    return std::tanh(x);
}

void SYNTH___Pan(double dPan, double* pLeft, double* pRight)
{
    // dPan -1..+1 maps to an angle 0..pi/2; the centre (pi/4) gives 0.7071 on each side, so left
    // squared plus right squared stays 1.
    double dAngle = (std::clamp(dPan, -1.0, 1.0) + 1.0) * PI * 0.25;
    *pLeft = std::cos(dAngle);
    *pRight = std::sin(dAngle);
}

void SYNTH___Mix(strSynthSignal* pSignal, int iIndex, double dValue, double dPan)
{
    // Negative indices are dropped, so a sound may start before the signal without a bounds check
    // by the caller.
    if (iIndex < 0)
        return;
    if (iIndex >= pSignal->Length())
        SYNTH___Reserve(pSignal, iIndex + 1);
    if (!pSignal->IsStereo())
    {
        // Mono signals ignore the pan and take the full value.
        pSignal->left[iIndex] += static_cast<float>(dValue);
        return;
    }
    double l, r;
    SYNTH___Pan(dPan, &l, &r);
    pSignal->left[iIndex] += static_cast<float>(dValue * l);
    pSignal->right[iIndex] += static_cast<float>(dValue * r);
}

void SYNTH___Reserve(strSynthSignal* pSignal, int iLength)
{
    if (iLength > pSignal->Length())
        Extend(pSignal, std::max(iLength - pSignal->Length(), SYNTH_RATE / 4));
}

void SYNTH___Echo(strSynthSignal* pSignal, double dDelay, double dFeedback, double dWet)
{
    int iDelay = std::max(1, SYNTH___Samples(dDelay));
    // Repeats until the level falls to 0.001 (-60 dB): with feedback 0.5 that is
    // log(0.001)/log(0.5) + 1, about 11 repeats, so a 0.3 s delay adds about 3.3 s, and never more
    // than 4 s.
    double dRepeats = dFeedback > 0.0 ? std::log(ECHO_SILENCE) / std::log(dFeedback) + 1.0 : 1.0;
    Extend(pSignal, SYNTH___Samples(std::min(ECHO_MAX_TAIL_SECONDS, dDelay * dRepeats)));
    EchoChannel(pSignal->left, iDelay, dFeedback, dWet);
    if (pSignal->IsStereo())
        EchoChannel(pSignal->right, iDelay, dFeedback, dWet);
}

void SYNTH___Room(strSynthSignal* pSignal, double dWet)
{
    // Adds 1.6 s of silence first so the reverb tail has room to ring out.
    Extend(pSignal, SYNTH___Samples(ROOM_TAIL_SECONDS));
    RoomChannel(pSignal->left, 0, dWet);
    if (pSignal->IsStereo())
        RoomChannel(pSignal->right, ROOM_STEREO_SPREAD, dWet);
}

void SYNTH___Narrow(strSynthSignal* pSignal, double dWidth)
{
    if (!pSignal->IsStereo())
        return;
    for (int i = 0; i < pSignal->Length(); ++i)
    {
        double m = 0.5 * (pSignal->left[i] + pSignal->right[i]);
        // Mid/side: the side part is scaled by dWidth, so 0 leaves both channels equal to the mid
        // and 1 leaves them unchanged.
        double s = 0.5 * (pSignal->left[i] - pSignal->right[i]) * dWidth;
        pSignal->left[i] = static_cast<float>(m + s);
        pSignal->right[i] = static_cast<float>(m - s);
    }
}

strSynthLevels SYNTH___Measure(const strSynthSignal& signal)
{
    strSynthLevels levels;
    levels.Init();
    // The stereo result takes the louder channel for both figures, not their sum.
    double dPeak = PeakOf(signal.left);
    double dLoud = LoudnessOf(signal.left);
    if (signal.IsStereo())
    {
        dPeak = std::max(dPeak, PeakOf(signal.right));
        dLoud = std::max(dLoud, LoudnessOf(signal.right));
    }
    levels.dPeakDb = ToDb(dPeak);
    levels.dLoudnessDb = ToDb(dLoud);
    return levels;
}

void SYNTH___Finish(strSynthSignal* pSignal, double dLoudnessDb, double dMaxPeakDb)
{
    RemoveDc(pSignal->left);
    if (pSignal->IsStereo())
        RemoveDc(pSignal->right);

    strSynthLevels levels = SYNTH___Measure(*pSignal);
    double dPeak = 0.0;
    // A fully silent signal (-200 dB) is left unscaled, and its trim floor falls back to one
    // 16-bit step.
    if (levels.dPeakDb > -200.0)
    {
        // The smaller of the two gains wins: measured at -20 dB loudness and -3 dB peak, with
        // targets -14 and -1, the gains are 6 and 2 dB, so 2 dB is applied and the peak limit
        // holds.
        double dGainDb = std::min(dLoudnessDb - levels.dLoudnessDb, dMaxPeakDb - levels.dPeakDb);
        double dGain = std::pow(10.0, dGainDb / 20.0);
        Scale(pSignal->left, dGain);
        if (pSignal->IsStereo())
            Scale(pSignal->right, dGain);
        // The new peak is worked out from the measured peak plus the gain, with no second scan.
        dPeak = std::pow(10.0, (levels.dPeakDb + dGainDb) / 20.0);
    }

    // The floor is 60 dB (a factor of 1000) under the new peak, but never below one 16-bit step.
    double dFloor = std::max(ONE_STEP, dPeak * std::pow(10.0, TAIL_RANGE_DB / 20.0));
    int iLength = LastAudibleSample(*pSignal, dFloor) + 1 + SYNTH___Samples(FADE_OUT_SECONDS);
    // The trim only shortens the signal; it never adds samples.
    iLength = std::min(iLength, pSignal->Length());
    pSignal->left.resize(iLength);
    if (pSignal->IsStereo())
        pSignal->right.resize(iLength);
    // The fades come after the trim, so the fade-out covers the kept tail and the last sample ends
    // at silence.
    FadeEnds(pSignal->left);
    if (pSignal->IsStereo())
        FadeEnds(pSignal->right);
}

std::vector<uint8_t> SYNTH___WavBytes(const strSynthSignal& signal)
{
    const int iChannels = signal.IsStereo() ? 2 : 1;
    const int iBlockAlign = iChannels * 2;
    // Two bytes per sample per channel; samples are written interleaved, left then right.
    const uint32_t uiDataBytes = static_cast<uint32_t>(signal.Length()) * iBlockAlign;
    std::vector<uint8_t> out;
    out.reserve(44 + uiDataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: the 36 bytes of header still to come plus
    // the data.
    PutLe32(out, 36 + uiDataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, 1); // integer PCM
    PutLe16(out, iChannels);
    PutLe32(out, SYNTH_RATE);
    // Bytes per second, rate times block size.
    PutLe32(out, SYNTH_RATE * iBlockAlign);
    PutLe16(out, iBlockAlign);
    PutLe16(out, 16);
    PutTag(out, "data");
    PutLe32(out, uiDataBytes);
    for (int i = 0; i < signal.Length(); ++i)
    {
        PutLe16(out, ToPcm16(signal.left[i]));
        if (iChannels == 2)
            PutLe16(out, ToPcm16(signal.right[i]));
    }
    return out;
}
