// The game's frame loop: which modules run each frame, and the level switch.
#include "game/game.h"

#include "audio/game_music.h"
#include "audio/gameplay_music.h"
#include "audio/music_files.h"
#include "audio/sound_system.h"
#include "data/localization.h"
#include "data/player.h"
#include "data/progress.h"
#include "data/savegame.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/shake_screen.h"
#include "engine/texture.h"
#include "game/game_intro.h"
#include "game/game_loading.h"
#include "game/game_modules.h"
#include "game/game_quitting.h"
#include "game/game_save_blocks.h"
#include "game/required_files.h"
#include "game/start_pace.h"
#include "gameplay/level_state.h"
#include "gameplay/levels_params.h"
#include "gameplay/rodedize_gameplay.h"
#include "gameplay/game_hud.h"
#include "menus/ingame_menu.h"
#include "menus/main_menu.h"
#include "menus/mouse_cursor_particles.h"
#include "menus/obramowka.h"
#include "story/awards.h"
#include "story/bogini.h"
#include "gameplay/migawka.h"
#include "platform/display.h"

#include <cstdio>
#include "ui/particle_system.h"

int LevelSwitchState = LEVEL_SWITCH_IDLE;
bool bIsMainMenuActiveBefore = false;
strGameMusic* hMuzysiaMainTheme = nullptr;
bool g_bAllSoundsPaused = false;
bool g_bGameQuitting = false;

