// The game-music table, its commands and the music thread that services it.
#include "audio/game_music.h"

#include "audio/mix_headroom.h"
#include "audio/music_stream.h"
#include "audio/sound_openal_system.h"
#include "engine/console.h"
#include "engine/engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// One slot per music. A slot with bUsed set but no stream yet is reserved by GAME_MUSIC___Create;
// IsValid rejects it and ServiceAll skips it.
strGameMusic GameMusicsTab[GAME_MUSIC_MAX_MUSICS];
bool bInitted = false;
// Set under the lock by GAME_MUSIC___DeInit. The thread reads it both before a pass and after its
// wait.
bool bExitThread = false;
// Makes the focus pause and the focus resume each happen once per focus change rather than on
// every frame.
bool bAllMusicIsSuspended = false;
double dAllMusicVolume = 1.0;
// Either volume setter raises it, and the next pass clears it once every slot has been visited, so
// each steadily playing music reapplies its volume once.
bool bAllMusicVolumeUpdateNeeded = false;
double dLastTime = -1.0; // clock at the last service pass; negative before the first
unsigned long g_ulServiceCount = 0;
double g_dServiceSeconds = 0.0; // time spent servicing, for the benchmark
std::thread threadHandle;
// Lets GAME_MUSIC___DeInit cut the thread's 10 ms wait short instead of waiting it out.
std::condition_variable g_WakeThread;
// Atomic so the clock can be swapped without the music lock, which the thread does not hold while
// it reads the clock.
std::atomic<double (*)()> g_pfnClock{nullptr};

// The thread services every music this often; it sleeps in between.
const auto SERVICE_INTERVAL = std::chrono::milliseconds(10);
// A stalled thread does not jump a fade by more than this.
const double MAX_SERVICE_TIME = 0.5;
const double MILLISECONDS_PER_SECOND = 1000.0;

// A handle counts only while the module is initialised and its slot is both taken and holding a
// stream. Callers hold the lock.
bool IsValid(const strGameMusic* pMusic)
{
    return bInitted && pMusic && pMusic->bUsed && pMusic->pStream;
}

// A linear scan; -1 means all slots are taken.
int FindFirstFreeSlotInGameMusic()
{
    for (int i = 0; i < GAME_MUSIC_MAX_MUSICS; i++)
        if (!GameMusicsTab[i].bUsed)
            return i;
    return -1;
}

double ReadClock()
{
    double (*pfnClock)() = g_pfnClock.load();
    // A null function falls back to the game clock, so GAME_MUSIC___SetClockSource(nullptr)
    // restores normal timing.
    return pfnClock ? pfnClock() : rGetCurrentTime();
}

void ApplyFadeVolume(strGameMusic* pMusic)
{
    double dFade = std::clamp(pMusic->dFadeVolume, 0.0, 1.0);
    rMusicStream_SetVolume(pMusic->pStream, dFade * dAllMusicVolume * pMusic->dVolume);
}

// Silences the source before stopping it and zeroes the fade factor, so a later fade-in starts
// from silence.
void StopNow(strGameMusic* pMusic)
{
    rMusicStream_SetVolume(pMusic->pStream, 0.0);
    rStopMusicStream(pMusic->pStream);
    pMusic->iState = GAME_MUSIC_STOPPED;
    pMusic->dFadeVolume = 0.0;
}

