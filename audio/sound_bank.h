// A bank of effect sounds: a list of WAV files loaded together, each with the same number of
// voices (sounds made from it), freed together. The gameplay's sound modules keep theirs here.
#pragma once

#include "audio/sound_system.h"

// Loads iWaves files into ppWaves and makes iVoices sounds of each into ppSounds (sound k plays
// wave k / iVoices). A file that fails leaves its wave and sounds null.
void SOUND_BANK___Load(const char* const* pNames, int iWaves, int iVoices, strWaveFile** ppWaves, strSound** ppSounds);
// Destroys the sounds, then the waves (the order OpenAL needs).
void SOUND_BANK___Free(int iWaves, int iVoices, strWaveFile** ppWaves, strSound** ppSounds);
