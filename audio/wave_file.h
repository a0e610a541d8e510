// WAV files: reading a RIFF file held in memory into a record of its format and samples, and the
// OpenAL buffer that the sounds made from it share.
#pragma once

#include "audio/mix_headroom.h"

#include <cstdint>

const int WAVE_FILE_NAME_SIZE = 260;

struct strWaveFile
{
    char szFileName[WAVE_FILE_NAME_SIZE];
    uint16_t wFormatTag;
    uint16_t nChannels;       // 1 or 2 are playable
    uint32_t nSamplesPerSec;
    uint32_t nAvgBytesPerSec;
    uint16_t nBlockAlign;
    uint16_t wBitsPerSample;  // 8 or 16 are playable
    uint16_t cbSize;
    uint32_t iDataSize;       // bytes of sample data held, whole sample frames only
    unsigned char* m_pReadedWaveData;
    bool bBufferCreated;
    unsigned int uiBuffer;    // made by the first sound created from this wave
    strMixPeaks Peaks;        // how loud it gets from each point on, measured with the buffer
    void Init();
};

// A read cursor over a file image.
struct strWaveFileInMemory
{
    const unsigned char* pFileData;
    int32_t iSize;
    int32_t iPos;
    void Init();
};

// Loads the file through the file lookup and parses it; null (and a log entry) on any failure.
strWaveFile* rLoadWaveFile(const char* szFileName);
// Parses the chunks of a RIFF WAV image into the record; false when "fmt " or "data" is missing.
bool rLoadWaveFileFromMemory(strWaveFile* pWave, strWaveFileInMemory* pFile);
bool LoadFormatChunkFromMemory(strWaveFile* pWave, uint32_t uiChunkSize, strWaveFileInMemory* pFile);
bool LoadDataChunkFromMemory(strWaveFile* pWave, uint32_t uiChunkSize, strWaveFileInMemory* pFile);
// Frees the buffer, the samples and the record, and nulls the caller's pointer. Every sound made
// from the wave must be destroyed first.
void rDestroyWaveFile(strWaveFile** ppWave);

// The cursor: bytes copied (0 at the end or for bad arguments), end test, position, and a seek
// that never goes past the end.
int WaveFileInMemory_fread(void* pDst, int n, strWaveFileInMemory* pFile);
bool WaveFileInMemory_feof(const strWaveFileInMemory* pFile);
int WaveFileInMemory_ftell(const strWaveFileInMemory* pFile);
void WaveFileInMemory_fseek(strWaveFileInMemory* pFile, int64_t iPos);
