// The engine's per-frame services: the frame clock, the window's title, start-up and shutdown
// of the engine modules, and presenting a frame.
#pragma once
#include <cstdint>

struct strGameVariables
{
    double dLastTime;   // clock at the end of the last frame; negative before the first frame
    double dTimeTotal;  // sum of all frame times
    double dFrameTime;  // this frame's dt in seconds, at most 0.1
    uint32_t iIteration; // frames measured so far
    double dFPS;
    void Init();
};

struct strEngineMainVariables
{
    char szWindowTitle[200];
    void* hInstance;
    void* hWnd;
    void* hIcon;
    bool bExternalShutdown; // the window was asked to close from outside (close box, signal)
    void Init();
};

extern strGameVariables GameState;
extern strEngineMainVariables EngineMainVariables;
// Room for a full file path, terminator included.
const int ENGINE_PATH_SIZE = 260;
extern char g_szAppDataPath[ENGINE_PATH_SIZE];
extern bool g_bGraphicsInitted;

// Longest frame the game ever advances by; a stall makes the game run slow, not jump.
const double MAX_FRAME_TIME = 0.1;

// What the engine calls of the game above it. The game registers it at start (GAME_Init), so
// the engine never names a game module; every member may be null.
struct strGameInterface
{
    void (*pfnUpdate)();            // one focused frame
    void (*pfnRender)();            // queue this frame's sprites
    void (*pfnUpdateOutOfFocus)();  // a frame without focus (or not drawable)
    void (*pfnDeInit)();            // the game's shutdown, before the engine's
    void (*pfnMaximiseRequested)(); // the window asked to be maximised (full screen wished)
};
// Null unregisters: frames then only run the engine's own work.
void ENGINE_RegisterGame(const strGameInterface* pGame);

// Starts the engine modules (log, single-instance guard, memory, data folder, clock, input).
// False when another copy of the game runs: that copy is asked to bring its window to the front,
// stderr says the game is already running, and the caller exits with code 0.
bool ENGINE_Init(void* hInstance);
// Results of ENGINE_Update.
const int ENGINE_FRAME_FOCUSED = 0;      // focused and drawable: clock, sprites and input advanced
const int ENGINE_FRAME_OUT_OF_FOCUS = 1; // drawable, not focused
const int ENGINE_FRAME_NOT_DRAWABLE = 2;
int ENGINE_Update();
void ENGINE_Render();
// Logs the farewell line and asks the frame loop to end with exit code 0.
void ENGINE_Quit();
bool ENGINE_QuitRequested();
// Forgets a quit request, so frames run again: ENGINE_Init does it for the program; drivers and
// tests that start the game again without it call this.
void ENGINE_ForgetQuitRequest();
void ENGINE_DeInit();
// Copies at most 199 characters of the text into szWindowTitle and shows it on the window.
void rSetWindowTitle(const char* szText);

// One pass of the frame loop: handles pending window events, then updates and draws one frame
// as the window's focus allows. Without focus the picture is drawn once and then again only
// when the window loses it (uncovered, resized, renderer reset). False once the game was asked
// to quit.
bool ENGINE_RunFrame();
// The end of the program after the loop: the game's shutdown, a last black frame, the engine's.
void ENGINE_Shutdown();

void TIMER___Init();
void TIMER___Update();
void TIMER___DeInit();
// Monotonic seconds, serialised with the music thread.
double rGetCurrentTime();
// For drivers that replay a run: every frame lasts exactly dt seconds (0 = the real clock again).
void TIMER___SetFixedFrameTime(double dt);
// True while every frame lasts a fixed dt: a replayed run is counted in frames, never paced.
bool TIMER___IsFixedFrameTime();
// From now on frames follow the display's refresh (and 20 a second without focus); runs with
// a fixed frame time are never paced.
void ENGINE_StartFramePacing();
// For tests: the frame clock reads this function instead of the real clock (null = real clock).
void TIMER___SetClockSource(double (*pfnClock)());
