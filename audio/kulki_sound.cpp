// Ball sounds: seven waves, two voices each, chosen so a busy voice is not cut off.
#include "audio/kulki_sound.h"

#include "audio/sound_bank.h"
#include "engine/random.h"

namespace {
const int WAVES = 7;
const int VOICES_PER_WAVE = 2;
const char* const WAVE_NAMES[WAVES] = {
    "3017_Hit.wav", "3017_Hit_edited_up1.wav", "3017_Hit_edited_down1.wav",
    "191406_Comedypunch_edited.wav", "191406_Comedypunch_edited_up.wav", "191406_Comedypunch_edited_down.wav",
    "arrow_hit_flesh_04_edited__zawezone_stereo.wav"};

// A family of voices: the first one and how many follow.
struct strVoiceRange
{
    int iFirst;
    int iCount;
};
const strVoiceRange KNOCKS = {0, 6};
const strVoiceRange VANISHING = {6, 6};
const strVoiceRange FALLING = {12, 2};
// Draws for a free voice before the oldest busy one is taken.
const int VOICE_DRAWS = 6;
const double FALL_VOLUME = 1.0;

strWaveFile* hWaveFile[WAVES];
strSound* hSound[KULKI_SOUND_VOICES];
double dSoundStartTimes[KULKI_SOUND_VOICES];
double dAktTime = 0.0;

// The first free voice among six random draws of the family, else the one started longest ago.
// All six draws are made every time: whether a voice still sounds depends on the sound device
// and the real time, and must not decide how far the game's random sequence moves.
int ChooseVoice(strVoiceRange range)
{
    int iOldest = range.iFirst;
    int iFree = -1;
    for (int i = 0; i < VOICE_DRAWS; i++)
    {
        int k = RANDOM___Next() % range.iCount + range.iFirst;
        if (iFree >= 0 || !hSound[k])
            continue;
        if (dSoundStartTimes[k] < dSoundStartTimes[iOldest])
            iOldest = k;
        if (!rIsSoundPlaying(hSound[k]))
            iFree = k;
    }
    return iFree >= 0 ? iFree : iOldest;
}

void StartVoice(strVoiceRange range, double dVolume)
{
    int k = ChooseVoice(range);
    if (!hSound[k])
        return;
    rSetSoundVolume(hSound[k], dVolume);
    rPlaySound(hSound[k], false);
    dSoundStartTimes[k] = dAktTime;
}
} // namespace

void KULKI_SOUND___Init()
{
    SOUND_BANK___Load(WAVE_NAMES, WAVES, VOICES_PER_WAVE, hWaveFile, hSound);
    for (double& t : dSoundStartTimes)
        t = 0.0;
    dAktTime = 0.0;
}

void KULKI_SOUND___DeInit()
{
    SOUND_BANK___Free(WAVES, VOICES_PER_WAVE, hWaveFile, hSound);
}

void KULKI_SOUND___Update(double dt)
{
    dAktTime += dt;
}

void KULKI_SOUND___KulkaKolizja_StartSound(double dVolume, double)
{
    StartVoice(KNOCKS, rConvertVolume_from_DirectSound_to_OpenAL(dVolume));
}

void KULKI_SOUND___KulkaZanika_StartSound(double, double dVolume)
{
    StartVoice(VANISHING, dVolume);
}

void KULKI_SOUND___KulkaLeciWDol_StartSound()
{
    StartVoice(FALLING, FALL_VOLUME);
}

strSound* KULKI_SOUND___GetSound(int i)
{
    return i >= 0 && i < KULKI_SOUND_VOICES ? hSound[i] : nullptr;
}
