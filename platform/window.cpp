// SDL window, renderer and back-buffer target. The renderer is accelerated when possible and
// SDL's software renderer otherwise; presentation waits for the vertical retrace only once frame
// pacing turns vsync on.
#include "platform/window.h"

#include "platform/display.h"
#include "platform/platform_log.h"
#include "platform/platform_sdl.h"
#include "platform/render.h"

#include <dirent.h>
#include <unistd.h>

#include <cstring>

namespace {
// The smallest window shows the picture at half its size.
const int MIN_WINDOW_DIVISOR = 2;
// How long a window opened at a remembered place waits for the window manager's frame (without
// a window manager nothing comes, and nothing needs mending).
const int FRAMES_TO_SETTLE = 120;
// Frames in a row a plain window's place must hold to be taken as where the window stands.
const int FRAMES_TO_TRUST_A_PLACE = 5;

int g_iWidth = 0;
int g_iHeight = 0;
bool g_bRendererLost = false;
// Headless drivers only: the last focus change reported for the window.
bool g_bHeadlessFocused = true;
// Where the window last stood as a plain window (the default place until it has stood anywhere);
// leaving full screen returns to it.
strWindowPlace g_Windowed;
// Frames left in which a window opened at a remembered place waits for its frame (0: settled).
int g_iFramesToSettle = 0;
// The plain window's place in the last frames, and in how many frames in a row.
strWindowPlace g_Seen;
int g_iFramesSeen = 0;

void LogSdlError(const char* szWhat)
{
    PLATFORM_LOG___Print(" ");
    PLATFORM_LOG___Print(szWhat);
    PLATFORM_LOG___Printf("SDL: %s", SDL_GetError());
    PLATFORM_LOG___Print(" ");
}

// Drivers without a display (tests, replays, CI): no focus to wait for, no place to remember,
// and no GPU worth loading a GL stack for.
bool IsHeadlessDriver()
{
    return PLATFORM_DISPLAY___IsHeadlessDriver(SDL_GetCurrentVideoDriver());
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
    SDL_Texture* p = SDL_CreateTexture(PLATFORM___Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       g_iWidth, g_iHeight);
    if (!p)
        return nullptr;
    // The back buffer is opaque: whatever alpha the sprites leave in it must not show through.
    SDL_SetTextureBlendMode(p, SDL_BLENDMODE_NONE);
    return p;
}

// Where the back buffer lands in the window's pixels: 1:1 when it fits, else scaled with its
// aspect kept. Asked while the window is the render target, so the output is the window's.
SDL_Rect PresentRect(SDL_Renderer* pRenderer)
{
    int iOutW = g_iWidth, iOutH = g_iHeight;
    SDL_GetRendererOutputSize(pRenderer, &iOutW, &iOutH);
    SDL_Rect r;
    PLATFORM_WINDOW___FitRect(iOutW, iOutH, g_iWidth, g_iHeight, &r.x, &r.y, &r.w, &r.h);
    return r;
}

// At a whole scale every back-buffer pixel is a square of screen pixels and stays sharp; between
// whole scales nearest sampling would draw some pixels a screen pixel wider than others (uneven
// lines and letters), so the picture is smoothed instead.
SDL_ScaleMode ScaleModeFor(const SDL_Rect& r)
{
    const bool bWhole = r.w % g_iWidth == 0 && r.h % g_iHeight == 0;
    return bWhole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// Floor division, so points left of or above the picture stay negative.
int FloorDiv(long long a, long long b)
{
    return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

// One axis of the pointer's mapping: the middle of window point i in pixels, (i + 1/2) x
// iPixels / iWindow, taken into the picture drawn from iStart over iDrawn pixels for iBuffer
// back-buffer pixels. In whole numbers, so no size loses a pixel to rounding.
int MapAxis(int i, int iWindow, int iPixels, int iStart, int iDrawn, int iBuffer)
{
    if (iWindow <= 0 || iPixels <= 0 || iDrawn <= 0)
        return i;
    const long long llPixelsTwice = (2LL * i + 1) * iPixels - 2LL * iWindow * iStart;
    return FloorDiv(llPixelsTwice * iBuffer, 2LL * iWindow * iDrawn);
}

// The window as it is now; without one, a view of the back buffer alone (points map 1:1).
strWindowView CurrentView()
{
    strWindowView v;
    v.Init();
    v.iBufferW = v.iWindowW = v.iPixelsW = g_iWidth;
    v.iBufferH = v.iWindowH = v.iPixelsH = g_iHeight;
    // Not the renderer's output size: while the back buffer is the render target that answers
    // with the back buffer's own size.
    if (SDL_Window* pWindow = PLATFORM___Window())
    {
        SDL_GetWindowSize(pWindow, &v.iWindowW, &v.iWindowH);
        SDL_GetWindowSizeInPixels(pWindow, &v.iPixelsW, &v.iPixelsH);
    }
    return v;
}

// The window's place when nothing is remembered: the back buffer's size, centred.
strWindowPlace DefaultPlace()
{
    strWindowPlace p;
    p.iX = p.iY = SDL_WINDOWPOS_CENTERED;
    p.iW = g_iWidth;
    p.iH = g_iHeight;
    return p;
}

bool IsDefaultPlace(const strWindowPlace& p)
{
    return p.iX == static_cast<int32_t>(SDL_WINDOWPOS_CENTERED);
}

// A place the window can take: at least the smallest window, its middle on a display that holds
// all of it (a display unplugged or made smaller since leaves none).
bool IsOnADisplay(const strWindowPlace& p)
{
    if (p.iW < g_iWidth / MIN_WINDOW_DIVISOR || p.iH < g_iHeight / MIN_WINDOW_DIVISOR)
        return false;
    const SDL_Point middle = {p.iX + p.iW / 2, p.iY + p.iH / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); i++)
    {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&middle, &r) && p.iW <= r.w && p.iH <= r.h)
            return true;
    }
    return false;
}

