// Headroom of the mix: the listener gain that keeps the bound of the sum under the ceiling.
#include "audio/mix_headroom.h"

#include "audio/game_music.h"
#include "audio/sound_openal_system.h"
#include "audio/sound_system.h"

#include <AL/al.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
const int MAX_SOURCES = SOUND_SYSTEM_MAX_SOUNDS + GAME_MUSIC_MAX_MUSICS;
// The gain aims a little under the ceiling: the resampler may overshoot a sample slightly.
const double TARGET = 0.87;
// After a loud moment the gain climbs back this much per second (from 0.5 to 1 in half a second).
const double RELEASE_PER_SECOND = 1.0;
// A new source plays at OpenAL's default gain until it is given one.
const double DEFAULT_SOURCE_GAIN = 1.0;
const double MONO_TO_ONE_SIDE = 0.7072;

struct strMixSource
{
    bool bUsed;
    unsigned int uiSource;
    const strMixPeaks* pPeaks; // an effect's wave; null for a music
    double dPeak;              // a music's queued peak
    double dGain;
};

strMixSource g_Sources[MAX_SOURCES];
double g_dListenerGain = 1.0;
double g_dBound = 0.0;

strMixSource* Find(unsigned int uiSource)
{
    for (strMixSource& s : g_Sources)
        if (s.bUsed && s.uiSource == uiSource)
            return &s;
    return nullptr;
}

ALint SourceValue(const strMixSource& s, ALenum eParam, ALint iDefault)
{
    ALint iValue = iDefault;
    alGetSourcei(s.uiSource, eParam, &iValue);
    return iValue;
}

// The loudest the source can still play: from its play position on (from the start again for a
// looping one).
double Reach(const strMixSource& s)
{
    if (!s.pPeaks)
        return s.dPeak;
    if (s.pPeaks->iBlockFrames < 1)
        return 0.0;
    int iBlock = 0;
    if (!SourceValue(s, AL_LOOPING, AL_FALSE))
        iBlock = std::clamp(SourceValue(s, AL_SAMPLE_OFFSET, 0) / s.pPeaks->iBlockFrames, 0, MIX_PEAK_BLOCKS - 1);
    return s.pPeaks->fFromBlock[iBlock];
}

// The most the sum can reach: every sounding source (and the one about to start) at its peak.
double Bound(const strMixSource* pStarting)
{
    double dBound = 0.0;
    for (const strMixSource& s : g_Sources)
        if (s.bUsed && (&s == pStarting || SourceValue(s, AL_SOURCE_STATE, AL_STOPPED) == AL_PLAYING))
            dBound += s.dGain * Reach(s);
    SOUND_OPENAL___ClearError(); // a query's failure is not the caller's
    return dBound;
}

double GainFor(double dBound)
{
    return dBound > TARGET ? TARGET / dBound : 1.0;
}

void SetListenerGain(double dGain)
{
    if (dGain == g_dListenerGain)
        return;
    g_dListenerGain = dGain;
    alListenerf(AL_GAIN, (float)dGain);
}

// Lowers the gain at once when the bound needs it; raising is left to the release.
void MakeRoom(const strMixSource* pStarting)
{
    g_dBound = Bound(pStarting);
    double dGain = GainFor(g_dBound);
    if (dGain < g_dListenerGain)
        SetListenerGain(dGain);
}

int SampleAt(const unsigned char* pSamples, int i, int iBitsPerSample)
{
    const int BITS_16 = 16, MIDDLE_8 = 128;
    if (iBitsPerSample == BITS_16)
        return (int16_t)(pSamples[2 * i] | (pSamples[2 * i + 1] << 8));
    return pSamples[i] - MIDDLE_8;
}

double FullScale(int iBitsPerSample)
{
    const int BITS_16 = 16, BITS_8 = 8;
    return iBitsPerSample == BITS_16 ? 32768.0 : (iBitsPerSample == BITS_8 ? 128.0 : 0.0);
}

