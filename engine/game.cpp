// The game's frame loop: which modules run each frame, and the level switch.
#include "engine/game.h"

#include "audio/sound_system.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/game_intro.h"
#include "engine/game_loading.h"
#include "engine/game_quitting.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/shake_screen.h"
#include "gameplay/levels_params.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/main_menu.h"
#include "story/migawka.h"

int LevelSwitchState = 0;
bool bIsMainMenuActiveBefore = false;
bool g_bAllSoundsPaused = false;
bool g_bGameQuitting = false;

namespace {
const int SCREEN_WIDTH = 800;
const int SCREEN_HEIGHT = 600;
const int SCREEN_BITS = 32;
const int SOUND_SOURCES = 47;
const int FIRST_PACK_SLICE = 1000000;
const int LEVELS_PER_UNLOCK = 4;

// Loads the whole pack in slices of FIRST_PACK_SLICE bytes with nothing drawn in between, so the
// call returns only once the fragment loader reports it is done.
void LoadWholePack(const char* szPack)
{
    rFileSystem___StartFragmentLoadingFromPackFile(szPack, &FragmentLoadingS);
    while (!rFileSystem___IsFragmentLoadingDone(&FragmentLoadingS))
        rFileSystem___FragmentLoadingFromPackFile(&FragmentLoadingS, FIRST_PACK_SLICE);
}

bool IsAdventure()
{
    return Player.iGameType == GAME_TYPE_ADVENTURE;
}

void StartLevel(int iLevel, bool bEndless)
{
    strGamePlayParameters params;
    params.Init();
    // LevelsParams fills params from the level number; bEndless picks the survival variant
    // (BeginGame passes true for every non-adventure game).
    LevelsParams(iLevel, bEndless, &params);
    RODEDIZE_GAMEPLAY___InitLevel(&params);
    // A level the tables do not know is not started: back to the menu instead of retrying.
    if (!RODEDIZE_GAMEPLAY___IsLevelInitted())
        MAIN_MENU___StartMainMenu();
}

// A game was handed over by the menu: set its level up, resuming the save when asked.
void BeginGame()
{
    if (IsAdventure())
        StartLevel(Player.iAdventureLevel, false);
    else
        StartLevel(Player.iSurvivalLevel, true);
}

// The level has just ended: the award or goddess screen, unless a lost adventure level.
void OnLevelEnded()
{
    LevelSwitchState = 4;
}

// The gameplay code returns whether the level was won; the level is torn down before the decision,
// so a following StartLevel begins from a deinitialised level.
void DecideWhatFollows()
{
    bool bWon = RODEDIZE_GAMEPLAY___Code();
    RODEDIZE_GAMEPLAY___DeInitLevel();
    if (GAME___DecideAfterLevel(&Player, bWon))
    {
        StartLevel(Player.iAdventureLevel, false);
        LevelSwitchState = 5;
    }
    else
        MAIN_MENU___StartMainMenu();
}

// The checks run in sequence within one call, so a single KONIEC frame in state 1 goes 1 → 4
// (OnLevelEnded), then 4 runs DecideWhatFollows, and if that started the next level, 5 → 0 by the
// end of the call.
void UpdateLevelSwitch(int iCode)
{
    if (iCode == GAMEPLAY_BRAK_LEVELU)
        BeginGame();
    if (iCode == GAMEPLAY_TRWA)
        LevelSwitchState = 1;
    if (iCode == GAMEPLAY_KONIEC && LevelSwitchState == 1)
        OnLevelEnded();
    if (iCode == GAMEPLAY_KONIEC && LevelSwitchState == 4)
        DecideWhatFollows();
    if (LevelSwitchState == 5)
        LevelSwitchState = 0;
}

void UpdateGameplay()
{
    int iCode = RODEDIZE_GAMEPLAY___Update();
    UpdateLevelSwitch(iCode);
}

// GAME_Load_And_Init is called once per allowed frame; its false result marks loading as finished.
// When the intro allows progress, the loading flag is dropped and the menu is started and updated
// in this same frame.
void UpdateLoadingScreen(double dt)
{
    GAME_INTRO___SetLoadingCoef(dLoadingCoef);
    GAME_INTRO___Update(dt);
    if (GAME_INTRO___AllowLoadingResources() && !GAME_Load_And_Init())
        GAME_INTRO___LoadingResourcesFinished();
    if (GAME_INTRO___AllowProgress())
    {
        bLoadingResources = false;
        bIsMainMenuActiveBefore = true;
        MAIN_MENU___StartMainMenu();
        MAIN_MENU___Update();
    }
}

// Records each frame whether the menu is showing without its story intro.
void UpdateMenuTheme()
{
    bool bWanted = MAIN_MENU___IsMainMenuActive() && !MAIN_MENU___IsStoryIntroActive();
    bIsMainMenuActiveBefore = bWanted;
}

// Runs every frame after the menu, so a fullscreen change made in the options takes effect on the
// frame it was made.
void FollowFullScreenSetting()
{
    if (AllPlayersConfig.bFullscreen != g_InitGraphicsParams.bFullScreen)
        rGraphicsChangeMode(AllPlayersConfig.bFullscreen);
}
} // namespace

