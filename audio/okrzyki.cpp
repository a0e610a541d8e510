// Shouts drawn from a bag of three, at 7.5 to 15.5 second intervals.
#include "audio/okrzyki.h"

#include "audio/sound_bank.h"
#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const WAVE_NAMES[OKRZYKI_SOUNDS] = {"20039_Hoomanie_edited.wav", "31067_Superb_edited.wav",
                                                "63908_SwahiliHowareyou_edited_2.wav"};
// RandomFraction gives 0.000 to 0.999 in steps of 0.001.
const int FRACTION_STEPS = 1000;
// The first shout of a level comes after 8 to 14 s, the next ones 7.5 to 15.5 s apart.
const double FIRST_DELAY_MIN = 8.0;
// The first delay is 8 + fraction * 6, so from 8 to 13.994 s.
const double FIRST_DELAY_RANGE = 6.0;
const double DELAY_MIN = 7.5;
const double DELAY_RANGE = 8.0;
// Pitch varies by up to 5 % either way; the greeting is always lifted by 10 to 15 %.
const double PITCH_SPREAD = 0.05;
// Index 2 is the third name in WAVE_NAMES.
const int LIFTED_SHOUT = 2;
const double LIFT = 0.1;
struct strShoutVolume
{
    double dBase;
    double dRange;
};
// Each shout's volume is base + fraction * range, so shout 1 plays between 0.75 and 0.85.
const strShoutVolume SHOUT_VOLUMES[OKRZYKI_SOUNDS] = {{0.97, 0.03}, {0.75, 0.1}, {0.6, 0.1}};

strWaveFile* hOkrzykiWave[OKRZYKI_SOUNDS];
strSound* hOkrzykiSound[OKRZYKI_SOUNDS];
int losuj_liczbe[OKRZYKI_SOUNDS];
// The first ile_zostalo entries of losuj_liczbe are the shouts not yet drawn in this round.
int ile_zostalo = OKRZYKI_SOUNDS;
double dTime = 0.0;
bool bActive = false;
bool bInitted = false;

double RandomFraction()
{
    return (RANDOM___Next() % FRACTION_STEPS) / (double)FRACTION_STEPS;
}

void RefillBag()
{
    for (int i = 0; i < OKRZYKI_SOUNDS; i++)
        losuj_liczbe[i] = i;
    ile_zostalo = OKRZYKI_SOUNDS;
}

// Every shout once per round of three, in random order.
int DrawFromBag()
{
    // A random undrawn entry is picked and swapped to the end of the undrawn part. From [0,1,2],
    // drawing index 0 gives shout 0 and leaves [2,1,0] with 2 undrawn. The last one drawn refills
    // the bag.
    int i = RANDOM___Next() % ile_zostalo;
    int iShout = losuj_liczbe[i];
    if (ile_zostalo < 2)
        RefillBag();
    else
    {
        losuj_liczbe[i] = losuj_liczbe[ile_zostalo - 1];
        losuj_liczbe[ile_zostalo - 1] = iShout;
        ile_zostalo--;
    }
    return iShout;
}

void Shout(int iShout)
{
    // p runs from -1 to 0.998 and becomes a pitch change within ±5 %. For the lifted shout, |p| +
    // 0.1 gives 1.10 to 1.15.
    double p = (RANDOM___Next() % FRACTION_STEPS) / (FRACTION_STEPS / 2.0) - 1.0;
    p = std::clamp(p, -1.0, 1.0) * PITCH_SPREAD;
    if (iShout == LIFTED_SHOUT)
        p = std::fabs(p) + LIFT;
    strSound* pSound = hOkrzykiSound[iShout];
    rSetSoundPitch(pSound, 1.0 + p);
    rSetSoundVolume(pSound, SHOUT_VOLUMES[iShout].dBase + RandomFraction() * SHOUT_VOLUMES[iShout].dRange);
    rPlaySound(pSound, false);
}
} // namespace

void OKRZYKI___Init()
{
    if (bInitted)
        return;
    SOUND_BANK___Load(WAVE_NAMES, OKRZYKI_SOUNDS, 1, hOkrzykiWave, hOkrzykiSound);
    bActive = false;
    OKRZYKI___StartLevel();
    bInitted = true;
}

void OKRZYKI___DeInit()
{
    if (!bInitted)
        return;
    SOUND_BANK___Free(OKRZYKI_SOUNDS, 1, hOkrzykiWave, hOkrzykiSound);
    bInitted = false;
}

void OKRZYKI___StartLevel()
{
    dTime = RandomFraction() * FIRST_DELAY_RANGE + FIRST_DELAY_MIN;
    RefillBag();
}

void OKRZYKI___SetActive(bool bOn)
{
    bActive = bOn;
}

void OKRZYKI___Update(double dt)
{
    if (!bInitted || !bActive)
        return;
    // The timer counts down and a shout fires once it drops below 0. Any overshoot is dropped when
    // the new delay is drawn.
    dTime -= dt;
    if (dTime >= 0.0)
        return;
    dTime = RandomFraction() * DELAY_RANGE + DELAY_MIN;
    Shout(DrawFromBag());
}

strSound* OKRZYKI___GetSound(int i)
{
    return i >= 0 && i < OKRZYKI_SOUNDS ? hOkrzykiSound[i] : nullptr;
}
