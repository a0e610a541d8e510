// Sound effects: the audio device, the effect slots and the master volume, and the pause that
// follows the window's focus. (Playback arrives with the sound work; until then the state that
// the frame loop relies on is kept here.)
#pragma once

// Opens the sound system with a budget of sources (the game asks for 47).
void rInitSoundSystem(int iRequestedSources);
void rDeInitSoundSystem();
// Master effects volume 0..1, applied to every sound.
void rSetAllSoundsVolume(double dVolume);
double rGetAllSoundsVolume();
// Pauses the playing sounds while the window has no focus, and resumes them.
void rPauseAllSounds_Focus();
void rResumeAllSounds_Focus();
bool rAreAllSoundsPaused_Focus();
// The loudness curve of the game's volume scale: every 0.06 below full halves the gain.
double rConvertVolume_from_DirectSound_to_OpenAL(double v);
