// Ogg Vorbis streams decoded from memory into two alternating OpenAL buffers.
#include "audio/music_stream.h"

#include "audio/mix_headroom.h"
#include "audio/sound_openal_system.h"
#include "engine/console.h"
#include "engine/file_system.h"
#include "engine/memory_system.h"

#include <AL/al.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Only the music thread decodes, so one buffer serves every music.
char pcm_stream_buffer[MUSIC_STREAM_BUFFER_BYTES];

const int DEFAULT_RATE = 44100;
// These are the endian, word-size and signedness arguments of ov_read: little-endian, 2-byte,
// signed samples. That is the layout AL_FORMAT_*16 expects and that MIX_HEADROOM___Peak measures
// at PCM_BITS.
const int OV_LITTLE_ENDIAN = 0;
const int OV_16_BIT = 2;
const int OV_SIGNED = 1;

// Held log lines (see rMusicStream___Log); a flood beyond the room is dropped.
const int HELD_LOG_LINES = 32;
const int HELD_LOG_LINE_SIZE = 160;
char g_szHeldLog[HELD_LOG_LINES][HELD_LOG_LINE_SIZE];
// Count of held lines, 0..HELD_LOG_LINES; rMusicStream___FlushLog sets it back to 0 once it has
// taken the lines.
int g_iHeldLog = 0;

// True when no OpenAL error is pending; otherwise holds szError for the log and returns false.
// Callers clear the error before the call they check, so only that call's error is reported.
bool CheckAL(const char* szError)
{
    if (!SOUND_OPENAL___Failed())
        return true;
    rMusicStream___Log(szError);
    return false;
}

// Gives the section only when it can play: an index out of range, a null slot (a file that failed
// to load) and a file marked unusable all give null, so callers treat null as "skip".
strOggStreamData* File(strMusicStream* pStream, int iIndex)
{
    if (iIndex < 0 || iIndex >= pStream->iNumOggStreams)
        return nullptr;
    strOggStreamData* pData = pStream->tOggStreams[iIndex];
    return pData && !pData->bUnusable ? pData : nullptr;
}

// A null file passes through. A file that no longer reopens is marked unusable, so File skips it
// from then on.
void Rewind(strOggStreamData* pData)
{
    if (pData && !rRewindOggStream(pData))
        pData->bUnusable = true;
}

// The active file ended (or broke): a looping stream continues with the next section, or with
// the first usable one when that cannot play; false when nothing is left to decode.
bool ContinueWithNextFile(strMusicStream* pStream)
{
    // The finished file is rewound now, so it starts from its first sample when it comes round
    // again.
    Rewind(File(pStream, pStream->iActOggStream));
    if (!pStream->params.bLoop)
    {
        pStream->params.bEnded = true;
        return false;
    }
    pStream->params.iLoopCount++;
    // iNextOggStream itself is never moved, so every end returns to the same section. With next =
    // 1, section 0 plays once, and then section 1 repeats. The search tries at most iNumOggStreams
    // indices: with three sections, next = 1 and section 1 unusable, section 2 plays.
    int iNext = pStream->iNextOggStream;
    for (int i = 0; i < pStream->iNumOggStreams && !File(pStream, iNext); i++)
        iNext = (iNext + 1) % pStream->iNumOggStreams;
    // Nothing is usable. The stream is not marked ended, but Decode then leaves the rest silent.
    if (!File(pStream, iNext))
        return false;
    pStream->iActOggStream = iNext;
    // The chosen section may have been partly read, for instance after
    // rMusicStream_SetActOggStreamToPlay. A failed rewind here makes it unusable, and the result
    // becomes false.
    Rewind(File(pStream, iNext));
    return File(pStream, iNext) != nullptr;
}

// The format every buffer is uploaded in: that of the first file that opened.
const vorbis_info* StreamFormat(strMusicStream* pStream)
{
    // Unusable files are not skipped here, so the format set by the first opened file stays fixed
    // even if that file breaks later.
    for (int i = 0; i < pStream->iNumOggStreams; i++)
        if (pStream->tOggStreams[i] && pStream->tOggStreams[i]->pVorbisInfo)
            return pStream->tOggStreams[i]->pVorbisInfo;
    return nullptr;
}

