// The message pump and the input devices: window events become the engine's requests and typed
// characters, and the keyboard and mouse are read as a per-frame snapshot indexed by Windows
// virtual-key codes. A driver (tests, replays) can replace the devices by a scripted snapshot.
#pragma once

struct strPlatformEvents
{
    bool bQuitRequested;     // close box, Alt+F4, SIGTERM or SIGINT
    bool bMaximiseRequested; // the desktop asked to maximise the window: the game goes full screen
    // The window lost the picture it showed (uncovered, shown again, resized, moved to another
    // display, or the renderer's targets were reset): the frame must be drawn again.
    bool bPictureLost;
    void Init();
};

struct strPlatformInput
{
    unsigned char ucKeys[256]; // 1 = down, by virtual-key code (1 and 2 are the mouse buttons)
    bool bMouseLeft;
    bool bMouseRight;
    int iMouseX; // back-buffer pixels, not clamped
    int iMouseY;
    void Init();
};

// Handles every pending event: typed characters and editing keys go to the keyboard buffer,
// requests for the engine come back in pOut.
void PLATFORM_EVENTS___Pump(strPlatformEvents* pOut);
// Where the pump sends keys that edit text (Backspace, Return...) and typed Unicode characters.
void PLATFORM_EVENTS___SetTypingSinks(void (*pfnKeyCode)(int iCode), void (*pfnTyped)(int iUnicode));
// This moment's keys, buttons and cursor (or the scripted snapshot while one is set).
void PLATFORM_INPUT___Read(strPlatformInput* pOut);
// The desktop's mouse pointer over the window, shown or hidden (while the keys or a pad drive).
void PLATFORM_INPUT___ShowCursor(bool bShown);
// Scripts the input: every read returns a copy of *p (plus what the pads hold) until cleared
// with null. While scripted,
// the game counts as focused so a driver can run it without a desktop.
void PLATFORM_INPUT___SetOverride(const strPlatformInput* p);
bool PLATFORM_INPUT___IsOverridden();
// Windows virtual-key code of an SDL scancode (0 when the game has no key for it); for tests.
int PLATFORM_INPUT___VirtualKeyOfScancode(int iScancode);
// Decodes one UTF-8 character at *ppText, advancing it; malformed bytes yield U+FFFD.
int PLATFORM_INPUT___NextCodePoint(const char** ppText);
