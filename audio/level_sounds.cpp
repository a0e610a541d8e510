// Level start, success and failure sounds.
#include "audio/level_sounds.h"

#include "audio/sound_bank.h"

namespace {
// Indices into WAVE_NAMES and the handle arrays, in the same order as the names.
const int START = 0;
const int SUCCESS = 1;
const int FAILURE = 2;
const char* const WAVE_NAMES[LEVEL_SOUNDS_COUNT] = {"bigbang07_edited.wav", "big_crash_01_edited_2.wav",
                                                    "gameshow_buzzer_01_edited.wav"};
// The buzzer sits a little below the others.
const double FAILURE_VOLUME = 0.97;

strWaveFile* hWaves[LEVEL_SOUNDS_COUNT];
strSound* hSounds[LEVEL_SOUNDS_COUNT];
bool bInitted = false;
} // namespace

void LEVEL_SOUNDS___Init()
{
    // A repeated Init is ignored, so the banks are not loaded twice and the failure volume is set
    // once per load.
    if (bInitted)
        return;
    SOUND_BANK___Load(WAVE_NAMES, LEVEL_SOUNDS_COUNT, 1, hWaves, hSounds);
    // Only the buzzer gets an explicit volume, converted to OpenAL's scale at load time; the other
    // two keep the volume they were loaded with.
    rSetSoundVolume(hSounds[FAILURE], rConvertVolume_from_DirectSound_to_OpenAL(FAILURE_VOLUME));
    bInitted = true;
}

void LEVEL_SOUNDS___DeInit()
{
    if (!bInitted)
        return;
    SOUND_BANK___Free(LEVEL_SOUNDS_COUNT, 1, hWaves, hSounds);
    bInitted = false;
}

void LEVEL_SOUNDS___PlayStart()
{
    rPlaySound(hSounds[START], false);
}

void LEVEL_SOUNDS___PlaySuccess()
{
    rPlaySound(hSounds[SUCCESS], false);
}

void LEVEL_SOUNDS___PlayFailure()
{
    rPlaySound(hSounds[FAILURE], false);
}

strSound* LEVEL_SOUNDS___GetSound(int i)
{
    // Out-of-range indices give null rather than reading past the array.
    return i >= 0 && i < LEVEL_SOUNDS_COUNT ? hSounds[i] : nullptr;
}