// Fills pcm_stream_buffer from the active file onwards; what cannot be decoded stays silent.
void Decode(strMusicStream* pStream)
{
    // Upload always sends the full MUSIC_STREAM_BUFFER_BYTES, so anything left undecoded (a
    // non-looping end, a broken file, no usable section) must already be zeros.
    memset(pcm_stream_buffer, 0, sizeof(pcm_stream_buffer));
    int iFilled = 0;
    // Every file may end at most once per fill before the stream is known to hold no sound.
    int iEndsWithoutSound = 0;
    if (!File(pStream, pStream->iActOggStream) && !ContinueWithNextFile(pStream))
        return;
    while (iFilled < MUSIC_STREAM_BUFFER_BYTES)
    {
        strOggStreamData* pData = File(pStream, pStream->iActOggStream);
        if (!pData)
            return;
        int iSection = 0;
        // ov_read writes at most the room left, so iFilled never passes the buffer size. iSection
        // is required by the call but not used.
        long lRead = ov_read(&pData->vf, pcm_stream_buffer + iFilled, MUSIC_STREAM_BUFFER_BYTES - iFilled,
                             OV_LITTLE_ENDIAN, OV_16_BIT, OV_SIGNED, &iSection);
        if (lRead > 0)
        {
            iFilled += (int)lRead;
            iEndsWithoutSound = 0;
            continue;
        }
        if (lRead == OV_HOLE)
            continue; // a gap in the data: decoding goes on after it
        if (lRead < 0)
        {
            // A broken file never plays again; the rest of this buffer stays silent.
            pData->bUnusable = true;
            rMusicStream___Log("ERROR in stream(): Ogg file decoding failed, section skipped");
            ContinueWithNextFile(pStream);
            return;
        }
        // A read of 0 is the end of the file: move to the next section, or stop when it is not
        // looping or nothing usable is left.
        if (!ContinueWithNextFile(pStream) || ++iEndsWithoutSound > pStream->iNumOggStreams)
            return;
    }
}

int Channels(strMusicStream* pStream)
{
    const vorbis_info* pInfo = StreamFormat(pStream);
    // Any format with more than one channel counts as stereo; an unknown format counts as mono.
    return pInfo && pInfo->channels > 1 ? 2 : 1;
}

void Upload(strMusicStream* pStream, ALuint uiBuffer)
{
    const vorbis_info* pInfo = StreamFormat(pStream);
    ALenum format = Channels(pStream) > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // Without any opened file there is no rate, so the silent buffer goes out at 44100 Hz.
    ALsizei iRate = pInfo ? (ALsizei)pInfo->rate : DEFAULT_RATE;
    alBufferData(uiBuffer, format, pcm_stream_buffer, MUSIC_STREAM_BUFFER_BYTES, iRate);
    CheckAL("ERROR: alBufferData() failed...");
}

const int PCM_BITS = 16;

// Decodes the next piece of the stream into the buffer, and tells the mix how loud the queued
// pieces can get.
void stream(strMusicStream* pStream, ALuint uiBuffer)
{
    // Decoding and uploading come first, so the peak below is measured from the very bytes now in
    // uiBuffer.
    Decode(pStream);
    Upload(pStream, uiBuffer);
    double dLoudest = 0.0;
    // Both buffers stay queued, so the mix is told the larger of their peaks. If buffer 0 holds
    // 0.4 and the fresh buffer 1 measures 0.7, SetPeak gets 0.7. When buffer 0 is refilled at 0.2,
    // SetPeak still gets 0.7 while buffer 1 plays.
    for (int i = 0; i < MUSIC_STREAM_BUFFERS; i++)
    {
        if (pStream->uiBuffers[i] == uiBuffer)
            pStream->dBufferPeaks[i] = MIX_HEADROOM___Peak((const unsigned char*)pcm_stream_buffer,
                                                           MUSIC_STREAM_BUFFER_BYTES, PCM_BITS, Channels(pStream));
        dLoudest = std::max(dLoudest, pStream->dBufferPeaks[i]);
    }
    MIX_HEADROOM___SetPeak(pStream->uiSource, dLoudest);
}