// One music's service: refill, then the master volume and the fades advanced by dt seconds.
void GAME_MUSIC___Update(strGameMusic* pMusic, double dt)
{
    rUpdateMusicStream(pMusic->pStream);
    // Only a steadily playing music needs the reapply here. A fading one picks up the new volumes
    // through ApplyFadeVolume on this same pass.
    if (pMusic->iState == GAME_MUSIC_PLAYING && bAllMusicVolumeUpdateNeeded)
        rMusicStream_SetVolume(pMusic->pStream, pMusic->dVolume * dAllMusicVolume);
    if (pMusic->iState == GAME_MUSIC_FADING_IN)
    {
        // A linear ramp: a 500 ms fade gives a speed of 2 per second, so each 10 ms pass adds 0.02
        // and about fifty passes reach full volume.
        pMusic->dFadeVolume += pMusic->dFadeInSpeed * dt;
        if (pMusic->dFadeVolume >= 1.0)
        {
            pMusic->dFadeVolume = 1.0;
            pMusic->iState = GAME_MUSIC_PLAYING;
        }
        ApplyFadeVolume(pMusic);
    }
    // Not an else branch, so a music that ends its fade-out here is stopped by the check below on
    // this same pass.
    if (pMusic->iState == GAME_MUSIC_FADING_OUT)
    {
        pMusic->dFadeVolume -= pMusic->dFadeOutSpeed * dt;
        if (pMusic->dFadeVolume <= 0.0)
        {
            pMusic->dFadeVolume = 0.0;
            pMusic->iState = GAME_MUSIC_FADE_OUT_DONE;
        }
        ApplyFadeVolume(pMusic);
    }
    // FADE_OUT_DONE lasts only inside this call, so nothing that takes the lock ever reads it.
    if (pMusic->iState == GAME_MUSIC_FADE_OUT_DONE)
        StopNow(pMusic);
}

// One pass over the table; the caller holds the lock.
void ServiceAll(double dNow)
{
    // The first pass after Init advances nothing because dLastTime is negative. A clock that runs
    // backwards gives 0, and a 2 s stall counts as 0.5 s.
    double dt = dLastTime < 0.0 ? 0.0 : dNow - dLastTime;
    dt = dt < 0.0 ? 0.0 : (dt > MAX_SERVICE_TIME ? MAX_SERVICE_TIME : dt);
    dLastTime = dNow;
    for (strGameMusic& m : GameMusicsTab)
        if (m.bUsed && m.pStream)
            GAME_MUSIC___Update(&m, dt);
    // The headroom is advanced by the same dt, under the same lock, after this pass has set every
    // music's volume.
    MIX_HEADROOM___Update(dt);
    bAllMusicVolumeUpdateNeeded = false;
    g_ulServiceCount++;
}

void GAME_MUSIC___ThreadProc()
{
    for (;;)
    {
        // The clock has its own lock, taken before (never inside) the music lock.
        double dNow = ReadClock();
        // hMusicThreadSemaphor is a std::mutex. It is held for the whole pass and released only
        // while the wait below sleeps.
        std::unique_lock<std::mutex> lock(hMusicThreadSemaphor);
        if (bExitThread)
            return;
        auto passStart = std::chrono::steady_clock::now();
        ServiceAll(dNow);
        // Only the pass is timed, not the wait.
        g_dServiceSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - passStart).count();
        // The predicate reads bExitThread under the lock, so neither a spurious wakeup nor a
        // notify sent before the wait began can be missed.
        g_WakeThread.wait_for(lock, SERVICE_INTERVAL, [] { return bExitThread; });
        if (bExitThread)
            return;
    }
}

// Only musics not in the stopped state are paused. ResumeAll uses the same filter, so a music
// stopped while paused is not resumed.
void PauseAll()
{
    for (strGameMusic& m : GameMusicsTab)
        if (m.bUsed && m.iState != GAME_MUSIC_STOPPED)
            rPauseMusicStream(m.pStream);
}

void ResumeAll()
{
    for (strGameMusic& m : GameMusicsTab)
        if (m.bUsed && m.iState != GAME_MUSIC_STOPPED)
            rResumeMusicStream(m.pStream);
}
} // namespace

// Resets the slot to free, silent and stopped, with unit speeds and volume. It does not release
// the stream, so callers destroy it first.
void strGameMusic::Init()
{
    bUsed = false;
    pStream = nullptr;
    iState = GAME_MUSIC_STOPPED;
    dFadeVolume = 0.0;
    dFadeInSpeed = 1.0;
    dFadeOutSpeed = 1.0;
    dVolume = 1.0;
}

