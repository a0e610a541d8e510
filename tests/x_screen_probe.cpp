// Reads the picture of a real X display, as a player sees it, for the end-to-end window tests:
//   x_screen_probe grab FILE              the whole screen as a binary PPM
//   x_screen_probe diff A B X,Y,W,H...    per rectangle, the mean difference (0..255) of two grabs
//   x_screen_probe look A X,Y,W,H...      reads the rectangles off the screen now, then answers as
//                                         diff does (only they are read: quick on a large screen)
// No X extension is needed: the root window is read with XGetImage.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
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

// Reads an area of the root window into p (clipped to the screen); false without a display.
bool ReadScreen(Display* pDisplay, int iX, int iY, int iW, int iH, strPicture* p)
{
    Window root = DefaultRootWindow(pDisplay);
    XWindowAttributes a;
    XGetWindowAttributes(pDisplay, root, &a);
    if (iW < 0)
    {
        iW = a.width;
        iH = a.height;
    }
    p->iW = std::max(0, std::min(iX + iW, a.width) - std::max(iX, 0));
    p->iH = std::max(0, std::min(iY + iH, a.height) - std::max(iY, 0));
    p->rgb.assign(static_cast<size_t>(p->iW) * p->iH * 3, 0);
    if (p->iW == 0 || p->iH == 0)
        return true;
    XImage* pImage = XGetImage(pDisplay, root, std::max(iX, 0), std::max(iY, 0), p->iW, p->iH, AllPlanes, ZPixmap);
    if (!pImage)
        return false;
    for (int y = 0; y < p->iH; y++)
        for (int x = 0; x < p->iW; x++)
        {
            unsigned long px = pImage->bits_per_pixel == 32
                                   ? reinterpret_cast<const uint32_t*>(pImage->data + y * pImage->bytes_per_line)[x]
                                   : XGetPixel(pImage, x, y);
            unsigned char* pOut = &p->rgb[(static_cast<size_t>(y) * p->iW + x) * 3];
            pOut[0] = static_cast<unsigned char>((px & pImage->red_mask) >> 16);
            pOut[1] = static_cast<unsigned char>((px & pImage->green_mask) >> 8);
            pOut[2] = static_cast<unsigned char>(px & pImage->blue_mask);
        }
    XDestroyImage(pImage);
    return true;
}

int Grab(const char* szFile)
{
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
    {
        fprintf(stderr, "x_screen_probe: no display\n");
        return 1;
    }
    strPicture p;
    const bool bRead = ReadScreen(pDisplay, 0, 0, -1, -1, &p);
    XCloseDisplay(pDisplay);
    FILE* f = bRead ? fopen(szFile, "wb") : nullptr;
    if (!f)
        return 1;
    fprintf(f, "P6\n%d %d\n255\n", p.iW, p.iH);
    fwrite(p.rgb.data(), 1, p.rgb.size(), f);
    fclose(f);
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

// The mean difference over the screen rectangle of a whole-screen grab a and a picture b of the
// screen from (iBx, iBy) on.
double MeanDifference(const strPicture& a, const strPicture& b, int iBx, int iBy, int iX, int iY, int iW, int iH)
{
    long long llSum = 0, llCount = 0;
    for (int y = iY; y < iY + iH; y++)
        for (int x = iX; x < iX + iW; x++)
        {
            if (x < 0 || y < 0 || x >= a.iW || y >= a.iH || x - iBx >= b.iW || y - iBy >= b.iH || x < iBx || y < iBy)
                continue;
            size_t i = (static_cast<size_t>(y) * a.iW + x) * 3;
            size_t j = (static_cast<size_t>(y - iBy) * b.iW + (x - iBx)) * 3;
            for (int c = 0; c < 3; c++)
                llSum += abs(a.rgb[i + c] - b.rgb[j + c]);
            llCount += 3;
        }
    return llCount ? static_cast<double>(llSum) / llCount : 0.0;
}

bool ParseRect(const char* sz, int* pX, int* pY, int* pW, int* pH)
{
    return sscanf(sz, "%d,%d,%d,%d", pX, pY, pW, pH) == 4;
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
        if (!ParseRect(pRects[i], &iX, &iY, &iW, &iH))
            return 2;
        printf("%s%.2f", i ? " " : "", MeanDifference(a, b, 0, 0, iX, iY, iW, iH));
    }
    printf("\n");
    return 0;
}

int Look(const char* szA, int iRects, char** pRects)
{
    strPicture a;
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay || !Load(szA, &a))
    {
        fprintf(stderr, "x_screen_probe: no display or no grab %s\n", szA);
        if (pDisplay)
            XCloseDisplay(pDisplay);
        return 1;
    }
    int iResult = 0;
    for (int i = 0; i < iRects && iResult == 0; i++)
    {
        int iX, iY, iW, iH;
        strPicture now;
        if (!ParseRect(pRects[i], &iX, &iY, &iW, &iH))
            iResult = 2;
        else if (!ReadScreen(pDisplay, iX, iY, iW, iH, &now))
            iResult = 1;
        else
            printf("%s%.2f", i ? " " : "", MeanDifference(a, now, std::max(iX, 0), std::max(iY, 0), iX, iY, iW, iH));
    }
    printf("\n");
    XCloseDisplay(pDisplay);
    return iResult;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "grab") == 0)
        return Grab(argv[2]);
    if (argc >= 5 && strcmp(argv[1], "diff") == 0)
        return Diff(argv[2], argv[3], argc - 4, argv + 4);
    if (argc >= 4 && strcmp(argv[1], "look") == 0)
        return Look(argv[2], argc - 3, argv + 3);
    fprintf(stderr, "usage: x_screen_probe grab FILE | diff A B X,Y,W,H... | look A X,Y,W,H...\n");
    return 2;
}