void PlaySource(strMusicStream* pStream)
{
    // The listener gain must come down before the source sounds, so this runs ahead of
    // alSourcePlay. It also runs on a resume and on a restart after starving.
    MIX_HEADROOM___BeforeGain(pStream->uiSource, pStream->dGain, true);
    SOUND_OPENAL___ClearError();
    alSourcePlay(pStream->uiSource);
    CheckAL("ERROR: alSourcePlay() failed...");
}

void DetachBuffers(strMusicStream* pStream)
{
    SOUND_OPENAL___ClearError();
    // Stopping marks every queued buffer processed, and AL_BUFFER 0 then empties the queue, so
    // both buffers can be refilled and queued again, or deleted.
    alSourceStop(pStream->uiSource);
    alSourcei(pStream->uiSource, AL_BUFFER, 0);
    CheckAL("ERROR: alSourcei() failed...");
}

// Prints straight to the console; it is used only by rLoadOggStream, which runs outside the lock.
void LogOggError(const char* szMessage, const char* szFileName)
{
    Console.Print(" ");
    Console.Print(szMessage);
    Console.Print(szFileName);
    Console.Print(" ");
}

ALint SourceState(strMusicStream* pStream)
{
    // Starts as AL_STOPPED, which is what is returned if the query leaves it unwritten.
    ALint iState = AL_STOPPED;
    alGetSourcei(pStream->uiSource, AL_SOURCE_STATE, &iState);
    return iState;
}
} // namespace

void strMusicStream::Init()
{
    // All fields are plain data, so zeroing gives no files, section 0 as active and next, gain 0
    // and both peaks 0.
    memset(this, 0, sizeof(*this));
}

size_t VorbisRead(void* pDst, size_t uiSize, size_t uiCount, void* pFile)
{
    strOggFileInMemory* f = (strOggFileInMemory*)pFile;
    // At or past the end (or before the start), 0 is returned, which the decoder reads as end of
    // data.
    if (!f || !pDst || uiSize == 0 || f->iPos >= f->iSize || f->iPos < 0)
        return 0;
    size_t uiLeft = (size_t)(f->iSize - f->iPos);
    size_t uiWanted = uiSize * uiCount;
    size_t uiCopy = uiWanted < uiLeft ? uiWanted : uiLeft;
    memcpy(pDst, f->dataPtr + f->iPos, uiCopy);
    f->iPos += (int)uiCopy;
    // Like fread, it counts whole elements: 10 bytes asked as 4-byte elements with 6 bytes left
    // copies 6 bytes but reports 1.
    return uiCopy / uiSize;
}

int VorbisSeek(void* pFile, ogg_int64_t iOffset, int iWhence)
{
    strOggFileInMemory* f = (strOggFileInMemory*)pFile;
    if (!f)
        return -1;
    // The base is the start, the current position or the end. With iSize 1000, SEEK_END and -200,
    // the position becomes 800. A position past the end or below 0 fails with -1 and leaves iPos
    // unchanged.
    ogg_int64_t iBase = iWhence == SEEK_SET ? 0 : (iWhence == SEEK_CUR ? f->iPos : f->iSize);
    if (iWhence != SEEK_SET && iWhence != SEEK_CUR && iWhence != SEEK_END)
        return -1;
    ogg_int64_t iPos = iBase + iOffset;
    if (iPos < 0 || iPos > f->iSize)
        return -1;
    f->iPos = (int)iPos;
    return 0;
}

// The bytes stay: a rewind opens the decoder afresh over them, and rDestroyOggStream frees them.
int VorbisClose(void*)
{
    return 0;
}

long VorbisTell(void* pFile)
{
    strOggFileInMemory* f = (strOggFileInMemory*)pFile;
    return f ? f->iPos : -1;
}

