// The game's frame loop: which modules run each frame, and the level switch.
#include "game/game.h"

#include "audio/okrzyki.h"
#include "audio/sound_system.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "game/game_intro.h"
#include "game/game_loading.h"
#include "game/game_quitting.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/shake_screen.h"
#include "engine/texture.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/gameover.h"
#include "gameplay/gameplay_particles.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/levels_params.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/game_hud.h"
#include "menus/gameplay_texts.h"
#include "menus/ingame_menu.h"
#include "menus/main_menu.h"
#include "story/awards.h"
#include "story/bogini.h"
#include "story/bogini_in_game.h"
#include "story/migawka.h"
#include "ui/particle_system.h"

int LevelSwitchState = 0;
bool bIsMainMenuActiveBefore = false;
bool g_bAllSoundsPaused = false;
bool g_bGameQuitting = false;

namespace {
const int SCREEN_BITS = 32;
const int SOUND_SOURCES = 47;
const int FIRST_PACK_SLICE = 1000000;
const int LEVELS_PER_UNLOCK = 4;
const int TEXTURES_RAPORT_BLANK_LINES = 5;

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
    LevelsParams(iLevel, bEndless, &params);
    RODEDIZE_GAMEPLAY___InitLevel(&params);
    // A level the tables do not know is not started: back to the menu instead of retrying.
    if (!RODEDIZE_GAMEPLAY___IsLevelInitted())
        MAIN_MENU___StartMainMenu();
}

// A game was handed over by the menu: set its level up.
void BeginGame()
{
    if (IsAdventure())
        StartLevel(Player.iAdventureLevel, false);
    else
        StartLevel(Player.iSurvivalLevel, true);
}

// The level has just ended: the award or goddess screen follows a won adventure level and
// every survival level; a lost adventure level goes straight on.
void OnLevelEnded()
{
    LevelSwitchState = 4;
    bool bWon = RODEDIZE_GAMEPLAY___Code();
    if (!((bWon && IsAdventure()) || !IsAdventure()))
        return;
    if (AWARDS___CzyZdobylem(true))
    {
        AWARDS___Start(false);
        AWARDS___StartRender();
        LevelSwitchState = 2;
    }
    else
    {
        BOGINI___StartRender();
        LevelSwitchState = 3;
    }
}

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

void UpdateLevelSwitch(int iCode, double dt)
{
    if (iCode == GAMEPLAY_BRAK_LEVELU)
        BeginGame();
    if (iCode == GAMEPLAY_TRWA)
        LevelSwitchState = 1;
    if (iCode == GAMEPLAY_KONIEC && LevelSwitchState == 1)
        OnLevelEnded();
    if (iCode == GAMEPLAY_KONIEC && LevelSwitchState == 3 && BOGINI___Update(dt) == 1)
    {
        LevelSwitchState = 4;
        BOGINI___StopRender();
    }
    if (iCode == GAMEPLAY_KONIEC && LevelSwitchState == 2 && AWARDS___Update(dt) == 1)
    {
        LevelSwitchState = 4;
        AWARDS___StopRender();
    }
    if (iCode == GAMEPLAY_KONIEC && LevelSwitchState == 4)
        DecideWhatFollows();
    if (LevelSwitchState == 5)
        LevelSwitchState = 0;
}

void OpenInGameMenu()
{
    RODEDIZE_GAMEPLAY___StartFadeOutForInGameMenu();
    INGAME_MENU___StartMenu();
}

void ResumeFromInGameMenu()
{
    INGAME_MENU___ExitMenu(true);
    RODEDIZE_GAMEPLAY___StartFadeInFromInGameMenu();
    GAME_HUD___ClearRequestForInGameMenu();
}

void UpdateInGameMenu()
{
    if (INGAME_MENU___IsMenuActive())
    {
        int m = INGAME_MENU___Update();
        if (m == INGAME_MENU_TO_MAIN_MENU)
        {
            INGAME_MENU___ExitMenu(false);
            RODEDIZE_GAMEPLAY___DeInitLevel();
            MAIN_MENU___StartMainMenu();
            GAME_HUD___ClearRequestForInGameMenu();
        }
        else if (m == INGAME_MENU_RESUME)
            ResumeFromInGameMenu();
    }
    if (rKeyWentDown(VK_ESCAPE))
    {
        if (INGAME_MENU___IsMenuActive())
            ResumeFromInGameMenu();
        else if (RODEDIZE_GAMEPLAY___AllowToCallInGameMenu())
            OpenInGameMenu();
    }
    if (GAME_HUD___RequestForInGameMenu() && RODEDIZE_GAMEPLAY___AllowToCallInGameMenu() &&
        !INGAME_MENU___IsMenuActive())
        OpenInGameMenu();
}

void UpdateGameplay(double dt)
{
    int iCode = RODEDIZE_GAMEPLAY___Update();
    UpdateLevelSwitch(iCode, dt);
    UpdateInGameMenu();
}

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

// The menu theme plays while a menu screen (not the story) owns the screen.
void UpdateMenuTheme()
{
    bIsMainMenuActiveBefore = MAIN_MENU___IsMainMenuActive() && !MAIN_MENU___IsStoryIntroActive();
}

