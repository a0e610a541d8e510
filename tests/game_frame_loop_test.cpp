#include "audio/game_music.h"
#include "audio/sound_system.h"
#include "data/highscore.h"
#include "data/player.h"
#include "data/savegame.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "game/game.h"
#include "game/game_intro.h"
#include "game/game_loading.h"
#include "game/game_modules.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/level_state.h"
#include "gameplay/migawka.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/ingame_menu.h"
#include "menus/main_menu.h"
#include "story/awards.h"
#include "data/localization.h"
#include "menus/choose_level.h"
#include "menus/level_preview.h"
#include "menus/menu_level_chosen.h"
#include "ui/particle_system.h"
#include "platform/events.h"
#include "test_files.h"
#include "test_log.h"
#include "test_packs.h"
#include "game_fixture.h"

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// Every active particle of the list (all when it is empty) is frozen, or is not.
bool AllParticlesFrozen(bool bFrozen, const std::vector<int>& only = {})
{
    for (int i = 0; i < (int)(sizeof(Particles) / sizeof(Particles[0])); ++i)
    {
        const strParticle& p = Particles[i];
        const bool bListed = only.empty() || std::find(only.begin(), only.end(), i) != only.end();
        if (bListed && p.bActive && p.bFrozen != bFrozen)
            return false;
    }
    return true;
}

std::vector<int> ActiveParticles()
{
    std::vector<int> active;
    for (int i = 0; i < (int)(sizeof(Particles) / sizeof(Particles[0])); ++i)
        if (Particles[i].bActive)
            active.push_back(i);
    return active;
}

// The in-game menu's rows (centre y) and the message dialog's OK.
const int MENU_X = 400;
const int MENU_GO_TO_MAIN_MENU_Y = 356;
const int MENU_CONTINUE_Y = 420;
const int SOUNDS_SLIDER_X = 550;
const int SOUNDS_SLIDER_Y = 228;
const int DIALOG_OK_Y = 370;
} // namespace

TEST_F(GameFixture, WarmUpThenLoadingThenALevelRuns)
{
    for (unsigned i = 0; i < GAME_WARM_UP_FRAMES; i++)
        Frame();
    EXPECT_TRUE(bLoadingResources);
    EXPECT_EQ(LoadingIteration, 0); // nothing but the warm-up so far
    PlayUntilCalm();
    EXPECT_FALSE(bLoadingResources);
    EXPECT_EQ(LevelSwitchState, LEVEL_SWITCH_PLAYING);
    EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(GamePlayParams.iLevel, 1);
}

TEST_F(GameFixture, EscapeTogglesTheInGameMenuOncePerPress)
{
    PlayUntilCalm();
    input.ucKeys[VK_ESCAPE] = 1;
    Frame();
    EXPECT_TRUE(INGAME_MENU___IsMenuActive());
    Frame(); // still held: no second toggle
    Frame();
    EXPECT_TRUE(INGAME_MENU___IsMenuActive());
    input.ucKeys[VK_ESCAPE] = 0;
    Frame();
    EXPECT_TRUE(INGAME_MENU___IsMenuActive());
    input.ucKeys[VK_ESCAPE] = 1;
    Frame();
    EXPECT_FALSE(INGAME_MENU___IsMenuActive());
    Frame();
    EXPECT_FALSE(INGAME_MENU___IsMenuActive());
}

TEST_F(GameFixture, FocusLossPausesSoundsOnceAndTheFirstFocusedFrameResumes)
{
    Frame();
    GAME_UpdateOutOfFocus();
    EXPECT_TRUE(g_bAllSoundsPaused);
    EXPECT_TRUE(rAreAllSoundsPaused_Focus());
    rResumeAllSounds_Focus(); // were the pause repeated, the next unfocused frame would undo this
    GAME_UpdateOutOfFocus();
    EXPECT_FALSE(rAreAllSoundsPaused_Focus());
    rPauseAllSounds_Focus();
    Frame();
    EXPECT_FALSE(g_bAllSoundsPaused);
    EXPECT_FALSE(rAreAllSoundsPaused_Focus());
}

TEST_F(GameFixture, QuittingFadesToBlackThenQuits)
{
    Frame();
    GAME_MAIN___StartQuitting();
    int iFrames = 0;
    while (ENGINE_RunFrame() && iFrames < 200)
    {
        PLATFORM_INPUT___SetOverride(&input);
        iFrames++;
    }
    EXPECT_TRUE(ENGINE_QuitRequested());
    // 2.0 / 2.3 s at 60 frames a second.
    EXPECT_NEAR(iFrames, 53, 2);
    std::vector<std::string> lines = TEST_LOG___Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ENGINE_Quit(): Bye, Bye..."), lines.end());
}