// Where the window opens: the place asked for when it lies on a display, else the default.
// Drivers without a desktop always take the default, so tests and replays never depend on a
// place remembered by a played game.
strWindowPlace StartingPlace(const strWindowPlace* pPlace)
{
    if (!pPlace || pPlace->iW <= 0 || IsHeadlessDriver())
        return DefaultPlace();
    if (IsOnADisplay(*pPlace))
        return *pPlace;
    PLATFORM_LOG___Printf("Window: the remembered place %d,%d %dx%d lies on no display, the window opens in the middle",
                          pPlace->iX, pPlace->iY, pPlace->iW, pPlace->iH);
    return DefaultPlace();
}

// A window manager puts its frame's corner where the window asked to open, so the window itself
// lands a title bar lower, and would sink by one more every run. Once the frame is there (its
// size known), the window is moved back so that its own corner stands at the remembered place.
void SettlePlace(SDL_Window* pWindow)
{
    int iTop = 0, iLeft = 0, iBottom = 0, iRight = 0;
    g_iFramesToSettle--;
    if (SDL_GetWindowBordersSize(pWindow, &iTop, &iLeft, &iBottom, &iRight) != 0 || (iTop == 0 && iLeft == 0))
        return;
    int iX = 0, iY = 0;
    SDL_GetWindowPosition(pWindow, &iX, &iY);
    if (iX != g_Windowed.iX || iY != g_Windowed.iY)
        SDL_SetWindowPosition(pWindow, g_Windowed.iX, g_Windowed.iY);
    g_iFramesToSettle = 0;
}

bool SamePlace(const strWindowPlace& a, const strWindowPlace& b)
{
    return a.iX == b.iX && a.iY == b.iY && a.iW == b.iW && a.iH == b.iH;
}

// Keeps the window's place while it is a plain window (neither full screen, maximised, minimised
// nor hidden), so full screen can go back to it and the game can remember it. A place counts
// once it has held for a few frames: on the way to full screen from the maximise button the
// window has the screen's size for a moment before it is flagged maximised, or after it was
// restored.
void NoteWindowedPlace()
{
    SDL_Window* pWindow = PLATFORM___Window();
    const Uint32 NOT_PLAIN = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                             SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    if (!pWindow || IsHeadlessDriver())
        return;
    if (SDL_GetWindowFlags(pWindow) & NOT_PLAIN)
    {
        g_iFramesSeen = 0;
        return;
    }
    if (g_iFramesToSettle > 0)
    {
        SettlePlace(pWindow);
        return;
    }
    strWindowPlace now;
    SDL_GetWindowPosition(pWindow, &now.iX, &now.iY);
    SDL_GetWindowSize(pWindow, &now.iW, &now.iH);
    g_iFramesSeen = SamePlace(now, g_Seen) ? g_iFramesSeen + 1 : 1;
    g_Seen = now;
    if (g_iFramesSeen >= FRAMES_TO_TRUST_A_PLACE)
        g_Windowed = now;
}
} // namespace

void strWindowPlace::Init()
{
    iX = iY = iW = iH = 0;
}

void strWindowView::Init()
{
    iWindowW = iWindowH = iPixelsW = iPixelsH = iBufferW = iBufferH = 0;
}

