// A WAV effect file read by the sound loader (RIFF chunks, format and samples).
#include "fuzz/fuzz_harness.h"

#include "audio/wave_file.h"

namespace {
// Appends the low n bytes of v, least significant first: v = 22050 (0x5622) with n = 4 gives 0x22
// 0x56 0x00 0x00.
void PutLE(tFuzzBytes* out, uint32_t v, int n)
{
    for (int i = 0; i < n; i++)
        out->push_back((uint8_t)(v >> (8 * i)));
}

// Builds a PCM WAV in memory: a 16-byte fmt chunk with format tag 1 at 22050 Hz, an optional LIST
// chunk, then the data chunk.
tFuzzBytes Wav(int iChannels, int iBits, uint32_t uiSamples, bool bListChunk)
{
    tFuzzBytes body;
    body.insert(body.end(), {'f', 'm', 't', ' '});
    PutLE(&body, 16, 4);
    PutLE(&body, 1, 2);
    PutLE(&body, (uint32_t)iChannels, 2);
    PutLE(&body, 22050, 4);
    // For stereo 16-bit this gives 22050 * 2 * 16 / 8 = 88200 bytes per second, and a block align
    // of 4.
    PutLE(&body, 22050u * iChannels * iBits / 8, 4);
    PutLE(&body, (uint32_t)(iChannels * iBits / 8), 2);
    PutLE(&body, (uint32_t)iBits, 2);
    if (bListChunk)
    {
        body.insert(body.end(), {'L', 'I', 'S', 'T'});
        // The LIST chunk declares 3 bytes but 4 follow; the fourth is the pad byte RIFF puts after
        // an odd-sized chunk.
        PutLE(&body, 3, 4);
        body.insert(body.end(), {1, 2, 3, 0});
    }
    body.insert(body.end(), {'d', 'a', 't', 'a'});
    PutLE(&body, uiSamples, 4);
    // uiSamples counts bytes, not frames: 64 bytes of stereo 16-bit make 16 frames.
    for (uint32_t i = 0; i < uiSamples; i++)
        body.push_back((uint8_t)(i * 13));
    tFuzzBytes out = {'R', 'I', 'F', 'F'};
    // The RIFF size covers "WAVE" and the body but not the first 8 bytes.
    PutLE(&out, (uint32_t)body.size() + 4, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
} // namespace

void FUZZ_TARGET___Setup() {}

void FUZZ_TARGET___WriteSeeds()
{
    FUZZ_HARNESS___AddSeed("mono8", Wav(1, 8, 64, false));
    FUZZ_HARNESS___AddSeed("stereo16_list", Wav(2, 16, 64, true));
    tFuzzBytes game = FUZZ_HARNESS___FileFromPack(2, "3017_Hit.wav");
    if (!game.empty())
        FUZZ_HARNESS___AddSeed("game_knock", game);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    std::string sPath = FUZZ_HARNESS___WriteTempFile("effect.wav", pData, uiSize);
    strWaveFile* pWave = rLoadWaveFile(sPath.c_str());
    rDestroyWaveFile(&pWave);
}