namespace {
// A decoder over the file's bytes from their first one; false when they hold no playable stream.
bool OpenDecoder(strOggStreamData* pData)
{
    // The decoder reads its headers from the stream's first byte, so the position goes back to 0
    // before every open.
    pData->oggFileInMemory.iPos = 0;
    ov_callbacks callbacks = {VorbisRead, VorbisSeek, VorbisClose, VorbisTell};
    // ov_open_callbacks returns 0 on success; bOpened records it so ov_clear runs only on a
    // decoder that exists.
    pData->bOpened = ov_open_callbacks(&pData->oggFileInMemory, &pData->vf, nullptr, 0, callbacks) == 0;
    pData->pVorbisInfo = pData->bOpened ? ov_info(&pData->vf, -1) : nullptr;
    pData->pVorbisComment = pData->bOpened ? ov_comment(&pData->vf, -1) : nullptr;
    // Info and comment describe the current link (-1). Only a decoder that yields stream info
    // counts as opened for use.
    return pData->pVorbisInfo != nullptr;
}
} // namespace

// A fresh decoder rather than a seek back: after a damaged file has been read to its end, the
// Ogg library's state can be left such that seeking to the start and reading on corrupts memory.
bool rRewindOggStream(strOggStreamData* pData)
{
    if (!pData)
        return false;
    // The old decoder is released first, so each rewind does not leak one.
    if (pData->bOpened)
        ov_clear(&pData->vf);
    return OpenDecoder(pData);
}

strOggStreamData* rLoadOggStream(const char* szFileName)
{
    // A null name or a size that is not positive counts as a missing file.
    int iSize = szFileName ? Oblicz_Wielkosc_Pliku(szFileName) : 0;
    if (iSize <= 0)
    {
        LogOggError("ERROR in rAddOggStreamToMusicStream(): Could not open Ogg file!", szFileName ? szFileName : "");
        return nullptr;
    }
    strOggStreamData* pData = (strOggStreamData*)rMEMORY_SYSTEM___new(sizeof(strOggStreamData), "struct strOggStreamData");
    if (!pData)
        return nullptr;
    // Zeroing leaves dataPtr null, bOpened false and bUnusable false, so rDestroyOggStream can
    // free a half-built entry.
    memset(pData, 0, sizeof(*pData));
    strOggFileInMemory& f = pData->oggFileInMemory;
    f.dataPtr = (unsigned char*)rMEMORY_SYSTEM___new(iSize, "hStream->oggFileInMemory.dataPtr");
    f.iSize = iSize;
    if (!f.dataPtr || !Laduj_Plik(szFileName, f.dataPtr, iSize))
    {
        LogOggError("ERROR in rAddOggStreamToMusicStream(): Could not open Ogg file!", szFileName);
        rDestroyOggStream(&pData);
        return nullptr;
    }
    if (!OpenDecoder(pData))
    {
        LogOggError("ERROR in rAddOggStreamToMusicStream(): Problems with Ogg file!", szFileName);
        rDestroyOggStream(&pData);
    }
    return pData;
}

void rDestroyOggStream(strOggStreamData** ppData)
{
    if (!ppData || !*ppData)
        return;
    // The decoder is cleared before the bytes it reads through the callbacks are freed.
    if ((*ppData)->bOpened)
        ov_clear(&(*ppData)->vf);
    if ((*ppData)->oggFileInMemory.dataPtr)
        rMEMORY_SYSTEM___delete(&(*ppData)->oggFileInMemory.dataPtr);
    rMEMORY_SYSTEM___delete(ppData);
}

strMusicStream* rCreateMusicStream(strOggStreamData* pFirst)
{
    strMusicStream* pStream = (strMusicStream*)rMEMORY_SYSTEM___new(sizeof(strMusicStream), "struct strMusicStream");
    if (!pStream)
    {
        Console.Print("ERROR in rCreateMusicStream(): Not enough RAM?");
        // The stream would have owned pFirst, so on failure it is destroyed here rather than
        // leaked.
        rDestroyOggStream(&pFirst);
        return nullptr;
    }
    pStream->Init();
    rAddOggStreamToMusicStream(pStream, pFirst);
    SOUND_OPENAL___ClearError();
    alGenBuffers(MUSIC_STREAM_BUFFERS, pStream->uiBuffers);
    CheckAL("ERROR: alGenBuffers() failed...");
    alGenSources(1, &pStream->uiSource);
    // Only a source that was really generated is registered with the mix headroom.
    if (CheckAL("ERROR: alGenSources() failed..."))
        MIX_HEADROOM___AddSource(pStream->uiSource, nullptr);
    SOUND_OPENAL___CountSourceCreated();
    return pStream;
}

