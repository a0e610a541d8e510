// Game pads: every controller SDL knows is opened when it is plugged in (or found at start) and
// closed when it is pulled out; the buttons, the left stick and the triggers of all of them read
// as keys of the input snapshot (the VK_PAD_* codes of key_codes.h). Rumble where a pad has it,
// and a virtual pad that drivers (tests, replays) steer like a real one.
#pragma once

// Opens the controller subsystem; pads already plugged in are announced like new ones.
void PLATFORM_GAMEPAD___Start();
// Closes every pad and the subsystem.
void PLATFORM_GAMEPAD___Stop();
int PLATFORM_GAMEPAD___Count();
// Sets the VK_PAD_* entries of ucKeys that some pad holds down (others are left as they are).
void PLATFORM_GAMEPAD___ReadKeys(unsigned char ucKeys[256]);
// Shakes every pad that can, dStrength 0..1 for iMilliseconds.
void PLATFORM_GAMEPAD___Rumble(double dStrength, int iMilliseconds);

// The button of a pad-button name ("a", "b", "start", "dpup"...; SDL's controller names), -1
// for a name no pad has.
int PLATFORM_GAMEPAD___ButtonOfName(const char* szName);
const int GAMEPAD_AXES = 6; // left x, left y, right x, right y, left trigger, right trigger
const int GAMEPAD_AXIS_MIN = -32768;
const int GAMEPAD_AXIS_MAX = 32767;
// Plugs in a virtual pad with every button and axis; it shows up as a pad from the next pump of
// events. False when the subsystem is not started or SDL refuses.
bool PLATFORM_GAMEPAD___AttachVirtual();
void PLATFORM_GAMEPAD___DetachVirtual();
void PLATFORM_GAMEPAD___SetVirtualButton(int iButton, bool bDown);
void PLATFORM_GAMEPAD___SetVirtualAxis(int iAxis, int iValue);
// How many times the virtual pad was asked to rumble since it was attached.
int PLATFORM_GAMEPAD___VirtualRumbles();
