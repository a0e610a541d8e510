// A PNG picture through the reader of the tests and the picture comparison.
#include "fuzz/fuzz_harness.h"

#include "png_bytes.h"
#include "tools/replay/png_reader.h"

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    const std::vector<uint32_t> px = PNG_BYTES___Pixels(5, 4);
    FUZZ_HARNESS___AddSeed("rgb_plain", PNG_BYTES___Make(5, 4, px, false, {0}));
    // Both seeds carry the same 5 by 4 pixels; the second differs in the flag and lists filter
    // types 0 to 4, the five that PNG defines.
    FUZZ_HARNESS___AddSeed("rgba_every_filter", PNG_BYTES___Make(5, 4, px, true, {0, 1, 2, 3, 4}));
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    strPngPicture p;
    p.Init();
    const bool bRead = PNG_READER___Read(pData, uiSize, &p);
    // Whether or not the read succeeds, a width above zero must go with success, and the pixel
    // count must equal width times height, so a refused input must leave an empty picture.
    if (bRead != (p.iWidth > 0) || p.pixels.size() != (size_t)p.iWidth * p.iHeight)
        FUZZ_HARNESS___Fail("the picture's size does not match its pixels");
}