void rAddOggStreamToMusicStream(strMusicStream* pStream, strOggStreamData* pData)
{
    // The file is destroyed when it cannot be stored, so ownership always passes on: with nine
    // sections present, a tenth is freed. A null pData still takes a slot, as an unusable section.
    if (!pStream || pStream->iNumOggStreams >= MUSIC_STREAM_MAX_FILES)
    {
        rDestroyOggStream(&pData);
        return;
    }
    pStream->tOggStreams[pStream->iNumOggStreams++] = pData;
}

void rDestroyMusicStream(strMusicStream** ppStream)
{
    if (!ppStream || !*ppStream)
        return;
    strMusicStream* pStream = *ppStream;
    // Volume 0 first lets the headroom see the source go quiet, before its buffers are detached
    // and it leaves the mix.
    rMusicStream_SetVolume(pStream, 0.0);
    DetachBuffers(pStream);
    // The source leaves the headroom before its id is deleted and can be handed out again.
    MIX_HEADROOM___RemoveSource(pStream->uiSource);
    // The source goes before the buffers, which were detached from it just above.
    alDeleteSources(1, &pStream->uiSource);
    CheckAL("ERROR: alDeleteSources() failed...");
    alDeleteBuffers(MUSIC_STREAM_BUFFERS, pStream->uiBuffers);
    CheckAL("ERROR: alDeleteBuffers() failed...");
    for (int i = 0; i < pStream->iNumOggStreams; i++)
        rDestroyOggStream(&pStream->tOggStreams[i]);
    rMEMORY_SYSTEM___delete(ppStream);
}

void rPlayMusicStream(strMusicStream* pStream, bool bLoop)
{
    if (!pStream)
        return;
    // Every section restarts from its first sample, but iActOggStream is kept, so playback begins
    // with whichever section was set active.
    for (int i = 0; i < pStream->iNumOggStreams; i++)
        Rewind(File(pStream, i));
    pStream->params.bLoop = bLoop;
    pStream->params.bEnded = false;
    // Both buffers are detached first, so they can be filled and queued afresh.
    DetachBuffers(pStream);
    for (unsigned int uiBuffer : pStream->uiBuffers)
        stream(pStream, uiBuffer);
    SOUND_OPENAL___ClearError();
    alSourceQueueBuffers(pStream->uiSource, MUSIC_STREAM_BUFFERS, pStream->uiBuffers);
    CheckAL("ERROR: alSourceQueueBuffers() failed...");
    PlaySource(pStream);
    // From here on, rUpdateMusicStream refills the buffers and rResumeMusicStream may restart the
    // source.
    pStream->bShouldPlay = true;
}

void rStopMusicStream(strMusicStream* pStream)
{
    if (!pStream)
        return;
    DetachBuffers(pStream);
    pStream->params.bEnded = true;
    // bShouldPlay false makes rUpdateMusicStream and rResumeMusicStream do nothing until the next
    // rPlayMusicStream.
    pStream->bShouldPlay = false;
}

void rPauseMusicStream(strMusicStream* pStream)
{
    if (!pStream)
        return;
    SOUND_OPENAL___ClearError();
    // bShouldPlay stays true, so rResumeMusicStream can restart the source. The refill leaves a
    // paused source alone.
    alSourcePause(pStream->uiSource);
    CheckAL("ERROR: alSourcePause() failed...");
}

void rResumeMusicStream(strMusicStream* pStream)
{
    // Only a stream that was started and not stopped resumes.
    if (!pStream || !pStream->bShouldPlay)
        return;
    PlaySource(pStream);
}