bool PLATFORM_WINDOW___Create(int iWidth, int iHeight, bool bFullScreen, const char* szTitle,
                              const strWindowPlace* pPlace)
{
    if (PLATFORM___Window())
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
    // screen) and the player can give the picture any size; high-density outputs draw it with
    // all of their pixels.
    g_Windowed = StartingPlace(pPlace);
    g_iFramesToSettle = IsDefaultPlace(g_Windowed) ? 0 : FRAMES_TO_SETTLE;
    g_iFramesSeen = 0;
    Uint32 uiFlags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                     (bFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* pWindow = SDL_CreateWindow(szTitle ? szTitle : "", g_Windowed.iX, g_Windowed.iY, g_Windowed.iW,
                                           g_Windowed.iH, uiFlags);
    if (!pWindow)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___Create(): SDL_CreateWindow() failed...");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    PLATFORM___SetWindow(pWindow);
    SDL_SetWindowMinimumSize(pWindow, iWidth / MIN_WINDOW_DIVISOR, iHeight / MIN_WINDOW_DIVISOR);
    PLATFORM___SetRenderer(CreateRenderer(pWindow));
    if (PLATFORM___Renderer())
        PLATFORM___SetBackBuffer(CreateBackBuffer());
    if (!PLATFORM___Renderer() || !PLATFORM___BackBuffer())
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___Create(): SDL_CreateRenderer() failed...");
        PLATFORM_WINDOW___Destroy();
        return false;
    }
    g_bRendererLost = false;
    g_bHeadlessFocused = true;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(PLATFORM___Renderer(), &info) == 0)
        PLATFORM_LOG___Printf("Renderer: %s (video driver %s)", info.name, SDL_GetCurrentVideoDriver());
    SDL_RaiseWindow(pWindow);
    // The window shows black at once, before anything is loaded.
    PLATFORM_WINDOW___BeginFrame();
    PLATFORM_WINDOW___Present();
    return true;
}

void PLATFORM_WINDOW___Destroy()
{
    if (PLATFORM___BackBuffer())
        SDL_DestroyTexture(PLATFORM___BackBuffer());
    PLATFORM___SetBackBuffer(nullptr);
    RENDER___ReleaseDeviceTextures(); // they are made again on a later renderer
    if (PLATFORM___Renderer())
        SDL_DestroyRenderer(PLATFORM___Renderer());
    PLATFORM___SetRenderer(nullptr);
    if (PLATFORM___Window())
    {
        SDL_DestroyWindow(PLATFORM___Window());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    PLATFORM___SetWindow(nullptr);
    g_bRendererLost = false;
}

bool PLATFORM_WINDOW___Exists()
{
    return PLATFORM___Window() != nullptr;
}

bool PLATFORM_WINDOW___Place(strWindowPlace* pOut)
{
    if (!pOut || !PLATFORM___Window() || IsHeadlessDriver())
        return false;
    if (IsDefaultPlace(g_Windowed))
        return false;
    *pOut = g_Windowed;
    return true;
}

void PLATFORM_WINDOW___SetTitle(const char* szTitle)
{
    if (PLATFORM___Window() && szTitle)
        SDL_SetWindowTitle(PLATFORM___Window(), szTitle);
}

bool PLATFORM_WINDOW___SetIcon(const uint32_t* pPixels, int iWidth, int iHeight)
{
    if (!PLATFORM___Window() || !pPixels || iWidth <= 0 || iHeight <= 0)
        return false;
    // SDL copies the picture into the window manager's property, so the surface can go at once.
    SDL_Surface* pSurface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pPixels), iWidth, iHeight, 32,
                                                               iWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!pSurface)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___SetIcon(): SDL_CreateRGBSurfaceWithFormatFrom() failed...");
        return false;
    }
    SDL_SetWindowIcon(PLATFORM___Window(), pSurface);
    SDL_FreeSurface(pSurface);
    return true;
}