TEST_F(GameWithProfile, AContinuedGameWithABrokenSaveStartsFreshAndSaysSo)
{
    EXPECT_STREQ(Player.szName, "Tester");
    TEST_FILES___Write(SavePath(), std::vector<unsigned char>(500, 7));
    LoadUntilHandOver();
    Player.bContinueFromSave = true;
    PlayUntilCalm();
    const std::vector<std::string> lines = TEST_LOG___Lines();
    for (const char* szLine : {"ERROR in SAVEGAME___Load(): Save File Broken!",
                               "FATAL INTERNAL ERROR: Loading Adventure SaveGame failed..."})
        EXPECT_NE(std::find(lines.begin(), lines.end(), szLine), lines.end()) << szLine;
    EXPECT_FALSE(Player.bContinueFromSave);
    EXPECT_EQ(GamePlayParams.iLevel, Player.iAdventureLevel);
    EXPECT_EQ(TEST_FILES___Read(SavePath()).size(), 500u); // a broken save is left as it is
}

TEST_F(GameWithProfile, ClosingTheWindowDuringALevelSavesItAndTheProfile)
{
    PlayUntilCalm();
    for (int i = 0; i < 30; i++)
        Frame();
    Player.iScore = 1234;
    EngineMainVariables.bExternalShutdown = true;
    GAME_DeInit();
    EngineMainVariables.bExternalShutdown = false;
    EXPECT_FALSE(GAME_LostDataAtClose());
    const std::vector<std::string> lines = TEST_LOG___Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "RODEDIZE_GAMEPLAY___ExternalShutDown(): Save game done!"),
              lines.end());
    strPlayer p;
    ASSERT_TRUE(PLAYER___LoadPlayer(&p, sProfile.c_str()));
    EXPECT_EQ(p.iScore, 1234);
    ASSERT_GT(TEST_FILES___Read(SavePath()).size(), size_t(SAVEGAME_HEADER + 66300)); // header and gameplay block at least
    GAME_Init(); // the fixture shuts the game down once more
}

// volume.cfg is read before the window opens; the sound system and the music thread start with
// it, before any menu touches a slider.
TEST_F(GameWithProfile, StoredVolumesReachTheSoundsAndTheMusicAtStart)
{
    GAME_DeInit(); // stores the configuration of this run; the stored volumes are written after
    TEST_FILES___Write(sFolder + "/volume.cfg", {30, 0, 0, 0, 65, 0, 0, 0}); // music 30, effects 65
    GAME_Init();
    EXPECT_EQ(AllPlayersConfig.iMusicVolume, 30);
    EXPECT_DOUBLE_EQ(GAME_MUSIC_GetAllMusicVolume(), 0.30);
    EXPECT_DOUBLE_EQ(rGetAllSoundsVolume(), 0.65);
}

namespace {
const int PLAY_X = 400, PLAY_Y = 207;
const int ADVENTURE_X = 400, ADVENTURE_Y = 435;
const int SURVIVAL_X = 400, SURVIVAL_Y = 515;
const int MAP_PLAY_X = 640, MAP_PLAY_Y = 530;
const int MAP_BACK_X = 160, MAP_BACK_Y = 530;
const int LEVEL_CHOSEN_PLAY_X = 640, LEVEL_CHOSEN_PLAY_Y = 530;
const int LEVEL_CHOSEN_BACK_X = 160, LEVEL_CHOSEN_BACK_Y = 530;
const int OPTIONS_X = 400, OPTIONS_Y = 338;
const int FULLSCREEN_X = 400, FULLSCREEN_Y = 337;
const int OPTIONS_BACK_X = 400, OPTIONS_BACK_Y = 401;
const int EXIT_X = 400, EXIT_Y = 494;
const int HELP_PLAY_X = 640, HELP_PLAY_Y = 530;
const int HELP_DONT_SHOW_X = 95, HELP_DONT_SHOW_Y = 455;
const int YES_X = 300, YES_Y = 370;
const int STORY_AGAIN_X = 645, STORY_AGAIN_Y = 52;
const int ENDING_X = 400, ENDING_Y = 372;
const int FIRST_SIGN_X = 108, FIRST_SIGN_Y = 155;
} // namespace

