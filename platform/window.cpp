// SDL window, renderer and back-buffer target. The renderer is accelerated when possible and
// SDL's software renderer otherwise; presentation waits for the vertical retrace only once frame pacing turns vsync on.
#include "platform/window.h"

#include "platform/display.h"
#include "platform/platform_log.h"
#include "platform/platform_sdl.h"
#include "platform/render.h"

#include <dirent.h>
#include <unistd.h>

#include <cstring>

namespace {
SDL_Window* g_pWindow = nullptr;
SDL_Renderer* g_pRenderer = nullptr;
SDL_Texture* g_pBackBuffer = nullptr;
int g_iWidth = 0;
int g_iHeight = 0;
bool g_bRendererLost = false;
// Headless drivers only: the last focus change reported for the window.
bool g_bHeadlessFocused = true;

void LogSdlError(const char* szWhat)
{
    PLATFORM_LOG___Print(" ");
    PLATFORM_LOG___Print(szWhat);
    PLATFORM_LOG___Printf("SDL: %s", SDL_GetError());
    PLATFORM_LOG___Print(" ");
}

// Drivers without a display (tests, replays, CI): no focus to wait for, and no GPU worth
// loading a GL stack for.
bool IsHeadlessDriver()
{
    const char* szDriver = SDL_GetCurrentVideoDriver();
    return szDriver && (strcmp(szDriver, "offscreen") == 0 || strcmp(szDriver, "dummy") == 0);
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* pWindow)
{
    return SDL_CreateRenderer(pWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// OpenGL in hardware needs a GPU's device node; without one Mesa would only rasterise in
// software (llvmpipe), loading a shader compiler of some 50 MB and spending more processor time
// on the game's 2-D sprites than SDL's own software renderer does.
bool HasGpuDevice()
{
    DIR* pDir = opendir("/dev/dri");
    bool bFound = false;
    if (pDir)
    {
        while (dirent* pEntry = readdir(pDir))
            bFound = bFound || strncmp(pEntry->d_name, "card", 4) == 0 || strncmp(pEntry->d_name, "renderD", 7) == 0;
        closedir(pDir);
    }
    return bFound || access("/dev/nvidiactl", F_OK) == 0;
}

// An OpenGL renderer whose driver rasterises in software after all (a display server without
// direct rendering, as under Xvfb or some remote desktops).
bool IsSoftwareOpenGL(SDL_Renderer* pRenderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(pRenderer, &info) != 0 || strncmp(info.name, "opengl", 6) != 0)
        return false;
    typedef const unsigned char* (*tGetString)(unsigned int);
    const unsigned int GL_RENDERER_NAME = 0x1F01;
    tGetString pfnGetString = reinterpret_cast<tGetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* szName = pfnGetString ? reinterpret_cast<const char*>(pfnGetString(GL_RENDERER_NAME)) : nullptr;
    if (!szName)
        return false;
    static const char* const SOFTWARE_RASTERISERS[] = {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"};
    for (const char* szSoftware : SOFTWARE_RASTERISERS)
        if (strstr(szName, szSoftware))
            return true;
    return false;
}

// SDL's software renderer, presenting straight through the window system's shared memory
// rather than through OpenGL.
SDL_Renderer* CreatePlainSoftwareRenderer(SDL_Window* pWindow)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return CreateSoftwareRenderer(pWindow);
}

SDL_Renderer* CreateRenderer(SDL_Window* pWindow)
{
    if (IsHeadlessDriver())
        return CreateSoftwareRenderer(pWindow);
    // A renderer the user asked SDL for by name is SDL's choice to make.
    if (SDL_getenv("SDL_RENDER_DRIVER"))
        return SDL_CreateRenderer(pWindow, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!HasGpuDevice())
    {
        PLATFORM_LOG___Print("Renderer: no GPU device, drawing with SDL's software renderer");
        return CreatePlainSoftwareRenderer(pWindow);
    }
    SDL_Renderer* p = SDL_CreateRenderer(pWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (p && IsSoftwareOpenGL(p))
    {
        PLATFORM_LOG___Print("Renderer: OpenGL rasterises in software here, drawing with SDL's software renderer");
        SDL_DestroyRenderer(p);
        return CreatePlainSoftwareRenderer(pWindow);
    }
    if (p)
        return p;
    LogSdlError("ERROR in PLATFORM_WINDOW___Create(): no accelerated renderer, using the software one...");
    return CreateSoftwareRenderer(pWindow);
}

SDL_Texture* CreateBackBuffer()
{
    SDL_Texture* p = SDL_CreateTexture(g_pRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       g_iWidth, g_iHeight);
    if (!p)
        return nullptr;
    // The back buffer is opaque: whatever alpha the sprites leave in it must not show through.
    SDL_SetTextureBlendMode(p, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(p, SDL_ScaleModeLinear);
    return p;
}

// Where the back buffer lands in the window: 1:1 when it fits, else scaled with its aspect kept.
SDL_Rect PresentRect()
{
    int iOutW = g_iWidth, iOutH = g_iHeight;
    SDL_GetRendererOutputSize(g_pRenderer, &iOutW, &iOutH);
    SDL_Rect r;
    PLATFORM_WINDOW___FitRect(iOutW, iOutH, g_iWidth, g_iHeight, &r.x, &r.y, &r.w, &r.h);
    return r;
}

// Floor division, so points left of or above the picture stay negative.
int FloorDiv(long long a, long long b)
{
    return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}
} // namespace

SDL_Window* PLATFORM___Window()
{
    return g_pWindow;
}

SDL_Renderer* PLATFORM___Renderer()
{
    return g_pRenderer;
}

SDL_Texture* PLATFORM___BackBuffer()
{
    return g_pBackBuffer;
}

bool PLATFORM_WINDOW___Create(int iWidth, int iHeight, bool bFullScreen, const char* szTitle)
{
    if (g_pWindow)
        return true;
    if (iWidth <= 0 || iHeight <= 0)
        return false;
    if (!PLATFORM_DISPLAY___Open())
    {
        PLATFORM_LOG___Print(" ");
        PLATFORM_LOG___Print("ERROR in PLATFORM_WINDOW___Create(): no display to open a window on...");
        PLATFORM_LOG___Print(PLATFORM_DISPLAY___Reason());
        PLATFORM_LOG___Print(" ");
        return false;
    }
    g_iWidth = iWidth;
    g_iHeight = iHeight;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (IsHeadlessDriver())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // A click that focuses the window is also a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Resizable, so that window managers offer the maximise button (which takes the game to full
    // screen); a window made larger shows the picture scaled, never smaller than 1:1.
    Uint32 uiFlags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | (bFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    g_pWindow = SDL_CreateWindow(szTitle ? szTitle : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 iWidth, iHeight, uiFlags);
    if (!g_pWindow)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___Create(): SDL_CreateWindow() failed...");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(g_pWindow, iWidth, iHeight);
    g_pRenderer = CreateRenderer(g_pWindow);
    if (g_pRenderer)
        g_pBackBuffer = CreateBackBuffer();
    if (!g_pRenderer || !g_pBackBuffer)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___Create(): SDL_CreateRenderer() failed...");
        PLATFORM_WINDOW___Destroy();
        return false;
    }
    g_bRendererLost = false;
    g_bHeadlessFocused = true;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(g_pRenderer, &info) == 0)
        PLATFORM_LOG___Printf("Renderer: %s (video driver %s)", info.name, SDL_GetCurrentVideoDriver());
    SDL_RaiseWindow(g_pWindow);
    // The window shows black at once, before anything is loaded.
    PLATFORM_WINDOW___BeginFrame();
    PLATFORM_WINDOW___Present();
    return true;
}

void PLATFORM_WINDOW___Destroy()
{
    if (g_pBackBuffer)
        SDL_DestroyTexture(g_pBackBuffer);
    g_pBackBuffer = nullptr;
    RENDER___ReleaseDeviceTextures(); // they are made again on a later renderer
    if (g_pRenderer)
        SDL_DestroyRenderer(g_pRenderer);
    g_pRenderer = nullptr;
    if (g_pWindow)
    {
        SDL_DestroyWindow(g_pWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    g_pWindow = nullptr;
    g_bRendererLost = false;
}

bool PLATFORM_WINDOW___Exists()
{
    return g_pWindow != nullptr;
}

void PLATFORM_WINDOW___SetTitle(const char* szTitle)
{
    if (g_pWindow && szTitle)
        SDL_SetWindowTitle(g_pWindow, szTitle);
}

bool PLATFORM_WINDOW___SetIcon(const uint32_t* pPixels, int iWidth, int iHeight)
{
    if (!g_pWindow || !pPixels || iWidth <= 0 || iHeight <= 0)
        return false;
    // SDL copies the picture into the window manager's property, so the surface can go at once.
    SDL_Surface* pSurface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pPixels), iWidth, iHeight, 32,
                                                               iWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!pSurface)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___SetIcon(): SDL_CreateRGBSurfaceWithFormatFrom() failed...");
        return false;
    }
    SDL_SetWindowIcon(g_pWindow, pSurface);
    SDL_FreeSurface(pSurface);
    return true;
}

bool PLATFORM_WINDOW___SetFullScreen(bool bFullScreen)
{
    if (!g_pWindow)
        return false;
    if (SDL_SetWindowFullscreen(g_pWindow, bFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___SetFullScreen(): SDL_SetWindowFullscreen() failed...");
        return false;
    }
    if (!bFullScreen)
    {
        SDL_SetWindowSize(g_pWindow, g_iWidth, g_iHeight);
        SDL_SetWindowPosition(g_pWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_RaiseWindow(g_pWindow);
    return true;
}

void PLATFORM_WINDOW___BringToFront()
{
    if (!g_pWindow)
        return;
    PLATFORM_LOG___Print("Another copy of the game was started: this window comes to the front");
    if (SDL_GetWindowFlags(g_pWindow) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(g_pWindow);
    SDL_ShowWindow(g_pWindow);
    SDL_RaiseWindow(g_pWindow);
}

bool PLATFORM_WINDOW___IsFullScreen()
{
    return g_pWindow && (SDL_GetWindowFlags(g_pWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool PLATFORM_WINDOW___HasFocus()
{
    if (!g_pWindow)
        return false;
    // Headless video drivers have no keyboard focus at all: their only window counts as
    // focused unless a reported focus change says otherwise.
    if (IsHeadlessDriver())
        return g_bHeadlessFocused;
    return SDL_GetKeyboardFocus() == g_pWindow;
}

void PLATFORM_WINDOW___NoteFocus(bool bFocused)
{
    g_bHeadlessFocused = bFocused;
}

bool PLATFORM_WINDOW___IsDrawable()
{
    if (g_bRendererLost)
        PLATFORM_WINDOW___RecoverRenderer();
    if (!g_pWindow || !g_pRenderer || !g_pBackBuffer || g_bRendererLost)
        return false;
    // A minimised or unmapped window shows nothing, windowed or full screen: drawing it would
    // only burn the processor.
    return (SDL_GetWindowFlags(g_pWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void PLATFORM_WINDOW___BeginFrame()
{
    if (!g_pRenderer || !g_pBackBuffer)
        return;
    SDL_SetRenderTarget(g_pRenderer, g_pBackBuffer);
    SDL_SetRenderDrawBlendMode(g_pRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_pRenderer, 0, 0, 0, 255);
    SDL_RenderClear(g_pRenderer);
}

void PLATFORM_WINDOW___Present()
{
    if (!g_pRenderer || !g_pBackBuffer)
        return;
    SDL_SetRenderTarget(g_pRenderer, nullptr);
    SDL_SetRenderDrawColor(g_pRenderer, 0, 0, 0, 255);
    SDL_RenderClear(g_pRenderer);
    SDL_Rect r = PresentRect();
    SDL_RenderCopy(g_pRenderer, g_pBackBuffer, nullptr, &r);
    SDL_RenderPresent(g_pRenderer);
    // Drawing between frames (and the next frame's sprites) goes to the back buffer again.
    SDL_SetRenderTarget(g_pRenderer, g_pBackBuffer);
}

bool PLATFORM_WINDOW___ReadBackBuffer(uint32_t* pPixels)
{
    if (!pPixels || !g_pRenderer || !g_pBackBuffer)
        return false;
    SDL_Texture* pOldTarget = SDL_GetRenderTarget(g_pRenderer);
    SDL_SetRenderTarget(g_pRenderer, g_pBackBuffer);
    int iResult = SDL_RenderReadPixels(g_pRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pPixels, g_iWidth * 4);
    SDL_SetRenderTarget(g_pRenderer, pOldTarget);
    if (iResult != 0)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___ReadBackBuffer(): SDL_RenderReadPixels() failed...");
        return false;
    }
    return true;
}

bool PLATFORM_WINDOW___SaveBMP24(const char* szPath, const uint32_t* pPixels, int iWidth, int iHeight)
{
    if (!szPath || !pPixels || iWidth <= 0 || iHeight <= 0)
        return false;
    SDL_Surface* pSource = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pPixels), iWidth, iHeight, 32,
                                                              iWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!pSource)
        return false;
    SDL_Surface* p24 = SDL_ConvertSurfaceFormat(pSource, SDL_PIXELFORMAT_BGR24, 0);
    SDL_FreeSurface(pSource);
    if (!p24)
        return false;
    bool bOk = SDL_SaveBMP(p24, szPath) == 0;
    SDL_FreeSurface(p24);
    return bOk;
}

void PLATFORM_WINDOW___FitRect(int iOutW, int iOutH, int iW, int iH, int* pX, int* pY, int* pW, int* pH)
{
    int x = 0, y = 0, w = iW, h = iH;
    if (iW > 0 && iH > 0 && iOutW > 0 && iOutH > 0 && (iOutW != iW || iOutH != iH))
    {
        // Scale to the limiting side; 64-bit products keep very large outputs exact.
        if (static_cast<long long>(iOutW) * iH <= static_cast<long long>(iOutH) * iW)
        {
            w = iOutW;
            h = static_cast<int>(static_cast<long long>(iOutW) * iH / iW);
        }
        else
        {
            h = iOutH;
            w = static_cast<int>(static_cast<long long>(iOutH) * iW / iH);
        }
        x = (iOutW - w) / 2;
        y = (iOutH - h) / 2;
    }
    *pX = x;
    *pY = y;
    *pW = w;
    *pH = h;
}

void PLATFORM_WINDOW___MapToBackBuffer(int iOutW, int iOutH, int iW, int iH, int iX, int iY, int* pOutX, int* pOutY)
{
    int x, y, w, h;
    PLATFORM_WINDOW___FitRect(iOutW, iOutH, iW, iH, &x, &y, &w, &h);
    int iBx = iX - x, iBy = iY - y;
    if (w > 0 && h > 0 && (w != iW || h != iH))
    {
        iBx = FloorDiv(static_cast<long long>(iX - x) * iW, w);
        iBy = FloorDiv(static_cast<long long>(iY - y) * iH, h);
    }
    if (pOutX)
        *pOutX = iBx;
    if (pOutY)
        *pOutY = iBy;
}

void PLATFORM_WINDOW___Size(int* pW, int* pH)
{
    int iW = g_iWidth, iH = g_iHeight;
    if (g_pWindow)
        SDL_GetWindowSize(g_pWindow, &iW, &iH);
    if (pW)
        *pW = iW;
    if (pH)
        *pH = iH;
}

void PLATFORM_WINDOW___WindowToBackBuffer(int iX, int iY, int* pOutX, int* pOutY)
{
    // The cursor comes in window coordinates, so the letterbox is fitted to the window's size.
    // (The renderer's output size would not do: while the back buffer is the render target it
    // answers with the back buffer's own size.)
    int iOutW, iOutH;
    PLATFORM_WINDOW___Size(&iOutW, &iOutH);
    PLATFORM_WINDOW___MapToBackBuffer(iOutW, iOutH, g_iWidth, g_iHeight, iX, iY, pOutX, pOutY);
}

void PLATFORM_WINDOW___RecoverRenderer()
{
    if (!g_pRenderer)
        return;
    // Every device texture died with the device: the back buffer is made again here, the
    // game's textures are made again from their kept pixels when next drawn.
    RENDER___ReleaseDeviceTextures();
    if (g_pBackBuffer)
        SDL_DestroyTexture(g_pBackBuffer);
    g_pBackBuffer = CreateBackBuffer();
    g_bRendererLost = (g_pBackBuffer == nullptr);
}
