// Internal to platform/: the SDL handles the platform files share (the window, its renderer and
// the back buffer), kept here so that the window that makes them and the files that draw or
// show boxes with them never call each other. Nothing outside platform/ includes this header
// (or SDL).
#pragma once
#include <SDL2/SDL.h>

// The game window (null before it exists or after it is gone).
SDL_Window* PLATFORM___Window();
// The renderer of the game window (null before the window exists or after it is gone).
SDL_Renderer* PLATFORM___Renderer();
// The 800 x 600 texture the game draws into, shown scaled to the window with its aspect kept.
SDL_Texture* PLATFORM___BackBuffer();
// Only the window sets them, as it makes and destroys them.
void PLATFORM___SetWindow(SDL_Window* pWindow);
void PLATFORM___SetRenderer(SDL_Renderer* pRenderer);
void PLATFORM___SetBackBuffer(SDL_Texture* pBackBuffer);

struct strRenderTexture;
// The SDL texture behind a device texture on the current renderer (null when it has none).
SDL_Texture* RENDER___SdlTexture(strRenderTexture* pTexture);

// The event pump tells the pads' module that a pad came (device index) or went (instance id).
void PLATFORM_GAMEPAD___Added(int iDeviceIndex);
void PLATFORM_GAMEPAD___Removed(int iInstanceId);
// The VK_PAD_* key of an SDL controller button (0 for a button the game does not read).
int PLATFORM_GAMEPAD___KeyOfButton(int iButton);
