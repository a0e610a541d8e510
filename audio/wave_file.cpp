// WAV parsing from memory and the wave records' lifetime.
#include "audio/wave_file.h"

#include "audio/sound_openal_system.h"
#include "engine/console.h"
#include "engine/file_system.h"
#include "engine/memory_system.h"

#include <AL/al.h>

#include <cstdio>
#include <cstring>

namespace {
// The 12-byte RIFF header: "RIFF", the size and "WAVE". Parsing skips it without checking it.
const int RIFF_HEADER_SIZE = 12;
const int CHUNK_ID_SIZE = 4;
// wFormatTag .. wBitsPerSample; shorter format chunks cannot describe the samples.
const uint32_t FORMAT_CHUNK_MIN_SIZE = 16;
const int BITS_PER_BYTE = 8;

// Builds the value from the highest byte down; for example bytes 0x10 0x27 with n = 2 give 0x2710
// = 10000.
uint32_t ReadLE(const unsigned char* p, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

// Reads an n-byte little-endian field; false when the file ends first.
bool ReadField(strWaveFileInMemory* pFile, int n, uint32_t* pValue)
{
    // n must be at most 4, the size of b.
    unsigned char b[4] = {0, 0, 0, 0};
    // A partial read counts as a failure.
    if (WaveFileInMemory_fread(b, n, pFile) != n)
        return false;
    *pValue = ReadLE(b, n);
    return true;
}

void LogLoadError(const char* szMessage, const char* szFileName)
{
    Console.Print(" ");
    Console.Print(szMessage);
    Console.Print(szFileName);
    Console.Print(" ");
}

// Whole sample frames only: a torn last frame would click.
void TrimDataToWholeFrames(strWaveFile* pWave)
{
    // The frame size in bytes. For example 2 channels × 16 bits / 8 = 4, so 1003 data bytes are
    // trimmed to 1000. A frame size of 0 leaves the size unchanged.
    uint32_t uiFrame = (uint32_t)pWave->nChannels * pWave->wBitsPerSample / BITS_PER_BYTE;
    if (uiFrame > 0)
        pWave->iDataSize -= pWave->iDataSize % uiFrame;
}
} // namespace

void strWaveFile::Init()
{
    // Zeroes every field, including the data pointer and bBufferCreated, so destroying a fresh
    // record frees only the record.
    memset(this, 0, sizeof(*this));
}

void strWaveFileInMemory::Init()
{
    pFileData = nullptr;
    iSize = 0;
    iPos = 0;
}

int WaveFileInMemory_fread(void* pDst, int n, strWaveFileInMemory* pFile)
{
    if (!pDst || !pFile || !pFile->pFileData || n <= 0)
        return 0;
    // A cursor left beyond the end is pulled back to the end.
    if (pFile->iPos >= pFile->iSize)
    {
        pFile->iPos = pFile->iSize;
        return 0;
    }
    int iLeft = pFile->iSize - pFile->iPos;
    int iCopy = n < iLeft ? n : iLeft;
    memcpy(pDst, pFile->pFileData + pFile->iPos, (size_t)iCopy);
    pFile->iPos += iCopy;
    return iCopy;
}

bool WaveFileInMemory_feof(const strWaveFileInMemory* pFile)
{
    return !pFile || pFile->iPos >= pFile->iSize;
}

int WaveFileInMemory_ftell(const strWaveFileInMemory* pFile)
{
    return pFile ? pFile->iPos : 0;
}

void WaveFileInMemory_fseek(strWaveFileInMemory* pFile, int64_t iPos)
{
    if (!pFile)
        return;
    if (iPos < 0)
        iPos = 0;
    // Clamped to 0..iSize, so a chunk size that points beyond the file ends the parse loop at
    // feof.
    if (iPos > pFile->iSize)
        iPos = pFile->iSize;
    pFile->iPos = (int32_t)iPos;
}

bool LoadFormatChunkFromMemory(strWaveFile* pWave, uint32_t uiChunkSize, strWaveFileInMemory* pFile)
{
    // Returns false without reading anything; the caller's seek still skips the chunk by its size.
    if (uiChunkSize < FORMAT_CHUNK_MIN_SIZE)
        return false;
    uint32_t uiTag, uiChannels, uiRate, uiAvg, uiAlign, uiBits;
    // Fields are read in RIFF order. Extra bytes of a longer chunk, such as cbSize in an 18-byte
    // chunk, are skipped by the caller's seek, and cbSize is set to 0.
    if (!ReadField(pFile, 2, &uiTag) || !ReadField(pFile, 2, &uiChannels) || !ReadField(pFile, 4, &uiRate) ||
        !ReadField(pFile, 4, &uiAvg) || !ReadField(pFile, 2, &uiAlign) || !ReadField(pFile, 2, &uiBits))
        return false;
    pWave->wFormatTag = (uint16_t)uiTag;
    pWave->nChannels = (uint16_t)uiChannels;
    pWave->nSamplesPerSec = uiRate;
    pWave->nAvgBytesPerSec = uiAvg;
    pWave->nBlockAlign = (uint16_t)uiAlign;
    pWave->wBitsPerSample = (uint16_t)uiBits;
    pWave->cbSize = 0;
    return true;
}

bool LoadDataChunkFromMemory(strWaveFile* pWave, uint32_t uiChunkSize, strWaveFileInMemory* pFile)
{
    // A later "data" chunk replaces an earlier one.
    if (pWave->m_pReadedWaveData)
        rMEMORY_SYSTEM___delete(&pWave->m_pReadedWaveData);
    pWave->iDataSize = 0;
    int64_t iPresent = (int64_t)pFile->iSize - pFile->iPos;
    // A truncated file gives only the bytes present; for example a chunk that claims 5000 bytes
    // with 3000 left reads 3000.
    int64_t iSize = (int64_t)uiChunkSize < iPresent ? (int64_t)uiChunkSize : iPresent;
    // In this case m_pReadedWaveData stays null and iDataSize stays 0.
    if (iSize <= 0)
        return true; // an empty data chunk is a valid, silent wave
    pWave->m_pReadedWaveData = (unsigned char*)rMEMORY_SYSTEM___new((int)iSize, "m_pReadedWaveData");
    if (!pWave->m_pReadedWaveData)
        return false;
    pWave->iDataSize = (uint32_t)WaveFileInMemory_fread(pWave->m_pReadedWaveData, (int)iSize, pFile);
    return true;
}

bool rLoadWaveFileFromMemory(strWaveFile* pWave, strWaveFileInMemory* pFile)
{
    if (!pWave || !pFile)
        return false;
    bool bFormat = false, bData = false, bBroken = false;
    WaveFileInMemory_fseek(pFile, RIFF_HEADER_SIZE);
    while (!WaveFileInMemory_feof(pFile) && !bBroken)
    {
        char id[CHUNK_ID_SIZE];
        uint32_t uiSize;
        // A truncated chunk header ends the loop, but chunks already parsed still count.
        if (WaveFileInMemory_fread(id, CHUNK_ID_SIZE, pFile) != CHUNK_ID_SIZE || !ReadField(pFile, 4, &uiSize))
            break;
        int64_t iChunkStart = WaveFileInMemory_ftell(pFile);
        // A later "fmt " chunk overwrites an earlier one, and bFormat reflects the last one read.
        if (memcmp(id, "fmt ", CHUNK_ID_SIZE) == 0)
            bFormat = LoadFormatChunkFromMemory(pWave, uiSize, pFile);
        else if (memcmp(id, "data", CHUNK_ID_SIZE) == 0)
        {
            bData = LoadDataChunkFromMemory(pWave, uiSize, pFile);
            // Only an allocation failure stops the loop early.
            bBroken = !bData;
        }
        // 64-bit sum: a size near 2^32 must not wrap back into the file.
        WaveFileInMemory_fseek(pFile, iChunkStart + uiSize + (uiSize & 1));
    }
    if (!bFormat)
        Console.Print("ERR #2: format chunk wrong");
    if (!bData)
        Console.Print("ERR #3: data chunk wrong");
    if (!bFormat || !bData)
        return false;
    // Trimming waits until both chunks are read, because "fmt " may come after "data".
    TrimDataToWholeFrames(pWave);
    return true;
}

void rDestroyWaveFile(strWaveFile** ppWave)
{
    if (!ppWave || !*ppWave)
        return;
    strWaveFile* pWave = *ppWave;
    // bBufferCreated is true only after a successful upload, so there is no buffer to delete
    // otherwise.
    if (pWave->bBufferCreated)
    {
        strMusicLock lock(hMusicThreadSemaphor);
        SOUND_OPENAL___ClearError();
        alDeleteBuffers(1, &pWave->uiBuffer);
        if (SOUND_OPENAL___Failed())
            Console.Print("ERROR in rDestroyWaveFile(): alDeleteBuffers() failed!");
    }
    if (pWave->m_pReadedWaveData)
        rMEMORY_SYSTEM___delete(&pWave->m_pReadedWaveData);
    rMEMORY_SYSTEM___delete(ppWave);
}

strWaveFile* rLoadWaveFile(const char* szFileName)
{
    if (!szFileName)
        return nullptr;
    strWaveFile* pWave = (strWaveFile*)rMEMORY_SYSTEM___new(sizeof(strWaveFile), "struct strWaveFile");
    if (!pWave)
    {
        LogLoadError("ERROR in rLoadWaveFile(): not enough RAM?", szFileName);
        return nullptr;
    }
    pWave->Init();
    snprintf(pWave->szFileName, sizeof(pWave->szFileName), "%s", szFileName);
    int iSize = Oblicz_Wielkosc_Pliku(szFileName);
    // A size of 0 or less covers both a missing file and an empty file.
    if (iSize <= 0)
    {
        LogLoadError("ERROR in LoadWaveFromMemory(): There's no disk file?", szFileName);
        rDestroyWaveFile(&pWave);
        return nullptr;
    }
    strWaveFileInMemory file;
    file.Init();
    // The whole file image is loaded, parsed and then freed; the record keeps its own copy of the
    // samples.
    unsigned char* pData = (unsigned char*)rMEMORY_SYSTEM___new(iSize, "wave_in_memory.pFileData");
    bool bParsed = false;
    if (pData && Laduj_Plik(szFileName, pData, iSize))
    {
        file.pFileData = pData;
        file.iSize = iSize;
        bParsed = rLoadWaveFileFromMemory(pWave, &file);
    }
    if (pData)
        rMEMORY_SYSTEM___delete(&pData);
    if (!bParsed)
        rDestroyWaveFile(&pWave);
    return pWave;
}