// Worked example: adventure level 4 won with 1 unlocked goes to 5, and (5 - 1) % 4 == 0 unlocks 5;
// winning 5 gives 6 and unlocks nothing. A loss takes a life; dropping below 0 lives pulls the
// level back to the last unlocked one and returns false. A win at LAST_ADVENTURE_LEVEL or later
// also ends the run. True means the caller starts p->iAdventureLevel.
bool GAME___DecideAfterLevel(strPlayer* p, bool bWon)
{
    if (!p)
        return false;
    if (!bWon)
        p->iLives -= 1;
    bool bAdventure = p->iGameType == GAME_TYPE_ADVENTURE;
    if (p->iLives < 0)
    {
        if (bAdventure && p->iAdventureLevel > p->iAdventureLevelsUnlocked)
            p->iAdventureLevel = p->iAdventureLevelsUnlocked;
        return false;
    }
    if (!bAdventure)
        return false; // each survival level is played once per start
    if (bWon && p->iAdventureLevel >= LAST_ADVENTURE_LEVEL)
        return false;
    if (bWon)
        p->iAdventureLevel += 1;
    if (p->iAdventureLevel > LAST_ADVENTURE_LEVEL)
        p->iAdventureLevel = LAST_ADVENTURE_LEVEL;
    // Unlocking moves in groups of four: 1, 5, 9, ..., 117.
    if (p->iAdventureLevelsUnlocked < p->iAdventureLevel && (p->iAdventureLevel - 1) % LEVELS_PER_UNLOCK == 0)
        p->iAdventureLevelsUnlocked = p->iAdventureLevel;
    return true;
}

void GAME_Init()
{
    Player.Init();
    Player.iAdventureLevel = 1;
    AllPlayersConfig.Init();
    AllPlayersConfig.bFullscreen = false;

    strInitGraphicsParams params;
    params.Init();
    params.iRenderer = GRAPHICS_RENDERER_DEFAULT;
    params.iWidth = SCREEN_WIDTH;
    params.iHeight = SCREEN_HEIGHT;
    params.iBitsPerPixel = SCREEN_BITS;
    params.bFullScreen = AllPlayersConfig.bFullscreen;
    if (!rInitGraphics(&params))
    {
        ENGINE_Quit();
        return;
    }
    rSetWindowTitle("Velmora");
    rInitSoundSystem(SOUND_SOURCES);
    rSetAllSoundsVolume(AllPlayersConfig.iSoundsVolume / 100.0);
    LevelSwitchState = 0;
    g_bAllSoundsPaused = false;
    g_bGameQuitting = false;

    // data00.dat must be resident while the intro and quitting modules initialise; once they have,
    // its files are freed, while data01.dat stays loaded.
    LoadWholePack("data00.dat");
    LoadWholePack("data01.dat");

    GAME_INTRO___Init();
    GAME_QUITTING___Init();
    rFileSystem___FreeAllResourcesFromPackFile("data00.dat");
    bIsMainMenuActiveBefore = false;
}

void GAME_Update()
{
    if (!g_bGraphicsInitted)
        return;
    // The sound resume pairs with GAME_UpdateOutOfFocus: sounds paused while unfocused are resumed
    // on the first update after focus returns.
    double dt = GameState.dFrameTime;
    if (g_bAllSoundsPaused)
    {
        rResumeAllSounds_Focus();
        g_bAllSoundsPaused = false;
    }
    // Once quitting has started, the engine quits on the frame GAME_QUITTING___Update returns
    // true.
    if (g_bGameQuitting && GAME_QUITTING___Update(dt))
    {
        ENGINE_Quit();
        return;
    }
    SHAKE_SCREEN___Update(dt);
    // The screen shake keeps updating during the first GAME_WARM_UP_FRAMES iterations, but nothing
    // else does.
    if (GameState.iIteration <= GAME_WARM_UP_FRAMES)
        return;
    if (bLoadingResources)
    {
        UpdateLoadingScreen(dt);
        return;
    }
    GAME_INTRO___Update(dt);
    UpdateMenuTheme();
    if (MAIN_MENU___IsMainMenuActive())
        MAIN_MENU___Update();
    else
        UpdateGameplay();
    FollowFullScreenSetting();
    MIGAWKA___Update(dt);
    rClearKeyboardInputCharacters();
}

void GAME_Render()
{
    if (!g_bGraphicsInitted)
        return;
    // The quitting and intro layers are drawn first; during loading nothing else is drawn.
    if (g_bGameQuitting)
        GAME_QUITTING___Render();
    GAME_INTRO___Render();
    if (bLoadingResources)
        return;
    MIGAWKA___Render();
    if (MAIN_MENU___IsMainMenuActive())
        MAIN_MENU___Render();
    else
        RODEDIZE_GAMEPLAY___Render();
}

void GAME_UpdateOutOfFocus()
{
    if (!g_bAllSoundsPaused)
    {
        rPauseAllSounds_Focus();
        g_bAllSoundsPaused = true;
    }
}

// Repeated calls are ignored, so the quitting sequence starts only once.
void GAME_MAIN___StartQuitting()
{
    if (g_bGameQuitting)
        return;
    g_bGameQuitting = true;
    GAME_QUITTING___Start();
}

void GAME_DeInit()
{
    if (EngineMainVariables.bExternalShutdown)
    {
        Console.Print("External Shutdown!");
        RODEDIZE_GAMEPLAY___ExternalShutDown();
    }
    rCheckAndPrintHighestMemoryPeak();
    RODEDIZE_GAMEPLAY___DeInitLevel();
    RODEDIZE_GAMEPLAY___DeInit();
    GAME_QUITTING___DeInit();
    SHAKE_SCREEN___DeInit();
    GAME_INTRO___DeInit();
    rDeInitSoundSystem();
    // Five blank console lines separate the shutdown output from the header printed after them.
    for (int i = 0; i < 5; i++)
        Console.Print(" ");
    Console.Print("GAME_DeInit(): problematic textures raport:");
}
