// Game pads through SDL's controller layer, with hot-plugging and a virtual pad for drivers.
#include "platform/gamepad.h"

#include "platform/key_codes.h"
#include "platform/platform_log.h"
#include "platform/platform_sdl.h"

namespace {
// At most eight pads are open at once; a ninth one plugged in finds no free slot in Added and is
// not opened.
const int MAX_PADS = 8;
// The stick counts as pushed, and a trigger as pulled, past half of its travel.
const int AXIS_PRESSED = 16384;
// Rumble scales a strength from 0 to 1 onto 0 to this value, for both motors.
const Uint16 RUMBLE_FULL = 0xFFFF;

// Open pads by slot, null where a slot is free; a pad keeps its slot until it is removed, so the
// open pads need not be contiguous.
SDL_GameController* g_pPads[MAX_PADS];
bool g_bStarted = false;
SDL_Joystick* g_pVirtual = nullptr; // held open so its buttons and axes can be set
// How many rumble requests reached the virtual pad; reset to 0 on each attach.
int g_iVirtualRumbles = 0;

struct strPadKey
{
    SDL_GameControllerButton eButton;
    int iKey;
};

const strPadKey PAD_KEYS[] = {
    {SDL_CONTROLLER_BUTTON_A, VK_PAD_A},
    {SDL_CONTROLLER_BUTTON_B, VK_PAD_B},
    {SDL_CONTROLLER_BUTTON_X, VK_PAD_X},
    {SDL_CONTROLLER_BUTTON_Y, VK_PAD_Y},
    {SDL_CONTROLLER_BUTTON_BACK, VK_PAD_BACK},
    {SDL_CONTROLLER_BUTTON_START, VK_PAD_START},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, VK_PAD_LEFT_STICK_PRESS},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, VK_PAD_RIGHT_STICK_PRESS},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, VK_PAD_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, VK_PAD_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_PAD_DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_PAD_DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_PAD_DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_PAD_DPAD_RIGHT},
};

// ORs into ucKeys without clearing, so several pads and the keyboard combine. With x = -20000,
// STICK_LEFT is set; with x = -10000, no direction is set.
void ReadPad(SDL_GameController* p, unsigned char ucKeys[256])
{
    for (const strPadKey& k : PAD_KEYS)
        if (SDL_GameControllerGetButton(p, k.eButton))
            ucKeys[k.iKey] = 1;
    const int x = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTY);
    ucKeys[VK_PAD_STICK_LEFT] |= x <= -AXIS_PRESSED;
    ucKeys[VK_PAD_STICK_RIGHT] |= x >= AXIS_PRESSED;
    ucKeys[VK_PAD_STICK_UP] |= y <= -AXIS_PRESSED;
    ucKeys[VK_PAD_STICK_DOWN] |= y >= AXIS_PRESSED;
    ucKeys[VK_PAD_LEFT_TRIGGER] |= SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT) >= AXIS_PRESSED;
    ucKeys[VK_PAD_RIGHT_TRIGGER] |= SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) >= AXIS_PRESSED;
}

// Only counts the request; returning 0 reports success to SDL.
int VirtualRumble(void*, Uint16, Uint16)
{
    g_iVirtualRumbles++;
    return 0;
}

void ClosePad(SDL_GameController*& p)
{
    if (p)
        SDL_GameControllerClose(p);
    p = nullptr;
}
} // namespace

// A failed init leaves g_bStarted false, so Added ignores pads and AttachVirtual fails; a later
// call to Start tries again.
void PLATFORM_GAMEPAD___Start()
{
    if (g_bStarted)
        return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    {
        PLATFORM_LOG___Printf("PLATFORM_GAMEPAD___Start(): no game pads: %s", SDL_GetError());
        return;
    }
    g_bStarted = true;
}

void PLATFORM_GAMEPAD___Stop()
{
    if (!g_bStarted)
        return;
    // The virtual pad goes first, so its slot is closed through Removed while the subsystem still
    // runs.
    PLATFORM_GAMEPAD___DetachVirtual();
    for (SDL_GameController*& p : g_pPads)
        ClosePad(p);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_bStarted = false;
}