// The loading screen waits for its click however long it takes, loading the modules it does not
// need meanwhile; the click starts the main menu at once, beneath the screen's 2-second hand-over, after which the screen is gone.
TEST_F(GameThroughMenus, TheTitleWaitsForTheClickThenTheMenuRunsBeneathTheHandOver)
{
    bClickTitle = false;
    for (int i = 0; i < 4000 && GAME_INTRO___State() != INTRO_CLICK_TO_PLAY; i++)
        Frame();
    ASSERT_EQ(GAME_INTRO___State(), INTRO_CLICK_TO_PLAY);
    EXPECT_EQ(dLoadingCoef, 1.0);
    EXPECT_LE(LoadingIteration, GAME_LAST_TITLE_STEP + 2) << "the title waits only for its own steps";
    Frames(600);
    EXPECT_GT(LoadingIteration, GAME_LAST_LOADING_STEP) << "the rest has loaded behind the title";
    EXPECT_TRUE(bLoadingResources);
    EXPECT_FALSE(MAIN_MENU___IsMainMenuActive());
    int x = 0, y = 0;
    ASSERT_TRUE(GAME_INTRO___ClickToPlayPoint(&x, &y));
    Click(x, y);
    EXPECT_FALSE(bLoadingResources);
    EXPECT_TRUE(MAIN_MENU___IsMainMenuActive());
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LEAVING);
    Frames(2 * 60 - 1);
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LEAVING) << "2 s are not yet past";
    Frames(3);
    EXPECT_EQ(GAME_INTRO___BarTexture(), nullptr) << "the loading screen has freed its pictures";
    EXPECT_TRUE(MAIN_MENU___IsMainMenuActive());
}

// A first start forces a name, then Play, Adventure, the map's first level and back from the
// in-game menu to the main menu; Exit asks and quits, leaving the profile and the settings.
TEST_F(GameThroughMenus, FirstStartNameEntryPlayALevelBackToTheMenuAndExit)
{
    WaitFor("name_entry");
    EXPECT_EQ(iActivePlayer, -1);
    TypeName("Ada");
    Key(VK_RETURN);
    ASSERT_GE(iActivePlayer, 0);
    EXPECT_STREQ(Player.szName, "Ada");
    WaitFor("main_menu");

    Click(PLAY_X, PLAY_Y);
    SkipStory();
    Click(ADVENTURE_X, ADVENTURE_Y);
    WaitFor("adventure_map");
    Click(81, 54); // level 9: locked, refused
    EXPECT_EQ(Player.iAdventureLevel, 1);
    Click(MAP_PLAY_X, MAP_PLAY_Y);
    WaitFor("level_chosen");
    Click(LEVEL_CHOSEN_PLAY_X, LEVEL_CHOSEN_PLAY_Y);
    WaitFor("help_screen"); // before the first level, unless the player switched it off
    Click(HELP_PLAY_X, HELP_PLAY_Y);
    PlayUntilCalm();
    EXPECT_EQ(Player.iGameType, GAME_TYPE_ADVENTURE);
    EXPECT_EQ(GamePlayParams.iLevel, 1);
    EXPECT_EQ(Player.iLives, 2);

    // Back to the main menu as the player goes: the in-game menu saves the level, its notice is
    // answered, and the shutter opens on the main page.
    Key(VK_ESCAPE);
    ASSERT_TRUE(INGAME_MENU___IsMenuActive());
    Click(MENU_X, MENU_GO_TO_MAIN_MENU_Y);
    Click(MENU_X, DIALOG_OK_Y);
    EXPECT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    WaitFor("main_menu");

    Click(EXIT_X, EXIT_Y);
    ASSERT_STREQ(MAIN_MENU___ActiveScreenName(), "exit_question");
    Click(YES_X, YES_Y);
    EXPECT_TRUE(g_bGameQuitting);
    GAME_DeInit();
    EXPECT_TRUE(std::filesystem::exists(sFolder + "/" + Player.szFileName));
}

