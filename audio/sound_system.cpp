// Sound effects over OpenAL: the sound table, volumes and the group pauses.
#include "audio/sound_system.h"

#include "audio/game_music.h"
#include "audio/mix_headroom.h"
#include "audio/sound_openal_system.h"
#include "engine/console.h"
#include "engine/memory_system.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace {
// A null slot is free. Register fills the first free slot, and the master volume and both group
// pauses walk every slot.
strSound* tSounds[SOUND_SYSTEM_MAX_SOUNDS];
// The master volume, 0..1, which rGetSoundGain multiplies with each sound's own volume.
double dAllSoundsVolume = 1.0;
bool g_bPausedByFocus = false;
// Null means no observer is called.
void (*g_pfnPlayObserver)(const strSound*) = nullptr;

// Every 0.06 below full volume halves the gain.
const double VOLUME_CURVE_STEP = 0.06;

// Each public operation checks this first and does nothing when it fails, because without a
// context every source call would fail.
bool SoundUsable(const strSound* pSound)
{
    return pSound && SOUND_OPENAL___IsAvailable();
}

// Maps the sample width and channel count to an OpenAL format; for example 16 bits with 2 channels
// gives AL_FORMAT_STEREO16.
int OpenALFormat(const strWaveFile* pWave)
{
    const int MONO = 1, STEREO = 2;
    if (pWave->wBitsPerSample == 8 && pWave->nChannels == MONO)
        return AL_FORMAT_MONO8;
    if (pWave->wBitsPerSample == 8 && pWave->nChannels == STEREO)
        return AL_FORMAT_STEREO8;
    if (pWave->wBitsPerSample == 16 && pWave->nChannels == MONO)
        return AL_FORMAT_MONO16;
    if (pWave->wBitsPerSample == 16 && pWave->nChannels == STEREO)
        return AL_FORMAT_STEREO16;
    return 0; // OpenAL refuses it, and the sound creation fails
}

// Makes the wave's shared buffer on first use; the caller holds the lock.
bool EnsureWaveBuffer(strWaveFile* pWave)
{
    // The buffer is shared: every sound made after the first one on this wave reuses it and
    // uploads no samples.
    if (pWave->bBufferCreated)
        return true;
    SOUND_OPENAL___ClearError();
    alGenBuffers(1, &pWave->uiBuffer);
    if (SOUND_OPENAL___Failed())
    {
        Console.Print("ERROR in rCreateSound2D(): alGenBuffers() failed...");
        return false;
    }
    // Uploads all iDataSize bytes at the wave's own sample rate; an unsupported format makes this
    // step fail.
    alBufferData(pWave->uiBuffer, OpenALFormat(pWave), pWave->m_pReadedWaveData, (ALsizei)pWave->iDataSize,
                 (ALsizei)pWave->nSamplesPerSec);
    if (SOUND_OPENAL___Failed())
    {
        Console.Print("ERROR in rCreateSound2D(): alBufferData() failed...");
        alDeleteBuffers(1, &pWave->uiBuffer);
        // bBufferCreated stays false, so the next sound made on this wave starts again from
        // alGenBuffers.
        pWave->uiBuffer = 0;
        return false;
    }
    pWave->bBufferCreated = true;
    // Peaks are measured once per wave, only after a successful upload. MakeSource passes them to
    // the headroom module with each new source.
    MIX_HEADROOM___MeasurePeaks(&pWave->Peaks, pWave->m_pReadedWaveData, (int)pWave->iDataSize,
                                pWave->wBitsPerSample, pWave->nChannels);
    return true;
}

void LogGenSourcesError()
{
    Console.Print("ERROR in rCreateSound2D(): alGenSources() failed...");
    // Reads the code stored by the failed check in MakeSource. Codes not listed here log only the
    // first line.
    switch (SOUND_OPENAL___LastError())
    {
    case AL_OUT_OF_MEMORY: Console.Print("ERROR: AL_OUT_OF_MEMORY"); break;
    case AL_INVALID_VALUE: Console.Print("ERROR: AL_INVALID_VALUE"); break;
    case AL_INVALID_OPERATION: Console.Print("ERROR: AL_INVALID_OPERATION"); break;
    default: break;
    }
    Console.Print("");
}

