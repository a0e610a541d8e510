// Shared pieces of the story intro and the story ending.
#include "story/story_scene.h"

#include <algorithm>
#include <cmath>

#include "audio/game_music.h"
#include "audio/music_files.h"
#include "audio/sound_system.h"
#include "data/localization.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/font.h"
#include "ui/interface_common_resources.h"

namespace
{
const int SCREEN_W = 800, SCREEN_H = 600;
const int SCREEN_CX = 400, SCREEN_CY = 300;
// One pixel above the screen's centre row 300.
const int PORTHOLE_CY = 299;
const double PORTHOLE_SCALE = 5.0;
const int PORTHOLE_WINDOW_X = 79, PORTHOLE_WINDOW_Y = 60;
const int PORTHOLE_WINDOW_RADIUS = 41;
const int PORTHOLE_FREE_ROWS_FROM = 110;
const uint32_t BLACK = 0xFF000000u;
const int CAPTION_MAX_W = 780;
const int MUSIC_FADE_IN_MS = 1000;
// The signs' oval: its vertical radius is 0.88 of the horizontal one.
const double CIRCLE_RX = 220.0, CIRCLE_RY = 193.6;
} // namespace

int STORY_SCENE___Alpha(double dValue)
{
    // The negated test also sends NaN to 0; 127.9 gives 127.
    if (!(dValue > 0.0))
        return 0;
    if (dValue >= 255.0)
        return 255;
    return (int)dValue;
}

uint32_t STORY_SCENE___White(int iAlpha)
{
    // Alpha in the top byte over full white: 128 gives 0x80FFFFFF, and 300 is clamped to
    // 0xFFFFFFFF.
    return ((uint32_t)std::clamp(iAlpha, 0, 255) << 24) | 0x00FFFFFFu;
}

bool STORY_SCENE___PortholeIsOpen(int x, int y)
{
    int dx = x - PORTHOLE_WINDOW_X, dy = y - PORTHOLE_WINDOW_Y;
    // Strictly inside radius 41 (41 squared is 1681), so (120, 60), exactly 41 from the window's
    // centre, stays closed; rows 110 to 119 are open across their whole width.
    return dx * dx + dy * dy < PORTHOLE_WINDOW_RADIUS * PORTHOLE_WINDOW_RADIUS || y >= PORTHOLE_FREE_ROWS_FROM;
}

void STORY_SCENE___SignOnCircle(int i, int iSigns, double dTurn, int* pX, int* pY)
{
    // Only the fraction of the turn counts, so 1.25 and 0.25 give the same angle; sin for x and
    // cos for y put sign 0 at turn 0 below the centre, at (400, 493) after truncation.
    double a = 2.0 * M_PI * ((double)i / iSigns + (dTurn - std::floor(dTurn)));
    *pX = (int)(SCREEN_CX + CIRCLE_RX * std::sin(a));
    *pY = (int)(SCREEN_CY + CIRCLE_RY * std::cos(a));
}

strTexture* STORY_SCENE___CreateBlack(int iRenderOrder)
{
    // 2 x 2 is enough, as these textures are only drawn stretched over the whole screen.
    return INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, BLACK, iRenderOrder);
}

strTexture* STORY_SCENE___CreatePorthole(int iRenderOrder)
{
    strTexture* t = rCreateBlankTexture(STORY_PORTHOLE_W, STORY_PORTHOLE_H);
    // Without a pixel buffer the texture is returned unfilled and without a render order.
    if (!t || !t->data)
        return t;
    for (int y = 0; y < STORY_PORTHOLE_H; y++)
        for (int x = 0; x < STORY_PORTHOLE_W; x++)
            t->data[y * STORY_PORTHOLE_W + x] = STORY_SCENE___PortholeIsOpen(x, y) ? 0u : BLACK;
    rSetRenderOrderIndex(t, iRenderOrder);
    // The pixels are uploaded only after every row is filled.
    rUpdateTexture(t);
    return t;
}

