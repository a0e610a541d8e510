// The window's remembered place "window.cfg" in the data folder, read when the window opens. A
// place read from it must lie within the ranges the reader promises, and storing it must give a
// file that reads back as the same place.
#include "fuzz/fuzz_harness.h"

#include "engine/window_place.h"

#include <cstdlib>
#include <string>

namespace {
const char* const FUZZ_FILE_NAME = "window.cfg";
const int MAX_SIZE = 16384;
const int MAX_EDGE = 65536;

void CheckRanges(const strWindowPlace& p)
{
    if (p.iW < 1 || p.iW > MAX_SIZE || p.iH < 1 || p.iH > MAX_SIZE)
        FUZZ_HARNESS___Fail("a place read with a size out of range");
    if (abs(p.iX) > MAX_EDGE || abs(p.iY) > MAX_EDGE)
        FUZZ_HARNESS___Fail("a place read with an edge out of range");
}
} // namespace

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    const char* const SEEDS[] = {"1520 780 800 600\n", "-1920 0 2560 1440\r\n", "0\t0 640 480", "", "9 9 9\n",
                                 "65536 -65536 16384 16384\n"};
    int i = 0;
    for (const char* sz : SEEDS)
    {
        const std::string s = sz;
        FUZZ_HARNESS___AddSeed(("place_" + std::to_string(i++)).c_str(), tFuzzBytes(s.begin(), s.end()));
    }
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    FUZZ_HARNESS___WriteTempFile(FUZZ_FILE_NAME, pData, uiSize);
    strWindowPlace read;
    read.Init();
    if (!WINDOW_PLACE___Load(&read))
        return;
    CheckRanges(read);
    if (!WINDOW_PLACE___Store(read))
        FUZZ_HARNESS___Fail("a place read could not be stored");
    strWindowPlace again;
    again.Init();
    if (!WINDOW_PLACE___Load(&again) || again.iX != read.iX || again.iY != read.iY || again.iW != read.iW ||
        again.iH != read.iH)
        FUZZ_HARNESS___Fail("a stored place does not read back as itself");
}
