// Per-frame input snapshot: every key, both mouse buttons and the cursor, this frame and last
// frame, plus the short buffer of typed characters. Keys are indexed by Windows virtual-key codes.
#pragma once

const int KEYBOARD_KEYS = 256;
const int KEYBOARD_BUFFER_SIZE = 17;

// Virtual-key codes the game uses by name.
const int VK_BACK = 8;
const int VK_TAB = 9;
const int VK_RETURN = 13;
const int VK_SHIFT = 16;
const int VK_CONTROL = 17;
const int VK_MENU = 18;
const int VK_ESCAPE = 27;
const int VK_SPACE = 32;
const int VK_PRIOR = 33;
const int VK_NEXT = 34;
const int VK_END = 35;
const int VK_HOME = 36;
const int VK_LEFT = 37;
const int VK_UP = 38;
const int VK_RIGHT = 39;
const int VK_DOWN = 40;
const int VK_INSERT = 45;
const int VK_DELETE = 46;
const int VK_NUMPAD0 = 96;
const int VK_F1 = 112;
const int VK_F12 = 123;

extern int rKeyboard[KEYBOARD_KEYS];
extern int rKeyboard_LastFrame[KEYBOARD_KEYS];
extern int rMouseLeftButton, rMouseLeftButton_LastFrame;
extern int rMouseRightButton, rMouseRightButton_LastFrame;
extern int rMousePosX, rMousePosX_LastFrame;
extern int rMousePosY, rMousePosY_LastFrame;
extern int rKeyboardInputCharacters[KEYBOARD_BUFFER_SIZE];

// All keys, buttons and the character buffer to 0.
void rInitKeyboard();
// Takes this frame's snapshot from the platform (focused frames only).
void Update_Keyboard();
// Appends one typed code; a full buffer restarts with this code alone.
void rAddToKeyboardBuffer(int iCode);
// A typed Unicode character: converted to the active 8-bit code page, then buffered.
void rAddTypedCharacter(int iUnicode);
// Empties the typed-character buffer (end of every frame, and after a dialog consumed it).
void rClearKeyboardInputCharacters();
// All keys and their copies to 0.
void rDeInitKeyboard();
// Bresenham points from (x0,y0) to (x1,y1) as x,y pairs, at most iMax integers.
void rLineGetPoints(int x0, int y0, int x1, int y1, int iMax, int* pOut, int* pCount);

// Derived tests every module writes the same way.
inline bool rKeyWentDown(int k) { return rKeyboard[k] != 0 && rKeyboard_LastFrame[k] == 0; }
inline bool rMouseLeftClicked() { return rMouseLeftButton != 0 && rMouseLeftButton_LastFrame == 0; }
