// Reads the picture of a real X display, as a player sees it, for the end-to-end window tests:
//   x_screen_probe grab FILE              the whole screen as a binary PPM
//   x_screen_probe diff A B X,Y,W,H...    per rectangle, the mean difference (0..255) of two grabs
//   x_screen_probe look A B X,Y,W,H...    grabs B now, then answers as diff does
// No X extension is needed: the root window is read with XGetImage.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
struct strPicture
{
    int iW = 0, iH = 0;
    std::vector<unsigned char> rgb;
};

int Grab(const char* szFile)
{
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
    {
        fprintf(stderr, "x_screen_probe: no display\n");
        return 1;
    }
    Window root = DefaultRootWindow(pDisplay);
    XWindowAttributes a;
    XGetWindowAttributes(pDisplay, root, &a);
    XImage* pImage = XGetImage(pDisplay, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!pImage)
    {
        XCloseDisplay(pDisplay);
        return 1;
    }
    FILE* f = fopen(szFile, "wb");
    if (!f)
    {
        XDestroyImage(pImage);
        XCloseDisplay(pDisplay);
        return 1;
    }
    fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    std::vector<unsigned char> row(static_cast<size_t>(a.width) * 3);
    for (int y = 0; y < a.height; y++)
    {
        for (int x = 0; x < a.width; x++)
        {
            unsigned long p = pImage->bits_per_pixel == 32
                                  ? reinterpret_cast<const uint32_t*>(pImage->data + y * pImage->bytes_per_line)[x]
                                  : XGetPixel(pImage, x, y);
            row[x * 3] = static_cast<unsigned char>((p & pImage->red_mask) >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>((p & pImage->green_mask) >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(p & pImage->blue_mask);
        }
        fwrite(row.data(), 1, row.size(), f);
    }
    fclose(f);
    XDestroyImage(pImage);
    XCloseDisplay(pDisplay);
    return 0;
}

bool Load(const char* szFile, strPicture* p)
{
    FILE* f = fopen(szFile, "rb");
    if (!f)
        return false;
    int iMax = 0;
    bool bOk = fscanf(f, "P6 %d %d %d", &p->iW, &p->iH, &iMax) == 3 && fgetc(f) != EOF && p->iW > 0 && p->iH > 0;
    if (bOk)
    {
        p->rgb.resize(static_cast<size_t>(p->iW) * p->iH * 3);
        bOk = fread(p->rgb.data(), 1, p->rgb.size(), f) == p->rgb.size();
    }
    fclose(f);
    return bOk;
}

double MeanDifference(const strPicture& a, const strPicture& b, int iX, int iY, int iW, int iH)
{
    long long llSum = 0, llCount = 0;
    for (int y = iY; y < iY + iH; y++)
        for (int x = iX; x < iX + iW; x++)
        {
            if (x < 0 || y < 0 || x >= a.iW || y >= a.iH)
                continue;
            size_t i = (static_cast<size_t>(y) * a.iW + x) * 3;
            for (int c = 0; c < 3; c++)
                llSum += abs(a.rgb[i + c] - b.rgb[i + c]);
            llCount += 3;
        }
    return llCount ? static_cast<double>(llSum) / llCount : 0.0;
}

int Diff(const char* szA, const char* szB, int iRects, char** pRects)
{
    strPicture a, b;
    if (!Load(szA, &a) || !Load(szB, &b) || a.iW != b.iW || a.iH != b.iH)
    {
        fprintf(stderr, "x_screen_probe: grabs missing or of different sizes\n");
        return 1;
    }
    for (int i = 0; i < iRects; i++)
    {
        int iX, iY, iW, iH;
        if (sscanf(pRects[i], "%d,%d,%d,%d", &iX, &iY, &iW, &iH) != 4)
            return 2;
        printf("%s%.2f", i ? " " : "", MeanDifference(a, b, iX, iY, iW, iH));
    }
    printf("\n");
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "grab") == 0)
        return Grab(argv[2]);
    if (argc >= 5 && strcmp(argv[1], "diff") == 0)
        return Diff(argv[2], argv[3], argc - 4, argv + 4);
    if (argc >= 5 && strcmp(argv[1], "look") == 0)
        return Grab(argv[3]) != 0 ? 1 : Diff(argv[2], argv[3], argc - 4, argv + 4);
    fprintf(stderr, "usage: x_screen_probe grab FILE | diff|look A B X,Y,W,H...\n");
    return 2;
}
