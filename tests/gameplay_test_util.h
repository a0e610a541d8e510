// Helpers shared by the gameplay tests: the log, a level set up from its table row, and
// clean input.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "data/player.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random.h"
#include "gameplay/levels_params.h"
#include "gameplay/rodedize_gameplay.h"

inline std::string GAMEPLAY_TEST_LogPath()
{
    return std::string(Console.GetDirectory()) + "/raport.txt";
}

inline std::string GAMEPLAY_TEST___Log()
{
    std::ifstream f(GAMEPLAY_TEST_LogPath(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void GAMEPLAY_TEST___ClearLog() { remove(GAMEPLAY_TEST_LogPath().c_str()); }

inline void GAMEPLAY_TEST___ResetInput(int x = 400, int y = 300)
{
    rInitKeyboard();
    rMousePosX = rMousePosX_LastFrame = x;
    rMousePosY = rMousePosY_LastFrame = y;
}

inline void GAMEPLAY_TEST___NextInputFrame()
{
    for (int i = 0; i < KEYBOARD_KEYS; ++i)
        rKeyboard_LastFrame[i] = rKeyboard[i];
    rMouseLeftButton_LastFrame = rMouseLeftButton;
    rMouseRightButton_LastFrame = rMouseRightButton;
    rMousePosX_LastFrame = rMousePosX;
    rMousePosY_LastFrame = rMousePosY;
}

// Tears the level down if one runs.
inline void GAMEPLAY_TEST___EndLevel() { RODEDIZE_GAMEPLAY___DeInitLevel(); }

// Loads the module once, resets the player record for the game type and starts the level
// with a fixed seed; the frame time is set to dt.
inline void GAMEPLAY_TEST___StartLevel(int iLevel, bool bSurvival, unsigned uiSeed = 1, double dt = 1.0 / 60.0)
{
    if (!RODEDIZE_GAMEPLAY___IsInitted())
    {
        RODEDIZE_GAMEPLAY___Init_1();
        RODEDIZE_GAMEPLAY___Init_2();
        for (int i = 0; i < ILOSC_KOLOROW_KULEK; ++i)
            RODEDIZE_GAMEPLAY___Init_3(i);
        RODEDIZE_GAMEPLAY___Init_4();
        RODEDIZE_GAMEPLAY___Init_5();
    }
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

inline void GAMEPLAY_TEST___Run(int n)
{
    for (int i = 0; i < n; ++i)
    {
        RODEDIZE_GAMEPLAY___Update();
        GAMEPLAY_TEST___NextInputFrame();
    }
}

inline int GAMEPLAY_TEST___Count(int iStan)
{
    int n = 0;
    for (const strKulka& k : Kulki)
        if (k.iStan == iStan)
            ++n;
    return n;
}
