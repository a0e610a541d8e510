// OpenAL device, context, the shared lock and the error state.
#include "audio/sound_openal_system.h"

#include "engine/console.h"

#include <AL/al.h>
#include <AL/alc.h>

// Each OpenAL call in the shown code is made while holding this mutex through strMusicLock, so
// calls from the music thread and the main thread never interleave.
std::mutex hMusicThreadSemaphor;
int g_iNumSourcesCreated = 0;
// The peak of g_iNumSourcesCreated, which rDeInitSoundSystem compares with
// g_iNUM_REQUESTED_SOURCES.
int g_iMaxSourcesCreated = 0;
int g_iNUM_REQUESTED_SOURCES = 0;

namespace {
ALCdevice* Device = nullptr;
ALCcontext* Context = nullptr;
// alGetError also clears OpenAL's flag, so this copy is the only record of the code that
// SOUND_OPENAL___LastError can return later.
ALenum alError = AL_NO_ERROR;
} // namespace

bool SOUND_OPENAL___Open()
{
    if (Context)
        return true;
    // If context creation failed earlier, the device stays open and the next call reuses it rather
    // than opening another one.
    if (!Device)
        Device = alcOpenDevice(nullptr);
    if (!Device)
        Console.Print("ERROR in sound_openal_system: alcOpenDevice() Generic Software failed...");
    else
    {
        Context = alcCreateContext(Device, nullptr);
        if (!Context)
            Console.Print("ERROR in sound_openal_system: alcCreateContext() Generic Software failed...");
        else
            alcMakeContextCurrent(Context);
    }
    if (!Context)
    {
        Console.Print("FATAL ERROR in sound_openal_system: sound init failed");
        return false;
    }
    return true;
}

void SOUND_OPENAL___Close()
{
    if (Context)
    {
        // No context is left current before this one is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
        Context = nullptr;
    }
    if (Device)
        alcCloseDevice(Device);
    Device = nullptr;
}

bool SOUND_OPENAL___IsAvailable()
{
    return Context != nullptr;
}

void SOUND_OPENAL___ClearError()
{
    // Reading the error resets OpenAL's flag to AL_NO_ERROR, so the next SOUND_OPENAL___Failed
    // sees only errors raised after this point.
    alGetError();
}

bool SOUND_OPENAL___Failed()
{
    alError = alGetError();
    return alError != AL_NO_ERROR;
}

int SOUND_OPENAL___LastError()
{
    return alError;
}

void SOUND_OPENAL___CountSourceCreated()
{
    g_iNumSourcesCreated++;
    if (g_iNumSourcesCreated > g_iMaxSourcesCreated)
        g_iMaxSourcesCreated = g_iNumSourcesCreated;
}

void SOUND_OPENAL___CountSourceDeleted()
{
    // The count never goes below zero, even when a delete has no matching create.
    if (g_iNumSourcesCreated > 0)
        g_iNumSourcesCreated--;
}
