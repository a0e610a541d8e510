// Fixtures that run the whole game in the test process: the engine's start-up driven frame by
// frame with a fixed frame time and scripted input, either handing the record's game straight
// to the level (GameFixture, and GameWithProfile with a data folder holding one active profile)
// or from the first frame through the menus in a fresh data folder (GameThroughMenus).
#pragma once
#include "data/player.h"
#include "data/savegame.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game.h"
#include "game/game_intro.h"
#include "game/game_loading.h"
#include "gameplay/migawka.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/main_menu.h"
#include "platform/events.h"
#include "platform/render.h"
#include "headless_game.h"
#include "test_files.h"
#include "test_log.h"
#include "test_packs.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

const double FRAME = 1.0 / 60;

// The engine's start-up without the single-instance lock and the data folder, so tests can run
// side by side; frames are driven as a replay would, with a fixed dt and scripted input.
struct GameFixture : ::testing::Test
{
    strPlatformInput input;
    std::filesystem::path previousFolder;
    strPlatformInput frameInput;
    std::string sFolder; // the test's own data folder, when it asked for one
    bool bClickTitle = true; // the player clicks through the loading screen's wait
    int iTitleFrames = 0;
    int iFrames = 0;
    static const int DRAWN_FRAME_EVERY = 16;

    void SetUp() override
    {
        // The game stops when its packs are missing, so it runs where the build put them.
        if (!TEST_PACKS___Exist())
            GTEST_SKIP() << "this build has no packs";
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(TEST_PACKS___BuildDir());
        TEST_LOG___Begin();
        rMEMORY_SYSTEM_Init();
        TIMER___Init();
        TIMER___SetFixedFrameTime(FRAME);
        rInitTextures();
        rInitSprites();
        rInitKeyboard();
        input.Init();
        frameInput.Init();
        PLATFORM_INPUT___SetOverride(&input);
        // ENGINE_Init is left out, so a quit an earlier test ended with would stop every frame.
        ENGINE_ForgetQuitRequest();
        GAME_Init();
        // These tests are about the level: the menus hand the record's game straight over.
        MAIN_MENU___SetDirectStart(true);
        ASSERT_TRUE(g_bGraphicsInitted);
    }

    void TearDown() override
    {
        StopGame();
        if (sFolder.empty())
            return;
        g_szAppDataPath[0] = 0;
        std::filesystem::remove_all(sFolder);
    }

    void StopGame()
    {
        if (previousFolder.empty())
            return;
        std::filesystem::current_path(previousFolder);
        HEADLESS_GAME___Stop();
    }

    // A data folder of the test's own (sFolder) for the game, removed at tear-down.
    bool UseOwnDataFolder(const char* szPrefix)
    {
        sFolder = TEST_FILES___MakeTempFolder(szPrefix);
        if (sFolder.empty())
        {
            ADD_FAILURE() << "no temporary data folder";
            return false;
        }
        snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", sFolder.c_str());
        return true;
    }

    // One frame; while the loading screen waits for its click, the player clicks it (the
    // cursor on the button, pressed and released on alternate frames), then the test's own
    // input holds again. Most frames leave their pixels out (filling them is most of a headless
    // frame's cost, and nothing carries pixels from frame to frame); every DRAWN_FRAME_EVERY-th
    // is drawn all the same, so the drawing code meets every scene under the sanitizers.
    void Frame() { RunFrame(++iFrames % DRAWN_FRAME_EVERY == 0); }

    // One frame drawn in full, for a test that looks at the picture: the frame a player sees.
    void DrawnFrame() { RunFrame(true); }

    void RunFrame(bool bDraw)
    {
        frameInput = input;
        int x = 0, y = 0;
        if (bClickTitle && GAME_INTRO___ClickToPlayPoint(&x, &y))
        {
            frameInput.iMouseX = x;
            frameInput.iMouseY = y;
            frameInput.bMouseLeft = ++iTitleFrames % 2 == 0;
        }
        PLATFORM_INPUT___SetOverride(&frameInput);
        RENDER___SkipPixels(!bDraw);
        ASSERT_TRUE(ENGINE_RunFrame());
    }

    // Runs frames until the level is running and the in-game menu may be opened.
    void PlayUntilCalm()
    {
        for (int i = 0; i < 3000 && !RODEDIZE_GAMEPLAY___AllowToCallInGameMenu(); i++)
            Frame();
        ASSERT_TRUE(RODEDIZE_GAMEPLAY___AllowToCallInGameMenu());
    }

    // One frame over (x, y), one with the left button down, one released.
    void Click(int x, int y)
    {
        input.iMouseX = x;
        input.iMouseY = y;
        input.bMouseLeft = false;
        Frame();
        input.bMouseLeft = true;
        Frame();
        input.bMouseLeft = false;
        Frame();
    }

    // A key pressed for one frame and released in the next.
    void Key(int vk)
    {
        input.ucKeys[vk] = 1;
        Frame();
        input.ucKeys[vk] = 0;
        Frame();
    }
};

// The whole game from its first frame, as a player meets it: a fresh data folder, the menus.
struct GameThroughMenus : GameFixture
{
    void SetUp() override
    {
        ASSERT_TRUE(UseOwnDataFolder("velmora_menus_data_"));
        PrepareDataFolder();
        GameFixture::SetUp();
        MAIN_MENU___SetDirectStart(false);
    }
    // What the data folder holds before the game starts (nothing by default).
    virtual void PrepareDataFolder() {}
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    // Waits until the named screen has the player's attention and the shutter is open.
    void WaitFor(const char* szScreen)
    {
        for (int i = 0; i < 4000 && (strcmp(MAIN_MENU___ActiveScreenName(), szScreen) != 0 || !MIGAWKA___IsOpeningFinished()); i++)
            Frame();
        ASSERT_STREQ(MAIN_MENU___ActiveScreenName(), szScreen);
        ASSERT_TRUE(MIGAWKA___IsOpeningFinished()) << "the shutter never opened on " << szScreen;
        Frames(2);
    }
    // A player's first Play begins with the story; Escape skips it to the game type screen.
    void SkipStory()
    {
        WaitFor("story_intro");
        Key(VK_ESCAPE);
        WaitFor("game_type");
    }
    void TypeName(const char* sz)
    {
        for (; *sz; sz++)
        {
            rAddTypedCharacter((unsigned char)*sz);
            Frame();
        }
    }
};

// The game with a data folder of its own holding one profile (active), and its save files.
struct GameWithProfile : GameFixture
{
    std::string sProfile;

    void SetUp() override
    {
        ASSERT_TRUE(UseOwnDataFolder("velmora_game_data_"));
        PLAYER___InitProfiles();
        PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Tester"));
        sProfile = Player.szFileName;
        PLAYER___DeInitProfiles();
        GameFixture::SetUp();
    }
    std::string SavePath() const
    {
        char sz[SAVEGAME_NAME];
        EXPECT_TRUE(SAVEGAME___FileName(sProfile.c_str(), 1, sz, sizeof(sz)));
        return sFolder + "/" + sz;
    }
    // Runs the loading screen; the menu has handed a game over, its level starts next frame.
    void LoadUntilHandOver()
    {
        for (int i = 0; i < 3000 && bLoadingResources; i++)
            Frame();
        ASSERT_FALSE(bLoadingResources);
        ASSERT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    }
};