// A second call is ignored. The table is reset before the thread exists, so that part needs no
// lock.
void GAME_MUSIC___Init()
{
    if (bInitted)
        return;
    for (strGameMusic& m : GameMusicsTab)
        m.Init();
    {
        strMusicLock lock(hMusicThreadSemaphor);
        dLastTime = -1.0;
        bExitThread = false;
        bAllMusicIsSuspended = false;
        dAllMusicVolume = 1.0;
        bAllMusicVolumeUpdateNeeded = false;
        bInitted = true;
    }
    // Started last, so its first pass already sees the reset flags.
    threadHandle = std::thread(GAME_MUSIC___ThreadProc);
}

// The order is exit flag, wake, join, and only then are the streams destroyed, so no service pass
// can run against a destroyed stream.
void GAME_MUSIC___DeInit()
{
    if (!bInitted)
        return;
    {
        strMusicLock lock(hMusicThreadSemaphor);
        bExitThread = true;
    }
    g_WakeThread.notify_all();
    if (threadHandle.joinable())
        threadHandle.join();
    {
        strMusicLock lock(hMusicThreadSemaphor);
        for (strGameMusic& m : GameMusicsTab)
        {
            if (m.bUsed)
                rDestroyMusicStream(&m.pStream);
            m.Init();
        }
        bInitted = false;
    }
    rMusicStream___FlushLog();
}

// Works in three steps: reserve a slot under the lock, load the file without the lock, then build
// the stream under the lock again. Returns null when not initialised, when the table is full or
// when the stream cannot be built.
strGameMusic* GAME_MUSIC___Create(const char* szFirstOggFile)
{
    if (!bInitted)
        return nullptr;
    strGameMusic* pMusic = nullptr;
    {
        strMusicLock lock(hMusicThreadSemaphor);
        int iSlot = FindFirstFreeSlotInGameMusic();
        if (iSlot >= 0)
        {
            pMusic = &GameMusicsTab[iSlot];
            pMusic->Init();
            pMusic->bUsed = true; // taken; not valid for anyone until its stream is set
        }
    }
    if (!pMusic)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in GAME_MUSIC___Create(): there's no more place for game musics!");
        Console.Print(szFirstOggFile ? szFirstOggFile : "");
        Console.Print(" ");
        return nullptr;
    }
    // Reading and opening the file touch nothing the thread uses.
    strOggStreamData* pFirst = rLoadOggStream(szFirstOggFile);
    {
        strMusicLock lock(hMusicThreadSemaphor);
        pMusic->pStream = rCreateMusicStream(pFirst);
        pMusic->iState = GAME_MUSIC_STOPPED;
        rMusicStream_SetVolume(pMusic->pStream, 0.0);
        // A failed build frees the reserved slot again, so a failed create uses up no slot.
        if (!pMusic->pStream)
            pMusic->Init();
    }
    rMusicStream___FlushLog();
    return pMusic->pStream ? pMusic : nullptr;
}

// The load runs without the lock, so validity is checked again afterwards. If the music was
// destroyed meanwhile, the loaded data is destroyed rather than added.
bool GAME_MUSIC___AddOggStream(strGameMusic* pMusic, const char* szOggFile)
{
    {
        strMusicLock lock(hMusicThreadSemaphor);
        // A valid music that already holds the maximum number of sections returns true without
        // loading anything; an invalid one returns false.
        if (!IsValid(pMusic) || pMusic->pStream->iNumOggStreams >= MUSIC_STREAM_MAX_FILES)
            return IsValid(pMusic);
    }
    strOggStreamData* pData = rLoadOggStream(szOggFile);
    strMusicLock lock(hMusicThreadSemaphor);
    if (!IsValid(pMusic))
    {
        rDestroyOggStream(&pData);
        return false;
    }
    rAddOggStreamToMusicStream(pMusic->pStream, pData);
    // A failed load still passes null to the stream, and only this return value reports the
    // failure.
    return pData != nullptr;
}

