// Effect sounds.
#include "gameplay/effect_sound.h"

#include "audio/sound_system.h"

void strDzwiekEfektu::Init()
{
    pWave = nullptr;
    pSound = nullptr;
}

void EFFECT_SOUND___Load(strDzwiekEfektu* d, const char* szPlik, double dVolume)
{
    if (!d)
        return;
    // Any sound held before is freed first, so loading twice does not leave the earlier one
    // behind.
    EFFECT_SOUND___Destroy(d);
    d->pWave = rLoadWaveFile(szPlik);
    // No sound is created when the wave fails to load.
    d->pSound = d->pWave ? rCreateSound2D(d->pWave, false) : nullptr;
    rSetSoundVolume(d->pSound, dVolume);
}

void EFFECT_SOUND___Play(strDzwiekEfektu* d)
{
    if (d)
        rPlaySound(d->pSound, false);
}

void EFFECT_SOUND___Destroy(strDzwiekEfektu* d)
{
    if (!d)
        return;
    // The sound is destroyed before the wave it was made from.
    rDestroySound(&d->pSound);
    rDestroyWaveFile(&d->pWave);
}
