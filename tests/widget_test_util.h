// Frame-by-frame mouse and key scripts for the widget tests, a plain button, and the packs,
// fonts and common pictures a suite of dialogs needs.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"

// Clean input with the cursor at (x, y) and a fixed frame time.
inline void WIDGET_TEST___Reset(int x, int y, double dt = 0.01)
{
    rInitKeyboard();
    rMousePosX = rMousePosX_LastFrame = x;
    rMousePosY = rMousePosY_LastFrame = y;
    GameState.dFrameTime = dt;
}

// Starts the next frame: what was current becomes last frame's state, then the cursor and the
// left button take their new values.
inline void WIDGET_TEST___Frame(int x, int y, bool bLeftDown)
{
    for (int i = 0; i < KEYBOARD_KEYS; ++i)
        rKeyboard_LastFrame[i] = rKeyboard[i];
    rMouseLeftButton_LastFrame = rMouseLeftButton;
    rMousePosX_LastFrame = rMousePosX;
    rMousePosY_LastFrame = rMousePosY;
    rMousePosX = x;
    rMousePosY = y;
    rMouseLeftButton = bLeftDown ? 1 : 0;
}

#include "engine/file_system.h"
#include "test_packs.h"

// The packs that hold the interface pictures, fonts and backgrounds, resident for a suite.
inline void WIDGET_TEST___LoadPacks()
{
    for (int pack = 1; pack <= 3; ++pack)
        rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(pack).c_str());
}

inline void WIDGET_TEST___FreePacks()
{
    for (int pack = 1; pack <= 3; ++pack)
        rFileSystem___FreeAllResourcesFromPackFile(TEST_PACKS___Path(pack).c_str());
}

// A plain own-texture button at (100, 100)-(300, 160): its hit rectangle is its drawn rectangle.
inline strGameButton* WIDGET_TEST___MakeButton(int iType = GAMEBUTTON_PUSH, bool bCheck = false)
{
    strGameButtonParams p;
    p.Init();
    p.iType = iType;
    p.iX1 = 100;
    p.iY1 = 100;
    p.iX2 = 300;
    p.iY2 = 160;
    p.bCommonTextures = 0;
    p.bCheckButton = bCheck;
    return GAMEBUTTON___Create(&p);
}

// A suite whose tests open dialogs: the packs, fonts and common pictures stay loaded for it.
class DialogSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WIDGET_TEST___LoadPacks();
        GAMEFONTS___Init();
        INTERFACE_COMMON_RESOURCES___Init();
    }
    static void TearDownTestSuite()
    {
        INTERFACE_COMMON_RESOURCES___DeInit();
        GAMEFONTS___DeInit();
        WIDGET_TEST___FreePacks();
    }
};
