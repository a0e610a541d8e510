// velmora-replay: runs the real game under SDL's offscreen video driver with a fixed frame time
// and seed, in a temporary data folder (or a kept one given with --data), feeding it a script of
// timed inputs and writing screenshots and state dumps. For tests and reviews; the game itself
// takes no arguments.
//
//   velmora-replay [--seed N] [--dt SECONDS] [--level N] [--survival] [--data DIR] [--continue]
//                  [--wait-on-title] SCRIPT
//
// The driver clicks "click here to play" on the loading screen as soon as it shows, as a player
// would; with --wait-on-title the script's own clicks must do it.
// Only frames with a shot are drawn (pictures are not carried from frame to frame, so a shot is
// the same either way): the rest skip the filling of pixels, most of a headless frame's cost.
// --data DIR: DIR is the run's XDG data home, so the game's data folder is DIR/Velmora; settings
// files put there beforehand are read, and the log and files the run writes stay afterwards.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ftw.h>
#include <sys/stat.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/player.h"
#include "data/savegame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "game/game.h"
#include "game/game_intro.h"
#include "engine/random.h"
#include "gameplay/levels_params.h"
#include "gameplay/prowadnice.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/main_menu.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "platform/paths.h"
#include "platform/render.h"
#include "platform/window.h"
#include "png_writer.h"
#include "replay_script.h"
#include "state_dump.h"
#include "ui/dialog_box.h"

