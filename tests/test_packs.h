// Test helpers for reading back the packs the build made: where they are, whether the build
// made them, the resident bytes of one loaded file, and Ogg Vorbis decoding from memory.
#pragma once
#include "engine/file_system.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The build folder the test runner names, or the current folder.
inline std::string TEST_PACKS___BuildDir()
{
    const char* dir = getenv("VELMORA_BUILD_DIR");
    return dir ? dir : ".";
}

// "dataNN.dat" in the build folder.
inline std::string TEST_PACKS___Path(int pack)
{
    char name[32];
    snprintf(name, sizeof(name), "/data%02d.dat", pack);
    return TEST_PACKS___BuildDir() + name;
}

// False when the build was configured without generated assets.
inline bool TEST_PACKS___Exist()
{
    FILE* f = fopen(TEST_PACKS___Path(2).c_str(), "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

// A copy of a loaded file's bytes; empty when no pack held it.
inline std::vector<unsigned char> TEST_PACKS___Resident(const std::string& name)
{
    int i = rFileSystem___FindResource(name.c_str());
    if (i < 0) return {};
    const strFileSystemElement& e = FileSystem_Elements[i];
    return std::vector<unsigned char>(e.data, e.data + e.iSize);
}

// Little-endian unsigned value of n (1..4) bytes.
inline uint32_t TEST_PACKS___ReadLE(const unsigned char* p, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

// What a RIFF WAV file says about itself: its "fmt " fields and where its "data" chunk is.
struct strTestWav
{
    int iFormat = 0, iChannels = 0, iRate = 0, iBits = 0;
    const unsigned char* data = nullptr;
    size_t uiDataSize = 0;
};

// Walks the chunks after the 12-byte RIFF header; false when a chunk runs past the file's end.
inline bool TEST_PACKS___ParseWav(const std::vector<unsigned char>& file, strTestWav* wav)
{
    size_t pos = 12;
    while (pos + 8 <= file.size())
    {
        uint32_t size = TEST_PACKS___ReadLE(&file[pos + 4], 4);
        if (size > file.size() - pos - 8) return false;
        const unsigned char* body = &file[pos + 8];
        if (memcmp(&file[pos], "fmt ", 4) == 0 && size >= 16)
        {
            wav->iFormat = (int)TEST_PACKS___ReadLE(body, 2);
            wav->iChannels = (int)TEST_PACKS___ReadLE(body + 2, 2);
            wav->iRate = (int)TEST_PACKS___ReadLE(body + 4, 4);
            wav->iBits = (int)TEST_PACKS___ReadLE(body + 14, 2);
        }
        else if (memcmp(&file[pos], "data", 4) == 0)
        {
            wav->data = body;
            wav->uiDataSize = size;
        }
        pos += 8 + size + (size & 1);
    }
    return true;
}

// Read position in a file held in memory, for the Vorbis reader.
struct strTestMemoryFile
{
    const std::vector<unsigned char>* bytes;
    size_t pos;
};

inline size_t TEST_PACKS___MemoryRead(void* dst, size_t size, size_t count, void* src)
{
    strTestMemoryFile* m = (strTestMemoryFile*)src;
    size_t n = std::min(size * count, m->bytes->size() - m->pos);
    memcpy(dst, m->bytes->data() + m->pos, n);
    m->pos += n;
    return size ? n / size : 0;
}

// Decodes a whole Ogg Vorbis file the way the game's music thread does (16-bit little-endian
// samples), handing each decoded block to onBlock; false when the file does not decode to its end.
template <typename BlockFn>
bool TEST_PACKS___DecodeOgg(const std::vector<unsigned char>& file, int* channels, long* rate,
                            BlockFn onBlock)
{
    strTestMemoryFile m = {&file, 0};
    ov_callbacks cb = {TEST_PACKS___MemoryRead, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    if (file.empty() || ov_open_callbacks(&m, &vf, nullptr, 0, cb) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    *channels = vi->channels;
    *rate = vi->rate;
    char buf[8192];
    int section = 0;
    long n;
    while ((n = ov_read(&vf, buf, sizeof(buf), 0, 2, 1, &section)) > 0)
        onBlock((const unsigned char*)buf, n);
    ov_clear(&vf);
    return n == 0;
}
