// SDL events and device polling behind the engine's Windows-style input model.
#include "platform/events.h"

#include "platform/gamepad.h"
#include "platform/key_codes.h"
#include "platform/platform_sdl.h"
#include "platform/single_instance.h"
#include "platform/window.h"

#include <cstring>

namespace {
// Where keys that edit text and typed characters go (the engine's input buffer).
void (*g_pfnKeyCode)(int) = nullptr;
// Either sink may be null; the pump then drops those keys or characters, and SetTypingSinks always
// replaces both together.
void (*g_pfnTyped)(int) = nullptr;

// Set by SetOverride: while true, Read hands out a copy of g_Override instead of polling the
// keyboard and mouse.
bool g_bOverride = false;
strPlatformInput g_Override;

const int REPLACEMENT_CHARACTER = 0xFFFD;
// The mouse buttons use virtual-key slots 1 and 2, so their remembered presses share
// g_ucPressedSinceRead with the keys.
const int KEY_MOUSE_LEFT = 1, KEY_MOUSE_RIGHT = 2;

// Keys and buttons that went down since the last read. A touchpad tap or a quick key press can
// go down and up again between two frames; the devices' state alone would never show it, so the
// next read reports it down once.
unsigned char g_ucPressedSinceRead[256];

// One row of a lookup table: an SDL scancode and the virtual-key code it stands for; both tables
// are searched linearly.
struct strScancodeKey
{
    SDL_Scancode eScancode;
    unsigned char ucVirtualKey;
};

// Keys that are not letters, digits, F-keys or numpad digits (those are ranges, below).
const strScancodeKey SCANCODE_KEYS[] = {
    {SDL_SCANCODE_BACKSPACE, 8},    {SDL_SCANCODE_TAB, 9},         {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},    {SDL_SCANCODE_PAUSE, 19},      {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},      {SDL_SCANCODE_SPACE, 32},      {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},    {SDL_SCANCODE_END, 35},        {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},        {SDL_SCANCODE_UP, 38},         {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},        {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},      {SDL_SCANCODE_LGUI, 91},       {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93}, {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},   {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145}, {SDL_SCANCODE_LSHIFT, 160},
    {SDL_SCANCODE_RSHIFT, 161},     {SDL_SCANCODE_LCTRL, 162},     {SDL_SCANCODE_RCTRL, 163},
    {SDL_SCANCODE_LALT, 164},       {SDL_SCANCODE_RALT, 165},      {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},     {SDL_SCANCODE_COMMA, 188},     {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},     {SDL_SCANCODE_SLASH, 191},     {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

// Key presses that also reach the text buffer, as characters or editing codes.
const strScancodeKey BUFFERED_KEYS[] = {
    {SDL_SCANCODE_END, 35},       {SDL_SCANCODE_HOME, 36},   {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_RIGHT, 39},     {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_RETURN, 13},    {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_TAB, 9},
};

// A result of 0 means the key never reaches the text buffer; Up (38) is absent, for example, so it
// only shows in the snapshot.
int BufferedCodeOfScancode(SDL_Scancode e)
{
    for (const strScancodeKey& k : BUFFERED_KEYS)
        if (k.eScancode == e)
            return k.ucVirtualKey;
    return 0;
}

// Starts from the live keyboard state, then ORs in the presses remembered since the last read. It
// only ever sets entries, so ucKeys must already be cleared by Init.
void ReadKeyboard(strPlatformInput* pOut)
{
    int iCount = 0;
    const Uint8* pState = SDL_GetKeyboardState(&iCount);
    // Bounded both by the count SDL reports and by SDL_NUM_SCANCODES.
    for (int i = 0; i < iCount && i < SDL_NUM_SCANCODES; i++)
    {
        if (!pState[i])
            continue;
        // Scancodes the game has no key for map to 0 and are skipped.
        int vk = PLATFORM_INPUT___VirtualKeyOfScancode(i);
        if (vk > 0)
            pOut->ucKeys[vk] = 1;
    }
    // This also ORs in slots 1 and 2; ReadMouse sets those again afterwards from the buttons.
    for (int vk = 0; vk < 256; vk++)
        pOut->ucKeys[vk] |= g_ucPressedSinceRead[vk];
    // The generic modifier codes are down when either side is.
    pOut->ucKeys[VK_SHIFT] = pOut->ucKeys[160] | pOut->ucKeys[161];
    pOut->ucKeys[VK_CONTROL] = pOut->ucKeys[162] | pOut->ucKeys[163];
    pOut->ucKeys[VK_MENU] = pOut->ucKeys[164] | pOut->ucKeys[165];
}

// Gives the cursor in back-buffer pixels and the two buttons, and mirrors the buttons into ucKeys
// slots 1 and 2 so they can be tested like keys.
void ReadMouse(strPlatformInput* pOut)
{
    SDL_Window* pWindow = PLATFORM___Window();
    int iX = 0, iY = 0;
    Uint32 uiButtons;
    if (pWindow && SDL_GetMouseFocus() != pWindow)
    {
        // Outside the window the position keeps counting from the client area's corner.
        int iGx = 0, iGy = 0, iWx = 0, iWy = 0;
        uiButtons = SDL_GetGlobalMouseState(&iGx, &iGy);
        SDL_GetWindowPosition(pWindow, &iWx, &iWy);
        // With the pointer at 1500,300 on the desktop and the window at 1200,100, this gives
        // 300,200 before scaling; the result can be negative or lie past the window.
        iX = iGx - iWx;
        iY = iGy - iWy;
    }
    else
        uiButtons = SDL_GetMouseState(&iX, &iY);
    PLATFORM_WINDOW___WindowToBackBuffer(iX, iY, &pOut->iMouseX, &pOut->iMouseY);
    // A button counts as down if it is held now, or if it was pressed since the last read even
    // though it is already up again.
    pOut->bMouseLeft = (uiButtons & SDL_BUTTON_LMASK) != 0 || g_ucPressedSinceRead[KEY_MOUSE_LEFT];
    pOut->bMouseRight = (uiButtons & SDL_BUTTON_RMASK) != 0 || g_ucPressedSinceRead[KEY_MOUSE_RIGHT];
    pOut->ucKeys[KEY_MOUSE_LEFT] = pOut->bMouseLeft ? 1 : 0;
    pOut->ucKeys[KEY_MOUSE_RIGHT] = pOut->bMouseRight ? 1 : 0;
}

// Ignores 0, which means no key for the scancode or button, and anything outside the 256-slot
// table.
void RememberPress(int vk)
{
    if (vk > 0 && vk < 256)
        g_ucPressedSinceRead[vk] = 1;
}

// Only the left and right buttons are tracked; the middle and extra buttons are dropped.
void HandleMouseDown(const SDL_MouseButtonEvent& e)
{
    if (e.button == SDL_BUTTON_LEFT)
        RememberPress(KEY_MOUSE_LEFT);
    else if (e.button == SDL_BUTTON_RIGHT)
        RememberPress(KEY_MOUSE_RIGHT);
}

// Key-downs are not filtered for auto-repeat, so holding Backspace sends 8 to the sink on every
// repeat. Characters never come from here; they arrive through SDL_TEXTINPUT.
void HandleKeyDown(const SDL_KeyboardEvent& e)
{
    RememberPress(PLATFORM_INPUT___VirtualKeyOfScancode(e.keysym.scancode));
    int iCode = BufferedCodeOfScancode(e.keysym.scancode);
    if (iCode && g_pfnKeyCode)
        g_pfnKeyCode(iCode);
}

// One text event can carry several characters, and each is sent separately. Decoding advances at
// least one byte per step, so the loop always ends, with or without a sink.
void HandleTextInput(const char* szText)
{
    const char* p = szText;
    while (*p)
    {
        int iUnicode = PLATFORM_INPUT___NextCodePoint(&p);
        if (g_pfnTyped)
            g_pfnTyped(iUnicode);
    }
}

// Only sets flags and forwards focus; the pump's caller acts on the flags after every pending
// event has been handled.
void HandleWindowEvent(const SDL_WindowEvent& e, strPlatformEvents* pOut)
{
    switch (e.event)
    {
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The desktop's maximise is undone at once, and the engine gets a request instead, so it
        // sets the window's size itself.
        pOut->bMaximiseRequested = true;
        if (PLATFORM___Window())
            SDL_RestoreWindow(PLATFORM___Window());
        break;
    case SDL_WINDOWEVENT_CLOSE:
        pOut->bQuitRequested = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        pOut->bPictureLost = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Both focus events go to the window module as a single true or false.
        PLATFORM_WINDOW___NoteFocus(e.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}
} // namespace

// Called at the start of every pump, so each flag reports only that pump's events.
void strPlatformEvents::Init()
{
    bQuitRequested = false;
    bMaximiseRequested = false;
    bPictureLost = false;
}

// All keys and buttons up, and the cursor at 0,0.
void strPlatformInput::Init()
{
    memset(ucKeys, 0, sizeof(ucKeys));
    bMouseLeft = false;
    bMouseRight = false;
    iMouseX = 0;
    iMouseY = 0;
}

// A null pOut still runs the side effects (typing sinks, remembered presses, pad hot-plugging);
// the flags then go to a local that is discarded.
void PLATFORM_EVENTS___Pump(strPlatformEvents* pOut)
{
    strPlatformEvents ignored;
    if (!pOut)
        pOut = &ignored;
    pOut->Init();
    // Before SDL's event subsystem is up there is nothing to poll, and the flags stay cleared.
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT:
            pOut->bQuitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window, pOut);
            break;
        case SDL_KEYDOWN:
            HandleKeyDown(e.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            HandleMouseDown(e.button);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            PLATFORM_GAMEPAD___Added(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            PLATFORM_GAMEPAD___Removed(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // Pad buttons are remembered like keys, under the pads' virtual-key codes, so a tap
            // between two reads is not lost.
            RememberPress(PLATFORM_GAMEPAD___KeyOfButton(e.cbutton.button));
            break;
        case SDL_TEXTINPUT:
            HandleTextInput(e.text.text);
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The window module is asked to recover the renderer before the redraw is requested.
            PLATFORM_WINDOW___RecoverRenderer();
            pOut->bPictureLost = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            pOut->bPictureLost = true;
            break;
        default:
            break;
        }
    }
    // After the events, so the window's state (minimised, hidden) is known when it is shown.
    if (PLATFORM___RunningCopyAskedToShow())
        PLATFORM_WINDOW___BringToFront();
}

void PLATFORM_INPUT___Read(strPlatformInput* pOut)
{
    if (!pOut)
        return;
    // This returns before the remembered presses are cleared, so presses that arrive while
    // scripted show up in the first real read after the override is cleared.
    if (g_bOverride)
    {
        // The script stands for the keyboard and the mouse; pads (a driver's virtual one) still
        // count, through their own codes.
        *pOut = g_Override;
        PLATFORM_GAMEPAD___ReadKeys(pOut->ucKeys);
        return;
    }
    pOut->Init();
    // Without a window nothing is read, and the remembered presses are kept for a later read.
    if (!PLATFORM___Window())
        return;
    ReadKeyboard(pOut);
    PLATFORM_GAMEPAD___ReadKeys(pOut->ucKeys);
    ReadMouse(pOut);
    // Cleared only after the keyboard, pad and mouse reads have used them, so each remembered
    // press appears in the next snapshot only.
    memset(g_ucPressedSinceRead, 0, sizeof(g_ucPressedSinceRead));
}

// Does nothing before the video subsystem is started.
void PLATFORM_INPUT___ShowCursor(bool bShown)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(bShown ? SDL_ENABLE : SDL_DISABLE);
}

// The snapshot is copied, so the caller may change or free *p afterwards.
void PLATFORM_INPUT___SetOverride(const strPlatformInput* p)
{
    g_bOverride = (p != nullptr);
    if (p)
        g_Override = *p;
}

bool PLATFORM_INPUT___IsOverridden()
{
    return g_bOverride;
}

// Ranges first, then the table. For example, SDL_SCANCODE_C gives 'A' + 2 = 'C', and
// SDL_SCANCODE_KP_3 gives VK_NUMPAD0 + 3. The 0 keys are handled separately because SDL puts them
// after 9.
int PLATFORM_INPUT___VirtualKeyOfScancode(int iScancode)
{
    if (iScancode >= SDL_SCANCODE_A && iScancode <= SDL_SCANCODE_Z)
        return 'A' + (iScancode - SDL_SCANCODE_A);
    if (iScancode >= SDL_SCANCODE_1 && iScancode <= SDL_SCANCODE_9)
        return '1' + (iScancode - SDL_SCANCODE_1);
    if (iScancode == SDL_SCANCODE_0)
        return '0';
    if (iScancode >= SDL_SCANCODE_F1 && iScancode <= SDL_SCANCODE_F12)
        return VK_F1 + (iScancode - SDL_SCANCODE_F1);
    if (iScancode >= SDL_SCANCODE_KP_1 && iScancode <= SDL_SCANCODE_KP_9)
        return VK_NUMPAD0 + 1 + (iScancode - SDL_SCANCODE_KP_1);
    if (iScancode == SDL_SCANCODE_KP_0)
        return VK_NUMPAD0;
    for (const strScancodeKey& k : SCANCODE_KEYS)
        if (k.eScancode == iScancode)
            return k.ucVirtualKey;
    return 0;
}

// The lead byte gives the length and the first payload bits; each continuation byte then shifts in
// 6 more. For C3 A9: length 2, payload 0x03, then (0x03 << 6) | 0x29 = 0xE9.
int PLATFORM_INPUT___NextCodePoint(const char** ppText)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(*ppText);
    int iLength;
    int iCode;
    // A plain ASCII byte, one byte long.
    if (p[0] < 0x80)
    {
        *ppText += 1;
        return p[0];
    }
    if ((p[0] & 0xE0) == 0xC0)
    {
        iLength = 2;
        iCode = p[0] & 0x1F;
    }
    else if ((p[0] & 0xF0) == 0xE0)
    {
        iLength = 3;
        iCode = p[0] & 0x0F;
    }
    else if ((p[0] & 0xF8) == 0xF0)
    {
        iLength = 4;
        iCode = p[0] & 0x07;
    }
    else
    {
        *ppText += 1;
        // A stray continuation byte or an invalid lead byte costs exactly one byte.
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 1; i < iLength; i++)
    {
        // For E2 82 followed by 'A': two bytes are consumed and U+FFFD is returned, then the next
        // call decodes 'A'.
        if ((p[i] & 0xC0) != 0x80)
        {
            *ppText += i; // stop before the byte that broke the sequence (it may be a terminator)
            return REPLACEMENT_CHARACTER;
        }
        iCode = (iCode << 6) | (p[i] & 0x3F);
    }
    *ppText += iLength;
    return iCode;
}

// Pass null for either sink to stop sending keys or characters there.
void PLATFORM_EVENTS___SetTypingSinks(void (*pfnKeyCode)(int iCode), void (*pfnTyped)(int iUnicode))
{
    g_pfnKeyCode = pfnKeyCode;
    g_pfnTyped = pfnTyped;
}
