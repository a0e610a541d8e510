// The connection to the display and the last-resort messages to the player.
#include "platform/display.h"

#include "platform/platform_sdl.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
const char* const PROGRAM_NAME = "velmora";
const size_t REASON_SIZE = 512;
char g_szReason[REASON_SIZE];

// SDL shows its message box from a child process and waits for it, so the box outlives a game
// that is killed meanwhile. While a box shows, every child forked dies with the game.
volatile sig_atomic_t g_bBoxShowing = 0;
pid_t g_BoxOwner = 0;

void DieWithTheGame()
{
    if (!g_bBoxShowing)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != g_BoxOwner) // the game ended before the line above could take effect
        _exit(1);
}

// SDL turns SIGTERM and SIGINT into a quit event, which nobody reads while the box waits: they
// end the game at once instead (and so the box). A signal the game was started to ignore stays
// ignored.
void LetSignalsEndTheGame()
{
    const int SIGNALS[] = {SIGTERM, SIGINT};
    for (int iSignal : SIGNALS)
    {
        struct sigaction old;
        if (sigaction(iSignal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            signal(iSignal, SIG_DFL);
    }
}

// Adds "driver: SDL's reason" to the reason, separated by "; ", cut at the buffer's end.
void AddReason(const char* szDriver, const char* szError)
{
    size_t uiUsed = strlen(g_szReason);
    if (uiUsed + 1 >= sizeof(g_szReason))
        return;
    if (snprintf(g_szReason + uiUsed, sizeof(g_szReason) - uiUsed, "%s%s: %s", uiUsed ? "; " : "", szDriver, szError) < 0)
        g_szReason[uiUsed] = '\0'; // a failed write leaves the reason as it was
}

// For the desktop drivers the environment variable they need says most; SDL's own message
// follows it, since it alone tells a display that refused us from one that is not there.
const char* FailureReason(const char* szDriver, char* szOut, size_t uiSize)
{
    const char* szSdl = SDL_GetError();
    const bool bSdlSays = szSdl && szSdl[0];
    const char* szVariable = strcmp(szDriver, "x11") == 0 ? "DISPLAY" : (strcmp(szDriver, "wayland") == 0 ? "WAYLAND_DISPLAY" : nullptr);
    if (!szVariable)
        return bSdlSays ? szSdl : "not available here";
    const char* szValue = SDL_getenv(szVariable);
    int iUsed = 0;
    if (!szValue || !szValue[0])
        iUsed = snprintf(szOut, uiSize, "%s is not set", szVariable);
    else
        iUsed = snprintf(szOut, uiSize, "nothing answers at %s=%s", szVariable, szValue);
    if (bSdlSays && iUsed > 0 && static_cast<size_t>(iUsed) < uiSize)
        snprintf(szOut + iUsed, uiSize - static_cast<size_t>(iUsed), " (SDL: %s)", szSdl);
    return szOut;
}

bool TryDriver(const char* szDriver)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, szDriver);
    SDL_ClearError();
    bool bOk = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!bOk)
    {
        char szWhy[REASON_SIZE];
        AddReason(szDriver, FailureReason(szDriver, szWhy, sizeof(szWhy)));
    }
    return bOk;
}
} // namespace

bool PLATFORM_DISPLAY___IsHeadlessDriver(const char* szDriver)
{
    return szDriver && (strcmp(szDriver, "offscreen") == 0 || strcmp(szDriver, "dummy") == 0 ||
                        strcmp(szDriver, "evdev") == 0);
}

bool PLATFORM_DISPLAY___Open()
{
    g_szReason[0] = 0;
    const char* szAsked = SDL_getenv("SDL_VIDEODRIVER");
    if (szAsked && szAsked[0])
    {
        return TryDriver(szAsked);
    }
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++)
    {
        const char* szDriver = SDL_GetVideoDriver(i);
        if (szDriver && !PLATFORM_DISPLAY___IsHeadlessDriver(szDriver) && TryDriver(szDriver))
            return true;
    }
    if (!g_szReason[0])
        snprintf(g_szReason, sizeof(g_szReason), "this SDL has no video driver for a screen");
    return false;
}

const char* PLATFORM_DISPLAY___Reason()
{
    return g_szReason;
}

bool PLATFORM_DISPLAY___ShowError(const char* szTitle, const char* szText)
{
    // Runs without a screen (tests, replays) must never wait for a click on a box.
    if (PLATFORM_DISPLAY___IsHeadlessDriver(SDL_getenv("SDL_VIDEODRIVER")))
        return false;
    static bool bForkHooked = false;
    if (!bForkHooked)
        bForkHooked = pthread_atfork(nullptr, nullptr, DieWithTheGame) == 0;
    LetSignalsEndTheGame();
    g_BoxOwner = getpid();
    g_bBoxShowing = 1;
    bool bShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, szTitle ? szTitle : PROGRAM_NAME,
                                           szText ? szText : "", PLATFORM___Window()) == 0;
    g_bBoxShowing = 0;
    return bShown;
}

void PLATFORM_DISPLAY___PrintError(const char* szText)
{
    fprintf(stderr, "%s: %s\n", PROGRAM_NAME, szText ? szText : "");
    fflush(stderr);
}

void PLATFORM_DISPLAY___StopProgram(int iCode)
{
    fflush(nullptr);
    _exit(iCode);
}
