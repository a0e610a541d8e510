// SDL window, renderer and back-buffer target. The renderer is accelerated when possible and
// SDL's software renderer otherwise; presentation never waits for the vertical retrace.
#include "platform/window.h"

#include "engine/console.h"
#include "platform/platform_sdl.h"
#include "platform/render.h"

#include <cstring>

namespace {
SDL_Window* g_pWindow = nullptr;
SDL_Renderer* g_pRenderer = nullptr;
SDL_Texture* g_pBackBuffer = nullptr;
int g_iWidth = 0;
int g_iHeight = 0;
bool g_bRendererLost = false;

void LogSdlError(const char* szWhat)
{
    Console.Print(" ");
    Console.Print(szWhat);
    Console.Printf("SDL: %s", SDL_GetError());
    Console.Print(" ");
}

SDL_Renderer* CreateRenderer(SDL_Window* pWindow)
{
    SDL_Renderer* p = SDL_CreateRenderer(pWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (p)
        return p;
    LogSdlError("ERROR in PLATFORM_WINDOW___Create(): no accelerated renderer, using the software one...");
    return SDL_CreateRenderer(pWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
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
    if (iOutW == g_iWidth && iOutH == g_iHeight)
    {
        r.x = 0;
        r.y = 0;
        r.w = g_iWidth;
        r.h = g_iHeight;
        return r;
    }
    // Scale to the limiting side; 64-bit products keep very large outputs exact.
    if (static_cast<long long>(iOutW) * g_iHeight <= static_cast<long long>(iOutH) * g_iWidth)
    {
        r.w = iOutW;
        r.h = static_cast<int>(static_cast<long long>(iOutW) * g_iHeight / g_iWidth);
    }
    else
    {
        r.h = iOutH;
        r.w = static_cast<int>(static_cast<long long>(iOutH) * g_iWidth / g_iHeight);
    }
    r.x = (iOutW - r.w) / 2;
    r.y = (iOutH - r.h) / 2;
    return r;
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___Create(): SDL_InitSubSystem(VIDEO) failed...");
        return false;
    }
    g_iWidth = iWidth;
    g_iHeight = iHeight;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // A click that focuses the window is also a click in the game, as on the original desktop.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Uint32 uiFlags = SDL_WINDOW_SHOWN | (bFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    g_pWindow = SDL_CreateWindow(szTitle ? szTitle : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 iWidth, iHeight, uiFlags);
    if (!g_pWindow)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___Create(): SDL_CreateWindow() failed...");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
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

bool PLATFORM_WINDOW___IsFullScreen()
{
    return g_pWindow && (SDL_GetWindowFlags(g_pWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool PLATFORM_WINDOW___HasFocus()
{
    if (!g_pWindow)
        return false;
    // Headless video drivers have no keyboard focus at all: their only window counts as focused.
    const char* szDriver = SDL_GetCurrentVideoDriver();
    if (szDriver && (strcmp(szDriver, "offscreen") == 0 || strcmp(szDriver, "dummy") == 0))
        return true;
    return SDL_GetKeyboardFocus() == g_pWindow;
}

bool PLATFORM_WINDOW___IsDrawable()
{
    if (!g_pWindow || !g_pRenderer || !g_pBackBuffer || g_bRendererLost)
        return false;
    Uint32 uiFlags = SDL_GetWindowFlags(g_pWindow);
    bool bMinimised = (uiFlags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    return !(bMinimised && (uiFlags & SDL_WINDOW_FULLSCREEN_DESKTOP));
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

void PLATFORM_WINDOW___WindowToBackBuffer(int iX, int iY, int* pOutX, int* pOutY)
{
    int iBx = iX, iBy = iY;
    if (g_pRenderer && g_iWidth > 0 && g_iHeight > 0)
    {
        SDL_Rect r = PresentRect();
        if (r.w != g_iWidth || r.h != g_iHeight)
        {
            // Floor division keeps points left of / above the picture negative.
            long long dx = static_cast<long long>(iX - r.x) * g_iWidth;
            long long dy = static_cast<long long>(iY - r.y) * g_iHeight;
            iBx = static_cast<int>(dx >= 0 ? dx / r.w : -((-dx + r.w - 1) / r.w));
            iBy = static_cast<int>(dy >= 0 ? dy / r.h : -((-dy + r.h - 1) / r.h));
        }
        else
        {
            iBx = iX - r.x;
            iBy = iY - r.y;
        }
    }
    if (pOutX)
        *pOutX = iBx;
    if (pOutY)
        *pOutY = iBy;
}

void PLATFORM_WINDOW___SetRendererLost(bool bLost)
{
    g_bRendererLost = bLost;
}