// A source playing the wave's buffer; 0 on failure. The caller holds the lock.
ALuint MakeSource(strWaveFile* pWave)
{
    ALuint uiSource = 0;
    SOUND_OPENAL___ClearError();
    alGenSources(1, &uiSource);
    if (SOUND_OPENAL___Failed())
    {
        LogGenSourcesError();
        return 0;
    }
    // Attaches the shared buffer. If this fails, the new source is deleted so that no source is
    // left without a buffer.
    alSourcei(uiSource, AL_BUFFER, (ALint)pWave->uiBuffer);
    if (SOUND_OPENAL___Failed())
    {
        Console.Print("ERROR in rCreateSound2D(): alSourcei() failed...");
        alDeleteSources(1, &uiSource);
        return 0;
    }
    // The source is registered with the headroom module only after it succeeds; rDestroySound
    // removes it again.
    MIX_HEADROOM___AddSource(uiSource, &pWave->Peaks);
    return uiSource;
}

void Register(strSound* pSound)
{
    // If all SOUND_SYSTEM_MAX_SOUNDS slots are taken, the sound is not stored but rCreateSound2D
    // still returns it, and the master volume and group pauses then skip it.
    for (strSound*& slot : tSounds)
        if (!slot)
        {
            slot = pSound;
            return;
        }
    Console.Print(" ");
    Console.Print("INTERNAL ERROR in rCreateSound2D(): there's no place for more sounds!");
    Console.Print(" ");
}

void Unregister(strSound* pSound)
{
    // Clears only the first matching slot. A sound that never got a slot logs an internal error
    // here.
    for (strSound*& slot : tSounds)
        if (slot == pSound)
        {
            slot = nullptr;
            return;
        }
    Console.Print(" ");
    Console.Print("INTERNAL ERROR in rDestroySound(): sound not found!");
    Console.Print(" ");
}

// One locked source command with its error line.
void SourceCommand(const strSound* pSound, void (*pfnCommand)(ALuint), const char* szError)
{
    // Takes the lock itself, so callers must not already hold it: std::mutex is not recursive.
    strMusicLock lock(hMusicThreadSemaphor);
    SOUND_OPENAL___ClearError();
    pfnCommand(pSound->uiSource);
    if (SOUND_OPENAL___Failed())
        Console.Print(szError);
}
} // namespace

void strSound::Init()
{
    pWave = nullptr;
    uiSource = 0;
    dVolume = 1.0;
    dPitch = 1.0;
    bLooping = false;
    bPausedByFocus = false;
    // A new sound joins the in-game menu pause unless rSetSound_InGameMenuPause turns that off.
    bInGameMenuPause = true;
    bPausedByInGameMenu = false;
}

void rInitSoundSystem(int iRequestedSources)
{
    // State is reset before the device is opened, so a failed open still leaves empty counters and
    // an empty table.
    g_iNumSourcesCreated = 0;
    g_iMaxSourcesCreated = 0;
    g_iNUM_REQUESTED_SOURCES = iRequestedSources;
    dAllSoundsVolume = 1.0;
    g_bPausedByFocus = false;
    for (strSound*& slot : tSounds)
        slot = nullptr;
    // Without a device the music is not started either, and later calls return early.
    if (!SOUND_OPENAL___Open())
        return;
    {
        strMusicLock lock(hMusicThreadSemaphor);
        SOUND_OPENAL___ClearError();
        // AL_NONE turns off distance attenuation, so a source's gain is only its own volume × the
        // master volume.
        alDistanceModel(AL_NONE);
        if (SOUND_OPENAL___Failed())
            Console.Print("ERROR: alDistanceModel() failed...");
        MIX_HEADROOM___Reset();
    }
    GAME_MUSIC___Init();
}

void rDeInitSoundSystem()
{
    // Only a peak above the budget is reported; reaching it exactly is not. For example, a budget
    // of 47 and a peak of 48 logs both numbers.
    if (g_iMaxSourcesCreated > g_iNUM_REQUESTED_SOURCES)
    {
        Console.Print("");
        Console.Print("");
        Console.Print("ERROR in rDeInitSoundSystem():");
        Console.Printf("g_iNUM_REQUESTED_SOURCES: %d", g_iNUM_REQUESTED_SOURCES);
        Console.Printf("g_iMaxSourcesCreated: %d", g_iMaxSourcesCreated);
        Console.Print("");
        Console.Print("");
    }
    // Reported once: a second call finds nothing left to report.
    g_iMaxSourcesCreated = 0;
    // Music is stopped before the table is cleared and the device is closed.
    GAME_MUSIC___DeInit();
    // Slots are only forgotten here. Their sounds and sources are not freed by this step.
    for (strSound*& slot : tSounds)
        slot = nullptr;
    g_bPausedByFocus = false;
    SOUND_OPENAL___Close();
}

