// Sound effects: the table of live sounds (one OpenAL source each, playing a wave's shared
// buffer), their own and master volumes, pitch, play/pause/resume, and the group pauses that
// follow the window's focus and the in-game menu. Starting the sound system also starts the
// music thread. Without a sound device every operation does nothing and the game runs silent.
#pragma once

#include "audio/wave_file.h"

const int SOUND_SYSTEM_MAX_SOUNDS = 100;

struct strSound
{
    strWaveFile* pWave;        // not owned
    unsigned int uiSource;
    double dVolume;            // own volume 0..1, before the master volume
    double dPitch;             // the last pitch set
    bool bLooping;
    bool bPausedByFocus;
    bool bInGameMenuPause;     // the in-game menu pauses this sound
    bool bPausedByInGameMenu;
    void Init();
};

// Opens the device with a budget of sources (the game asks for 47) and starts the music thread.
void rInitSoundSystem(int iRequestedSources);
// Reports a blown source budget, stops the music, forgets every sound and closes the device
// (the game calls it last, after every sound is destroyed). Safe to call twice.
void rDeInitSoundSystem();

// A new source on the wave's buffer (the buffer is made on first use); null without sound.
// The second argument has no effect.
strSound* rCreateSound2D(strWaveFile* pWave, bool bUnused);
void rDestroySound(strSound** ppSound);

// (Re)starts from the beginning.
void rPlaySound(strSound* pSound, bool bLoop);
void rStopPlayingSound(strSound* pSound);
void rPauseSound(strSound* pSound);
void rResumeSound(strSound* pSound);
// Own volume 0..1; the source's gain is own × master.
void rSetSoundVolume(strSound* pSound, double dVolume);
// Playback rate factor; values not above 0 are ignored.
void rSetSoundPitch(strSound* pSound, double dPitch);
bool rIsSoundPlaying(strSound* pSound);
// The gain the source has now (own × master), 0 for a null sound.
double rGetSoundGain(const strSound* pSound);

// Master effects volume 0..1, applied to every registered sound.
void rSetAllSoundsVolume(double dVolume);
double rGetAllSoundsVolume();
// The loudness curve of the game's volume scale: every 0.06 below full halves the gain.
double rConvertVolume_from_DirectSound_to_OpenAL(double v);

// Window focus lost / regained: playing sounds pause and later resume.
void rPauseAllSounds_Focus();
void rResumeAllSounds_Focus();
bool rAreAllSoundsPaused_Focus();
// In-game menu opened / closed: the sounds that allow it pause and later resume.
void rPauseAllSounds_InGameMenu();
void rResumeAllSounds_InGameMenu();
void rSetSound_InGameMenuPause(strSound* pSound, bool bPause);

// For tests: called with every sound that rPlaySound starts (null = none).
void rSetSoundPlayObserver(void (*pfnObserver)(const strSound* pSound));
