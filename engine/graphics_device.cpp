// The graphics device over the platform window: parameters, the window's remembered place, mode
// switches, per-frame usability, presenting and screenshots.
#include "engine/graphics_device.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/texture.h"
#include "engine/window_place.h"
#include "platform/events.h"
#include "platform/paths.h"
#include "platform/window.h"

#include <cstdio>
#include <cstdlib>

strInitGraphicsParams g_InitGraphicsParams;
bool g_bGraphicsInitted = false;

namespace {
const int SCREENSHOT_MAX_NUMBER = 1000;
// The window's icon lies beside the packs as a picture with its alpha mask, like every picture
// the game shows, so it is found wherever the packs are.
const char* const WINDOW_ICON_FILE = "velmora_icon.bmp";

// A window without its icon still works: the failure is only logged.
void GiveTheWindowItsIcon()
{
    if (Oblicz_Wielkosc_Pliku(WINDOW_ICON_FILE) < 1)
    {
        Console.Print(" ");
        Console.Printf("ERROR in rInitGraphics(): no window icon \"%s\" beside the packs...", WINDOW_ICON_FILE);
        Console.Print(" ");
        return;
    }
    strTexture* t = rLoadTexture(WINDOW_ICON_FILE);
    if (t && rAddAlphaMaskToTextureBMP(t))
        PLATFORM_WINDOW___SetIcon(t->data, t->iWidth, t->iHeight);
    rDestroyTexture(&t);
}
} // namespace

void strInitGraphicsParams::Init()
{
    iRenderer = 0;
    iWidth = 0;
    iHeight = 0;
    iBitsPerPixel = 0;
    bFullScreen = false;
}

bool rInitGraphics(const strInitGraphicsParams* pParams)
{
    if (!pParams)
        return false;
    g_InitGraphicsParams = *pParams;
    strWindowPlace place;
    place.Init();
    WINDOW_PLACE___Load(&place);
    bool bOk = pParams->iRenderer == GRAPHICS_RENDERER_DEFAULT &&
               PLATFORM_WINDOW___Create(pParams->iWidth, pParams->iHeight, pParams->bFullScreen,
                                        EngineMainVariables.szWindowTitle, &place);
    if (!bOk)
    {
        Console.Print(" ");
        Console.Print("ERROR in rInitGraphics(): graphics init failed...");
        Console.Print(" ");
        return false;
    }
    g_bGraphicsInitted = true;
    GiveTheWindowItsIcon();
    return true;
}

bool rGraphicsChangeMode(bool bFullScreen)
{
    if (!g_bGraphicsInitted)
        return false;
    g_InitGraphicsParams.bFullScreen = bFullScreen;
    if (PLATFORM_WINDOW___SetFullScreen(bFullScreen))
        return true;
    Console.Print(" ");
    Console.Print("ERROR in rGraphicsChangeMode(): the mode switch failed...");
    Console.Print(" ");
    g_InitGraphicsParams.bFullScreen = PLATFORM_WINDOW___IsFullScreen();
    return false;
}

void rDeInitGraphics()
{
    if (!g_bGraphicsInitted || g_InitGraphicsParams.iRenderer != GRAPHICS_RENDERER_DEFAULT)
        return;
    strWindowPlace place;
    if (PLATFORM_WINDOW___Place(&place))
        WINDOW_PLACE___Store(place);
    PLATFORM_WINDOW___Destroy();
    g_bGraphicsInitted = false;
}

int Update_Direct3D_Focus()
{
    if (g_InitGraphicsParams.iRenderer != GRAPHICS_RENDERER_DEFAULT || !g_bGraphicsInitted)
        return 2;
    return PLATFORM_WINDOW___IsDrawable() ? 0 : 2;
}

bool rGraphicsHasFocus()
{
    return PLATFORM_INPUT___IsOverridden() || PLATFORM_WINDOW___HasFocus();
}

void rGraphicsBeginFrame()
{
    PLATFORM_WINDOW___BeginFrame();
}

void rGraphicsPresent()
{
    PLATFORM_WINDOW___Present();
}

void rScreenShotFileName(const char* szFolder, char* szOut, int iSize)
{
    if (!szOut || iSize <= 0)
        return;
    const char* szDir = (szFolder && szFolder[0]) ? szFolder : ".";
    for (int i = 1; i <= SCREENSHOT_MAX_NUMBER; i++)
    {
        snprintf(szOut, iSize, "%s/scr%05d.bmp", szDir, i);
        if (!PLATFORM_PATHS___Exists(szOut))
            return;
    }
    // Every number is taken: the first one is overwritten.
    snprintf(szOut, iSize, "%s/scr%05d.bmp", szDir, 1);
}

void ENGINE_TakeScreenShot()
{
    int iWidth = g_InitGraphicsParams.iWidth;
    int iHeight = g_InitGraphicsParams.iHeight;
    if (!g_bGraphicsInitted || iWidth <= 0 || iHeight <= 0)
        return;
    // A one-off block of about 2 MB: taken from the heap directly, not from the tracked table,
    // so a screenshot never competes with the game for its 4000 entries.
    uint32_t* pPixels = static_cast<uint32_t*>(malloc(static_cast<size_t>(iWidth) * iHeight * 4));
    if (!pPixels)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in ENGINE_TakeScreenShot(): not enough RAM?");
        Console.Print(" ");
        return;
    }
    if (PLATFORM_WINDOW___ReadBackBuffer(pPixels))
    {
        char szPath[600];
        char szProgramFolder[ENGINE_PATH_SIZE];
        PLATFORM_PATHS___ExecutableFolder(szProgramFolder, sizeof(szProgramFolder));
        rScreenShotFileName(szProgramFolder, szPath, sizeof(szPath));
        if (!PLATFORM_WINDOW___SaveBMP24(szPath, pPixels, iWidth, iHeight))
        {
            // The program's folder is read-only (an installed game): use the data folder.
            rScreenShotFileName(g_szAppDataPath, szPath, sizeof(szPath));
            if (!PLATFORM_WINDOW___SaveBMP24(szPath, pPixels, iWidth, iHeight))
            {
                Console.Print(" ");
                Console.Print("ERROR in ENGINE_TakeScreenShot(): the picture could not be written...");
                Console.Print(szPath);
                Console.Print(" ");
            }
        }
    }
    else
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in ENGINE_TakeScreenShot(): reading the back buffer failed...");
        Console.Print(" ");
    }
    free(pPixels);
}
