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