// The options may have changed the full-screen setting.
void FollowFullScreenSetting()
{
    if (AllPlayersConfig.bFullscreen == g_InitGraphicsParams.bFullScreen)
        return;
    // A switch the desktop refuses is not tried again every frame: the setting follows the mode.
    if (!rGraphicsChangeMode(AllPlayersConfig.bFullscreen))
        AllPlayersConfig.bFullscreen = g_InitGraphicsParams.bFullScreen;
}

void SetUpGraphics()
{
    strInitGraphicsParams params;
    params.Init();
    params.iRenderer = GRAPHICS_RENDERER_DEFAULT;
    params.iWidth = GRAPHICS_SCREEN_WIDTH;
    params.iHeight = GRAPHICS_SCREEN_HEIGHT;
    params.iBitsPerPixel = SCREEN_BITS;
    params.bFullScreen = AllPlayersConfig.bFullscreen;
    rInitGraphics(&params);
}

void DeInitModules()
{
    OKRZYKI___DeInit();
    AWARDS___DeInit();
    BOGINI___DeInit();
    BOGINI_IN_GAME___DeInit();
    GAMEPLAY_TEXTS___DeInit();
    PROWADNICE_PARTICLES___DeInit();
    GAME_HUD___DeInit();
    BOMBA_EFFECTS___DeInit();
    PROWADNICE_ZAGROZENIE___DeInit();
    GAMEOVER___DeInit();
    LEVEL_SUCCESS_EFFECT___DeInit();
    ODLICZANIE_WSTRZYMYWACZA___DeInit();
    GAMEPLAY_PARTICLES___DeInit();
    MIGAWKA___DeInit();
    RODEDIZE_GAMEPLAY___DeInitLevel();
    RODEDIZE_GAMEPLAY___DeInit();
    GAME_QUITTING___DeInit();
    INGAME_MENU___DeInit();
    SHAKE_SCREEN___DeInit();
    GAME_INTRO___DeInit();
    ParticleSystem___DeInit();
    rDeInitSoundSystem();
}
} // namespace

void GAME___UpdateLevelSwitch(int iCode, double dt)
{
    UpdateLevelSwitch(iCode, dt);
}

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

    SetUpGraphics();
    if (!g_bGraphicsInitted)
    {
        ENGINE_Quit();
        return;
    }
    rSetWindowTitle("Velmora");
    rInitSoundSystem(SOUND_SOURCES);
    rSetAllSoundsVolume(AllPlayersConfig.iSoundsVolume / 100.0);
    ParticleSystem___Init();
    LevelSwitchState = 0;
    g_bAllSoundsPaused = false;
    g_bGameQuitting = false;
    bLoadingResources = true;
    LoadingIteration = 0;
    dLoadingCoef = 0.0;

    // The window stays black while the first two packs are read whole.
    LoadWholePack("data00.dat");
    LoadWholePack("data01.dat");

    GAME_INTRO___Init();
    GAME_QUITTING___Init();
    // data00 holds only what the loading screen needed at its creation.
    rFileSystem___FreeAllResourcesFromPackFile("data00.dat");
    bIsMainMenuActiveBefore = false;
}

void GAME_Update()
{
    if (!g_bGraphicsInitted)
        return;
    double dt = GameState.dFrameTime;
    if (g_bAllSoundsPaused)
    {
        rResumeAllSounds_Focus();
        g_bAllSoundsPaused = false;
    }
    if (g_bGameQuitting && GAME_QUITTING___Update(dt))
    {
        ENGINE_Quit();
        return;
    }
    SHAKE_SCREEN___Update(dt);
    ParticleSystem___Update();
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
        UpdateGameplay(dt);
    FollowFullScreenSetting();
    MIGAWKA___Update(dt);
    // Typed characters are consumed by whoever read them this frame.
    rClearKeyboardInputCharacters();
}

void GAME_Render()
{
    if (!g_bGraphicsInitted)
        return;
    if (g_bGameQuitting)
        GAME_QUITTING___Render();
    GAME_INTRO___Render();
    if (!bLoadingResources)
    {
        MIGAWKA___Render();
        AWARDS___Render();
        BOGINI___Render();
        if (MAIN_MENU___IsMainMenuActive())
            MAIN_MENU___Render();
        else
        {
            RODEDIZE_GAMEPLAY___Render();
            INGAME_MENU___Render();
        }
    }
    ParticleSystem___Render();
}

void GAME_UpdateOutOfFocus()
{
    if (!g_bAllSoundsPaused)
    {
        rPauseAllSounds_Focus();
        g_bAllSoundsPaused = true;
    }
}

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
    rCheckAndPrintUsageOfVideoMemory();
    rCheckAndPrintHighestMemoryPeak();
    DeInitModules();
    for (int i = 0; i < TEXTURES_RAPORT_BLANK_LINES; i++)
        Console.Print(" ");
    Console.Print("GAME_DeInit(): problematic textures raport:");
    rPrintTexturesRaport();
}
