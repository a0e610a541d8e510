// The graphics device: the game window with its 800 x 600 back buffer, windowed or full screen,
// its focus and usability each frame, presenting, and the F12 screenshot.
#pragma once

const int GRAPHICS_RENDERER_DEFAULT = 0;
// The back buffer the game draws into, whatever the window or screen size.
const int GRAPHICS_SCREEN_WIDTH = 800;
const int GRAPHICS_SCREEN_HEIGHT = 600;

struct strInitGraphicsParams
{
    int iRenderer;      // 0 = the game's renderer; anything else opens nothing and fails
    int iWidth;
    int iHeight;
    int iBitsPerPixel;  // recorded only: the back buffer is always 32-bit
    bool bFullScreen;
    void Init();
};

extern strInitGraphicsParams g_InitGraphicsParams;

// Opens the window and renderer for these parameters (usable headless under SDL's offscreen
// driver), where the window stood when it last closed; false, with "ERROR in rInitGraphics():
// graphics init failed..." logged, on failure.
bool rInitGraphics(const strInitGraphicsParams* pParams);
// Switches between the window and full screen while running; the old mode stays on failure.
bool rGraphicsChangeMode(bool bFullScreen);
// Closes the window (after every texture is gone), remembering where it stood.
void rDeInitGraphics();
// 0 when a frame can be drawn, 2 when not (no window, minimised in full screen, renderer lost).
int Update_Direct3D_Focus();
// Whether the game window has the keyboard focus (or a driver scripts the input).
bool rGraphicsHasFocus();
// Start of drawing a frame: the back buffer is the target, cleared to black.
void rGraphicsBeginFrame();
// End of a frame: shows the back buffer.
void rGraphicsPresent();
// Writes the back buffer as the first free "scr%05d.bmp" beside the program (or in the data
// folder when the program's folder is not writable).
void ENGINE_TakeScreenShot();
// The file the next screenshot goes to in that folder: the first free of 1..1000, else 1.
void rScreenShotFileName(const char* szFolder, char* szOut, int iSize);