// Takes a device index, whereas Removed takes an instance ID; the ID is what stays fixed for a pad
// while it is connected.
void PLATFORM_GAMEPAD___Added(int iDeviceIndex)
{
    if (!g_bStarted || !SDL_IsGameController(iDeviceIndex))
        return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(iDeviceIndex);
    for (SDL_GameController* p : g_pPads)
        if (p && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id)
            return; // announced twice (found at start and plugged in): already open
    // The first free slot takes the pad; if every slot is used, the pad is silently skipped.
    for (SDL_GameController*& p : g_pPads)
        if (!p)
        {
            p = SDL_GameControllerOpen(iDeviceIndex);
            if (!p)
                PLATFORM_LOG___Printf("PLATFORM_GAMEPAD___Added(): cannot open a pad: %s", SDL_GetError());
            return;
        }
}

void PLATFORM_GAMEPAD___Removed(int iInstanceId)
{
    for (SDL_GameController*& p : g_pPads)
        if (p && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == iInstanceId)
            ClosePad(p);
}

// Unmapped buttons give 0, which RememberPress ignores.
int PLATFORM_GAMEPAD___KeyOfButton(int iButton)
{
    for (const strPadKey& k : PAD_KEYS)
        if (k.eButton == iButton)
            return k.iKey;
    return 0;
}

int PLATFORM_GAMEPAD___Count()
{
    int n = 0;
    for (SDL_GameController* p : g_pPads)
        n += p != nullptr;
    return n;
}

void PLATFORM_GAMEPAD___ReadKeys(unsigned char ucKeys[256])
{
    for (SDL_GameController* p : g_pPads)
        if (p)
            ReadPad(p, ucKeys);
}

// Strength is clamped to 0 to 1 and then truncated: 0.5 gives 32767. Every open pad gets the same
// level on both motors.
void PLATFORM_GAMEPAD___Rumble(double dStrength, int iMilliseconds)
{
    const double d = dStrength < 0.0 ? 0.0 : (dStrength > 1.0 ? 1.0 : dStrength);
    const Uint16 uiLevel = static_cast<Uint16>(d * RUMBLE_FULL);
    for (SDL_GameController* p : g_pPads)
        if (p)
            SDL_GameControllerRumble(p, uiLevel, uiLevel, static_cast<Uint32>(iMilliseconds));
}

// -1 for null or for a name SDL does not know.
int PLATFORM_GAMEPAD___ButtonOfName(const char* szName)
{
    if (!szName)
        return -1;
    const SDL_GameControllerButton e = SDL_GameControllerGetButtonFromString(szName);
    return e == SDL_CONTROLLER_BUTTON_INVALID ? -1 : static_cast<int>(e);
}

// Returns true without a second attach when a virtual pad is already open.
bool PLATFORM_GAMEPAD___AttachVirtual()
{
    if (!g_bStarted || g_pVirtual)
        return g_pVirtual != nullptr;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Velmora virtual pad";
    desc.Rumble = VirtualRumble;
    const int iDevice = SDL_JoystickAttachVirtualEx(&desc);
    if (iDevice < 0)
    {
        PLATFORM_LOG___Printf("PLATFORM_GAMEPAD___AttachVirtual(): %s", SDL_GetError());
        return false;
    }
    g_pVirtual = SDL_JoystickOpen(iDevice);
    g_iVirtualRumbles = 0;
    return g_pVirtual != nullptr;
}

void PLATFORM_GAMEPAD___DetachVirtual()
{
    if (!g_pVirtual)
        return;
    // The ID is read while the handle is still open, since it is needed both to close the pad's
    // slot and to find its device index after closing.
    const SDL_JoystickID id = SDL_JoystickInstanceID(g_pVirtual);
    PLATFORM_GAMEPAD___Removed(id);
    SDL_JoystickClose(g_pVirtual);
    g_pVirtual = nullptr;
    // Device indexes shift as pads come and go: find the virtual pad's index now.
    for (int i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_JoystickGetDeviceInstanceID(i) == id)
            SDL_JoystickDetachVirtual(i);
}

void PLATFORM_GAMEPAD___SetVirtualButton(int iButton, bool bDown)
{
    // Ignored when no virtual pad is attached; iButton is an SDL controller button number, as
    // given by ButtonOfName.
    if (g_pVirtual)
        SDL_JoystickSetVirtualButton(g_pVirtual, iButton, bDown ? SDL_PRESSED : SDL_RELEASED);
}

void PLATFORM_GAMEPAD___SetVirtualAxis(int iAxis, int iValue)
{
    // iValue is cut to 16 bits, so it must stay within -32768 to 32767.
    if (g_pVirtual)
        SDL_JoystickSetVirtualAxis(g_pVirtual, iAxis, static_cast<Sint16>(iValue));
}

// Counted since the last AttachVirtual.
int PLATFORM_GAMEPAD___VirtualRumbles()
{
    return g_iVirtualRumbles;
}