strSound* rCreateSound2D(strWaveFile* pWave, bool)
{
    if (!pWave || !SOUND_OPENAL___IsAvailable())
        return nullptr;
    strSound* pSound = (strSound*)rMEMORY_SYSTEM___new(sizeof(strSound), "struct strSound");
    if (!pSound)
    {
        Console.Print("ERROR in rCreateSound2D(): Not enough RAM?");
        return nullptr;
    }
    pSound->Init();
    pSound->pWave = pWave;
    {
        strMusicLock lock(hMusicThreadSemaphor);
        // The buffer and the source are made under one lock. If the buffer fails, no source is
        // tried and uiSource stays 0.
        if (EnsureWaveBuffer(pWave))
            pSound->uiSource = MakeSource(pWave);
    }
    // uiSource of 0 means either step failed. The memory is then given back before anything is
    // registered or counted.
    if (!pSound->uiSource)
    {
        rMEMORY_SYSTEM___delete(&pSound);
        return nullptr;
    }
    Register(pSound);
    // Gives the new source its gain of own × master volume.
    rSetSoundVolume(pSound, 1.0);
    // Only sounds that got a source are counted.
    SOUND_OPENAL___CountSourceCreated();
    return pSound;
}

void rDestroySound(strSound** ppSound)
{
    if (!ppSound || !*ppSound)
        return;
    strSound* pSound = *ppSound;
    // Without a context the source is left alone, but the slot, the memory and the count are still
    // released.
    if (SOUND_OPENAL___IsAvailable())
    {
        strMusicLock lock(hMusicThreadSemaphor);
        MIX_HEADROOM___RemoveSource(pSound->uiSource);
        SOUND_OPENAL___ClearError();
        alDeleteSources(1, &pSound->uiSource);
        if (SOUND_OPENAL___Failed())
            Console.Print("ERROR in rDestroySound(): alDeleteSources() failed!");
    }
    Unregister(pSound);
    rMEMORY_SYSTEM___delete(ppSound);
    SOUND_OPENAL___CountSourceDeleted();
}

void rSetSoundVolume(strSound* pSound, double dVolume)
{
    if (!SoundUsable(pSound))
        return;
    // The clamped own volume is stored; for example 1.4 becomes 1.0.
    pSound->dVolume = std::clamp(dVolume, 0.0, 1.0);
    strMusicLock lock(hMusicThreadSemaphor);
    // The headroom module is told the new gain before the source gets it. The flag is false here
    // and true where a play follows.
    MIX_HEADROOM___BeforeGain(pSound->uiSource, rGetSoundGain(pSound), false);
    SOUND_OPENAL___ClearError();
    // The gain is clamp(own × master); for example own 0.5 and master 0.8 give 0.4.
    alSourcef(pSound->uiSource, AL_GAIN, (float)rGetSoundGain(pSound));
    if (SOUND_OPENAL___Failed())
        Console.Print("ERROR in rSetSoundVolume(): alSourcef() AL_GAIN failed...");
}

double rGetSoundGain(const strSound* pSound)
{
    return pSound ? std::clamp(pSound->dVolume * dAllSoundsVolume, 0.0, 1.0) : 0.0;
}

void rSetSoundPitch(strSound* pSound, double dPitch)
{
    // !(dPitch > 0.0) also rejects NaN, because NaN fails every comparison.
    if (!SoundUsable(pSound) || !(dPitch > 0.0))
        return;
    pSound->dPitch = dPitch;
    strMusicLock lock(hMusicThreadSemaphor);
    SOUND_OPENAL___ClearError();
    alSourcef(pSound->uiSource, AL_PITCH, (float)dPitch);
    if (SOUND_OPENAL___Failed())
        Console.Print("ERROR in rSetSoundPitch(): alSourcef() AL_PITCH failed...");
}

void rPlaySound(strSound* pSound, bool bLoop)
{
    if (!SoundUsable(pSound))
        return;
    // Reapplies the current gain first and outside the block below, because rSetSoundVolume takes
    // the lock itself.
    rSetSoundVolume(pSound, pSound->dVolume);
    {
        strMusicLock lock(hMusicThreadSemaphor);
        SOUND_OPENAL___ClearError();
        alSourcei(pSound->uiSource, AL_LOOPING, bLoop ? AL_TRUE : AL_FALSE);
        if (SOUND_OPENAL___Failed())
            Console.Print("ERROR in rPlaySound(): alSourcei() AL_LOOPING failed...");
        // A paused source would only continue: a new start is always from the beginning.
        alSourceRewind(pSound->uiSource);
        MIX_HEADROOM___BeforeGain(pSound->uiSource, rGetSoundGain(pSound), true);
        alSourcePlay(pSound->uiSource);
        // This check also catches an error from alSourceRewind, because the flag was not cleared
        // in between.
        if (SOUND_OPENAL___Failed())
            Console.Print("ERROR in rPlaySound(): alSourcePlay() failed...");
    }
    // The flags change only after the start. A new start cancels any focus or menu resume still
    // waiting for this sound.
    pSound->bLooping = bLoop;
    pSound->bPausedByFocus = false;
    pSound->bPausedByInGameMenu = false;
    // The observer is called after the lock is released.
    if (g_pfnPlayObserver)
        g_pfnPlayObserver(pSound);
}