strGameText* STORY_SCENE___CreateCaption(const char* szKey, int iRenderOrder)
{
    strGameText* p = GAMEFONTS___CreateText(hRodedizeFontSmall, LOCALIZATION___GetText(szKey));
    if (p)
        rSetRenderOrderIndex(p->pTexture, iRenderOrder);
    return p;
}

void STORY_SCENE___DrawFullScreen(strTexture* t, int iAlpha)
{
    if (t && iAlpha > 0)
        rDrawSpriteRect(t, 0, 0, SCREEN_W, SCREEN_H, STORY_SCENE___White(iAlpha));
}

void STORY_SCENE___DrawCentred(strTexture* t, int cx, int cy, int iAlpha)
{
    if (t && iAlpha > 0)
        rDrawSpriteRect(t, cx - t->iWidth / 2, cy - t->iHeight / 2, t->iWidth, t->iHeight,
                                              STORY_SCENE___White(iAlpha));
}

void STORY_SCENE___DrawPorthole(strTexture* t, int iAlpha)
{
    if (!t || iAlpha <= 0)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = SCREEN_CX - t->iWidth / 2;
    s.iY = PORTHOLE_CY - t->iHeight / 2;
    s.bTransform = true;
    s.dPivotX = SCREEN_CX;
    s.dPivotY = SCREEN_CY;
    s.dXScale = s.dYScale = PORTHOLE_SCALE;
    s.dwColor = STORY_SCENE___White(iAlpha);
    rDrawSprite(&s);
}

void STORY_SCENE___DrawCaption(strGameText* pText, int cx, int cy, int iAlpha)
{
    if (!pText || !pText->pTexture || !pText->pFont || iAlpha <= 0)
        return;
    const strTexture* t = pText->pTexture;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = pText->pTexture;
    s.iX = cx - t->iWidth / 2;
    // Centred vertically on the font's text band rather than on the texture's height.
    s.iY = cy - (pText->pFont->iTextTop + pText->pFont->iTextBottom) / 2;
    s.dwColor = STORY_SCENE___White(iAlpha);
    // A translation longer than the screen is narrowed rather than cut at both edges.
    if (t->iWidth > CAPTION_MAX_W)
    {
        s.bTransform = true;
        s.dPivotX = cx;
        s.dPivotY = cy;
        // A caption 975 wide is drawn at 0.8 scale about (cx, cy).
        s.dXScale = s.dYScale = (double)CAPTION_MAX_W / t->iWidth;
    }
    rDrawSprite(&s);
}

strGameMusic* STORY_SCENE___CreateMusic(const char* szThemeFile)
{
    strGameMusic* pMusic = GAME_MUSIC___Create(szThemeFile);
    // Added after the theme, in the order that section indexes 1 and 2 name.
    GAME_MUSIC___AddOggStream(pMusic, MUSIC_FILE_STORY_CONTINUATION);
    GAME_MUSIC___AddOggStream(pMusic, MUSIC_FILE_STORY_SILENCE);
    return pMusic;
}

void STORY_SCENE___StartMusic(strGameMusic* pMusic)
{
    GAME_MUSIC___SetActOggStreamToPlay(pMusic, STORY_MUSIC_THEME);
    GAME_MUSIC___SetNextOggStreamToPlay(pMusic, STORY_MUSIC_CONTINUATION);
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, MUSIC_FADE_IN_MS, true);
}

void STORY_SCENE___PlaySound(strSound* pSound, double dPitch, double dVolume)
{
    // Pitch and volume are set before each play, since the one award sound is played at two
    // settings.
    rSetSoundPitch(pSound, dPitch);
    rSetSoundVolume(pSound, dVolume);
    rPlaySound(pSound, false);
}

bool STORY_SCENE___EscapePressed()
{
    // Reacts to the moment of the press, not to the key being held.
    return rInputWentDown(INPUT_BACK);
}
