// The background picture of the level, behind everything else in the well.
#include "gameplay/gameplay_tlo.h"

#include "engine/sprite.h"
#include "engine/texture.h"

static const int BACKGROUND_RENDER_ORDER = 10;

static strTexture* g_pBackground = nullptr;

void GAMEPLAY_TLO___Init(const char* szPlikTla)
{
    // Releasing the previous background first means an empty or null name leaves no picture at all
    // rather than the last level's one.
    GAMEPLAY_TLO___DeInit();
    if (!szPlikTla || !szPlikTla[0])
        return;
    g_pBackground = rLoadTexture(szPlikTla);
    rSetRenderOrderIndex(g_pBackground, BACKGROUND_RENDER_ORDER);
    rUpdateTexture(g_pBackground);
}

void GAMEPLAY_TLO___DeInit() { rDestroyTexture(&g_pBackground); }

void GAMEPLAY_TLO___Render()
{
    // Drawn at the screen origin (0, 0) with the white tint.
    rDrawSpriteAt(g_pBackground, 0, 0, SPRITE_WHITE);
}
