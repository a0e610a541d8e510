// Reads the mix OpenAL Soft's wave writer made (32-bit float or 16-bit samples, sizes possibly
// never written because the device stays open to the end) and checks one stretch of it:
//   mix_check FILE music START END   the stretch holds steady sound in nearly every 50 ms block
//   mix_check FILE silent START END  the stretch is silent
//   mix_check FILE peak START END    no sample of the stretch passes -1 dBFS
// Times are seconds from the start of the mix, or before its end when negative. Prints the block levels; exit code 0 when it holds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <vector>

namespace {
const double BLOCK_SECONDS = 0.05;
const double SOUND_LEVEL = 0.01;     // RMS of a block that holds music
const double SILENT_LEVEL = 0.0005;  // RMS of a block counted as silence
const double STEADY_SHARE = 0.85;    // share of blocks that must hold sound
const double PEAK_CEILING = 0.891;   // -1 dBFS

struct strMix
{
    int iChannels = 0, iRate = 0, iBits = 0;
    std::vector<float> samples;
};

uint32_t LE(const unsigned char* p, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

bool ReadMix(const char* szPath, strMix* mix)
{
    FILE* f = fopen(szPath, "rb");
    if (!f)
        return false;
    std::vector<unsigned char> b;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        b.insert(b.end(), buf, buf + n);
    fclose(f);
    size_t pos = 12;
    while (pos + 8 <= b.size())
    {
        uint32_t size = LE(&b[pos + 4], 4);
        if (memcmp(&b[pos], "fmt ", 4) == 0 && pos + 24 <= b.size())
        {
            mix->iChannels = (int)LE(&b[pos + 10], 2);
            mix->iRate = (int)LE(&b[pos + 12], 4);
            mix->iBits = (int)LE(&b[pos + 22], 2);
        }
        else if (memcmp(&b[pos], "data", 4) == 0)
        {
            // The declared size is not trusted: the writer may never have filled it in.
            size_t start = pos + 8;
            int iBytes = mix->iBits / 8;
            if (iBytes != 2 && iBytes != 4)
                return false;
            for (size_t i = start; i + iBytes <= b.size(); i += iBytes)
            {
                if (iBytes == 4)
                {
                    float v;
                    memcpy(&v, &b[i], 4);
                    mix->samples.push_back(v);
                }
                else
                    mix->samples.push_back((int16_t)LE(&b[i], 2) / 32768.0f);
            }
            return mix->iChannels > 0 && mix->iRate > 0;
        }
        pos += 8 + size + (size & 1);
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    strMix mix;
    if (argc != 5 || !ReadMix(argv[1], &mix))
    {
        fprintf(stderr, "usage: mix_check FILE music|silent|peak START END (and a readable WAV)\n");
        return 2;
    }
    bool bMusic = strcmp(argv[2], "music") == 0;
    size_t frame = (size_t)mix.iChannels;
    size_t block = (size_t)(BLOCK_SECONDS * mix.iRate) * frame;
    double dSeconds = (double)(mix.samples.size() / frame) / mix.iRate;
    double dStart = atof(argv[3]), dEnd = atof(argv[4]);
    dStart = dStart < 0 ? dSeconds + dStart : dStart;
    dEnd = dEnd < 0 ? dSeconds + dEnd : dEnd;
    if (dStart < 0 || dEnd <= dStart)
        return 1;
    size_t start = (size_t)(dStart * mix.iRate) * frame;
    size_t end = std::min(mix.samples.size(), (size_t)(dEnd * mix.iRate) * frame);
    if (strcmp(argv[2], "peak") == 0)
    {
        size_t loudest = start;
        for (size_t i = start; i < end; i++)
            if (std::fabs(mix.samples[i]) > std::fabs(mix.samples[loudest]))
                loudest = i;
        double dPeak = loudest < end ? std::fabs(mix.samples[loudest]) : 0.0;
        printf("peak %s..%s s: %.3f at %.2f s\n", argv[3], argv[4], dPeak, (double)(loudest / frame) / mix.iRate);
        return dPeak <= PEAK_CEILING ? 0 : 1;
    }
    int iBlocks = 0, iSound = 0, iSilent = 0;
    printf("%s %s..%s s:", argv[2], argv[3], argv[4]);
    for (size_t i = start; i + block <= end; i += block)
    {
        double sum = 0;
        for (size_t k = i; k < i + block; k++)
            sum += (double)mix.samples[k] * mix.samples[k];
        double rms = std::sqrt(sum / block);
        printf(" %.3f", rms);
        iBlocks++;
        iSound += rms > SOUND_LEVEL;
        iSilent += rms < SILENT_LEVEL;
    }
    printf("\n");
    if (iBlocks == 0)
        return 1;
    return bMusic ? (iSound >= STEADY_SHARE * iBlocks ? 0 : 1) : (iSilent == iBlocks ? 0 : 1);
}
