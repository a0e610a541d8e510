// The game window and its renderer: a resizable window, an 800 x 600 back buffer that the
// sprite batcher draws into, shown as large as the window or screen takes it with its aspect
// kept (black bars beside it; sharp pixels at a whole scale, smoothed between), and where the
// window stood, for the caller to remember.
// No SDL in this header: the engine calls these, platform/ implements them.
#pragma once
#include <cstdint>

// Where a window stands on the desktop: its client area's corner and size, in window coordinates.
struct strWindowPlace
{
    int32_t iX, iY, iW, iH;
    void Init(); // no place: the back buffer's size, centred
};

// How the back buffer is shown in a window: the window's size in window coordinates (those the
// cursor is read in), the same area in pixels (more of them on a high-density output) and the
// back buffer's size.
struct strWindowView
{
    int iWindowW, iWindowH;
    int iPixelsW, iPixelsH;
    int iBufferW, iBufferH;
    void Init();
};

// Opens the window with its renderer and back buffer: at the place given when it lies on a
// display, else at the back buffer's size in the middle of the first one. Resizable down to half
// the back buffer's size. False (with the reason in the log) when the video system, the window or
// every renderer fails.
bool PLATFORM_WINDOW___Create(int iWidth, int iHeight, bool bFullScreen, const char* szTitle,
                              const strWindowPlace* pPlace = nullptr);
// The place the window had when last shown as a window (so also while full screen): false when
// there is none worth remembering (no window, or a driver without a desktop).
bool PLATFORM_WINDOW___Place(strWindowPlace* pOut);
// Closes the window and shuts the video system down again.
void PLATFORM_WINDOW___Destroy();
bool PLATFORM_WINDOW___Exists();
void PLATFORM_WINDOW___SetTitle(const char* szTitle);
// Gives the window its icon (window list, task switcher) from iWidth x iHeight 0xAARRGGBB pixels,
// which the caller keeps; false when there is no window or the platform refuses the picture.
bool PLATFORM_WINDOW___SetIcon(const uint32_t* pPixels, int iWidth, int iHeight);
// Full screen on the desktop's own mode (never a display-mode change) or back to the window, at
// the place it had before.
bool PLATFORM_WINDOW___SetFullScreen(bool bFullScreen);
bool PLATFORM_WINDOW___IsFullScreen();
// Shows the window over the others with the keyboard focus (restored when minimised): another
// copy of the game was started.
void PLATFORM_WINDOW___BringToFront();
// The window has the keyboard focus.
bool PLATFORM_WINDOW___HasFocus();
// A focus change the window system reported (the event pump passes it on). Drivers without a
// desktop have no keyboard focus to ask: their window is focused unless told otherwise here.
void PLATFORM_WINDOW___NoteFocus(bool bFocused);
// False while nothing can be shown: minimised or hidden, or the renderer was lost.
bool PLATFORM_WINDOW___IsDrawable();
// Makes the back buffer the render target and clears it to opaque black.
void PLATFORM_WINDOW___BeginFrame();
// Shows the back buffer as large as the window takes it, aspect kept; waits for the retrace only
// once frame pacing has turned vsync on.
void PLATFORM_WINDOW___Present();
// Copies the back buffer (the picture last presented) as 0xAARRGGBB rows, top row first.
// The array must hold width x height values.
bool PLATFORM_WINDOW___ReadBackBuffer(uint32_t* pPixels);
// Writes width x height 0xAARRGGBB pixels as a 24-bit BMP file.
bool PLATFORM_WINDOW___SaveBMP24(const char* szPath, const uint32_t* pPixels, int iWidth, int iHeight);
// The window's size in window coordinates (those the cursor is read in); the back buffer's size
// when there is no window.
void PLATFORM_WINDOW___Size(int* pW, int* pH);
// Maps a point in window coordinates to back-buffer pixels, through the same scale and letterbox
// the picture is presented with.
void PLATFORM_WINDOW___WindowToBackBuffer(int iX, int iY, int* pOutX, int* pOutY);
// Where a picture of iW x iH lands on an output of iOutW x iOutH: 1:1 when the sizes match,
// else as large as fits with its aspect kept, centred.
void PLATFORM_WINDOW___FitRect(int iOutW, int iOutH, int iW, int iH, int* pX, int* pY, int* pW, int* pH);
// The back-buffer pixel shown where the pointer is: the one drawn at the middle of the pixels
// that the pointer's window point covers (not clamped: outside the picture maps outside).
void PLATFORM_WINDOW___MapToBackBuffer(const strWindowView& view, int iX, int iY, int* pOutX, int* pOutY);
// The graphics device was reset and every device texture lost: makes the back buffer again
// (and retries on later frames while that fails; nothing is drawn meanwhile).
void PLATFORM_WINDOW___RecoverRenderer();
