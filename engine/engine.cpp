// The engine's per-frame services and life cycle: start-up and shutdown of the engine modules,
// the frame clock, the frame loop's single pass, and the quit request.
#include "engine/engine.h"

#include "engine/console.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/frame_pacing.h"
#include "platform/events.h"
#include "platform/single_instance.h"
#include "platform/window.h"

#include <cstdio>
#include <mutex>

strGameVariables GameState;
strEngineMainVariables EngineMainVariables;

namespace {
// Serialises every clock reading with the music thread.
std::mutex rGetCurrentTimeSemaphor;

bool g_bQuitRequested = false;
const strGameInterface* g_pGame = nullptr;

// Without focus nothing in the game moves (no clock, no input), so the picture drawn at the
// first unfocused frame stays right: it is drawn again only when the window loses it.
bool g_bStillPictureShown = false;

// The frame clock's sources besides the real one (drivers and tests).
double g_dFixedFrameTime = 0.0;
double g_dFixedClock = 0.0;
double (*g_pfnClock)() = nullptr;

// Frames and frame time since dFPS was last computed.
uint32_t g_uiFpsFrames = 0;
double g_dFpsTime = 0.0;

// When the held-back repeated log lines were last counted out.
double g_dLastRepeatFlush = 0.0;

const double MIN_FRAME_TIME = 0.00001;
const double FPS_INTERVAL = 0.2;
const double REPEAT_FLUSH_INTERVAL = 1.0;
const int TITLE_MAX_CHARACTERS = 199;
const double FINAL_FRAME_PAUSE = 0.04;
// A window nobody can see wakes for events or, at the latest, after this long.
const int NOT_DRAWABLE_WAIT_MS = 100;

double ReadFrameClock()
{
    if (g_dFixedFrameTime > 0.0)
    {
        g_dFixedClock += g_dFixedFrameTime;
        return g_dFixedClock;
    }
    if (g_pfnClock)
        return g_pfnClock();
    return rGetCurrentTime();
}

void UpdateFps(double dMeasured)
{
    g_uiFpsFrames++;
    g_dFpsTime += dMeasured;
    if (g_dFpsTime > FPS_INTERVAL)
    {
        GameState.dFPS = g_uiFpsFrames / g_dFpsTime;
        g_uiFpsFrames = 0;
        g_dFpsTime = 0.0;
    }
}

void FlushRepeatedLogLinesOncePerSecond()
{
    double dNow = rGetCurrentTime();
    if (dNow - g_dLastRepeatFlush < REPEAT_FLUSH_INTERVAL)
        return;
    g_dLastRepeatFlush = dNow;
    Console.FlushRepeatCounts();
}

// One member of the registered game, when there is a game and it has that member.
void CallGame(void (*strGameInterface::*pMember)())
{
    if (g_pGame && g_pGame->*pMember)
        (g_pGame->*pMember)();
}

void HandleWindowRequests(const strPlatformEvents& events)
{
    if (events.bMaximiseRequested)
        CallGame(&strGameInterface::pfnMaximiseRequested);
    if (events.bQuitRequested && !g_bQuitRequested)
    {
        EngineMainVariables.bExternalShutdown = true;
        ENGINE_Quit();
    }
}
} // namespace

void ENGINE_RegisterGame(const strGameInterface* pGame)
{
    g_pGame = pGame;
}

void strGameVariables::Init()
{
    dLastTime = -1.0;
    dTimeTotal = 0.0;
    dFrameTime = MAX_FRAME_TIME;
    iIteration = 0;
    dFPS = 10.0;
}

void strEngineMainVariables::Init()
{
    szWindowTitle[0] = 0;
    hInstance = nullptr;
    hWnd = nullptr;
    hIcon = nullptr;
    bExternalShutdown = false;
}

bool ENGINE_Init(void* hInstance)
{
    Console.DeleteRaportFile();
    char szFailed[ENGINE_PATH_SIZE];
    rFileSystem___ChooseDataFolder(szFailed, sizeof(szFailed));
    char szLockFolder[ENGINE_PATH_SIZE];
    rFileSystem___LogFolder(szLockFolder, sizeof(szLockFolder));
    if (!PLATFORM___AcquireSingleInstanceLock(szLockFolder))
    {
        PLATFORM_DISPLAY___PrintError(PLATFORM___AskRunningCopyToShow(szLockFolder)
                                          ? "Velmora is already running: its window is brought to the front"
                                          : "Velmora is already running");
        return false;
    }
    ENGINE_ForgetQuitRequest();
    EngineMainVariables.Init();
    EngineMainVariables.hInstance = hInstance;
    g_InitGraphicsParams.Init();
    g_bGraphicsInitted = false;
    rMEMORY_SYSTEM_Init();
    rFileSystem___Init();
    TIMER___Init();
    rInitTextures();
    rInitSprites();
    rInitKeyboard();
    return true;
}

int ENGINE_Update()
{
    FlushRepeatedLogLinesOncePerSecond();
    if (Update_Direct3D_Focus() != 0)
        return ENGINE_FRAME_NOT_DRAWABLE;
    if (!rGraphicsHasFocus())
        return ENGINE_FRAME_OUT_OF_FOCUS;
    TIMER___Update();
    rClearAllSprites();
    Update_Keyboard();
    return ENGINE_FRAME_FOCUSED;
}

