// Headroom of the mix. OpenAL sums every source itself, and at full volumes the level's music, a
// drop's whoosh, knocks and a shout together pass full scale. This module keeps the sum at or
// below -1 dBFS with the listener's gain, which scales every source alike, so the balance between
// them stays: each source is known with its gain and the peak of what it can still play (a wave's
// loudest sample from its play position on, the loudest sample a music has queued), the bound of
// the sum is the total over
// the sources that sound, and the listener gain is lowered at once, before a source starts or
// gets louder, whenever the bound would pass the ceiling. Once the loud moment has passed the
// gain rises back slowly, so nothing pumps.
// Every call is made under hMusicThreadSemaphor, but for the test getters.
#pragma once

// The mix may reach this much of full scale: -1 dBFS.
const double MIX_HEADROOM_CEILING = 0.891;

// How loud a sound can still get from each point on: the loudest sample from the start of each of
// MIX_PEAK_BLOCKS equal blocks to the end, as it reaches one side of the mix (a centred mono
// source reaches each side at no more than the constant-power pan, 1/sqrt(2)).
const int MIX_PEAK_BLOCKS = 64;
struct strMixPeaks
{
    int iBlockFrames; // sample frames per block; 0 before measuring
    float fFromBlock[MIX_PEAK_BLOCKS];
};
// Measures signed 16-bit little-endian or unsigned 8-bit samples; other sizes count as full scale.
void MIX_HEADROOM___MeasurePeaks(strMixPeaks* pPeaks, const unsigned char* pSamples, int iBytes, int iBitsPerSample,
                                 int iChannels);
// The loudest sample of a piece, as it reaches one side of the mix.
double MIX_HEADROOM___Peak(const unsigned char* pSamples, int iBytes, int iBitsPerSample, int iChannels);

// Forgets every source and sets the listener gain to 1 (a new context).
void MIX_HEADROOM___Reset();
// A source joins: an effect with the peaks of its wave (which outlive it), or a music (null)
// whose peak is given with SetPeak as it queues samples. A source leaves.
void MIX_HEADROOM___AddSource(unsigned int uiSource, const strMixPeaks* pPeaks);
void MIX_HEADROOM___RemoveSource(unsigned int uiSource);
// A music queued new samples: their peak, 0..1; room is made at once if it sounds.
void MIX_HEADROOM___SetPeak(unsigned int uiSource, double dPeak);
// Call before giving the source a gain, and with bStarting right before starting or resuming it
// (at the offset it will play from): the listener gain comes down first when the sum could pass
// the ceiling.
void MIX_HEADROOM___BeforeGain(unsigned int uiSource, double dGain, bool bStarting);
// The music thread's pass: the gain follows the sources that still sound, rising by at most
// dSeconds' worth of its release.
void MIX_HEADROOM___Update(double dSeconds);

// For tests (they take the lock): the listener gain now, and the bound of the sum it was set for.
double MIX_HEADROOM___GetListenerGain();
double MIX_HEADROOM___GetBound();
