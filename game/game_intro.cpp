// Loading-screen state machine. The pictures, the logos and the click button arrive with the
// loading-screen work; until the button exists the click-to-play state passes at once.
#include "game/game_intro.h"

#include "engine/console.h"

namespace {
bool g_bInitted = false;
int g_iState = INTRO_CREATED;
double g_dStateTime = 0.0;
double g_dLoadingCoef = 0.0;
int g_iNumLoadedScreens = 0;

const double LOGO_SECONDS = 4.0;
const double LEAVING_SECONDS = 2.0;

void SetState(int iState)
{
    g_iState = iState;
    g_dStateTime = 0.0;
}
} // namespace

void GAME_INTRO___Init()
{
    if (g_bInitted)
        return;
    g_bInitted = true;
    g_iNumLoadedScreens = 0;
    g_dLoadingCoef = 0.0;
    SetState(INTRO_CREATED);
}

void GAME_INTRO___DeInit()
{
    g_bInitted = false;
}

void GAME_INTRO___Update(double dt)
{
    if (!g_bInitted)
        return;
    switch (g_iState)
    {
    case INTRO_CREATED:
        SetState(INTRO_LOGOS);
        if (g_iNumLoadedScreens == 0)
            SetState(INTRO_LOADING);
        break;
    case INTRO_LOGOS:
        g_dStateTime += dt;
        if (g_dStateTime > LOGO_SECONDS * g_iNumLoadedScreens)
            SetState(INTRO_LOADING);
        break;
    case INTRO_LOADING:
        g_dStateTime += dt;
        break;
    case INTRO_LOADED:
        SetState(INTRO_CLICK_TO_PLAY);
        break;
    case INTRO_CLICK_TO_PLAY:
        SetState(INTRO_LEAVING);
        break;
    case INTRO_LEAVING:
        g_dStateTime += dt;
        if (g_dStateTime > LEAVING_SECONDS)
            SetState(INTRO_FINISHED);
        break;
    default:
        GAME_INTRO___DeInit();
        break;
    }
}

void GAME_INTRO___Render()
{
}

bool GAME_INTRO___AllowLoadingResources()
{
    return g_iState == INTRO_LOADING;
}

bool GAME_INTRO___AllowProgress()
{
    return g_iState > INTRO_CLICK_TO_PLAY;
}

void GAME_INTRO___LoadingResourcesFinished()
{
    if (g_iState != INTRO_LOADING)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in GAME_INTRO___LoadingResourcesFinished(): bad actual state!");
        Console.Print(" ");
        return;
    }
    SetState(INTRO_LOADED);
}

void GAME_INTRO___SetLoadingCoef(double dCoef)
{
    g_dLoadingCoef = dCoef < 0.0 ? 0.0 : (dCoef > 1.0 ? 1.0 : dCoef);
}

int GAME_INTRO___State()
{
    return g_iState;
}
