// Frame-by-frame mouse and key scripts for the widget tests.
#pragma once

#include "engine/engine.h"
#include "engine/input.h"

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
