// The connection to the display and the last-resort messages to the player. A video driver
// without a screen (offscreen, dummy) is used only when SDL_VIDEODRIVER asks for it, so a game
// started without a display says so instead of running invisibly.
#pragma once
#include <cstddef>

// Starts SDL's video: the driver SDL_VIDEODRIVER names, else the first driver with a screen
// that works. False when none does; the reason is then kept for PLATFORM_DISPLAY___Reason().
bool PLATFORM_DISPLAY___Open();
// Why the last Open failed ("" after a success).
const char* PLATFORM_DISPLAY___Reason();
// True for the drivers that have no screen.
bool PLATFORM_DISPLAY___IsHeadlessDriver(const char* szDriver);
// A message box with an error (over the window when there is one); false when none can be shown.
// Keep the text to one short line: the box is as wide as its longest line. While it shows,
// SIGTERM and SIGINT end the game and the box with it.
bool PLATFORM_DISPLAY___ShowError(const char* szTitle, const char* szText);
// "velmora: <text>" as one line on the standard error stream.
void PLATFORM_DISPLAY___PrintError(const char* szText);
// Ends the process at once with the code: no shutdown code runs, nothing more is written.
[[noreturn]] void PLATFORM_DISPLAY___StopProgram(int iCode);