namespace {
const char* const REPLAY_PLAYER_NAME = "Replay";
const int SCREEN_WIDTH = 800;
const int SCREEN_HEIGHT = 600;
const int AUTOPLAY_AIM_Y = 300;      // where the simple player holds the cursor
const int AUTOPLAY_SUMMARY_X = 400;  // the summary dialog's button
const int AUTOPLAY_SUMMARY_Y = 423;

struct strReplayOptions
{
    unsigned uiSeed = 1;
    double dFrameTime = 1.0 / 60.0;
    int iLevel = 1;
    bool bSurvival = false;
    std::string sDataHome; // empty: a temporary folder removed after the run
    bool bContinue = false; // resume the save of the game type (--level is then taken from it)
    bool bMenus = true;     // no level given: the game runs from its first frame through its menus
    bool bClickTitle = true; // the driver clicks through the loading screen's wait
    std::string sScript;
};

void Usage()
{
    fprintf(stderr, "usage: velmora-replay [--seed N] [--dt SECONDS] [--level N] [--survival] [--data DIR] [--continue] "
                    "[--wait-on-title] SCRIPT\n");
}

bool ParseOptions(int argc, char** argv, strReplayOptions* o)
{
    for (int i = 1; i < argc; i++)
    {
        std::string a = argv[i];
        bool bHasValue = i + 1 < argc;
        char* pEnd = nullptr;
        if (a == "--seed" && bHasValue)
            o->uiSeed = (unsigned)strtoul(argv[++i], &pEnd, 10);
        else if (a == "--dt" && bHasValue)
            o->dFrameTime = strtod(argv[++i], &pEnd);
        else if (a == "--level" && bHasValue)
        {
            o->iLevel = (int)strtol(argv[++i], &pEnd, 10);
            o->bMenus = false;
        }
        else if (a == "--survival")
            o->bSurvival = true, o->bMenus = false;
        else if (a == "--continue")
            o->bContinue = true, o->bMenus = false;
        else if (a == "--wait-on-title")
            o->bClickTitle = false;
        else if (a == "--data" && bHasValue && argv[i + 1][0])
            o->sDataHome = argv[++i];
        else if (!a.empty() && a[0] != '-' && o->sScript.empty())
            o->sScript = a;
        else
            return false;
        if (pEnd && *pEnd)
            return false;
    }
    if (o->dFrameTime <= 0.0 || o->dFrameTime > MAX_FRAME_TIME)
    {
        fprintf(stderr, "velmora-replay: --dt must be above 0 and at most %g\n", MAX_FRAME_TIME);
        return false;
    }
    const int iLast = o->bSurvival ? PROGRESS_SURVIVAL_LEVELS : PROGRESS_ADVENTURE_LEVELS;
    if (o->iLevel < 1 || o->iLevel > iLast)
    {
        fprintf(stderr, "velmora-replay: --level must be 1..%d\n", iLast);
        return false;
    }
    return !o->sScript.empty();
}

// Output names are taken relative to the folder the driver was started in, because the game
// works from its own folder.
std::string Resolve(const std::string& sStartFolder, const std::string& sPath)
{
    return (!sPath.empty() && sPath[0] == '/') ? sPath : sStartFolder + "/" + sPath;
}

int RemoveEntry(const char* szPath, const struct stat*, int, struct FTW*)
{
    return remove(szPath);
}

// The given data home (made with its parents when missing, kept after the run), or a fresh
// temporary one for this run only, so nothing of the user's or another run's is read.
bool MakeDataFolder(const std::string& sGiven, std::string* pOut)
{
    if (!sGiven.empty())
    {
        for (size_t pos = 1; pos != std::string::npos; pos = sGiven.find('/', pos + 1))
            mkdir(sGiven.substr(0, pos).c_str(), 0755);
        if (mkdir(sGiven.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        *pOut = sGiven;
        return setenv("XDG_DATA_HOME", sGiven.c_str(), 1) == 0;
    }
    char szTemplate[] = "/tmp/velmora-replay-XXXXXX";
    if (!mkdtemp(szTemplate))
        return false;
    *pOut = szTemplate;
    return setenv("XDG_DATA_HOME", szTemplate, 1) == 0;
}

void SetHeadlessDrivers()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The offscreen window never has the desktop's focus, and pads talk only to a focused one.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
}

// The player of the run: the data folder's active profile, or a new one made the way the
// player list makes it when the folder holds none.
bool SetUpProfile()
{
    if (iActivePlayer >= 0)
        return true;
    const int i = PLAYER___AddPlayer(REPLAY_PLAYER_NAME);
    if (i < 0)
        return false;
    PLAYER___ChangeActivePlayer(i);
    return iActivePlayer == i;
}

// The game the menus would hand over: the chosen level of the chosen game type, or with
// --continue the saved level of that type, resumed from its save.
bool SetUpPlayer(const strReplayOptions& o)
{
    Player.iGameType = o.bSurvival ? GAME_TYPE_SURVIVAL : GAME_TYPE_ADVENTURE;
    if (o.bContinue)
    {
        if (!SAVEGAME___Load(&Player, true, true))
        {
            fprintf(stderr, "velmora-replay: --continue: the data folder holds no valid save of this game type\n");
            return false;
        }
        return true;
    }
    if (o.bSurvival)
        Player.iSurvivalLevel = o.iLevel;
    else
    {
        Player.iAdventureLevel = o.iLevel;
        if (Player.iAdventureLevelsUnlocked < o.iLevel)
            Player.iAdventureLevelsUnlocked = o.iLevel;
    }
    return true;
}

bool TakeShot(const std::string& sPath)
{
    std::vector<uint32_t> pixels((size_t)SCREEN_WIDTH * SCREEN_HEIGHT);
    return PLATFORM_WINDOW___ReadBackBuffer(pixels.data()) &&
           PNG_WRITER___Save(sPath.c_str(), pixels.data(), SCREEN_WIDTH, SCREEN_HEIGHT);
}

// The column a simple player drops a ball of this colour into: onto a stack topped by its own
// colour, else onto the lowest stack.
int AutoplayColumn(int iKolor)
{
    int iBest = -1, iBestScore = 0;
    for (int c = 0; c < iNumProwadnic && c < MAX_GUIDES; c++)
    {
        const strKulka* pTop = nullptr;
        for (const strKulka& k : Kulki)
            if (k.iStan == KULKA_ODPOCZYWA && k.iProwadnica == c && (!pTop || k.iY < pTop->iY))
                pTop = &k;
        const int iTopY = pTop ? pTop->iY : SCREEN_HEIGHT;
        const int iScore = (pTop && pTop->iKolor == iKolor ? SCREEN_HEIGHT : 0) + iTopY;
        if (iBest < 0 || iScore > iBestScore)
        {
            iBest = c;
            iBestScore = iScore;
        }
    }
    return iBest;
}

const strKulka* HangingBall()
{
    const strKulka* pHanging = nullptr;
    for (const strKulka& k : Kulki)
        if (k.iStan == KULKA_WISI)
            pHanging = &k;
    return pHanging && GameOver == GRA_TRWA ? pHanging : nullptr;
}

// One frame of the simple player with the mouse: aim at its column, click (every other frame)
// while the ball is over it, and click the summary dialog's button away.
void AutoplayByMouse(long lFrame, strPlatformInput* pInput)
{
    const bool bClick = lFrame % 2 == 0;
    pInput->bMouseLeft = false;
    if (GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess))
    {
        pInput->iMouseX = AUTOPLAY_SUMMARY_X;
        pInput->iMouseY = AUTOPLAY_SUMMARY_Y;
        pInput->bMouseLeft = bClick;
        return;
    }
    const strKulka* pHanging = HangingBall();
    const int c = pHanging ? AutoplayColumn(pHanging->iKolor) : -1;
    if (c < 0)
        return;
    pInput->iMouseX = Prowadnice[c];
    pInput->iMouseY = AUTOPLAY_AIM_Y;
    pInput->bMouseLeft = bClick && pHanging->iProwadnica == c;
}

// The keys (or pad buttons) the player without a mouse holds: one step a column toward its
// column, a drop over it, and the confirmation of the summary; each held every other frame.
struct strAutoplayKeys
{
    bool bLeft, bRight, bDrop, bConfirm;
};

strAutoplayKeys AutoplayKeys(long lFrame)
{
    strAutoplayKeys k = {false, false, false, false};
    if (lFrame % 2 != 0)
        return k;
    if (GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess))
    {
        k.bConfirm = true;
        return k;
    }
    const strKulka* pHanging = HangingBall();
    const int c = pHanging ? AutoplayColumn(pHanging->iKolor) : -1;
    if (c < 0)
        return k;
    k.bLeft = c < pHanging->iProwadnica;
    k.bRight = c > pHanging->iProwadnica;
    k.bDrop = c == pHanging->iProwadnica;
    return k;
}

