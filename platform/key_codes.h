// Keys by Windows virtual-key code: the numbering the input snapshot, the game and the replay
// scripts share. The platform's event code translates the desktop's keys into it.
#pragma once

const int KEYBOARD_KEYS = 256;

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

// Pad buttons, read as keys of the same snapshot. They take the codes Windows gives a gamepad
// (195..218), which no keyboard key of the game uses, so a pad press never reads as a key press.
const int VK_PAD_A = 195;
const int VK_PAD_B = 196;
const int VK_PAD_X = 197;
const int VK_PAD_Y = 198;
const int VK_PAD_RIGHT_SHOULDER = 199;
const int VK_PAD_LEFT_SHOULDER = 200;
const int VK_PAD_LEFT_TRIGGER = 201;
const int VK_PAD_RIGHT_TRIGGER = 202;
const int VK_PAD_DPAD_UP = 203;
const int VK_PAD_DPAD_DOWN = 204;
const int VK_PAD_DPAD_LEFT = 205;
const int VK_PAD_DPAD_RIGHT = 206;
const int VK_PAD_START = 207; // the menu button
const int VK_PAD_BACK = 208;  // the view button
const int VK_PAD_LEFT_STICK_PRESS = 209;
const int VK_PAD_RIGHT_STICK_PRESS = 210;
// The left stick pushed past half way, as four keys.
const int VK_PAD_STICK_UP = 211;
const int VK_PAD_STICK_DOWN = 212;
const int VK_PAD_STICK_RIGHT = 213;
const int VK_PAD_STICK_LEFT = 214;