void rMusicStream_SetVolume(strMusicStream* pStream, double dVolume)
{
    if (!pStream)
        return;
    // Out-of-range volumes are clamped, so 1.3 becomes 1.0 and -0.2 becomes 0.0. The headroom sees
    // the new gain before the source gets it, so the listener gain can drop first.
    pStream->dGain = std::clamp(dVolume, 0.0, 1.0);
    MIX_HEADROOM___BeforeGain(pStream->uiSource, pStream->dGain, false);
    SOUND_OPENAL___ClearError();
    alSourcef(pStream->uiSource, AL_GAIN, (float)pStream->dGain);
    CheckAL("ERROR: alSourcef() AL_GAIN failed...");
}

void rUpdateMusicStream(strMusicStream* pStream)
{
    if (!pStream || !pStream->bShouldPlay)
        return;
    ALint iProcessed = 0;
    SOUND_OPENAL___ClearError();
    alGetSourcei(pStream->uiSource, AL_BUFFERS_PROCESSED, &iProcessed);
    if (SOUND_OPENAL___Failed())
        return;
    // Each finished buffer is unqueued, refilled and queued again in the order it finished, which
    // keeps the two buffers alternating. A failure in either call stops the stream.
    while (iProcessed-- > 0)
    {
        ALuint uiBuffer = 0;
        alSourceUnqueueBuffers(pStream->uiSource, 1, &uiBuffer);
        if (!CheckAL("ERROR: alSourceUnqueueBuffers() failed..."))
        {
            rStopMusicStream(pStream);
            return;
        }
        stream(pStream, uiBuffer);
        SOUND_OPENAL___ClearError();
        alSourceQueueBuffers(pStream->uiSource, 1, &uiBuffer);
        if (!CheckAL("ERROR: alSourceQueueBuffers() failed..."))
        {
            rStopMusicStream(pStream);
            return;
        }
    }
    // Both buffers ran dry before the refill (the thread was held up): start again with the
    // fresh ones. A paused source is left alone.
    if (SourceState(pStream) == AL_STOPPED)
        PlaySource(pStream);
}

bool rIsMusicStreamPlaying(strMusicStream* pStream)
{
    // A paused or stopped source counts as not playing.
    return pStream && SourceState(pStream) == AL_PLAYING;
}

void rMusicStream_SetActOggStreamToPlay(strMusicStream* pStream, int iIndex)
{
    // Out-of-range indices are ignored. The new section continues from wherever its decoder
    // stands; it is rewound only by rPlayMusicStream or when it next ends.
    if (pStream && iIndex >= 0 && iIndex < pStream->iNumOggStreams)
        pStream->iActOggStream = iIndex;
}

void rMusicStream_SetNextOggStreamToPlay(strMusicStream* pStream, int iIndex)
{
    if (pStream && iIndex >= 0 && iIndex < pStream->iNumOggStreams)
        pStream->iNextOggStream = iIndex;
}

int rMusicStream_GetActPlayingOggStream(strMusicStream* pStream)
{
    // A null stream gives -1.
    return pStream ? pStream->iActOggStream : -1;
}

bool rMusicStream_IsOggStreamUsable(strMusicStream* pStream, int iIndex)
{
    return pStream && File(pStream, iIndex) != nullptr;
}

void rMusicStream___Log(const char* szLine)
{
    // Beyond HELD_LOG_LINES lines, the rest are dropped until the next flush; snprintf cuts a line
    // to 159 characters.
    if (g_iHeldLog < HELD_LOG_LINES)
        snprintf(g_szHeldLog[g_iHeldLog++], HELD_LOG_LINE_SIZE, "%s", szLine);
}

void rMusicStream___FlushLog()
{
    char szLines[HELD_LOG_LINES][HELD_LOG_LINE_SIZE];
    int iLines;
    {
        strMusicLock lock(hMusicThreadSemaphor);
        iLines = g_iHeldLog;
        memcpy(szLines, g_szHeldLog, sizeof(szLines[0]) * (size_t)iLines);
        g_iHeldLog = 0;
    }
    for (int i = 0; i < iLines; i++)
        Console.Print(szLines[i]);
}
