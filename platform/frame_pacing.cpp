// Frame pacing over SDL's vsync and a monotonic-clock sleep.
#include "platform/frame_pacing.h"

#include "platform/clock.h"
#include "platform/platform_log.h"
#include "platform/platform_sdl.h"

namespace {
const double VSYNC_LIMITER_SHARE = 0.95;

bool g_bStarted = false;
bool g_bVsync = false;
int g_iHz = PACING_DEFAULT_REFRESH_HZ;
double g_dPeriod = 1.0 / PACING_DEFAULT_REFRESH_HZ;
double g_dLastFrameEnd = 0.0;
SDL_Renderer* g_pPacedRenderer = nullptr;

int RefreshRate()
{
    SDL_Window* pWindow = PLATFORM___Window();
    SDL_DisplayMode mode;
    if (pWindow && SDL_GetWindowDisplayMode(pWindow, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    int iDisplay = pWindow ? SDL_GetWindowDisplayIndex(pWindow) : 0;
    if (SDL_GetCurrentDisplayMode(iDisplay < 0 ? 0 : iDisplay, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return PACING_DEFAULT_REFRESH_HZ;
}

// Vsync on the current renderer; false where the renderer has none. SDL's software renderer
// accepts the request but cannot wait for a retrace, so it is paced by the limiter alone.
bool TurnVsyncOn()
{
    g_pPacedRenderer = PLATFORM___Renderer();
    SDL_RendererInfo info;
    if (!g_pPacedRenderer || SDL_GetRendererInfo(g_pPacedRenderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
        return false;
    return SDL_RenderSetVSync(g_pPacedRenderer, 1) == 0;
}
} // namespace

double PLATFORM_PACING___FramePeriod(int iHz, bool bVsync)
{
    const double dPeriod = 1.0 / (iHz > 0 ? iHz : PACING_DEFAULT_REFRESH_HZ);
    return bVsync ? dPeriod * VSYNC_LIMITER_SHARE : dPeriod;
}

void PLATFORM_PACING___Start()
{
    g_iHz = RefreshRate();
    g_bVsync = TurnVsyncOn();
    g_dPeriod = PLATFORM_PACING___FramePeriod(g_iHz, g_bVsync);
    g_dLastFrameEnd = PLATFORM_CLOCK___Seconds();
    g_bStarted = true;
    SDL_RendererInfo info;
    const char* szDriver = g_pPacedRenderer && SDL_GetRendererInfo(g_pPacedRenderer, &info) == 0 ? info.name : "none";
    PLATFORM_LOG___Printf("Renderer: %s, frames paced by %s at %d Hz", szDriver, g_bVsync ? "vsync" : "a sleep limiter", g_iHz);
}

bool PLATFORM_PACING___IsStarted()
{
    return g_bStarted;
}

void PLATFORM_PACING___EndFrame(bool bFocused)
{
    if (!g_bStarted)
        return;
    if (PLATFORM___Renderer() != g_pPacedRenderer)
    {
        g_bVsync = TurnVsyncOn(); // a new renderer starts without vsync
        g_dPeriod = PLATFORM_PACING___FramePeriod(g_iHz, g_bVsync);
    }
    const double dPeriod = bFocused ? g_dPeriod : 1.0 / PACING_UNFOCUSED_FPS;
    const double dDue = g_dLastFrameEnd + dPeriod;
    const double dNow = PLATFORM_CLOCK___Seconds();
    PLATFORM_CLOCK___Sleep(dDue - dNow);
    // A frame that ran late starts the count afresh instead of rushing the next ones.
    g_dLastFrameEnd = dNow > dDue ? dNow : dDue;
}

void PLATFORM_PACING___WaitForEvents(int iMaxMilliseconds)
{
    SDL_WaitEventTimeout(nullptr, iMaxMilliseconds);
    g_dLastFrameEnd = PLATFORM_CLOCK___Seconds();
}