void rStopPlayingSound(strSound* pSound)
{
    if (SoundUsable(pSound))
        SourceCommand(pSound, alSourceStop, "ERROR in rStopPlayingSound(): alSourceStop() failed...");
}

void rPauseSound(strSound* pSound)
{
    if (SoundUsable(pSound))
        SourceCommand(pSound, alSourcePause, "ERROR in rPauseSound(): alSourcePause() failed...");
}

void rResumeSound(strSound* pSound)
{
    if (!SoundUsable(pSound))
        return;
    // Reapplies the gain before the lock is taken, so a master volume changed during the pause is
    // heard.
    rSetSoundVolume(pSound, pSound->dVolume);
    strMusicLock lock(hMusicThreadSemaphor);
    MIX_HEADROOM___BeforeGain(pSound->uiSource, rGetSoundGain(pSound), true);
    SOUND_OPENAL___ClearError();
    alSourcePlay(pSound->uiSource);
    if (SOUND_OPENAL___Failed())
        Console.Print("ERROR in rResumeSound(): alSourcePlay() failed...");
}

bool rIsSoundPlaying(strSound* pSound)
{
    if (!SoundUsable(pSound))
        return false;
    // Stays AL_STOPPED when the query fails, so a failed query reads as not playing.
    ALint iState = AL_STOPPED;
    strMusicLock lock(hMusicThreadSemaphor);
    SOUND_OPENAL___ClearError();
    alGetSourcei(pSound->uiSource, AL_SOURCE_STATE, &iState);
    if (SOUND_OPENAL___Failed())
    {
        Console.Print("ERROR in rIsSoundPlaying(): alGetSourcei() AL_SOURCE_STATE failed...");
        iState = AL_STOPPED;
    }
    return iState == AL_PLAYING;
}

void rSetAllSoundsVolume(double dVolume)
{
    dAllSoundsVolume = std::clamp(dVolume, 0.0, 1.0);
    // Only sounds in the table get the new gain, and each call takes the lock on its own.
    for (strSound* pSound : tSounds)
        if (pSound)
            rSetSoundVolume(pSound, pSound->dVolume);
}

double rGetAllSoundsVolume()
{
    return dAllSoundsVolume;
}

double rConvertVolume_from_DirectSound_to_OpenAL(double v)
{
    // Worked values: v = 0.94 gives 0.5^(0.06/0.06) = 0.5, v = 0.88 gives 0.25, v = 1 gives 1, and
    // v = 0 gives about 0.00001.
    return std::clamp(pow(0.5, (1.0 - std::clamp(v, 0.0, 1.0)) / VOLUME_CURVE_STEP), 0.0, 1.0);
}

void rPauseAllSounds_Focus()
{
    for (strSound* pSound : tSounds)
        if (pSound && rIsSoundPlaying(pSound))
        {
            rPauseSound(pSound);
            pSound->bPausedByFocus = true;
        }
    // The flag is set even when no sound was playing.
    g_bPausedByFocus = true;
}

void rResumeAllSounds_Focus()
{
    for (strSound* pSound : tSounds)
        if (pSound && pSound->bPausedByFocus)
        {
            rResumeSound(pSound);
            pSound->bPausedByFocus = false;
        }
    g_bPausedByFocus = false;
}

bool rAreAllSoundsPaused_Focus()
{
    return g_bPausedByFocus;
}

void rPauseAllSounds_InGameMenu()
{
    for (strSound* pSound : tSounds)
        if (pSound && pSound->bInGameMenuPause && rIsSoundPlaying(pSound))
        {
            rPauseSound(pSound);
            pSound->bPausedByInGameMenu = true;
        }
}

void rResumeAllSounds_InGameMenu()
{
    for (strSound* pSound : tSounds)
        if (pSound && pSound->bPausedByInGameMenu)
        {
            rResumeSound(pSound);
            pSound->bPausedByInGameMenu = false;
        }
}

void rSetSound_InGameMenuPause(strSound* pSound, bool bPause)
{
    // Takes effect at the next menu pause. A sound already paused by the menu is still resumed.
    if (pSound)
        pSound->bInGameMenuPause = bPause;
}

void rSetSoundPlayObserver(void (*pfnObserver)(const strSound*))
{
    g_pfnPlayObserver = pfnObserver;
}