// The caller's pointer is nulled in every case, even for a handle that was no longer valid.
void GAME_MUSIC___Destroy(strGameMusic** ppMusic)
{
    if (!ppMusic || !*ppMusic)
        return;
    {
        strMusicLock lock(hMusicThreadSemaphor);
        if (IsValid(*ppMusic))
        {
            rDestroyMusicStream(&(*ppMusic)->pStream);
            (*ppMusic)->Init();
        }
    }
    *ppMusic = nullptr;
    rMusicStream___FlushLog();
}

// A fully playing music is left alone. A fading-out one turns round and fades in from its current
// factor without being restarted on the source.
void GAME_MUSIC___StartPlayingWithFadeIn(strGameMusic* pMusic, int iMilliseconds, bool bLoop)
{
    {
        strMusicLock lock(hMusicThreadSemaphor);
        if (!IsValid(pMusic) || pMusic->iState == GAME_MUSIC_PLAYING)
            return;
        bool bWasStopped = pMusic->iState == GAME_MUSIC_STOPPED;
        pMusic->iState = GAME_MUSIC_FADING_IN;
        pMusic->dFadeInSpeed = 1.0;
        // Zero or negative milliseconds jumps straight to full volume.
        if (iMilliseconds < 1)
        {
            pMusic->iState = GAME_MUSIC_PLAYING;
            pMusic->dFadeVolume = 1.0;
            ApplyFadeVolume(pMusic);
        }
        else
            pMusic->dFadeInSpeed = MILLISECONDS_PER_SECOND / iMilliseconds;
        // Only a stopped music is started on the source. Its volume is applied first, so it starts
        // at its current fade factor: zero after a stop unless the fade was skipped above.
        if (bWasStopped)
        {
            ApplyFadeVolume(pMusic);
            rPlayMusicStream(pMusic->pStream, bLoop);
        }
    }
    rMusicStream___FlushLog();
}

// Any music not stopped, including one still fading in, fades down from its current factor; for
// example 100 ms gives a speed of 10, so each 10 ms pass drops 0.1. Under 1 ms it stops at once.
void GAME_MUSIC___StopPlayingWithFadeOut(strGameMusic* pMusic, int iMilliseconds)
{
    {
        strMusicLock lock(hMusicThreadSemaphor);
        if (!IsValid(pMusic) || pMusic->iState == GAME_MUSIC_STOPPED)
            return;
        pMusic->iState = GAME_MUSIC_FADING_OUT;
        pMusic->dFadeOutSpeed = 1.0;
        if (iMilliseconds < 1)
            StopNow(pMusic);
        else
            pMusic->dFadeOutSpeed = MILLISECONDS_PER_SECOND / iMilliseconds;
    }
    rMusicStream___FlushLog();
}

// Fading in and fading out both count as playing.
bool GAME_MUSIC___IsPlaying(strGameMusic* pMusic)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) && pMusic->iState != GAME_MUSIC_STOPPED;
}

// The music's own volume is not clamped here. The flag makes the next pass reapply it for a
// playing music.
void GAME_MUSIC___SetVolume(strGameMusic* pMusic, double dVolume)
{
    strMusicLock lock(hMusicThreadSemaphor);
    if (!IsValid(pMusic))
        return;
    pMusic->dVolume = dVolume;
    bAllMusicVolumeUpdateNeeded = true;
}

// Clamped to 0..1 and ignored before Init.
void GAME_MUSIC_SetAllMusicVolume(double dVolume)
{
    strMusicLock lock(hMusicThreadSemaphor);
    if (!bInitted)
        return;
    dAllMusicVolume = std::clamp(dVolume, 0.0, 1.0);
    bAllMusicVolumeUpdateNeeded = true;
}