// The loudest of the samples first..last-1, as a share of full scale on one side of the mix.
double Loudest(const unsigned char* pSamples, int iFirst, int iLast, int iBitsPerSample, int iChannels)
{
    double dFull = FullScale(iBitsPerSample);
    if (dFull <= 0.0)
        return 1.0;
    int iLoudest = 0;
    for (int i = iFirst; i < iLast; i++)
        iLoudest = std::max(iLoudest, std::abs(SampleAt(pSamples, i, iBitsPerSample)));
    return iLoudest / dFull * (iChannels == 1 ? MONO_TO_ONE_SIDE : 1.0);
}
} // namespace

void MIX_HEADROOM___MeasurePeaks(strMixPeaks* pPeaks, const unsigned char* pSamples, int iBytes, int iBitsPerSample,
                                 int iChannels)
{
    if (!pPeaks)
        return;
    int iSamples = iBitsPerSample > 0 ? iBytes / std::max(iBitsPerSample / 8, 1) : 0;
    int iFrames = iChannels > 0 ? iSamples / iChannels : 0;
    pPeaks->iBlockFrames = std::max((iFrames + MIX_PEAK_BLOCKS - 1) / MIX_PEAK_BLOCKS, 1);
    double dFromHere = 0.0;
    for (int b = MIX_PEAK_BLOCKS - 1; b >= 0; b--)
    {
        int iFirst = std::min(b * pPeaks->iBlockFrames, iFrames) * iChannels;
        int iLast = std::min((b + 1) * pPeaks->iBlockFrames, iFrames) * iChannels;
        if (pSamples && iLast > iFirst)
            dFromHere = std::max(dFromHere, Loudest(pSamples, iFirst, iLast, iBitsPerSample, iChannels));
        pPeaks->fFromBlock[b] = (float)dFromHere;
    }
}

double MIX_HEADROOM___Peak(const unsigned char* pSamples, int iBytes, int iBitsPerSample, int iChannels)
{
    int iSamples = iBitsPerSample > 0 ? iBytes / std::max(iBitsPerSample / 8, 1) : 0;
    return pSamples ? Loudest(pSamples, 0, iSamples, iBitsPerSample, iChannels) : 0.0;
}

void MIX_HEADROOM___Reset()
{
    for (strMixSource& s : g_Sources)
        s.bUsed = false;
    g_dBound = 0.0;
    g_dListenerGain = -1.0; // forces the call below
    SetListenerGain(1.0);
}

void MIX_HEADROOM___AddSource(unsigned int uiSource, const strMixPeaks* pPeaks)
{
    for (strMixSource& s : g_Sources)
        if (!s.bUsed)
        {
            s = {true, uiSource, pPeaks, 0.0, DEFAULT_SOURCE_GAIN};
            return;
        }
}

void MIX_HEADROOM___RemoveSource(unsigned int uiSource)
{
    if (strMixSource* s = Find(uiSource))
        s->bUsed = false;
}

void MIX_HEADROOM___SetPeak(unsigned int uiSource, double dPeak)
{
    strMixSource* s = Find(uiSource);
    if (!s)
        return;
    s->dPeak = std::clamp(dPeak, 0.0, 1.0);
    MakeRoom(nullptr);
}

void MIX_HEADROOM___BeforeGain(unsigned int uiSource, double dGain, bool bStarting)
{
    strMixSource* s = Find(uiSource);
    if (!s)
        return;
    s->dGain = std::clamp(dGain, 0.0, 1.0);
    MakeRoom(bStarting ? s : nullptr);
}

void MIX_HEADROOM___Update(double dSeconds)
{
    g_dBound = Bound(nullptr);
    double dTarget = GainFor(g_dBound);
    double dRisen = g_dListenerGain + RELEASE_PER_SECOND * std::max(dSeconds, 0.0);
    SetListenerGain(std::min(dTarget, dRisen));
}

double MIX_HEADROOM___GetListenerGain()
{
    strMusicLock lock(hMusicThreadSemaphor);
    return g_dListenerGain;
}

double MIX_HEADROOM___GetBound()
{
    strMusicLock lock(hMusicThreadSemaphor);
    return g_dBound;
}
