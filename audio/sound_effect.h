// One sound effect: its wave and the source that plays it, loaded once with a fixed volume.
// Without a sound device or the file the sound stays silent.
#pragma once

struct strWaveFile;
struct strSound;

struct strEffectSound
{
    strWaveFile* pWave;
    strSound* pSound;
    void Init();
};

void SOUND_EFFECT___Load(strEffectSound* d, const char* szPlik, double dVolume);
// Starts it from the beginning.
void SOUND_EFFECT___Play(strEffectSound* d);
void SOUND_EFFECT___Destroy(strEffectSound* d);