double GAME_MUSIC_GetAllMusicVolume()
{
    strMusicLock lock(hMusicThreadSemaphor);
    return dAllMusicVolume;
}

// Only the first call after a focus loss resumes; later calls return at once.
void GAME_MUSIC_UpdateWithFocus()
{
    {
        strMusicLock lock(hMusicThreadSemaphor);
        if (!bInitted || !bAllMusicIsSuspended)
            return;
        ResumeAll();
        bAllMusicIsSuspended = false;
    }
    rMusicStream___FlushLog();
}

void GAME_MUSIC_UpdateOutOfFocus()
{
    {
        strMusicLock lock(hMusicThreadSemaphor);
        if (!bInitted || bAllMusicIsSuspended)
            return;
        PauseAll();
        bAllMusicIsSuspended = true;
    }
    rMusicStream___FlushLog();
}

// Unlike the focus pair, this pair leaves bAllMusicIsSuspended untouched and acts on every call.
void GAME_MUSIC___PauseAllMusics()
{
    strMusicLock lock(hMusicThreadSemaphor);
    if (bInitted)
        PauseAll();
}

void GAME_MUSIC___ResumeAllMusics()
{
    strMusicLock lock(hMusicThreadSemaphor);
    if (bInitted)
        ResumeAll();
}

void GAME_MUSIC___SetActOggStreamToPlay(strGameMusic* pMusic, int iIndex)
{
    strMusicLock lock(hMusicThreadSemaphor);
    if (IsValid(pMusic))
        rMusicStream_SetActOggStreamToPlay(pMusic->pStream, iIndex);
}

void GAME_MUSIC___SetNextOggStreamToPlay(strGameMusic* pMusic, int iIndex)
{
    strMusicLock lock(hMusicThreadSemaphor);
    if (IsValid(pMusic))
        rMusicStream_SetNextOggStreamToPlay(pMusic->pStream, iIndex);
}

int GAME_MUSIC___GetActPlayingOggStream(strGameMusic* pMusic)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) ? rMusicStream_GetActPlayingOggStream(pMusic->pStream) : -1;
}

// -1 for an invalid handle, like the getter above.
int GAME_MUSIC___GetNextOggStream(strGameMusic* pMusic)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) ? pMusic->pStream->iNextOggStream : -1;
}

// 0 for an invalid handle.
int GAME_MUSIC___GetNumOggStreams(strGameMusic* pMusic)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) ? pMusic->pStream->iNumOggStreams : 0;
}

bool GAME_MUSIC___IsOggStreamUsable(strGameMusic* pMusic, int iIndex)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) && rMusicStream_IsOggStreamUsable(pMusic->pStream, iIndex);
}

// Needs no lock: the thread loads the pointer atomically before each pass.
void GAME_MUSIC___SetClockSource(double (*pfnClock)())
{
    g_pfnClock.store(pfnClock);
}

// Read under the lock because the thread updates both counters during a pass.
unsigned long GAME_MUSIC___GetServiceCount()
{
    strMusicLock lock(hMusicThreadSemaphor);
    return g_ulServiceCount;
}

double GAME_MUSIC___GetServiceSeconds()
{
    strMusicLock lock(hMusicThreadSemaphor);
    return g_dServiceSeconds;
}

// Reads the stream's recorded gain field rather than querying the source.
double GAME_MUSIC___GetSourceGain(strGameMusic* pMusic)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) ? pMusic->pStream->dGain : 0.0;
}

int GAME_MUSIC___GetState(strGameMusic* pMusic)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) ? pMusic->iState : GAME_MUSIC_STOPPED;
}

bool GAME_MUSIC___IsSourcePlaying(strGameMusic* pMusic)
{
    strMusicLock lock(hMusicThreadSemaphor);
    return IsValid(pMusic) && rIsMusicStreamPlaying(pMusic->pStream);
}
