// One-shot sound effects shared by the level effects and the story scenes.
#include "audio/sound_effect.h"

#include "audio/sound_system.h"

void strEffectSound::Init()
{
    pWave = nullptr;
    pSound = nullptr;
}

void SOUND_EFFECT___Load(strEffectSound* d, const char* szPlik, double dVolume)
{
    if (!d)
        return;
    // Any earlier wave and sound are freed first, so a reload does not leak. This needs Init (or
    // zeroed pointers) beforehand.
    SOUND_EFFECT___Destroy(d);
    d->pWave = rLoadWaveFile(szPlik);
    // A sound is made only when the wave loaded.
    d->pSound = d->pWave ? rCreateSound2D(d->pWave, false) : nullptr;
    rSetSoundVolume(d->pSound, dVolume);
}

void SOUND_EFFECT___Play(strEffectSound* d)
{
    if (d)
        rPlaySound(d->pSound, false);
}

void SOUND_EFFECT___Destroy(strEffectSound* d)
{
    if (!d)
        return;
    // The sound is destroyed before the wave it plays.
    rDestroySound(&d->pSound);
    rDestroyWaveFile(&d->pWave);
}
