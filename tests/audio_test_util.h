// Test helpers for the sound modules: RIFF WAV images built chunk by chunk, and a fixture that
// starts the sound system on OpenAL Soft's null device with a fresh log.
#pragma once
#include "audio/sound_system.h"
#include "test_files.h"
#include "test_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline void AUDIO_TEST___PutLE(std::vector<unsigned char>* out, uint32_t v, int n)
{
    for (int i = 0; i < n; i++)
        out->push_back((unsigned char)(v >> (8 * i)));
}

// A chunk with the declared size (which may differ from the bytes that follow, to test lies).
inline void AUDIO_TEST___Chunk(std::vector<unsigned char>* out, const char* id, uint32_t uiDeclared,
                               const std::vector<unsigned char>& body)
{
    out->insert(out->end(), id, id + 4);
    AUDIO_TEST___PutLE(out, uiDeclared, 4);
    out->insert(out->end(), body.begin(), body.end());
}

inline std::vector<unsigned char> AUDIO_TEST___FormatBody(int iChannels, int iBits, int iRate, int iBytes = 16)
{
    std::vector<unsigned char> b;
    int iAlign = iChannels * iBits / 8;
    AUDIO_TEST___PutLE(&b, 1, 2);
    AUDIO_TEST___PutLE(&b, (uint32_t)iChannels, 2);
    AUDIO_TEST___PutLE(&b, (uint32_t)iRate, 4);
    AUDIO_TEST___PutLE(&b, (uint32_t)(iRate * iAlign), 4);
    AUDIO_TEST___PutLE(&b, (uint32_t)iAlign, 2);
    AUDIO_TEST___PutLE(&b, (uint32_t)iBits, 2);
    b.resize((size_t)iBytes, 0);
    return b;
}

// "RIFF" header followed by the chunks given as one byte string.
inline std::vector<unsigned char> AUDIO_TEST___Riff(const std::vector<unsigned char>& chunks)
{
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    AUDIO_TEST___PutLE(&out, (uint32_t)(chunks.size() + 4), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

// A plain playable WAV: format chunk and the samples.
inline std::vector<unsigned char> AUDIO_TEST___Wav(int iChannels, int iBits, const std::vector<unsigned char>& samples)
{
    std::vector<unsigned char> chunks;
    AUDIO_TEST___Chunk(&chunks, "fmt ", 16, AUDIO_TEST___FormatBody(iChannels, iBits, 22050));
    AUDIO_TEST___Chunk(&chunks, "data", (uint32_t)samples.size(), samples);
    return AUDIO_TEST___Riff(chunks);
}

// Writes the bytes to a file in a private temporary folder; returns its path.
inline std::string AUDIO_TEST___TempFile(const char* szName, const std::vector<unsigned char>& bytes)
{
    static std::string sFolder = TEST_FILES___MakeProgramTempFolder("velmora_audio_");
    std::string path = sFolder + "/" + szName;
    TEST_FILES___Write(path, bytes);
    return path;
}

// Writes the image to a private temporary file and loads it the way the game does.
inline strWaveFile* AUDIO_TEST___Load(const std::vector<unsigned char>& image)
{
    std::string path = AUDIO_TEST___TempFile("test.wav", image);
    strWaveFile* pWave = rLoadWaveFile(path.c_str());
    remove(path.c_str());
    return pWave;
}

inline bool AUDIO_TEST___LogHas(const std::string& text)
{
    for (const std::string& line : TEST_LOG___Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// The sound system on the null device (the tests' environment chooses it), started per test.
class SoundSystemFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_LOG___Begin();
        rInitSoundSystem(47);
    }
    void TearDown() override { rDeInitSoundSystem(); }
};

#include <vorbis/vorbisenc.h>

#include <cmath>

// An Ogg Vorbis file of a sine tone, encoded here so the music tests need no shipped files.
inline std::vector<unsigned char> AUDIO_TEST___EncodeOgg(double dSeconds, double dHz, int iChannels = 2,
                                                         int iRate = 44100)
{
    std::vector<unsigned char> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, iChannels, iRate, 0.1f) != 0)
        return out;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    ogg_packet op, header, headerComm, headerCode;
    auto putPage = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    while (ogg_stream_flush(&os, &og))
        putPage(og);
    const int BLOCK = 1024;
    long lTotal = (long)(dSeconds * iRate), lDone = 0;
    bool bEnd = false, bSignalled = false;
    while (!bEnd)
    {
        long n = std::min<long>(BLOCK, lTotal - lDone);
        if (n > 0)
        {
            float** buffer = vorbis_analysis_buffer(&vd, BLOCK);
            for (long i = 0; i < n; i++)
                for (int c = 0; c < iChannels; c++)
                    buffer[c][i] = (float)(0.5 * sin(2 * M_PI * dHz * (double)(lDone + i) / iRate));
            lDone += n;
            vorbis_analysis_wrote(&vd, (int)n);
        }
        else if (!bSignalled)
        {
            vorbis_analysis_wrote(&vd, 0);
            bSignalled = true;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1)
        {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op))
            {
                ogg_stream_packetin(&os, &op);
                while (!bEnd && ogg_stream_pageout(&os, &og))
                {
                    putPage(og);
                    bEnd = ogg_page_eos(&og) != 0;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}