// The story: the first Play starts it and it is not shown again; the game type screen replays
// it, tells a sign's goal when pointed at, and offers the ending once every sign is uncovered.
TEST_F(GameThroughMenus, TheStoryBeginsTheFirstAdventureAndTheGameTypeScreenReplaysItAndTheEnding)
{
    WaitFor("name_entry");
    Key(VK_RETURN);
    WaitFor("main_menu");
    EXPECT_FALSE(Player.bIntroSeen);
    Click(PLAY_X, PLAY_Y);
    EXPECT_TRUE(MAIN_MENU___IsStoryIntroActive()) << "the menu's theme gives way to the story's music";
    SkipStory();
    EXPECT_TRUE(Player.bIntroSeen);

    input.iMouseX = FIRST_SIGN_X;
    input.iMouseY = FIRST_SIGN_Y;
    Frames(60); // the panel flies in first
    char szGoal[LOCALIZATION_TEXT_SIZE] = "";
    ASSERT_TRUE(AWARDS___GoalCaption(0, szGoal, sizeof(szGoal)));
    EXPECT_STREQ(AWARDS___Caption(), szGoal);

    Click(STORY_AGAIN_X, STORY_AGAIN_Y);
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "story_intro");
    SkipStory();

    Click(ENDING_X, ENDING_Y); // not offered yet
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "game_type");
    for (int& iSign : Player.tAwards)
        iSign = AWARD_UNCOVERED;
    Click(ENDING_X, ENDING_Y);
    ASSERT_STREQ(MAIN_MENU___ActiveScreenName(), "story_ending");
    EXPECT_TRUE(MAIN_MENU___IsStoryIntroActive());
    Key(VK_ESCAPE);
    WaitFor("game_type");

    // Back on the main page, Play goes straight to the game type screen now.
    Click(160, 52);
    WaitFor("main_menu");
    Click(PLAY_X, PLAY_Y);
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "game_type");
}

// Choosing a level on the map turns its picture away and the new one in; the level-chosen
// screen then reads that level's stored best-of tables, and its back button returns to the map
// with the level still chosen.
TEST_F(GameThroughMenus, AMapChoiceReachesTheLevelChosenScreenWithTheLevelsStoredTables)
{
    const int LEVEL = 8;
    strHighScoreElement table;
    table.Init();
    snprintf(table.tScoreNames[0], HIGHSCORE_NAME, "%s", "Zed");
    table.tScores[0] = 9999;
    memcpy(table.tTimeNames[6], "SixteenCharsLong", HIGHSCORE_NAME); // no terminating zero
    table.tTimes[6] = 4500;
    ASSERT_TRUE(HIGHSCORE___SaveHighScore(LEVEL, &table));

    WaitFor("name_entry");
    Key(VK_RETURN);
    WaitFor("main_menu");
    Player.iAdventureLevelsUnlocked = LEVEL;
    Click(PLAY_X, PLAY_Y);
    SkipStory();
    WaitFor("game_type");
    Click(ADVENTURE_X, ADVENTURE_Y);
    WaitFor("adventure_map");
    Frames(60); // level 1's picture has grown in whole
    EXPECT_EQ(CHOOSELEVEL___PreviewState(), LEVEL_PREVIEW_SHOWN);
    Click(81, 92); // level 8, the column's second from the top
    EXPECT_EQ(CHOOSELEVEL___PreviewState(), LEVEL_PREVIEW_SHRINKING);
    EXPECT_EQ(Player.iAdventureLevel, LEVEL);
    Frames(30);
    EXPECT_EQ(CHOOSELEVEL___PreviewState(), LEVEL_PREVIEW_GROWING);
    Frames(40);
    EXPECT_EQ(CHOOSELEVEL___PreviewState(), LEVEL_PREVIEW_SHOWN);

    Click(MAP_PLAY_X, MAP_PLAY_Y);
    WaitFor("level_chosen");
    EXPECT_STREQ(MENU_LEVEL_CHOSEN___TableText(false, 1), "1. Zed");
    EXPECT_STREQ(MENU_LEVEL_CHOSEN___TableText(false, 2), "9999");
    EXPECT_STREQ(MENU_LEVEL_CHOSEN___TableText(false, 4), "340"); // the defaults below it
    EXPECT_STREQ(MENU_LEVEL_CHOSEN___TableText(true, 13), "7. SixteenCharsLong");
    EXPECT_STREQ(MENU_LEVEL_CHOSEN___TableText(true, 14), "0:45.00");
    EXPECT_STREQ(MENU_LEVEL_CHOSEN___BallsInARowText(), "7 balls in a row");

    Click(LEVEL_CHOSEN_BACK_X, LEVEL_CHOSEN_BACK_Y);
    WaitFor("adventure_map");
    EXPECT_EQ(CHOOSELEVEL___GetActChosenLevel(), LEVEL);
}