namespace {
const int SCREEN_BITS = 32;
const int FIRST_PACK_SLICE = 1000000;
const int TEXTURES_RAPORT_BLANK_LINES = 5;
// The theme comes in at full level at once and leaves with a short fade.
const int MENU_THEME_FADE_IN_MS = 0;
const int MENU_THEME_FADE_OUT_MS = 100;
// After a level that leads back to the menu the theme and the level's music cross-fade over
// this long, so no silence falls while the shutter closes.
const int MENU_THEME_CROSS_FADE_MS = 1000;
// The staged loading's step that starts reading data02: the theme starts with it, so it plays
// over the loading screen from its first moments.
const int MENU_THEME_LOADING_ITERATION = 2;

// Set at the close when the level or the player's progress could not be stored: the program
// then ends with a failure status, so a script or a session manager sees it too.
bool g_bLostAtClose = false;

// What cannot be stored at the close is said on stderr too: the window is gone, and the log
// may be on the very disk that refused the file.
void LostAtClose(const char* szWhat)
{
    g_bLostAtClose = true;
    PLATFORM_DISPLAY___PrintError(szWhat);
}

void LoadWholePack(const char* szPack)
{
    rFileSystem___StartFragmentLoadingFromPackFile(szPack, &FragmentLoadingS);
    while (!rFileSystem___IsFragmentLoadingDone(&FragmentLoadingS))
        rFileSystem___FragmentLoadingFromPackFile(&FragmentLoadingS, FIRST_PACK_SLICE);
}

// Without a window nothing can be shown: the reason goes to the terminal and the log.
[[noreturn]] void StopWithoutWindow()
{
    char szText[768];
    const char* szReason = PLATFORM_DISPLAY___Reason();
    if (szReason[0])
        snprintf(szText, sizeof(szText), "cannot open a window: %s", szReason);
    else
        snprintf(szText, sizeof(szText), "cannot open a window (the reason is in %s/raport.txt)", Console.GetDirectory());
    FATAL_ERROR___Stop(szText, nullptr, false);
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

// A game handed over with "continue": the level just set up takes the saved state. The flag is
// used up here, so the levels after it start fresh.
void ResumeSavedGame()
{
    if (!Player.bContinueFromSave || !RODEDIZE_GAMEPLAY___IsLevelInitted())
        return;
    Player.bContinueFromSave = false;
    if (!SAVEGAME___Load(&Player, false, false))
        Console.Print(IsAdventure() ? "FATAL INTERNAL ERROR: Loading Adventure SaveGame failed..."
                                    : "FATAL INTERNAL ERROR: Loading Endless SaveGame failed...");
}

// A game was handed over by the menu: set its level up.
void BeginGame()
{
    if (IsAdventure())
        StartLevel(Player.iAdventureLevel, false);
    else
        StartLevel(Player.iSurvivalLevel, true);
    ResumeSavedGame();
}

// The moment a level is won (or a survival run ends) the progress its end decided is stored and
// its save, now stale, goes: the summary, the panel and the goddess come seconds later, and the
// window may close or the game be killed before the level switch gets there. The working record
// keeps the level as it ended: the summary, the panel and the switch work on it, and the switch
// applies the same decision to it.
void OnGameplayLevelEnded()
{
    if (!LevelEndResult.bStoredAtOnce || iActivePlayer < 0)
        return;
    strPlayer settled = Player;
    PROGRESS___ApplyLevelEnd(&settled, &LevelEndResult);
    PLAYER___SavePlayer(&settled);
    SAVEGAME___Clear(&Player);
}

// The game shuts down before the level switch has played a level's end out: the working
// record takes the progress stored at the level's end, or it would overwrite it. A survival
// run still going keeps its save and gets the sign its minutes have earned.
void SettleBeforeShutdown()
{
    if (!RODEDIZE_GAMEPLAY___IsLevelInitted())
        return;
    if (!RODEDIZE_GAMEPLAY___HasEnded())
    {
        if (!IsAdventure())
            AWARDS___UncoverWonSigns(&Player);
        return;
    }
    if (LevelEndResult.bStoredAtOnce)
        PROGRESS___ApplyLevelEnd(&Player, &LevelEndResult);
}

// The level has just ended: the award or goddess screen follows a won adventure level and
// every survival level; a lost adventure level goes straight on.
void OnLevelEnded()
{
    LevelSwitchState = LEVEL_SWITCH_DECIDING;
    if (!LevelEndResult.bStoredAtOnce)
        return;
    if (AWARDS___WinSign(LevelEndResult.iSign, true))
    {
        AWARDS___Start(false);
        AWARDS___StartRender();
        LevelSwitchState = LEVEL_SWITCH_AWARDS;
    }
    else
    {
        BOGINI___StartRender();
        LevelSwitchState = LEVEL_SWITCH_GODDESS;
    }
}

// The working record takes what the level's end decided, and the next level or the menu
// follows. A lost adventure level's life is stored now; the rest was stored at the end.
void ApplyWhatFollows()
{
    const strLevelEndResult result = LevelEndResult;
    RODEDIZE_GAMEPLAY___DeInitLevel();
    PROGRESS___ApplyLevelEnd(&Player, &result);
    if (result.bNextLevelFollows)
    {
        StartLevel(Player.iAdventureLevel, false);
        LevelSwitchState = LEVEL_SWITCH_NEXT_LEVEL_SET;
    }
    else
        MAIN_MENU___StartMainMenu();
    if (result.bStoredAtOnce)
        return;
    SAVEGAME___Clear(&Player);
    PLAYER___SavePlayer(&Player);
}

void UpdateLevelSwitch(int iCode, double dt)
{
    if (iCode == GAMEPLAY_NO_LEVEL)
        BeginGame();
    if (iCode == GAMEPLAY_RUNNING)
        LevelSwitchState = LEVEL_SWITCH_PLAYING;
    if (iCode == GAMEPLAY_END && LevelSwitchState == LEVEL_SWITCH_PLAYING)
        OnLevelEnded();
    if (iCode == GAMEPLAY_END && LevelSwitchState == LEVEL_SWITCH_GODDESS && BOGINI___Update(dt) == BOGINI_SCENE_DONE)
    {
        LevelSwitchState = LEVEL_SWITCH_DECIDING;
        BOGINI___StopRender();
    }
    if (iCode == GAMEPLAY_END && LevelSwitchState == LEVEL_SWITCH_AWARDS && AWARDS___Update(dt) == AWARDS_SCREEN_DONE)
    {
        LevelSwitchState = LEVEL_SWITCH_DECIDING;
        AWARDS___StopRender();
    }
    if (iCode == GAMEPLAY_END && LevelSwitchState == LEVEL_SWITCH_DECIDING)
        ApplyWhatFollows();
    if (LevelSwitchState == LEVEL_SWITCH_NEXT_LEVEL_SET)
        LevelSwitchState = LEVEL_SWITCH_IDLE;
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
    // Escape or the pad's Start opens the menu and closes it again; the pad's B closes it too.
    if (INGAME_MENU___IsMenuActive() && (rInputWentDown(INPUT_MENU) || rInputWentDown(INPUT_BACK)))
        ResumeFromInGameMenu();
    else if (rInputWentDown(INPUT_MENU) && RODEDIZE_GAMEPLAY___AllowToCallInGameMenu())
        OpenInGameMenu();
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

void StartMenuTheme()
{
    GAME_MUSIC___StartPlayingWithFadeIn(hMuzysiaMainTheme, MENU_THEME_FADE_IN_MS, true);
}

void FadeOutMenuTheme()
{
    GAME_MUSIC___StopPlayingWithFadeOut(hMuzysiaMainTheme, MENU_THEME_FADE_OUT_MS);
}

// One step of the staged loading. Checked before every step rather than once a frame: on a
// real clock several steps run in one frame and the theme's step would otherwise slip by.
bool LoadingStep()
{
    if (LoadingIteration == MENU_THEME_LOADING_ITERATION)
        StartMenuTheme();
    return GAME_Load_And_Init();
}

void UpdateLoadingScreen(double dt)
{
    GAME_INTRO___SetLoadingCoef(dLoadingCoef);
    GAME_INTRO___Update(dt);
    if (GAME_INTRO___AllowLoadingResources() && !GAME_START_PACE___RunLoadingSteps(LoadingStep))
    {
        GAME_INTRO___LoadingResourcesFinished();
        ENGINE_StartFramePacing(); // from the click-to-play screen on, the game is interactive
    }
    else if (GAME_INTRO___State() == INTRO_CLICK_TO_PLAY)
        GAME_START_PACE___RunStepsBehindTitle(GAME_LOADING___LoadBehindTitle);
    if (GAME_INTRO___AllowProgress())
    {
        // The menu and everything after it may use any module: a quick click waits for the rest.
        GAME_LOADING___FinishAll();
        bLoadingResources = false;
        bIsMainMenuActiveBefore = true;
        MAIN_MENU___StartMainMenu();
        MAIN_MENU___Update();
    }
}

// A level that has ended and leads back to the menu (a survival run, an adventure out of
// lives) hands its music over to the theme as soon as its own music starts to leave.
bool LevelMusicHandsOverToTheme()
{
    return RODEDIZE_GAMEPLAY___IsLevelInitted() && RODEDIZE_GAMEPLAY___HasEnded() && GAMEPLAY_MUSIC___IsLeaving() &&
           !LevelEndResult.bNextLevelFollows;
}

void CrossFadeToMenuTheme()
{
    GAMEPLAY_MUSIC___StopPlayingWithFadeOut(MENU_THEME_CROSS_FADE_MS);
    GAME_MUSIC___StartPlayingWithFadeIn(hMuzysiaMainTheme, MENU_THEME_CROSS_FADE_MS, true);
}

// The menu theme plays while a menu screen owns the screen, but not under the story, which
// brings its own music; it takes over from a level on its way back to the menu. Only the
// changes start or fade it, so it is never restarted.
void UpdateMenuTheme()
{
    bool bMenu = MAIN_MENU___IsMainMenuActive();
    bool bHandOver = !bMenu && LevelMusicHandsOverToTheme();
    bool bWanted = (bMenu && !MAIN_MENU___IsStoryIntroActive()) || bHandOver;
    if (bWanted && !bIsMainMenuActiveBefore)
        bHandOver ? CrossFadeToMenuTheme() : StartMenuTheme();
    if (!bWanted && bIsMainMenuActiveBefore)
        FadeOutMenuTheme();
    bIsMainMenuActiveBefore = bWanted;
}

// The musics hold still while the display mode changes under them.
bool ChangeDisplayMode(bool bFullScreen)
{
    GAME_MUSIC___PauseAllMusics();
    bool bChanged = rGraphicsChangeMode(bFullScreen);
    GAME_MUSIC___ResumeAllMusics();
    return bChanged;
}

// The options may have changed the full-screen setting.
void FollowFullScreenSetting()
{
    if (AllPlayersConfig.bFullscreen == g_InitGraphicsParams.bFullScreen)
        return;
    // A switch the desktop refuses is not tried again every frame: the setting follows the mode.
    if (!ChangeDisplayMode(AllPlayersConfig.bFullscreen))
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

// A maximise wish from the window is recorded as the player's setting too, or the frame loop
// would switch back.
void OnMaximiseRequested()
{
    AllPlayersConfig.bFullscreen = true;
    ChangeDisplayMode(true);
}

// Typed characters reach the name entry, the one place that reads them, as name characters of
// the language's code page; the rest never enters the buffer (where '.' or '$' would read as
// the Delete or Home key).
int ConvertTypedCharacter(int iUnicode)
{
    return PLAYER___TypedNameCharacter(iActiveWindowsCodePage, static_cast<uint32_t>(iUnicode));
}

// A survival level torn down (left through the in-game menu after its save was written): a
// sign its minutes earned is stored at once.
void UncoverAwardsWon()
{
    if (!AWARDS___CzyZdobylem(false))
        return;
    AWARDS___UncoverJustWon();
    PLAYER___SavePlayer(&Player);
}

const strGameplayHooks GAMEPLAY_HOOKS = {INGAME_MENU___IsMenuActive, UncoverAwardsWon, OnGameplayLevelEnded};

const strGameInterface GAME_INTERFACE = {GAME_Update, GAME_Render, GAME_UpdateOutOfFocus, GAME_DeInit,
                                         OnMaximiseRequested};
} // namespace

void GAME___ConnectGameplay()
{
    RODEDIZE_GAMEPLAY___SetHooks(&GAMEPLAY_HOOKS);
}

void GAME___UpdateLevelSwitch(int iCode, double dt)
{
    UpdateLevelSwitch(iCode, dt);
}

void GAME___CreateMenuTheme()
{
    if (!hMuzysiaMainTheme)
        hMuzysiaMainTheme = GAME_MUSIC___Create(MUSIC_FILE_MENU_THEME);
}

void GAME___DestroyMenuTheme()
{
    GAME_MUSIC___Destroy(&hMuzysiaMainTheme);
}

void GAME_Init()
{
    ENGINE_RegisterGame(&GAME_INTERFACE);
    GAME_START_PACE___Reset();
    GAME___ConnectGameplay();
    GAME_SAVE_BLOCKS___Register();
    rSetTypedCharacterConverter(ConvertTypedCharacter);
    GAME_MODULES___Start(GAME_START_BEFORE_WINDOW);

    SetUpGraphics();
    if (!g_bGraphicsInitted)
        StopWithoutWindow();
    rSetWindowTitle("Velmora");
    GAME_MODULES___Start(GAME_START_WITH_WINDOW);
    LevelSwitchState = LEVEL_SWITCH_IDLE;
    g_bAllSoundsPaused = false;
    g_bGameQuitting = false;
    bLoadingResources = true;
    LoadingIteration = 0;
    dLoadingCoef = 0.0;

    // The window stays black while the first two packs are read whole.
    LoadWholePack("data00.dat");
    LoadWholePack("data01.dat");
    GAME_REQUIRED_FILES___CheckPack(0);
    GAME_REQUIRED_FILES___CheckPack(1);

    GAME_MODULES___Start(GAME_START_AFTER_FIRST_PACKS);
    // data00 holds only what the loading screen needed at its creation.
    rFileSystem___FreeAllResourcesFromPackFile("data00.dat");
    bIsMainMenuActiveBefore = false;
}

void GAME_Update()
{
    if (!g_bGraphicsInitted)
        return;
    double dt = GameState.dFrameTime;
    GAME_MUSIC_UpdateWithFocus();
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
    MOUSE_CURSOR_PARTICLES___Update(dt);
    SHAKE_SCREEN___Update(dt);
    ParticleSystem___Update();
    if (!GAME_START_PACE___WarmUpOver(GameState.iIteration, GAME_WARM_UP_FRAMES))
        return;
    if (bLoadingResources)
    {
        UpdateLoadingScreen(dt);
        return;
    }
    GAME_INTRO___Update(dt);
    UpdateMenuTheme();
    if (MAIN_MENU___IsMainMenuActive())
    {
        MAIN_MENU___Update();
        if (MAIN_MENU___TakeQuitRequest())
            GAME_MAIN___StartQuitting();
    }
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
        OBRAMOWKA___Render();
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
    GAME_MUSIC_UpdateOutOfFocus();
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
    FadeOutMenuTheme();
    g_bGameQuitting = true;
    GAME_QUITTING___Start();
}

bool GAME_LostDataAtClose()
{
    return g_bLostAtClose;
}

void GAME_DeInit()
{
    g_bLostAtClose = false;
    if (EngineMainVariables.bExternalShutdown)
    {
        Console.Print("External Shutdown!");
        if (!RODEDIZE_GAMEPLAY___ExternalShutDown())
            LostAtClose("the running level could not be saved at the close (is the disk full?); it cannot be continued");
    }
    SettleBeforeShutdown();
    if (iActivePlayer >= 0 && !PLAYER___SavePlayer(&Player))
        LostAtClose("the player's progress could not be stored at the close (is the disk full?)");
    rCheckAndPrintUsageOfVideoMemory();
    rCheckAndPrintHighestMemoryPeak();
    GAME_MODULES___ShutDownAll();
    for (int i = 0; i < TEXTURES_RAPORT_BLANK_LINES; i++)
        Console.Print(" ");
    Console.Print("GAME_DeInit(): problematic textures raport:");
    rPrintTexturesRaport();
}
