// Game music: a table of ten musics, each streaming up to nine in-memory Ogg Vorbis files
// (sections) through one OpenAL source, with fades, a master volume and the focus pause. A music
// thread refills the streams and advances the fades about every 10 ms; the main thread only
// issues commands. Every command takes hMusicThreadSemaphor for its whole body.
#pragma once

const int GAME_MUSIC_MAX_MUSICS = 10;

struct strMusicStream;

// iState values.
const int GAME_MUSIC_STOPPED = 0;
const int GAME_MUSIC_FADING_IN = 1;
const int GAME_MUSIC_PLAYING = 2;
const int GAME_MUSIC_FADING_OUT = 3;
const int GAME_MUSIC_FADE_OUT_DONE = 4;

struct strGameMusic
{
    bool bUsed;
    strMusicStream* pStream; // owned
    int iState;
    double dFadeVolume;      // current fade factor 0..1
    double dFadeInSpeed;     // fade factor per second
    double dFadeOutSpeed;
    double dVolume;          // this music's own volume
    void Init();
};

// Started by the sound system once a device is open; DeInit stops the thread and destroys every
// music, and is safe to call twice.
void GAME_MUSIC___Init();
void GAME_MUSIC___DeInit();

// A music whose section 0 is the file, silent and stopped; null when the table is full.
strGameMusic* GAME_MUSIC___Create(const char* szFirstOggFile);
// Appends a section (at most nine; more are ignored). False when the file cannot be used; its
// index is still taken, and the section choice skips it.
bool GAME_MUSIC___AddOggStream(strGameMusic* pMusic, const char* szOggFile);
void GAME_MUSIC___Destroy(strGameMusic** ppMusic);

// Starts (or turns a fade-out round) with a linear fade-in over the milliseconds.
void GAME_MUSIC___StartPlayingWithFadeIn(strGameMusic* pMusic, int iMilliseconds, bool bLoop);
void GAME_MUSIC___StopPlayingWithFadeOut(strGameMusic* pMusic, int iMilliseconds);
bool GAME_MUSIC___IsPlaying(strGameMusic* pMusic);
void GAME_MUSIC___SetVolume(strGameMusic* pMusic, double dVolume);
void GAME_MUSIC_SetAllMusicVolume(double dVolume);
double GAME_MUSIC_GetAllMusicVolume();

// Called every frame in focus / out of focus: the musics pause once when focus goes and
// resume once when it comes back.
void GAME_MUSIC_UpdateWithFocus();
void GAME_MUSIC_UpdateOutOfFocus();
// Around a display-mode switch.
void GAME_MUSIC___PauseAllMusics();
void GAME_MUSIC___ResumeAllMusics();

// Sections: the one being decoded now, and the one to continue with at its end.
void GAME_MUSIC___SetActOggStreamToPlay(strGameMusic* pMusic, int iIndex);
void GAME_MUSIC___SetNextOggStreamToPlay(strGameMusic* pMusic, int iIndex);
// -1 for an invalid handle.
int GAME_MUSIC___GetActPlayingOggStream(strGameMusic* pMusic);
int GAME_MUSIC___GetNextOggStream(strGameMusic* pMusic);
int GAME_MUSIC___GetNumOggStreams(strGameMusic* pMusic);
// False for a section whose file could not be loaded or stopped decoding.
bool GAME_MUSIC___IsOggStreamUsable(strGameMusic* pMusic, int iIndex);

// The fade state (iState); stopped for an invalid handle.
int GAME_MUSIC___GetState(strGameMusic* pMusic);

// For tests and benchmarks: the thread's clock (null = the game clock), how many service passes
// it has made and the time they took, the gain its source was last given and whether the source plays.
void GAME_MUSIC___SetClockSource(double (*pfnClock)());
unsigned long GAME_MUSIC___GetServiceCount();
double GAME_MUSIC___GetServiceSeconds();
double GAME_MUSIC___GetSourceGain(strGameMusic* pMusic);
bool GAME_MUSIC___IsSourcePlaying(strGameMusic* pMusic);