void Autoplay(int iMode, long lFrame, strPlatformInput* pInput)
{
    if (iMode == REPLAY_AUTOPLAY_MOUSE)
    {
        AutoplayByMouse(lFrame, pInput);
        return;
    }
    const strAutoplayKeys k = AutoplayKeys(lFrame);
    if (iMode == REPLAY_AUTOPLAY_KEYS)
    {
        pInput->ucKeys[VK_LEFT] = k.bLeft;
        pInput->ucKeys[VK_RIGHT] = k.bRight;
        pInput->ucKeys[VK_SPACE] = k.bDrop;
        pInput->ucKeys[VK_RETURN] = k.bConfirm;
        return;
    }
    PLATFORM_GAMEPAD___SetVirtualButton(PLATFORM_GAMEPAD___ButtonOfName("dpleft"), k.bLeft);
    PLATFORM_GAMEPAD___SetVirtualButton(PLATFORM_GAMEPAD___ButtonOfName("dpright"), k.bRight);
    PLATFORM_GAMEPAD___SetVirtualButton(PLATFORM_GAMEPAD___ButtonOfName("a"), k.bDrop || k.bConfirm);
}

// Input events change the snapshot the next frame reads; captures and quit act after a frame.
void ApplyInput(const strReplayEvent& e, strPlatformInput* pInput)
{
    if (e.eAction == REPLAY_KEY)
        pInput->ucKeys[e.iA] = (unsigned char)e.iB;
    else if (e.eAction == REPLAY_MOUSE_MOVE)
    {
        pInput->iMouseX = e.iA;
        pInput->iMouseY = e.iB;
    }
    else if (e.eAction == REPLAY_MOUSE_BUTTON)
        pInput->bMouseLeft = e.iA != 0;
    else if (e.eAction == REPLAY_TYPED_CHARACTER)
        rAddTypedCharacter(e.iA);
    else if (e.eAction == REPLAY_PAD_BUTTON)
        PLATFORM_GAMEPAD___SetVirtualButton(e.iA, e.iB != 0);
    else if (e.eAction == REPLAY_PAD_AXIS)
        PLATFORM_GAMEPAD___SetVirtualAxis(e.iA, e.iB);
}

