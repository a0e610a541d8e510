// Input state: this frame's and last frame's keys, buttons and cursor, and the typed characters.
#include "engine/input.h"

#include "platform/events.h"

#include <cstring>

int rKeyboard[KEYBOARD_KEYS];
int rKeyboard_LastFrame[KEYBOARD_KEYS];
int rMouseLeftButton, rMouseLeftButton_LastFrame;
int rMouseRightButton, rMouseRightButton_LastFrame;
int rMousePosX, rMousePosX_LastFrame;
int rMousePosY, rMousePosY_LastFrame;
int rKeyboardInputCharacters[KEYBOARD_BUFFER_SIZE];

namespace {
int (*g_pfnConvertTyped)(int) = nullptr;

const int BUFFER_CODES = KEYBOARD_BUFFER_SIZE - 1; // the last entry is always the terminator

void ClearKeys()
{
    memset(rKeyboard, 0, sizeof(rKeyboard));
    memset(rKeyboard_LastFrame, 0, sizeof(rKeyboard_LastFrame));
}
} // namespace

void rInitKeyboard()
{
    ClearKeys();
    rMouseLeftButton = rMouseLeftButton_LastFrame = 0;
    rMouseRightButton = rMouseRightButton_LastFrame = 0;
    rMousePosX = rMousePosX_LastFrame = 0;
    rMousePosY = rMousePosY_LastFrame = 0;
    rClearKeyboardInputCharacters();
    PLATFORM_EVENTS___SetTypingSinks(rAddToKeyboardBuffer, rAddTypedCharacter);
}

void Update_Keyboard()
{
    strPlatformInput now;
    PLATFORM_INPUT___Read(&now);
    for (int k = 0; k < KEYBOARD_KEYS; k++)
    {
        rKeyboard_LastFrame[k] = rKeyboard[k];
        rKeyboard[k] = now.ucKeys[k] ? 1 : 0;
    }
    rMouseLeftButton_LastFrame = rMouseLeftButton;
    rMouseRightButton_LastFrame = rMouseRightButton;
    rMouseLeftButton = now.bMouseLeft ? 1 : 0;
    rMouseRightButton = now.bMouseRight ? 1 : 0;
    rMousePosX_LastFrame = rMousePosX;
    rMousePosY_LastFrame = rMousePosY;
    rMousePosX = now.iMouseX;
    rMousePosY = now.iMouseY;
}

void rAddToKeyboardBuffer(int iCode)
{
    for (int i = 0; i < BUFFER_CODES; i++)
    {
        if (rKeyboardInputCharacters[i] == 0)
        {
            rKeyboardInputCharacters[i] = iCode;
            rKeyboardInputCharacters[i + 1] = 0;
            return;
        }
    }
    // Full: the buffer starts again with this code alone.
    rKeyboardInputCharacters[0] = iCode;
    rKeyboardInputCharacters[1] = 0;
}

void rSetTypedCharacterConverter(int (*pfnConvert)(int iUnicode))
{
    g_pfnConvertTyped = pfnConvert;
}

void rAddTypedCharacter(int iUnicode)
{
    const int iCode = iUnicode > 0 && g_pfnConvertTyped ? g_pfnConvertTyped(iUnicode) : iUnicode;
    if (iCode > 0)
        rAddToKeyboardBuffer(iCode);
}

void rClearKeyboardInputCharacters()
{
    memset(rKeyboardInputCharacters, 0, sizeof(rKeyboardInputCharacters));
}

void rDeInitKeyboard()
{
    ClearKeys();
}

void rLineGetPoints(int x0, int y0, int x1, int y1, int iMax, int* pOut, int* pCount)
{
    if (!pCount)
        return;
    *pCount = 0;
    if (!pOut || iMax <= 0)
        return;
    int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    int dy = y1 > y0 ? y1 - y0 : y0 - y1;
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx - dy;
    int x = x0, y = y0;
    // Each point needs two integers; a point never gets split across the limit.
    while (*pCount + 2 <= iMax)
    {
        pOut[(*pCount)++] = x;
        pOut[(*pCount)++] = y;
        if (x == x1 && y == y1)
            break;
        int e2 = 2 * err;
        if (e2 > -dy)
        {
            err -= dy;
            x += sx;
        }
        if (e2 < dx)
        {
            err += dx;
            y += sy;
        }
    }
}
