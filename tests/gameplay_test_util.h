// Helpers shared by the gameplay tests: a level set up from its table row, clean input, and the
// log (through test_log.h).
#pragma once

#include <string>

#include "data/player.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random.h"
#include "game/game.h"
#include "game/game_save_blocks.h"
#include "gameplay/game_hud.h"
#include "gameplay/gameover.h"
#include "gameplay/levels_params.h"
#include "gameplay/migawka.h"
#include "gameplay/rodedize_gameplay.h"
#include "test_cleanup.h"
#include "test_log.h"

// All keys, buttons and the cursor released (cursor at (x, y)).
inline void GAMEPLAY_TEST___ResetInput(int x = 400, int y = 300)
{
    rInitKeyboard();
    rMousePosX = rMousePosX_LastFrame = x;
    rMousePosY = rMousePosY_LastFrame = y;
}

// One frame of input: what was down becomes last frame's state.
inline void GAMEPLAY_TEST___NextInputFrame()
{
    for (int i = 0; i < KEYBOARD_KEYS; ++i)
        rKeyboard_LastFrame[i] = rKeyboard[i];
    rMouseLeftButton_LastFrame = rMouseLeftButton;
    rMouseRightButton_LastFrame = rMouseRightButton;
    rMousePosX_LastFrame = rMousePosX;
    rMousePosY_LastFrame = rMousePosY;
}

// Tears the level down if one runs, and frees the shutter's pictures a test may have made.
inline void GAMEPLAY_TEST___EndLevel()
{
    RODEDIZE_GAMEPLAY___DeInitLevel();
    MIGAWKA___DeInit();
}

// Ends the level and frees the module's resources.
inline void GAMEPLAY_TEST___UnloadModule()
{
    GAMEPLAY_TEST___EndLevel();
    RODEDIZE_GAMEPLAY___DeInit();
    GAMEOVER___DeInit();
    GAME_HUD___DeInit();
}

// Connects the gameplay and registers the save blocks as GAME_Init does, and loads the gameplay
// module's resources the first time in a test (later calls load nothing). They are freed when
// the test ends.
inline void GAMEPLAY_TEST___LoadModule()
{
    GAME___ConnectGameplay();
    GAME_SAVE_BLOCKS___Register();
    if (RODEDIZE_GAMEPLAY___IsInitted())
        return;
    TEST_CLEANUP___AtTestEnd(GAMEPLAY_TEST___UnloadModule);
    GAMEOVER___Init();
    RODEDIZE_GAMEPLAY___Init_1();
    RODEDIZE_GAMEPLAY___Init_2();
    for (int i = 0; i < BALL_COLOUR_COUNT; ++i)
        RODEDIZE_GAMEPLAY___Init_3(i);
    RODEDIZE_GAMEPLAY___Init_4();
    RODEDIZE_GAMEPLAY___Init_5();
    GAME_HUD___Init(); // its MENU button tells gameplay which clicks are not meant for the ball
}

// Loads the module once, resets the player record for the game type and starts the level
// with a fixed seed; the frame time is set to dt.
inline void GAMEPLAY_TEST___StartLevel(int iLevel, bool bSurvival, unsigned uiSeed = 1, double dt = 1.0 / 60.0)
{
    GAMEPLAY_TEST___LoadModule();
    GAMEPLAY_TEST___EndLevel();
    Player.Init();
    Player.iGameType = bSurvival ? GAME_TYPE_SURVIVAL : GAME_TYPE_ADVENTURE;
    Player.iAdventureLevel = bSurvival ? 1 : iLevel;
    Player.iSurvivalLevel = bSurvival ? iLevel : 1;
    GameState.dFrameTime = dt;
    GAMEPLAY_TEST___ResetInput();
    RANDOM___Seed(uiSeed);
    strGamePlayParameters p;
    LevelsParams(iLevel, bSurvival, &p);
    RODEDIZE_GAMEPLAY___InitLevel(&p);
}

// Runs n gameplay updates with the frame time set by StartLevel.
inline void GAMEPLAY_TEST___Run(int n)
{
    for (int i = 0; i < n; ++i)
    {
        RODEDIZE_GAMEPLAY___Update();
        GAMEPLAY_TEST___NextInputFrame();
    }
}

// Slots in a state.
inline int GAMEPLAY_TEST___Count(int iStan)
{
    int n = 0;
    for (const strKulka& k : Kulki)
        if (k.iStan == iStan)
            ++n;
    return n;
}