void ENGINE_Render()
{
    if (g_InitGraphicsParams.iRenderer != GRAPHICS_RENDERER_DEFAULT || !g_bGraphicsInitted)
        return;
    rGraphicsBeginFrame();
    rUpdateRenderOrderOfAllTextures();
    rPrepareToRenderAllSprites();
    rRenderAllSprites();
    rGraphicsPresent();
    if (rKeyWentDown(VK_F12) && g_InitGraphicsParams.bFullScreen)
        ENGINE_TakeScreenShot();
}

void ENGINE_Quit()
{
    Console.Print("ENGINE_Quit(): Bye, Bye...");
    g_bQuitRequested = true;
}

bool ENGINE_QuitRequested()
{
    return g_bQuitRequested;
}

void ENGINE_ForgetQuitRequest()
{
    g_bQuitRequested = false;
}

void ENGINE_DeInit()
{
    rDeInitKeyboard();
    rFileSystem___DeInit();
    TIMER___DeInit();
    rDeInitSprites();
    rDeInitTextures();
    rDeInitGraphics();
    Console.FlushRepeatCounts();
    rMEMORY_SYSTEM_DeInit();
    PLATFORM___ReleaseSingleInstanceLock();
}

void rSetWindowTitle(const char* szText)
{
    if (!szText)
        return;
    snprintf(EngineMainVariables.szWindowTitle, sizeof(EngineMainVariables.szWindowTitle), "%.*s",
             TITLE_MAX_CHARACTERS, szText);
    PLATFORM_WINDOW___SetTitle(EngineMainVariables.szWindowTitle);
}

bool ENGINE_RunFrame()
{
    strPlatformEvents events;
    PLATFORM_EVENTS___Pump(&events);
    HandleWindowRequests(events);
    if (g_bQuitRequested)
        return false;
    switch (ENGINE_Update())
    {
    case ENGINE_FRAME_FOCUSED:
        g_bStillPictureShown = false;
        CallGame(&strGameInterface::pfnUpdate);
        CallGame(&strGameInterface::pfnRender);
        ENGINE_Render();
        break;
    case ENGINE_FRAME_OUT_OF_FOCUS:
        // Clock, input and sprite list stand still; the music and the sound pause still run.
        CallGame(&strGameInterface::pfnUpdateOutOfFocus);
        if (!g_bStillPictureShown || events.bPictureLost)
        {
            CallGame(&strGameInterface::pfnRender);
            ENGINE_Render();
            g_bStillPictureShown = true;
        }
        break;
    default:
        g_bStillPictureShown = false;
        CallGame(&strGameInterface::pfnUpdateOutOfFocus);
        // Nothing can be shown: give the processor back until something happens.
        PLATFORM_PACING___WaitForEvents(NOT_DRAWABLE_WAIT_MS);
        return true;
    }
    PLATFORM_PACING___EndFrame(rGraphicsHasFocus());
    return true;
}

void ENGINE_Shutdown()
{
    CallGame(&strGameInterface::pfnDeInit);
    ENGINE_Update();
    // A last black frame, so the window does not show torn-down pictures while closing.
    ENGINE_Render();
    PLATFORM_CLOCK___Sleep(FINAL_FRAME_PAUSE);
    ENGINE_DeInit();
}

void TIMER___Init()
{
    GameState.Init();
    g_uiFpsFrames = 0;
    g_dFpsTime = 0.0;
    g_dFixedClock = 0.0;
    // The only seeding of the game's random numbers: milliseconds of the monotonic clock.
    RANDOM___Seed(static_cast<uint32_t>(static_cast<uint64_t>(PLATFORM_CLOCK___Seconds() * 1000.0)));
}

void TIMER___Update()
{
    if (GameState.dLastTime < 0.0)
    {
        // First frame: only record the clock; dFrameTime keeps its 0.1.
        GameState.dLastTime = ReadFrameClock();
        GameState.iIteration++;
        UpdateFps(0.0);
        return;
    }
    double dNow;
    do
    {
        dNow = ReadFrameClock();
        GameState.dFrameTime = dNow - GameState.dLastTime;
        if (GameState.dFrameTime > MAX_FRAME_TIME)
            GameState.dFrameTime = MAX_FRAME_TIME;
    } while (GameState.dFrameTime < MIN_FRAME_TIME);
    GameState.dTimeTotal += GameState.dFrameTime;
    // The real reading: time lost to the clamp is dropped, so a stall slows the game down.
    GameState.dLastTime = dNow;
    GameState.iIteration++;
    UpdateFps(GameState.dFrameTime);
}

void TIMER___DeInit()
{
    g_dFixedFrameTime = 0.0;
}

double rGetCurrentTime()
{
    std::lock_guard<std::mutex> lock(rGetCurrentTimeSemaphor);
    return PLATFORM_CLOCK___Seconds();
}

void TIMER___SetFixedFrameTime(double dt)
{
    g_dFixedFrameTime = dt > 0.0 ? (dt < MIN_FRAME_TIME ? MIN_FRAME_TIME : dt) : 0.0;
    g_dFixedClock = GameState.dLastTime > 0.0 ? GameState.dLastTime : 0.0;
}

bool TIMER___IsFixedFrameTime()
{
    return g_dFixedFrameTime > 0.0;
}

void ENGINE_StartFramePacing()
{
    if (!TIMER___IsFixedFrameTime() && !PLATFORM_PACING___IsStarted())
        PLATFORM_PACING___Start();
}

void TIMER___SetClockSource(double (*pfnClock)())
{
    g_pfnClock = pfnClock;
}