bool PLATFORM_WINDOW___SetFullScreen(bool bFullScreen)
{
    SDL_Window* pWindow = PLATFORM___Window();
    if (!pWindow)
        return false;
    if (SDL_SetWindowFullscreen(pWindow, bFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    {
        LogSdlError("ERROR in PLATFORM_WINDOW___SetFullScreen(): SDL_SetWindowFullscreen() failed...");
        return false;
    }
    if (!bFullScreen)
    {
        SDL_SetWindowSize(pWindow, g_Windowed.iW, g_Windowed.iH);
        SDL_SetWindowPosition(pWindow, g_Windowed.iX, g_Windowed.iY);
    }
    SDL_RaiseWindow(pWindow);
    return true;
}

void PLATFORM_WINDOW___BringToFront()
{
    SDL_Window* pWindow = PLATFORM___Window();
    if (!pWindow)
        return;
    PLATFORM_LOG___Print("Another copy of the game was started: this window comes to the front");
    if (SDL_GetWindowFlags(pWindow) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(pWindow);
    SDL_ShowWindow(pWindow);
    SDL_RaiseWindow(pWindow);
}

bool PLATFORM_WINDOW___IsFullScreen()
{
    SDL_Window* pWindow = PLATFORM___Window();
    return pWindow && (SDL_GetWindowFlags(pWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool PLATFORM_WINDOW___HasFocus()
{
    SDL_Window* pWindow = PLATFORM___Window();
    if (!pWindow)
        return false;
    // Headless video drivers have no keyboard focus at all: their only window counts as
    // focused unless a reported focus change says otherwise.
    if (IsHeadlessDriver())
        return g_bHeadlessFocused;
    return SDL_GetKeyboardFocus() == pWindow;
}

void PLATFORM_WINDOW___NoteFocus(bool bFocused)
{
    g_bHeadlessFocused = bFocused;
}

bool PLATFORM_WINDOW___IsDrawable()
{
    if (g_bRendererLost)
        PLATFORM_WINDOW___RecoverRenderer();
    SDL_Window* pWindow = PLATFORM___Window();
    if (!pWindow || !PLATFORM___Renderer() || !PLATFORM___BackBuffer() || g_bRendererLost)
        return false;
    // A minimised or unmapped window shows nothing, windowed or full screen: drawing it would
    // only burn the processor.
    return (SDL_GetWindowFlags(pWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void PLATFORM_WINDOW___BeginFrame()
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer || !PLATFORM___BackBuffer() || RENDER___PixelsSkipped())
        return;
    SDL_SetRenderTarget(pRenderer, PLATFORM___BackBuffer());
    SDL_SetRenderDrawBlendMode(pRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(pRenderer, 0, 0, 0, 255);
    SDL_RenderClear(pRenderer);
}

// The back buffer scaled into the window, black bars beside a picture of another aspect.
static void ShowBackBuffer(SDL_Renderer* pRenderer, SDL_Texture* pBackBuffer)
{
    SDL_SetRenderTarget(pRenderer, nullptr);
    SDL_SetRenderDrawColor(pRenderer, 0, 0, 0, 255);
    SDL_RenderClear(pRenderer);
    const SDL_Rect r = PresentRect(pRenderer);
    SDL_SetTextureScaleMode(pBackBuffer, ScaleModeFor(r));
    SDL_RenderCopy(pRenderer, pBackBuffer, nullptr, &r);
    SDL_RenderPresent(pRenderer);
    // Drawing between frames (and the next frame's sprites) goes to the back buffer again.
    SDL_SetRenderTarget(pRenderer, pBackBuffer);
}

void PLATFORM_WINDOW___Present()
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    SDL_Texture* pBackBuffer = PLATFORM___BackBuffer();
    if (!pRenderer || !pBackBuffer)
        return;
    if (!RENDER___PixelsSkipped())
        ShowBackBuffer(pRenderer, pBackBuffer);
    NoteWindowedPlace();
}

bool PLATFORM_WINDOW___ReadBackBuffer(uint32_t* pPixels)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pPixels || !pRenderer || !PLATFORM___BackBuffer())
        return false;
    SDL_Texture* pOldTarget = SDL_GetRenderTarget(pRenderer);
    SDL_SetRenderTarget(pRenderer, PLATFORM___BackBuffer());
    int iResult = SDL_RenderReadPixels(pRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pPixels, g_iWidth * 4);
    SDL_SetRenderTarget(pRenderer, pOldTarget);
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

void PLATFORM_WINDOW___MapToBackBuffer(const strWindowView& view, int iX, int iY, int* pOutX, int* pOutY)
{
    int x, y, w, h;
    PLATFORM_WINDOW___FitRect(view.iPixelsW, view.iPixelsH, view.iBufferW, view.iBufferH, &x, &y, &w, &h);
    if (pOutX)
        *pOutX = MapAxis(iX, view.iWindowW, view.iPixelsW, x, w, view.iBufferW);
    if (pOutY)
        *pOutY = MapAxis(iY, view.iWindowH, view.iPixelsH, y, h, view.iBufferH);
}

void PLATFORM_WINDOW___Size(int* pW, int* pH)
{
    int iW = g_iWidth, iH = g_iHeight;
    if (PLATFORM___Window())
        SDL_GetWindowSize(PLATFORM___Window(), &iW, &iH);
    if (pW)
        *pW = iW;
    if (pH)
        *pH = iH;
}

void PLATFORM_WINDOW___WindowToBackBuffer(int iX, int iY, int* pOutX, int* pOutY)
{
    PLATFORM_WINDOW___MapToBackBuffer(CurrentView(), iX, iY, pOutX, pOutY);
}

void PLATFORM_WINDOW___RecoverRenderer()
{
    if (!PLATFORM___Renderer())
        return;
    // Every device texture died with the device: the back buffer is made again here, the
    // game's textures are made again from their kept pixels when next drawn.
    RENDER___ReleaseDeviceTextures();
    if (PLATFORM___BackBuffer())
        SDL_DestroyTexture(PLATFORM___BackBuffer());
    PLATFORM___SetBackBuffer(CreateBackBuffer());
    g_bRendererLost = (PLATFORM___BackBuffer() == nullptr);
}
