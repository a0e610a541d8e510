// The OpenAL device and context, the one lock every OpenAL call of the game is made under, the
// error check around those calls and the count of sources in use. Effects and music both sit on
// top of this module; it includes the OpenAL headers so that nothing outside audio/ has to.
#pragma once

#include <mutex>

// Guards every OpenAL call and all music state, on the main thread and the music thread alike.
// It has static storage, so it outlives every module that takes it.
extern std::mutex hMusicThreadSemaphor;
typedef std::lock_guard<std::mutex> strMusicLock;

// Opens the default device and makes a context current; false (and the log lines) when there
// is no sound device. Calling it again after a success does nothing and returns true.
bool SOUND_OPENAL___Open();
// Releases the context and closes the device, once every source and buffer is gone: the
// driver then stops its mixer and finishes what it writes (a wave file gets its sizes), and
// the library has no open device to complain about at exit.
void SOUND_OPENAL___Close();
// Sound is available (a context is current).
bool SOUND_OPENAL___IsAvailable();

// Clears the OpenAL error state; call right before the call to check.
void SOUND_OPENAL___ClearError();
// Reads the OpenAL error state: true when the call since the last clear failed.
bool SOUND_OPENAL___Failed();
// The error code read by the last SOUND_OPENAL___Failed.
int SOUND_OPENAL___LastError();

// Sources in use: every sound until destroyed and every music stream.
extern int g_iNumSourcesCreated;
extern int g_iMaxSourcesCreated;
extern int g_iNUM_REQUESTED_SOURCES;
void SOUND_OPENAL___CountSourceCreated();
void SOUND_OPENAL___CountSourceDeleted();