// Options: the full-screen switch and the sliders reach the settings; survival hands over its
// table's level with no lives.
TEST_F(GameThroughMenus, OptionsChangeTheSettingsAndSurvivalHandsItsLevelOver)
{
    WaitFor("name_entry");
    Key(VK_RETURN);
    EXPECT_STREQ(Player.szName, "Player");
    WaitFor("main_menu");
    Click(OPTIONS_X, OPTIONS_Y);
    WaitFor("options");
    bool bFull = AllPlayersConfig.bFullscreen;
    Click(FULLSCREEN_X, FULLSCREEN_Y);
    EXPECT_NE(AllPlayersConfig.bFullscreen, bFull);
    AllPlayersConfig.bFullscreen = bFull; // headless: keep the window as it is
    Click(445 + 15, 145); // the music slider near its left end
    EXPECT_LT(AllPlayersConfig.iMusicVolume, 20);
    Click(OPTIONS_BACK_X, OPTIONS_BACK_Y);
    WaitFor("main_menu");

    Click(PLAY_X, PLAY_Y);
    SkipStory();
    Click(SURVIVAL_X, SURVIVAL_Y);
    WaitFor("survival_table");
    Click(312, 264); // level V
    Click(MAP_PLAY_X, MAP_PLAY_Y);
    WaitFor("level_chosen");
    EXPECT_STREQ(MENU_LEVEL_CHOSEN___BallsInARowText(), "11 balls in a row");
    Click(LEVEL_CHOSEN_PLAY_X, LEVEL_CHOSEN_PLAY_Y);
    WaitFor("help_screen");
    Click(HELP_DONT_SHOW_X, HELP_DONT_SHOW_Y);
    EXPECT_TRUE(Player.bDontShowHelpScreen);
    Click(HELP_PLAY_X, HELP_PLAY_Y);
    PlayUntilCalm();
    EXPECT_EQ(Player.iGameType, GAME_TYPE_SURVIVAL);
    EXPECT_EQ(Player.iSurvivalLevel, 5);
    EXPECT_EQ(Player.iLives, 0);
}

TEST_F(GameFixture, InGameMenuFreezesTheLevelSetsTheVolumeAndContinues)
{
    PlayUntilCalm();
    // The level's particles freeze; the focused menu button's own sparkles live, as under the
    // pointer.
    const std::vector<int> levelParticles = ActiveParticles();
    Key(VK_ESCAPE);
    ASSERT_TRUE(INGAME_MENU___IsMenuActive());
    EXPECT_TRUE(AllParticlesFrozen(true, levelParticles));
    // The sounds slider, dragged past its left end, sets the volume to 0 at once.
    input.iMouseX = SOUNDS_SLIDER_X;
    input.iMouseY = SOUNDS_SLIDER_Y;
    Frame();
    input.bMouseLeft = true;
    Frame();
    EXPECT_GT(AllPlayersConfig.iSoundsVolume, 40);
    input.iMouseX = 0;
    Frame();
    EXPECT_EQ(AllPlayersConfig.iSoundsVolume, 0);
    EXPECT_EQ(rGetAllSoundsVolume(), 0.0);
    input.bMouseLeft = false;
    Frame();
    Click(MENU_X, MENU_CONTINUE_Y);
    EXPECT_FALSE(INGAME_MENU___IsMenuActive());
    EXPECT_TRUE(AllParticlesFrozen(false));
    EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
}

TEST_F(GameWithProfile, BackToTheMainMenuSavesBeforeLeavingAndAFailedSaveStaysInTheLevel)
{
    PlayUntilCalm();
    ASSERT_GE(iActivePlayer, 0);
    SAVEGAME___Clear(&Player);
    Key(VK_ESCAPE);
    // No profile to save into: the failure is shown and OK keeps the player in the menu.
    const int iPlayer = iActivePlayer;
    iActivePlayer = -1;
    Click(MENU_X, MENU_GO_TO_MAIN_MENU_Y);
    iActivePlayer = iPlayer;
    EXPECT_FALSE(SAVEGAME___Exists(&Player));
    Click(MENU_X, DIALOG_OK_Y);
    EXPECT_TRUE(INGAME_MENU___IsMenuActive());
    EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());

    // Saved: the save exists while the level still runs, and OK leaves for the main menu.
    Click(MENU_X, MENU_GO_TO_MAIN_MENU_Y);
    EXPECT_TRUE(SAVEGAME___Exists(&Player));
    EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    Click(MENU_X, DIALOG_OK_Y);
    EXPECT_FALSE(INGAME_MENU___IsMenuActive());
    EXPECT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
}

