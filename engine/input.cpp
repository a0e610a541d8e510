// Input state: this frame's and last frame's keys, buttons and cursor, and the typed characters.
#include "engine/input.h"

#include "platform/events.h"
#include "platform/gamepad.h"

#include <cstring>

// 1 while a key is held at the latest Update_Keyboard, else 0, indexed by key code; the _LastFrame
// copies hold the frame before, and a press is 1 here with 0 there.
int rKeyboard[KEYBOARD_KEYS];
int rKeyboard_LastFrame[KEYBOARD_KEYS];
int rMouseLeftButton, rMouseLeftButton_LastFrame;
int rMouseRightButton, rMouseRightButton_LastFrame;
int rMousePosX, rMousePosX_LastFrame;
int rMousePosY, rMousePosY_LastFrame;
// Codes in arrival order, ended by a 0 entry.
int rKeyboardInputCharacters[KEYBOARD_BUFFER_SIZE];

namespace {
// Null leaves typed Unicode values unconverted.
int (*g_pfnConvertTyped)(int) = nullptr;
// True while keys or pads drive the game and the cursor is hidden.
bool g_bDrivenByKeys = false;

// Key codes of the mouse buttons, left out of AnyKeyWentDown so a click never counts as a key
// press.
const int KEY_MOUSE_LEFT = 1, KEY_MOUSE_RIGHT = 2;
const int MAX_ACTION_KEYS = 5;
// A held move repeats after this pause, this often.
const double REPEAT_DELAY = 0.35;
const double REPEAT_EVERY = 0.12;

struct strActionKeys
{
    // Unused slots are zero-initialised and end the list; a row using all five slots has no 0, and
    // the loops stop at the array's end.
    int iKeys[MAX_ACTION_KEYS]; // 0 ends the list
};

// Indexed by eInputAction.
const strActionKeys ACTION_KEYS[INPUT_ACTIONS] = {
    {{VK_UP, VK_PAD_DPAD_UP, VK_PAD_STICK_UP}},
    {{VK_DOWN, VK_PAD_DPAD_DOWN, VK_PAD_STICK_DOWN}},
    {{VK_LEFT, VK_PAD_DPAD_LEFT, VK_PAD_STICK_LEFT}},
    {{VK_RIGHT, VK_PAD_DPAD_RIGHT, VK_PAD_STICK_RIGHT}},
    {{VK_TAB}},
    {{VK_TAB}},
    {{VK_RETURN, VK_PAD_A}},
    {{VK_ESCAPE, VK_PAD_B}},
    {{VK_ESCAPE, VK_PAD_START}},
    {{VK_SPACE, VK_DOWN, VK_RETURN, VK_PAD_A, VK_PAD_RIGHT_TRIGGER}},
};

bool AnyKeyOf(int iAction, const int* pKeys)
{
    // Any one of the action's keys held in pKeys is enough.
    for (int k : ACTION_KEYS[iAction].iKeys)
        if (k && pKeys[k])
            return true;
    return false;
}

// Tab moves forward and Shift+Tab back: the shift decides which of the two the Tab is.
bool ShiftMatches(int iAction, const int* pKeys)
{
    if (iAction == INPUT_NEXT)
        return !pKeys[VK_SHIFT];
    if (iAction == INPUT_PREVIOUS)
        return pKeys[VK_SHIFT] != 0;
    return true;
}

bool AnyKeyWentDown()
{
    for (int k = 0; k < KEYBOARD_KEYS; k++)
        if (k != KEY_MOUSE_LEFT && k != KEY_MOUSE_RIGHT && rKeyWentDown(k))
            return true;
    return false;
}

bool MouseUsed()
{
    // Moving the cursor or pressing either button counts; holding or releasing a button does not.
    return rMousePosX != rMousePosX_LastFrame || rMousePosY != rMousePosY_LastFrame ||
           (rMouseLeftButton && !rMouseLeftButton_LastFrame) || (rMouseRightButton && !rMouseRightButton_LastFrame);
}

// The mouse takes over when it is used; the keys and pads when one of theirs goes down.
void UpdateDriver()
{
    bool bKeys = g_bDrivenByKeys;
    // The mouse is tested first, so when both are used in one frame the mouse wins.
    if (MouseUsed())
        bKeys = false;
    else if (AnyKeyWentDown())
        bKeys = true;
    // The cursor is shown or hidden only when the driver changes.
    if (bKeys != g_bDrivenByKeys)
        PLATFORM_INPUT___ShowCursor(!bKeys);
    g_bDrivenByKeys = bKeys;
}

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
    g_bDrivenByKeys = false;
    // From here on the platform's typing events feed the two sinks below.
    PLATFORM_EVENTS___SetTypingSinks(rAddToKeyboardBuffer, rAddTypedCharacter);
    PLATFORM_GAMEPAD___Start();
}

