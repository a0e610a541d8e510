// Music streams: up to nine Ogg Vorbis files held whole in memory, decoded one after another
// into two alternating OpenAL buffers on one source. Called only under hMusicThreadSemaphor,
// except the file loading, which touches nothing shared.
#pragma once

#include <vorbis/vorbisfile.h>

const int MUSIC_STREAM_MAX_FILES = 9;
const int MUSIC_STREAM_BUFFERS = 2;
// One decode buffer: 0.25 s of 44.1 kHz 16-bit stereo.
const int MUSIC_STREAM_BUFFER_BYTES = 44100;

struct strOggFileInMemory
{
    unsigned char* dataPtr; // owned
    int iSize;
    int iPos;
};

struct strOggStreamData
{
    strOggFileInMemory oggFileInMemory;
    OggVorbis_File vf;
    bool bOpened;         // vf holds a decoder
    bool bUnusable;       // could not be loaded, or failed while decoding
    vorbis_info* pVorbisInfo;
    vorbis_comment* pVorbisComment;
};

struct strMusicPlayingParameters
{
    bool bLoop;
    int iLoopCount; // ends of file passed while looping
    bool bEnded;    // a non-looping stream ran out, or the stream was stopped
};

struct strMusicStream
{
    int iNumOggStreams;
    strOggStreamData* tOggStreams[MUSIC_STREAM_MAX_FILES]; // owned; null for a file that failed
    int iActOggStream;
    int iNextOggStream;
    unsigned int uiBuffers[MUSIC_STREAM_BUFFERS];
    unsigned int uiSource;
    strMusicPlayingParameters params;
    bool bShouldPlay; // started and not stopped: a source found stopped was starved
    double dGain;     // the gain last given to the source
    double dBufferPeaks[MUSIC_STREAM_BUFFERS]; // loudest sample queued in each buffer, 0..1
    void Init();
};

// Reads the whole file and opens a decoder on it; null (and the log lines) when it cannot.
// Touches no shared state, so it runs outside the lock.
strOggStreamData* rLoadOggStream(const char* szFileName);
void rDestroyOggStream(strOggStreamData** ppData);
// Back to the first sample; false (the file then cannot play) when it no longer opens.
bool rRewindOggStream(strOggStreamData* pData);

// A stream with the file as section 0 (a file that fails leaves section 0 unusable), its two
// buffers and its source.
strMusicStream* rCreateMusicStream(strOggStreamData* pFirst);
// Appends a loaded file (ignored, and destroyed, when nine are there already); a null file takes
// its index as an unusable section. The stream owns the file afterwards.
void rAddOggStreamToMusicStream(strMusicStream* pStream, strOggStreamData* pData);
void rDestroyMusicStream(strMusicStream** ppStream);

void rPlayMusicStream(strMusicStream* pStream, bool bLoop);
void rStopMusicStream(strMusicStream* pStream);
void rPauseMusicStream(strMusicStream* pStream);
void rResumeMusicStream(strMusicStream* pStream);
void rMusicStream_SetVolume(strMusicStream* pStream, double dVolume);
// Refills the processed buffers and restarts a starved source.
void rUpdateMusicStream(strMusicStream* pStream);
bool rIsMusicStreamPlaying(strMusicStream* pStream);
void rMusicStream_SetActOggStreamToPlay(strMusicStream* pStream, int iIndex);
void rMusicStream_SetNextOggStreamToPlay(strMusicStream* pStream, int iIndex);
int rMusicStream_GetActPlayingOggStream(strMusicStream* pStream);
bool rMusicStream_IsOggStreamUsable(strMusicStream* pStream, int iIndex);

// Lines the stream layer wants in the log. They are held here (under the lock) because the music
// thread must not write the log itself; the main thread takes them out and prints them.
void rMusicStream___Log(const char* szLine);
// Prints and forgets the held lines; main thread only, without the lock held.
void rMusicStream___FlushLog();

// The memory callbacks of the decoder.
size_t VorbisRead(void* pDst, size_t uiSize, size_t uiCount, void* pFile);
int VorbisSeek(void* pFile, ogg_int64_t iOffset, int iWhence);
int VorbisClose(void* pFile);
long VorbisTell(void* pFile);