// A script that plays with a pad gets the virtual one, plugged in before the first frame.
bool AttachPadIfScripted(const std::vector<strReplayEvent>& events)
{
    for (const strReplayEvent& e : events)
        if (e.eAction == REPLAY_PAD_BUTTON || e.eAction == REPLAY_PAD_AXIS ||
            (e.eAction == REPLAY_AUTOPLAY && e.iA == REPLAY_AUTOPLAY_PAD))
        {
            if (PLATFORM_GAMEPAD___AttachVirtual())
                return true;
            fprintf(stderr, "velmora-replay: cannot plug in the virtual pad\n");
            return false;
        }
    return true;
}

bool ApplyCapture(const strReplayEvent& e, const std::string& sStartFolder, long lFrame, bool* pbQuit)
{
    const std::string sPath = Resolve(sStartFolder, e.sFile);
    if (e.eAction == REPLAY_SHOT && !TakeShot(sPath))
    {
        fprintf(stderr, "velmora-replay: frame %ld: cannot write %s\n", lFrame, sPath.c_str());
        return false;
    }
    if (e.eAction == REPLAY_DUMP && !STATE_DUMP___Save(sPath.c_str(), lFrame))
    {
        fprintf(stderr, "velmora-replay: frame %ld: cannot write %s\n", lFrame, sPath.c_str());
        return false;
    }
    if (e.eAction == REPLAY_QUIT)
        *pbQuit = true;
    return true;
}