namespace {
// The whole game with the music thread's clock standing still: fades never finish, so the menu
// theme's state tells which command it was given last (a fade-out stays "fading out").
struct GameWithStillMusicClock : GameThroughMenus
{
    static double StillClock() { return 1.0; }
    void SetUp() override
    {
        GAME_MUSIC___SetClockSource(StillClock);
        GameThroughMenus::SetUp();
    }
    void TearDown() override
    {
        GameThroughMenus::TearDown();
        GAME_MUSIC___SetClockSource(nullptr);
    }
    static int Theme() { return GAME_MUSIC___GetState(hMuzysiaMainTheme); }
};
} // namespace

// The menu theme starts with the loading, plays through the menus, fades for the story and for a
// level and comes back after each; the quit fades it, and the menu behind the quitting fade does
// not start it again.
TEST_F(GameWithStillMusicClock, TheMenuThemePlaysInTheMenusOnlyAndTheQuitFadesIt)
{
    ASSERT_NE(hMuzysiaMainTheme, nullptr);
    EXPECT_EQ(Theme(), GAME_MUSIC_STOPPED);
    for (int i = 0; i < 4000 && LoadingIteration <= 2; i++)
        Frame();
    EXPECT_TRUE(bLoadingResources);
    EXPECT_EQ(Theme(), GAME_MUSIC_PLAYING) << "the theme plays over the loading screen";

    WaitFor("name_entry");
    EXPECT_EQ(Theme(), GAME_MUSIC_PLAYING);
    Key(VK_RETURN);
    WaitFor("main_menu");
    Click(PLAY_X, PLAY_Y);
    Frame();
    EXPECT_EQ(Theme(), GAME_MUSIC_FADING_OUT) << "the story brings its own music";
    SkipStory();
    EXPECT_EQ(Theme(), GAME_MUSIC_PLAYING);

    Click(ADVENTURE_X, ADVENTURE_Y);
    WaitFor("adventure_map");
    Click(MAP_PLAY_X, MAP_PLAY_Y);
    WaitFor("level_chosen");
    Click(LEVEL_CHOSEN_PLAY_X, LEVEL_CHOSEN_PLAY_Y);
    WaitFor("help_screen");
    EXPECT_EQ(Theme(), GAME_MUSIC_PLAYING);
    Click(HELP_PLAY_X, HELP_PLAY_Y);
    PlayUntilCalm();
    EXPECT_EQ(Theme(), GAME_MUSIC_FADING_OUT) << "a level has its own music";

    Key(VK_ESCAPE);
    Click(MENU_X, MENU_GO_TO_MAIN_MENU_Y);
    Click(MENU_X, DIALOG_OK_Y);
    WaitFor("main_menu");
    EXPECT_EQ(Theme(), GAME_MUSIC_PLAYING);

    Click(EXIT_X, EXIT_Y);
    Click(YES_X, YES_Y);
    ASSERT_TRUE(g_bGameQuitting);
    Frames(10);
    EXPECT_TRUE(MAIN_MENU___IsMainMenuActive());
    EXPECT_EQ(Theme(), GAME_MUSIC_FADING_OUT);
}

// Five minutes into survival level 3 the player leaves through the in-game menu: the level's
// sign is uncovered without the panel, and no other sign changes.
TEST_F(GameWithProfile, LeavingSurvivalAfterFiveMinutesUncoversItsSign)
{
    const int LEVEL = 3;
    const int SIGN = AWARDS_FIRST_SURVIVAL_SIGN + LEVEL - 1;
    Player.iGameType = GAME_TYPE_SURVIVAL;
    Player.iSurvivalLevel = LEVEL;
    PlayUntilCalm();
    ASSERT_EQ(Player.tAwards[SIGN], AWARD_HIDDEN);
    dGamePlayTime = AWARDS_SURVIVAL_TIME / 100.0;
    Frame();
    Key(VK_ESCAPE);
    Click(MENU_X, MENU_GO_TO_MAIN_MENU_Y);
    Click(MENU_X, DIALOG_OK_Y);
    ASSERT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(Player.tAwards[SIGN], AWARD_UNCOVERED);
    for (int i = 0; i < AWARDS_COUNT; i++)
    {
        if (i != SIGN)
        {
            EXPECT_EQ(Player.tAwards[i], AWARD_HIDDEN) << "sign " << i;
        }
    }
}
