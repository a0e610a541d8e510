// The SDL handles the platform files share: the window, its renderer and the back buffer.
#include "platform/platform_sdl.h"

namespace {
SDL_Window* g_pWindow = nullptr;
SDL_Renderer* g_pRenderer = nullptr;
SDL_Texture* g_pBackBuffer = nullptr;
} // namespace

SDL_Window* PLATFORM___Window()
{
    return g_pWindow;
}

SDL_Renderer* PLATFORM___Renderer()
{
    return g_pRenderer;
}

SDL_Texture* PLATFORM___BackBuffer()
{
    return g_pBackBuffer;
}

void PLATFORM___SetWindow(SDL_Window* pWindow)
{
    g_pWindow = pWindow;
}

void PLATFORM___SetRenderer(SDL_Renderer* pRenderer)
{
    g_pRenderer = pRenderer;
}

void PLATFORM___SetBackBuffer(SDL_Texture* pBackBuffer)
{
    g_pBackBuffer = pBackBuffer;
}
