// Per-frame input snapshot: every key, both mouse buttons and the cursor, this frame and last
// frame, plus the short buffer of typed characters. Keys are indexed by Windows virtual-key codes;
// pad buttons are keys of their own codes. On top of the keys, the player's actions (move, press,
// back, open the menu) read the same from the keyboard and a pad, and the snapshot knows whether
// the mouse or the keys and pads drive the game now (the mouse pointer hides while they do).
#pragma once

#include "platform/key_codes.h"

const int KEYBOARD_BUFFER_SIZE = 17;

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
// A typed Unicode character: converted (see below), then buffered.
void rAddTypedCharacter(int iUnicode);
// How a typed character becomes the code the game's texts use (the active code page); the game
// sets it at start. Null: the character is buffered as it is. A code of 0 drops the character.
void rSetTypedCharacterConverter(int (*pfnConvert)(int iUnicode));
// Empties the typed-character buffer (end of every frame, and after a dialog consumed it).
void rClearKeyboardInputCharacters();
// All keys and their copies to 0.
void rDeInitKeyboard();
// Bresenham points from (x0,y0) to (x1,y1) as x,y pairs, at most iMax integers.
void rLineGetPoints(int x0, int y0, int x1, int y1, int iMax, int* pOut, int* pCount);

// Derived tests every module writes the same way.
inline bool rKeyWentDown(int k) { return rKeyboard[k] != 0 && rKeyboard_LastFrame[k] == 0; }
inline bool rMouseLeftClicked() { return rMouseLeftButton != 0 && rMouseLeftButton_LastFrame == 0; }

// What the player asks for, from the keyboard or a pad.
enum eInputAction
{
    INPUT_UP,
    INPUT_DOWN,
    INPUT_LEFT,
    INPUT_RIGHT,
    INPUT_NEXT,     // Tab
    INPUT_PREVIOUS, // Shift+Tab
    INPUT_ACCEPT,   // Enter, pad A
    INPUT_BACK,     // Escape, pad B
    INPUT_MENU,     // Escape, pad Start: the in-game menu
    INPUT_DROP,     // in a level: Space, Down, Enter, pad A, right trigger
    INPUT_ACTIONS
};
bool rInputHeld(int iAction);
// Held this frame and not the last (a second key of the same action held on does not count).
bool rInputWentDown(int iAction);
// The action's press is used up: nothing else reads it as going down in this frame (a press
// that closes one screen must not also act on the screen that opens in the same frame).
void rInputConsume(int iAction);
// True while the keys or a pad drive: one of their keys went down since the mouse last moved or
// clicked.
bool rInputDrivenByKeys();

// A held action that repeats: true when it goes down, then after a pause at a steady pace.
struct strInputRepeat
{
    double dHeld; // seconds held; below zero while not held
    void Init();
};
bool rInputRepeats(strInputRepeat* p, int iAction, double dt);

// A short shake of the pads that can (0..1); nothing without one.
void rRumble(double dStrength, int iMilliseconds);
