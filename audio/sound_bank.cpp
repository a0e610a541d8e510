// Loading and freeing a list of waves with their voices.
#include "audio/sound_bank.h"

void SOUND_BANK___Load(const char* const* pNames, int iWaves, int iVoices, strWaveFile** ppWaves, strSound** ppSounds)
{
    // Sound w * iVoices + v belongs to wave w: with two voices, wave 1 fills sounds 2 and 3.
    for (int w = 0; w < iWaves; w++)
    {
        ppWaves[w] = rLoadWaveFile(pNames[w]);
        for (int v = 0; v < iVoices; v++)
            ppSounds[w * iVoices + v] = rCreateSound2D(ppWaves[w], false);
    }
}

void SOUND_BANK___Free(int iWaves, int iVoices, strWaveFile** ppWaves, strSound** ppSounds)
{
    // The same iWaves * iVoices layout that Load filled.
    for (int s = 0; s < iWaves * iVoices; s++)
        rDestroySound(&ppSounds[s]);
    for (int w = 0; w < iWaves; w++)
        rDestroyWaveFile(&ppWaves[w]);
}
