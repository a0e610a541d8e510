// Internal to platform/: what the platform files share about SDL. Nothing outside platform/
// includes this header (or SDL).
#pragma once
#include <SDL2/SDL.h>

// The game window (null before it exists or after it is gone).
SDL_Window* PLATFORM___Window();
// The renderer of the game window (null before the window exists or after it is gone).
SDL_Renderer* PLATFORM___Renderer();
// The 800 x 600 texture the game draws into; presented 1:1 windowed, letterboxed full screen.
SDL_Texture* PLATFORM___BackBuffer();

struct strRenderTexture;
// The SDL texture behind a device texture on the current renderer (null when it has none).
SDL_Texture* RENDER___SdlTexture(strRenderTexture* pTexture);
