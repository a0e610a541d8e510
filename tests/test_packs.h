// Test helpers for reading back the packs the build made: where they are, whether the build
// made them, the resident bytes of one loaded file, and Ogg Vorbis decoding from memory.
#pragma once
#include "engine/file_system.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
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