bool ReadScript(const std::string& sPath, std::vector<strReplayEvent>* pEvents)
{
    std::ifstream in(sPath);
    if (!in)
    {
        fprintf(stderr, "velmora-replay: cannot read %s\n", sPath.c_str());
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string sError;
    if (!REPLAY_SCRIPT___Parse(ss.str(), pEvents, &sError))
    {
        fprintf(stderr, "velmora-replay: %s: %s\n", sPath.c_str(), sError.c_str());
        return false;
    }
    return true;
}

// Runs frames until the script's last event (or its quit); false when a capture failed. With
// bContinue the game is asked to resume its save until a level is set up: the menu's hand-over
// of a new game clears the request, as a player's choice of a new game would.
// While the loading screen waits for its click: the cursor on the button, the left button
// pressed and released on alternate frames. The script's own input is left as it was.
void ClickThroughTitle(long lFrame, strPlatformInput* pInput)
{
    int x = 0, y = 0;
    if (!GAME_INTRO___ClickToPlayPoint(&x, &y))
        return;
    pInput->iMouseX = x;
    pInput->iMouseY = y;
    pInput->bMouseLeft = lFrame % 2 == 0;
}

// Only a frame that is kept as a picture is drawn: every frame is drawn whole, so the others
// may leave their pixels out, which is most of a headless frame's work.
bool ShotAmong(const std::vector<strReplayEvent>& events, size_t uiFrom, size_t uiTo)
{
    for (size_t i = uiFrom; i < uiTo; i++)
        if (events[i].eAction == REPLAY_SHOT)
            return true;
    return false;
}

bool RunScript(const std::vector<strReplayEvent>& events, const std::string& sStartFolder, const strReplayOptions& o,
               bool* pbQuit)
{
    strPlatformInput input, frameInput;
    input.Init();
    PLATFORM_INPUT___SetOverride(&input);
    if (!AttachPadIfScripted(events))
        return false;
    size_t uiNext = 0;
    bool bOk = true;
    int iAutoplay = REPLAY_AUTOPLAY_OFF;
    bool& bQuit = *pbQuit;
    const long lLastFrame = events.empty() ? 0 : events.back().lFrame;
    for (long lFrame = 1; lFrame <= lLastFrame && !bQuit; lFrame++)
    {
        size_t uiFrameEnd = uiNext;
        for (; uiFrameEnd < events.size() && events[uiFrameEnd].lFrame == lFrame; uiFrameEnd++)
        {
            ApplyInput(events[uiFrameEnd], &input);
            if (events[uiFrameEnd].eAction == REPLAY_AUTOPLAY)
                iAutoplay = events[uiFrameEnd].iA;
        }
        if (iAutoplay != REPLAY_AUTOPLAY_OFF)
            Autoplay(iAutoplay, lFrame, &input);
        frameInput = input;
        if (o.bClickTitle)
            ClickThroughTitle(lFrame, &frameInput);
        PLATFORM_INPUT___SetOverride(&frameInput);
        RENDER___SkipPixels(!ShotAmong(events, uiNext, uiFrameEnd));
        if (o.bContinue && !RODEDIZE_GAMEPLAY___IsLevelInitted())
            Player.bContinueFromSave = true;
        if (!ENGINE_RunFrame())
            break;
        for (; uiNext < uiFrameEnd; uiNext++)
            bOk = ApplyCapture(events[uiNext], sStartFolder, lFrame, &bQuit) && bOk;
    }
    PLATFORM_INPUT___SetOverride(nullptr);
    return bOk;
}
} // namespace

int main(int argc, char** argv)
{
    strReplayOptions o;
    if (!ParseOptions(argc, argv, &o))
    {
        Usage();
        return 2;
    }
    char szStart[4096];
    if (!getcwd(szStart, sizeof(szStart)))
        return 2;
    std::vector<strReplayEvent> events;
    if (!ReadScript(Resolve(szStart, o.sScript), &events))
        return 2;
    std::string sDataFolder;
    std::string sGivenHome = o.sDataHome.empty() ? "" : Resolve(szStart, o.sDataHome);
    if (!MakeDataFolder(sGivenHome, &sDataFolder))
    {
        fprintf(stderr, "velmora-replay: cannot make the data folder: %s\n", strerror(errno));
        return 2;
    }
    SetHeadlessDrivers();
    PLATFORM_PATHS___EnterProgramFolder();

    int iResult = 1;
    if (ENGINE_Init(nullptr))
    {
        RANDOM___Seed(o.uiSeed);
        TIMER___SetFixedFrameTime(o.dFrameTime);
        GAME_Init();
        MAIN_MENU___SetDirectStart(!o.bMenus);
        if (o.bMenus)
        {
            bool bQuit = false;
            iResult = RunScript(events, szStart, o, &bQuit) ? 0 : 1;
            EngineMainVariables.bExternalShutdown = bQuit;
        }
        else if (!SetUpProfile())
            fprintf(stderr, "velmora-replay: cannot make a profile in the data folder\n");
        else if (!SetUpPlayer(o))
            iResult = 2;
        else
        {
            bool bQuit = false;
            iResult = RunScript(events, szStart, o, &bQuit) ? 0 : 1;
            // The quit command closes the window as a player would: a running level is saved.
            EngineMainVariables.bExternalShutdown = bQuit;
        }
        ENGINE_Shutdown();
    }
    if (sGivenHome.empty())
        nftw(sDataFolder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    return iResult;
}
