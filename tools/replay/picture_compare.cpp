// velmora-picture-compare: how far apart two pictures of the same size are, for judging a
// change to the drawing by its screenshots (the replay driver's, or any 8-bit RGB/RGBA PNG).
//
//   velmora-picture-compare BEFORE.png AFTER.png
//
// Prints "identical", or the peak signal-to-noise ratio over the red, green and blue channels
// in dB (higher is closer; 40 dB and more is hard to see) with the largest difference of a
// channel and the number of pixels that differ. Exit code 0 when both were read, 2 otherwise.
#include "png_reader.h"

#include <cmath>
#include <cstdio>

namespace {
struct strDifference
{
    double dSquares = 0.0;
    int iLargest = 0;
    long lPixels = 0;
};

strDifference Compare(const strPngPicture& a, const strPngPicture& b)
{
    strDifference d;
    for (size_t i = 0; i < a.pixels.size(); i++)
    {
        if ((a.pixels[i] & 0xFFFFFF) == (b.pixels[i] & 0xFFFFFF))
            continue;
        d.lPixels++;
        for (int shift = 0; shift <= 16; shift += 8)
        {
            const int iDiff = std::abs((int)((a.pixels[i] >> shift) & 0xFF) - (int)((b.pixels[i] >> shift) & 0xFF));
            d.dSquares += (double)iDiff * iDiff;
            if (iDiff > d.iLargest)
                d.iLargest = iDiff;
        }
    }
    return d;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        fprintf(stderr, "usage: velmora-picture-compare BEFORE.png AFTER.png\n");
        return 2;
    }
    strPngPicture a, b;
    a.Init();
    b.Init();
    for (int i = 1; i <= 2; i++)
        if (!PNG_READER___Load(argv[i], i == 1 ? &a : &b))
        {
            fprintf(stderr, "velmora-picture-compare: %s is not a PNG picture this program reads\n", argv[i]);
            return 2;
        }
    if (a.iWidth != b.iWidth || a.iHeight != b.iHeight)
    {
        fprintf(stderr, "velmora-picture-compare: the pictures differ in size (%d x %d, %d x %d)\n", a.iWidth,
                a.iHeight, b.iWidth, b.iHeight);
        return 2;
    }
    const strDifference d = Compare(a, b);
    if (d.lPixels == 0)
    {
        printf("identical\n");
        return 0;
    }
    const double dMeanSquare = d.dSquares / (3.0 * a.pixels.size());
    printf("%.1f dB, largest difference %d, %ld pixels differ\n", 10.0 * std::log10(255.0 * 255.0 / dMeanSquare),
           d.iLargest, d.lPixels);
    return 0;
}