void Update_Keyboard()
{
    strPlatformInput now;
    PLATFORM_INPUT___Read(&now);
    // Must run once a frame before any query: this frame's keys become last frame's, so a second
    // call in the same frame makes every press vanish.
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
    UpdateDriver();
}

void rAddToKeyboardBuffer(int iCode)
{
    for (int i = 0; i < BUFFER_CODES; i++)
    {
        // The first 0 marks the end; the terminator after the new code lands at most on the last
        // entry.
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
    // Values of 0 or less skip the converter, and any result of 0 or less is dropped, since a 0
    // would end the buffer.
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
    // Shows the cursor again if the keys had hidden it.
    if (g_bDrivenByKeys)
        PLATFORM_INPUT___ShowCursor(true);
    g_bDrivenByKeys = false;
    PLATFORM_GAMEPAD___Stop();
}

bool rInputHeld(int iAction)
{
    if (iAction < 0 || iAction >= INPUT_ACTIONS)
        return false;
    return AnyKeyOf(iAction, rKeyboard) && ShiftMatches(iAction, rKeyboard);
}

bool rInputWentDown(int iAction)
{
    if (iAction < 0 || iAction >= INPUT_ACTIONS)
        return false;
    return rInputHeld(iAction) && !AnyKeyOf(iAction, rKeyboard_LastFrame);
}

void rInputConsume(int iAction)
{
    if (iAction < 0 || iAction >= INPUT_ACTIONS)
        return;
    // Copying this frame's state over last frame's makes rInputWentDown false for this action's
    // keys until the next Update_Keyboard, so only the first caller sees the press.
    for (int k : ACTION_KEYS[iAction].iKeys)
        if (k)
            rKeyboard_LastFrame[k] = rKeyboard[k];
}

bool rInputDrivenByKeys()
{
    return g_bDrivenByKeys;
}

void strInputRepeat::Init()
{
    // Negative means the action was not held at the last call.
    dHeld = -1.0;
}

bool rInputRepeats(strInputRepeat* p, int iAction, double dt)
{
    if (!rInputHeld(iAction))
    {
        p->dHeld = -1.0;
        return false;
    }
    // The first held frame gives a step at once.
    if (p->dHeld < 0.0)
    {
        p->dHeld = 0.0;
        return true;
    }
    const double dBefore = p->dHeld;
    p->dHeld += dt;
    // One step each time the held time crosses the delay plus a whole number of periods.
    auto Steps = [](double d) { return d < REPEAT_DELAY ? 0 : 1 + static_cast<int>((d - REPEAT_DELAY) / REPEAT_EVERY); };
    // With dt 0.1 the held time goes 0.1, 0.2, 0.3, 0.4: crossing 0.35 gives a step at 0.4, then
    // 0.47 and 0.59 are crossed at 0.5 and 0.6, while 0.7 crosses nothing. A dt crossing several
    // points still returns true once.
    return Steps(p->dHeld) > Steps(dBefore);
}

void rRumble(double dStrength, int iMilliseconds)
{
    PLATFORM_GAMEPAD___Rumble(dStrength, iMilliseconds);
}

// Bresenham's line from (x0, y0) to (x1, y1), both ends included, written as x, y pairs; iMax and
// *pCount count integers, not points.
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
    // Example (0,0) to (3,1): dx 3, dy 1, err 2, giving the points (0,0), (1,0), (2,1), (3,1) and
    // a count of 8.
    int err = dx - dy;
    int x = x0, y = y0;
    // Each point needs two integers; a point never gets split across the limit.
    while (*pCount + 2 <= iMax)
    {
        pOut[(*pCount)++] = x;
        pOut[(*pCount)++] = y;
        // The walk ends at the last point or when iMax runs out; an odd iMax leaves its final
        // integer unused.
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
