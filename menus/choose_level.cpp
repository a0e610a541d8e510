// The adventure map.
#include "menus/choose_level.h"

#include "data/localization.h"
#include "data/player.h"
#include "data/progress.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/rodedize_physics.h"
#include "menus/level_preview.h"
#include "menus/menu_mechanics.h"
#include "ui/button_focus.h"
#include "ui/font.h"
#include "ui/generated_textures.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
const int LEVELS_PER_COLUMN = CHOOSELEVEL_ROWS;
// Column c's centre is at x = 81 + 53c, so the last column, c = 12, sits at x = 717.
const int COLUMN_STEP = 53, COLUMN_X0 = 81;
// Row r's centre is at y = 54 + 38r. Row 0 is the top at y = 54 and row 8 the bottom at y = 358.
const int ROW_STEP = 38, ROW_Y0 = 54;
// A symbol is hit when the mouse is at most 16 px from its centre on both axes, a 33 × 33 square.
const int HIT_HALF_SIZE = 16;
// These are indices into hSymbols. ElementType checks for the last level before the pendulum rule,
// so the last level never counts as a pendulum level.
const int LAST_LEVEL_TYPE = 2, PENDULUM_LEVEL_TYPE = 1, PLAIN_LEVEL_TYPE = 0;
// With ElementType, zero-based indices 3, 7, 11 and so on, meaning every level number divisible by
// four, are pendulum levels.
const int PENDULUM_EVERY = 4;
const double TWO_PI = 6.283185307179586;
const double PI = TWO_PI / 2;
// Spin rates in rad/s of the three chosen-element angles. They advance together in
// CHOOSELEVEL___Update and are wrapped into [0, 2π) by fmod.
const double ANGLE_RATES[3] = {2.0, 4.0, 6.0};
// The rock panel turned upside down, with two dark tints over the map's field.
const int TINT_X = 55, TINT_Y = 31, TINT_W = 690, TINT_H = 350;
// Black at alpha 0x20. The two rectangles overlap, so the inner field is tinted twice and a
// one-pixel rim only once.
const uint32_t TINT_COLOUR = 0x20000000;
// The path: five one-pixel lines per band, brightest in the middle.
const int PATH_HALF_WIDTH = 2;
// 304 = 358 − 54, so each column's band runs from the top row's centre to the bottom row's centre.
const int PATH_COLUMN_LENGTH = 304;
// Indexed by the distance from the band's middle line: full alpha at 0, then 0xBF and 0x5F for the
// two outer pairs.
const uint32_t PATH_COLOURS[PATH_HALF_WIDTH + 1] = {0xFFFAEE05, 0xBFFAEE05, 0x5FFAEE05};
// The open levels light up one after another, about 45.7 a second.
const double GLOW_SPEED = 100.0 * PROGRESS_ADVENTURE_LEVELS;
const int GLOW_MAX_ALPHA = 190;
const uint32_t GLOW_RGB = 0x0080FF;
const uint32_t MOUSE_OVER_SYMBOL = 0x8FFF0000, MOUSE_OVER_HIGHLIGHT = 0x9FFF3F3F;
// A locked level's symbol is sunk into the rock: dark and half see-through beside the open ones.
const uint32_t OPEN_SYMBOL = 0xFFFFFFFF, LOCKED_SYMBOL = 0xA0484848;
// The preview under the map.
const int PREVIEW_CX = 400, PREVIEW_CY = 490, PREVIEW_TITLE_Y = 380;
const int PREVIEW_BOX_X = 295, PREVIEW_BOX_Y = 410, PREVIEW_BOX_W = 210, PREVIEW_BOX_H = 160;
const uint32_t PREVIEW_BOX_COLOUR = 0x80000000, PREVIEW_TITLE_RGB = 0x8FFF7F;
// Pendulums: a small one over every pendulum level, a larger one over the preview.
const double SMALL_PENDULUM_ABOVE = 14.0, SMALL_PENDULUM_LENGTH = 48.0, SMALL_PENDULUM_AMPLITUDE = 24.0;
const double PREVIEW_PENDULUM_X = 400.0, PREVIEW_PENDULUM_Y = 415.0;
const double PREVIEW_PENDULUM_LENGTH = 75.0, PREVIEW_PENDULUM_AMPLITUDE = 100.0;
const double PENDULUM_APPEARS_AT = 0.9; // it fades in over the last tenth of the growing picture
// The ring of sparks around the chosen level.
const double RING_ANGLE_RATE = 11.0, RING_INTERVAL = 0.01, RING_RADIUS = 20.0;
// At 0.01 s per spark, a frame emits at most ten. Any frame longer than 0.1 s is capped rather
// than caught up.
const int RING_MAX_PER_FRAME = 10;
const int RING_TEXTURE_SIZE = 64, RING_TEXTURE_BOUNDARY = 100;
// The status box beside the symbol under the mouse.
const int STATUS_LEFT_ALIGN_BELOW_X = 200, STATUS_RIGHT_ALIGN_ABOVE_X = 600;
const int STATUS_BOX_DY = 15, STATUS_BOX_H = 50, STATUS_BOX_EXTRA_W = 3;
// Measured from the symbol's centre. The box top is 15 px below it, the level line is at +15 and
// the state line at +35, both inside the 50 px box.
const int STATUS_LEVEL_DY = 15, STATUS_STATE_DY = 35;
const uint32_t STATUS_BOX_LOCKED = 0xB1800000, STATUS_BOX_UNLOCKED = 0xB10060C0;
// Light words on the dark plates: sandstone on the red of a locked level, pale turquoise on the
// lapis of an open one.
const uint32_t STATUS_TEXT_LOCKED = 0xFFF3D9A4, STATUS_TEXT_UNLOCKED = 0xFFBFF3EE;
// The status box fades in over 1 / 2.0 = 0.5 s of hovering the same symbol.
const double STATUS_FADE_IN_RATE = 2.0;
const int ORDER_HIGHLIGHT = 105, ORDER_PATH = 106, ORDER_GLOW = 107, ORDER_RING = 108, ORDER_SYMBOL = 109;
const int ORDER_PREVIEW_TEXT = 111, ORDER_PENDULUM = 112, ORDER_STATUS_BOX = 113, ORDER_STATUS_TEXT = 114;

// bInitted stops a second load in CHOOSELEVEL___Init, bRender gates Update and Render, and bFocus
// gates mouse and key handling.
bool bInitted = false, bRender = false, bFocus = false;
strPickerFocus Focus; // the keys walk the open levels and move between back and play
// iActChosenElement is zero based. iMouseOverElement is -1 or an unlocked element under the mouse,
// while iMouseStatusElement may also be a locked one.
int iActChosenElement = 0, iMouseOverElement = -1;
// The previous frame's status element, so the status texts are rebuilt only when the hovered
// element changes.
int iMouseStatusElement = -1, iMouseStatusElement_BeforeFrame = -1;
// Indices below this count are open levels and can be chosen.
int iNumOfUnlockedElements = 1;
// Reset to zero on every choice, so the chosen symbol's spin and colour pulse restart from the
// same phase.
double dActChosenElementAngle[3] = {};
double dTimeSpendInChooseLevel = 0.0, dTimeOverLevelSymbol = 0.0;
strLevelPreview Preview;
bool bShowWahadloNaLevelScreen = false;
// One pendulum per level, but only those flagged in bWahadlo are initialised, updated and drawn.
strWahadlo Wahadla[PROGRESS_ADVENTURE_LEVELS];
bool bWahadlo[PROGRESS_ADVENTURE_LEVELS] = {};
strWahadlo WahadloNaLevelScreen;
double dParticlesAroundAngle = 0.0, dParticlesAroundTimer = 0.0;
strParticleParams ParticlesAround;
strTexture* hHighlight = nullptr;
strTexture* hUnlockGlow = nullptr;
strTexture* hSymbols[3] = {};
strTexture* hPath = nullptr;
strTexture* hStatusBox = nullptr;
strTexture* hWahadloTexture = nullptr;
strTexture* hParticlesAroundTexture = nullptr;
strGameText* hStatus[2] = {};
strGameText* hPreviewTitle = nullptr;
strGameButton* pButtonBack = nullptr;
strGameButton* pButtonPlay = nullptr;

int ElementType(int i)
{
    if (i == PROGRESS_ADVENTURE_LEVELS - 1)
        return LAST_LEVEL_TYPE;
    return (i % PENDULUM_EVERY == PENDULUM_EVERY - 1) ? PENDULUM_LEVEL_TYPE : PLAIN_LEVEL_TYPE;
}

void LevelCaption(int iIndex, char* sz, int n)
{
    // Level numbers on screen are one based: index 0 is shown with the number 1.
    snprintf(sz, n, "%s %d", LOCALIZATION___GetText("level"), iIndex + 1);
}

void RebuildStatus(int iIndex)
{
    // Both texts are destroyed first, so a negative index leaves none, which RenderStatusBox
    // checks before drawing.
    GAMEFONTS___DestroyText(&hStatus[0]);
    GAMEFONTS___DestroyText(&hStatus[1]);
    if (iIndex < 0)
        return;
    char sz[96];
    LevelCaption(iIndex, sz, sizeof(sz));
    MENU_WIDGETS___SetText(&hStatus[0], false, sz, ORDER_STATUS_TEXT);
    MENU_WIDGETS___SetText(&hStatus[1], false,
                           LOCALIZATION___GetText(iIndex < iNumOfUnlockedElements ? "unlocked" : "locked"),
                           ORDER_STATUS_TEXT);
}

void CHOOSELEVEL___UpdateLevelScreen(double dt)
{
    // Nothing happens until the preview update returns true. Then the chosen level's picture,
    // pendulum flag and title are refreshed together.
    if (!LEVEL_PREVIEW___Update(&Preview, iActChosenElement, dt))
        return;
    LEVEL_PREVIEW___LoadPicture(&Preview, LEVEL_PREVIEW___AdventurePictureNumber(iActChosenElement));
    // The range check keeps the bWahadlo lookup inside the array.
    bShowWahadloNaLevelScreen = iActChosenElement >= 0 && iActChosenElement < PROGRESS_ADVENTURE_LEVELS &&
                                bWahadlo[iActChosenElement];
    char sz[96];
    LevelCaption(iActChosenElement, sz, sizeof(sz));
    MENU_WIDGETS___SetText(&hPreviewTitle, false, sz, ORDER_PREVIEW_TEXT);
}

void CHOOSELEVEL___UpdateParticlesAround(double dt)
{
    dParticlesAroundAngle = std::fmod(dParticlesAroundAngle + RING_ANGLE_RATE * dt, TWO_PI);
    dParticlesAroundTimer -= dt;
    int x, y;
    CHOOSELEVEL___ElementCentre(iActChosenElement, &x, &y);
    // Each spark pays 0.01 s off the debt in dParticlesAroundTimer. A 0.035 s frame takes the
    // timer from 0 to -0.035 and emits four sparks, leaving +0.005 for the next frame.
    for (int n = 0; dParticlesAroundTimer <= 0.0 && n < RING_MAX_PER_FRAME; n++)
    {
        dParticlesAroundTimer += RING_INTERVAL;
        // Sparks start on a 20 px circle round the chosen symbol's centre, with the offsets
        // truncated to whole pixels.
        ParticlesAround.dPosX = x + (int)(RING_RADIUS * std::cos(dParticlesAroundAngle));
        ParticlesAround.dPosY = y + (int)(RING_RADIUS * std::sin(dParticlesAroundAngle));
        StartParticle(&ParticlesAround);
    }
    if (dParticlesAroundTimer < 0.0)
        dParticlesAroundTimer = 0.0; // a long frame does not leave a backlog
}

void UpdatePendulums(double dt)
{
    for (int i = 0; i < PROGRESS_ADVENTURE_LEVELS; i++)
        if (bWahadlo[i])
            UpdateSimpleWahadloPhysics(&Wahadla[i], dt);
    // The preview pendulum is stepped every frame, even while it is hidden.
    UpdateSimpleWahadloPhysics(&WahadloNaLevelScreen, dt);
}

void InitPendulums()
{
    strRVector2D pivot;
    for (int i = 0; i < PROGRESS_ADVENTURE_LEVELS; i++)
    {
        // The flags are rebuilt from the level types on every init, so bWahadlo always matches
        // ElementType.
        bWahadlo[i] = ElementType(i) == PENDULUM_LEVEL_TYPE;
        if (!bWahadlo[i])
            continue;
        int x, y;
        CHOOSELEVEL___ElementCentre(i, &x, &y);
        pivot.Init();
        pivot.x = x;
        // The pivot sits 14 px above the symbol's centre.
        pivot.y = y - SMALL_PENDULUM_ABOVE;
        InitSimpleWahadloPhysics(&Wahadla[i], &pivot, SMALL_PENDULUM_LENGTH, SMALL_PENDULUM_AMPLITUDE, false);
    }
    pivot.Init();
    pivot.x = PREVIEW_PENDULUM_X;
    pivot.y = PREVIEW_PENDULUM_Y;
    InitSimpleWahadloPhysics(&WahadloNaLevelScreen, &pivot, PREVIEW_PENDULUM_LENGTH, PREVIEW_PENDULUM_AMPLITUDE, false);
}

void InitParticlesAround()
{
    hParticlesAroundTexture = GenerateTexture_CircleWithBoundary(RING_TEXTURE_SIZE, RING_TEXTURE_SIZE, RING_TEXTURE_BOUNDARY);
    PARTICLE_SYSTEM___PrepareTexture(hParticlesAroundTexture, "particles_around_texture1", ORDER_RING);
    PARTICLE_SYSTEM___InitTemplate(&ParticlesAround, "mainmenu_particles_around", hParticlesAroundTexture, 0.06, 0.3, 0.19);
    ParticlesAround.dSpeedChange = 0.7;
    PARTICLE_SYSTEM___RandomDirection(&ParticlesAround, 8.0, 15.0);
    ParticlesAround.dwColor = 0xFFFF6060;
}

// Chooses level index i as a click on it would.
void ChooseElement(int i)
{
    iActChosenElement = i;
    dActChosenElementAngle[0] = dActChosenElementAngle[1] = dActChosenElementAngle[2] = 0.0;
    INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
    // Player.iAdventureLevel is one based, so choosing index 0 stores level 1.
    Player.iAdventureLevel = i + 1;
}

void UpdateMouse()
{
    // Both values are cleared every frame and set again only by a hit, so losing focus or moving
    // off a symbol clears the hover.
    iMouseOverElement = -1;
    iMouseStatusElement = -1;
    if (!bFocus)
        return;
    for (int i = 0; i < PROGRESS_ADVENTURE_LEVELS; i++)
    {
        int x, y;
        CHOOSELEVEL___ElementCentre(i, &x, &y);
        if (std::abs(rMousePosX - x) > HIT_HALF_SIZE || std::abs(rMousePosY - y) > HIT_HALF_SIZE)
            continue;
        iMouseStatusElement = i;
        // Locked symbols still get a status box, but they cannot be hovered or chosen.
        if (i >= iNumOfUnlockedElements)
            continue;
        iMouseOverElement = i;
        // The loop does not break. With 53 and 38 px steps against a 33 px hit square the squares
        // never overlap, so at most one symbol matches.
        if (rMouseLeftClicked())
            ChooseElement(i);
    }
    // The click sound plays when the left button is released over any symbol, locked ones
    // included. The press sound comes from ChooseElement.
    if (iMouseStatusElement >= 0 && !rMouseLeftButton && rMouseLeftButton_LastFrame)
        INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
}

void UpdateStatus(double dt)
{
    // The same element as last frame, including -1 for none, keeps timing the fade. A change
    // restarts the fade and rebuilds the texts.
    if (iMouseStatusElement == iMouseStatusElement_BeforeFrame)
        dTimeOverLevelSymbol += dt;
    else
    {
        dTimeOverLevelSymbol = 0.0;
        RebuildStatus(iMouseStatusElement);
    }
    iMouseStatusElement_BeforeFrame = iMouseStatusElement;
}

void DrawCentred(strTexture* t, int cx, int cy, uint32_t dwColor)
{
    // Centres by the texture's own size, and draws nothing for a texture that failed to load.
    if (t)
        MENU_WIDGETS___Draw(t, cx - t->iWidth / 2, cy - t->iHeight / 2, dwColor);
}

void RenderPanels()
{
    strTexture* hRock = INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK];
    if (hRock)
    {
        strDrawSpriteParams s;
        s.Init();
        s.pTexture = hRock;
        s.bTransform = true;
        // Turned by π about (400, 300), the rock is drawn upside down in place.
        s.dPivotX = 400.0;
        s.dPivotY = 300.0;
        s.dAngle = PI;
        rDrawSprite(&s);
    }
    strTexture* hTint = INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK_TINT];
    rDrawSpriteRect(hTint, TINT_X, TINT_Y, TINT_W, TINT_H, TINT_COLOUR);
    rDrawSpriteRect(hTint, TINT_X + 1, TINT_Y + 1, TINT_W - 2, TINT_H - 2, TINT_COLOUR);
}

void RenderPath()
{
    for (int c = 0; c < CHOOSELEVEL_COLUMNS; c++)
    {
        int x, y;
        // LEVELS_PER_COLUMN * c is the column's first level. Only its x is used here, because the
        // vertical band starts at ROW_Y0 in every column.
        CHOOSELEVEL___ElementCentre(LEVELS_PER_COLUMN * c, &x, &y);
        for (int d = -PATH_HALF_WIDTH; d <= PATH_HALF_WIDTH; d++)
            rDrawSpriteRect(hPath, x + d, ROW_Y0, 1, PATH_COLUMN_LENGTH, PATH_COLOURS[std::abs(d)]);
        const int iLast = LEVELS_PER_COLUMN * c + LEVELS_PER_COLUMN - 1;
        // The column holding the final level gets no horizontal link.
        if (iLast >= PROGRESS_ADVENTURE_LEVELS - 1)
            continue;
        // A column's last level sits at its top for even columns and at its bottom for odd ones,
        // where the snake turns. The link runs 53 px right from there to the next column's centre
        // line.
        CHOOSELEVEL___ElementCentre(iLast, &x, &y);
        for (int d = -PATH_HALF_WIDTH; d <= PATH_HALF_WIDTH; d++)
            rDrawSpriteRect(hPath, x, y + d, COLUMN_STEP, 1, PATH_COLOURS[std::abs(d)]);
    }
}

// Alpha of the unlock glow of element i: the open levels light up one after another.
int GlowAlpha(int i)
{
    // q counts levels in 1/256 steps: n = q / 256 levels have started glowing, all at full
    // strength except the newest, which gets q mod 256. For q = 600, n = 2, element 0 gets 255/256
    // × 190 ≈ 189 and element 1 gets 88/256 × 190 ≈ 65.
    const int q = (int)(dTimeSpendInChooseLevel * GLOW_SPEED);
    const int n = q >> 8;
    if (i >= n)
        return 0;
    const int a = i < n - 1 ? 255 : (q & 255);
    return (int)(a / 256.0 * GLOW_MAX_ALPHA);
}

void RenderElements()
{
    const double dAngle = dActChosenElementAngle[1];
    for (int i = 0; i < PROGRESS_ADVENTURE_LEVELS; i++)
    {
        int x, y;
        CHOOSELEVEL___ElementCentre(i, &x, &y);
        // Only open levels glow. Locked ones get just their darkened symbol.
        if (i < iNumOfUnlockedElements)
            DrawCentred(hUnlockGlow, x, y, ((uint32_t)GlowAlpha(i) << 24) | GLOW_RGB);
        strTexture* hSymbol = hSymbols[ElementType(i)];
        if (i == iActChosenElement)
        {
            // Alpha swings between 225 and 255 at twice the rate of the green and blue pulse. Red
            // stays full, so the chosen symbol pulses from red toward white while it spins.
            const uint32_t A = (uint32_t)(int)(std::sin(4.0 * dAngle) * 15.0 + 240.0);
            const uint32_t G = (uint32_t)(int)(std::sin(2.0 * dAngle) * 110.0 + 146.0);
            rDrawSpriteCentredTurned(hSymbol, x, y, dAngle, 1.0, 1.0, (A << 24) | 0xFF0000 | (G << 8) | G);
        }
        else
            DrawCentred(hSymbol, x, y, i < iNumOfUnlockedElements ? OPEN_SYMBOL : LOCKED_SYMBOL);
        // On hover, a red-tinted symbol and the highlight are drawn on top of the normal symbol
        // rather than in place of it.
        if (i == iMouseOverElement)
        {
            DrawCentred(hSymbol, x, y, MOUSE_OVER_SYMBOL);
            DrawCentred(hHighlight, x, y, MOUSE_OVER_HIGHLIGHT);
        }
    }
}

void RenderPreview()
{
    // The preview's dark backdrop reuses the stretched solid path texture.
    rDrawSpriteRect(hPath, PREVIEW_BOX_X, PREVIEW_BOX_Y, PREVIEW_BOX_W, PREVIEW_BOX_H,
                                          PREVIEW_BOX_COLOUR);
    const double k = Preview.dLevelScreenCoef;
    const uint32_t a = (uint32_t)LEVEL_PREVIEW___Alpha(&Preview);
    // It turns once while growing in, and once the other way round while shrinking away.
    const double dAngle = Preview.LevelScreenState == LEVEL_PREVIEW_SHRINKING ? TWO_PI * (1.0 - k) + TWO_PI : TWO_PI * k;
    // At k = 1 both branches of dAngle give 2π, so the spin does not jump when shrinking starts
    // from full size. Shrinking down to k = 0 ends at 4π, and at k = 0 nothing is drawn.
    if (k > 0.0)
        rDrawSpriteCentredTurned(Preview.hActLevelScreen, PREVIEW_CX, PREVIEW_CY, dAngle, k, k, (a << 24) | 0xFFFFFF);
    GAMEFONTS___RenderTextAt(hPreviewTitle, PREVIEW_CX, PREVIEW_TITLE_Y, (a << 24) | PREVIEW_TITLE_RGB, TEXT_ALIGN_CENTER);
}

void RenderPendulums()
{
    if (bShowWahadloNaLevelScreen)
    {
        int a = 255;
        if (Preview.LevelScreenState != LEVEL_PREVIEW_SHOWN)
            a = std::clamp((int)((Preview.dLevelScreenCoef - PENDULUM_APPEARS_AT) * 2560.0), 0, 255);
        RenderSimpleWahadlo(&WahadloNaLevelScreen, hWahadloTexture, ((uint32_t)a << 24) | 0xFFFFFF);
    }
    for (int i = 0; i < PROGRESS_ADVENTURE_LEVELS; i++)
        if (bWahadlo[i])
            RenderSimpleWahadlo(&Wahadla[i], hWahadloTexture, 0xFFFFFFFF);
}

// x of a text or box of width w placed by the element's x: centred, or kept on the screen
// near its edges.
int AlignedLeft(int x, int w)
{
    // Column 0's x = 81 is below 200, so the box starts at the symbol's centre. Column 12's x =
    // 717 is above 600, so the box ends there instead.
    if (x < STATUS_LEFT_ALIGN_BELOW_X)
        return x;
    if (x > STATUS_RIGHT_ALIGN_ABOVE_X)
        return x - w;
    return x - w / 2;
}

void RenderStatusBox()
{
    if (iMouseStatusElement < 0 || !hStatus[0] || !hStatus[1])
        return;
    int x, y;
    CHOOSELEVEL___ElementCentre(iMouseStatusElement, &x, &y);
    const bool bUnlocked = iMouseStatusElement < iNumOfUnlockedElements;
    // f reaches 1 after 0.5 s on the same symbol, because dTimeOverLevelSymbol restarts whenever
    // the hovered symbol changes.
    const double f = std::min(STATUS_FADE_IN_RATE * dTimeOverLevelSymbol, 1.0);
    // Scales only the alpha byte by f and leaves the RGB untouched.
    auto Faded = [f](uint32_t c) { return ((uint32_t)((c >> 24) * f) << 24) | (c & 0xFFFFFF); };
    const int w0 = hStatus[0]->pTexture->iWidth, w1 = hStatus[1]->pTexture->iWidth;
    // The box is 3 px wider than the wider of the two text lines. Each line below is still aligned
    // by its own width.
    const int w = std::max(w0, w1) + STATUS_BOX_EXTRA_W;
    const int bx = AlignedLeft(x, w), by = y + STATUS_BOX_DY;
    const uint32_t box = bUnlocked ? STATUS_BOX_UNLOCKED : STATUS_BOX_LOCKED;
    // The shadow is the box colour at half alpha, so 0xB1 (177) becomes 88. It is drawn one pixel
    // larger on every side, beneath the box.
    const uint32_t shadow = ((box >> 24) / 2 << 24) | (box & 0xFFFFFF);
    rDrawSpriteRect(hStatusBox, bx - 1, by - 1, w + 2, STATUS_BOX_H + 2, Faded(shadow));
    rDrawSpriteRect(hStatusBox, bx, by, w, STATUS_BOX_H, Faded(box));
    GAMEFONTS___RenderTextAt(hStatus[0], AlignedLeft(x, w0), y + STATUS_LEVEL_DY, Faded(0xFFFFFFFF), TEXT_ALIGN_LEFT);
    GAMEFONTS___RenderTextAt(hStatus[1], AlignedLeft(x, w1), y + STATUS_STATE_DY,
                             Faded(bUnlocked ? STATUS_TEXT_UNLOCKED : STATUS_TEXT_LOCKED), TEXT_ALIGN_LEFT);
}
// The keys and pad: Left and Right walk the open levels along the path (held, they run on);
// Up, Down and Tab move the focus between back and play, which starts on play.
void UpdateKeys(double dt)
{
    if (!bFocus)
        return;
    // The picker returns an element index. Only a change calls ChooseElement, so the press sound
    // plays once per move.
    const int iNext =
        BUTTON_FOCUS___UpdatePicker(&Focus, pButtonBack, pButtonPlay, iActChosenElement, iNumOfUnlockedElements, dt);
    if (iNext != iActChosenElement)
        ChooseElement(iNext);
    // When the keys drive input, hover and status follow the chosen element, overriding what
    // UpdateMouse set this frame.
    if (rInputDrivenByKeys())
        iMouseStatusElement = iMouseOverElement = iActChosenElement;
}
} // namespace

int CHOOSELEVEL___ConvertToLinear(int c, int r)
{
    r = std::max(0, std::min(LEVELS_PER_COLUMN - 1, r));
    // Even columns count upward from the bottom row. For example, c = 0, r = 8 gives index 0, and
    // c = 1, r = 0 gives 9.
    if (c % 2 == 0)
        return LEVELS_PER_COLUMN * c + (LEVELS_PER_COLUMN - 1 - r);
    return LEVELS_PER_COLUMN * c + r;
}

void CHOOSELEVEL___ElementCentre(int iIndex, int* pX, int* pY)
{
    int c = iIndex / LEVELS_PER_COLUMN;
    int k = iIndex % LEVELS_PER_COLUMN;
    // Works as the inverse of CHOOSELEVEL___ConvertToLinear. Index 9 gives c = 1, k = 0, r = 0, so
    // the centre is (134, 54); index 0 gives r = 8, so (81, 358).
    int r = (c % 2 == 0) ? LEVELS_PER_COLUMN - 1 - k : k;
    *pX = COLUMN_STEP * c + COLUMN_X0;
    *pY = ROW_STEP * r + ROW_Y0;
}

void CHOOSELEVEL___Init()
{
    if (bInitted)
        return;
    hHighlight = MENU_WIDGETS___LoadPicture("1_podswietlenie2.bmp", ORDER_HIGHLIGHT, true, true);
    hUnlockGlow = MENU_WIDGETS___LoadPicture("1_kwadracik_podswietlenie2.bmp", ORDER_GLOW, false, true);
    const char* SYMBOLS[3] = {"1_Ornaments0191_thumb_obrobione_small.bmp", "1_Doorknobs0002_S_obrobione_small.bmp",
                              "1_Ornaments0098_S_obrobione_small.bmp"};
    for (int i = 0; i < 3; i++)
        hSymbols[i] = MENU_WIDGETS___LoadPicture(SYMBOLS[i], ORDER_SYMBOL, true, false);
    // A 2 × 2 white texture that rDrawSpriteRect stretches and tints for every path line and the
    // preview box. hStatusBox is the same texture at the status box's order.
    hPath = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, ORDER_PATH);
    hStatusBox = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, ORDER_STATUS_BOX);
    hWahadloTexture = MENU_WIDGETS___LoadPicture("wahadlo_small_screen_render.bmp", ORDER_PENDULUM, true, false);
    pButtonBack = MENU_WIDGETS___CreateButton(20, 485, 300, 575, "back", GAMEBUTTON_FONT_SMALL);
    pButtonPlay = MENU_WIDGETS___CreateButton(500, 485, 780, 575, "play_level", GAMEBUTTON_FONT_SMALL);
    InitPendulums();
    InitParticlesAround();
    Preview.Init();
    bInitted = true;
}

void CHOOSELEVEL___DeInit()
{
    LEVEL_PREVIEW___Destroy(&Preview);
    for (strTexture** pp : {&hHighlight, &hUnlockGlow, &hPath, &hStatusBox, &hWahadloTexture, &hParticlesAroundTexture})
        rDestroyTexture(pp);
    for (strTexture*& t : hSymbols)
        rDestroyTexture(&t);
    GAMEFONTS___DestroyText(&hStatus[0]);
    GAMEFONTS___DestroyText(&hStatus[1]);
    GAMEFONTS___DestroyText(&hPreviewTitle);
    GAMEBUTTON___Destroy(&pButtonBack);
    GAMEBUTTON___Destroy(&pButtonPlay);
    // Clearing bInitted lets a later CHOOSELEVEL___Init load everything again.
    bInitted = bRender = bFocus = false;
}

void CHOOSELEVEL___Start()
{
    // The player's record is clamped so that at least one level is open and the current level lies
    // in 1..unlocked before it becomes an index.
    if (Player.iAdventureLevelsUnlocked < 1)
        Player.iAdventureLevelsUnlocked = 1;
    if (Player.iAdventureLevel > Player.iAdventureLevelsUnlocked)
        Player.iAdventureLevel = Player.iAdventureLevelsUnlocked;
    if (Player.iAdventureLevel < 1)
        Player.iAdventureLevel = 1;
    bRender = true;
    CHOOSELEVEL___SetFocus(true);
    dTimeSpendInChooseLevel = dTimeOverLevelSymbol = 0.0;
    GAMEBUTTON___ResetState(pButtonBack);
    GAMEBUTTON___ResetState(pButtonPlay);
    LEVEL_PREVIEW___Restart(&Preview);
    bShowWahadloNaLevelScreen = false;
    iNumOfUnlockedElements = Player.iAdventureLevelsUnlocked; // in 1..117 since the profile was read
    // Converted to zero based, and never past the last open level.
    iActChosenElement = std::min(Player.iAdventureLevel, iNumOfUnlockedElements) - 1;
    dActChosenElementAngle[0] = dActChosenElementAngle[1] = dActChosenElementAngle[2] = 0.0;
    dParticlesAroundAngle = dParticlesAroundTimer = 0.0;
    // With both set to -1, a first frame with nothing hovered does not rebuild the status texts.
    iMouseStatusElement = iMouseStatusElement_BeforeFrame = -1;
    RebuildStatus(-1);
    BUTTON_FOCUS___StartPicker(&Focus);
    // Clears all particles, so the ring of sparks starts fresh on the map.
    ParticleSystem___ClearEverything();
}

void CHOOSELEVEL___Exit()
{
    bRender = false;
    CHOOSELEVEL___SetFocus(false);
    // The preview is freed on exit, and CHOOSELEVEL___Start restarts it on the next visit.
    LEVEL_PREVIEW___Destroy(&Preview);
}

bool CHOOSELEVEL___IsActive()
{
    return bRender;
}

void CHOOSELEVEL___SetFocus(bool bNewFocus)
{
    bFocus = bNewFocus;
    GAMEBUTTON___SetFocus(pButtonBack, bNewFocus);
    GAMEBUTTON___SetFocus(pButtonPlay, bNewFocus);
}

int CHOOSELEVEL___Update(double dt)
{
    if (!bRender)
        return CHOOSELEVEL_NONE;
    // The accumulated time drives the glow sequence in GlowAlpha.
    dTimeSpendInChooseLevel += dt;
    for (int i = 0; i < 3; i++)
        dActChosenElementAngle[i] = std::fmod(dActChosenElementAngle[i] + ANGLE_RATES[i] * dt, TWO_PI);
    // Mouse handling runs before the keys so a key-driven frame can override the hover. Status
    // runs after both so it sees the final element.
    UpdateMouse();
    UpdateKeys(dt);
    UpdateStatus(dt);
    GAMEBUTTON___Update(pButtonBack);
    GAMEBUTTON___Update(pButtonPlay);
    int iResult = CHOOSELEVEL_NONE;
    // Clicks count only when MENU_MECHANICS___TakesInput allows it for the current focus. If both
    // buttons read clicked, back wins.
    if (MENU_MECHANICS___TakesInput(bFocus))
    {
        if (pButtonBack && pButtonBack->iState == GAMEBUTTON_CLICKED)
            iResult = CHOOSELEVEL_BACK;
        else if (pButtonPlay && pButtonPlay->iState == GAMEBUTTON_CLICKED)
            iResult = CHOOSELEVEL_PLAY;
    }
    // The preview, ring and pendulums keep animating even without focus.
    CHOOSELEVEL___UpdateLevelScreen(dt);
    CHOOSELEVEL___UpdateParticlesAround(dt);
    UpdatePendulums(dt);
    return iResult;
}

void CHOOSELEVEL___Render()
{
    if (!bRender)
        return;
    RenderPanels();
    RenderPath();
    RenderElements();
    GAMEBUTTON___Render(pButtonBack);
    GAMEBUTTON___Render(pButtonPlay);
    RenderPreview();
    RenderPendulums();
    RenderStatusBox();
}

int CHOOSELEVEL___GetActChosenLevel()
{
    // Returns 0 before the first Init; otherwise the chosen index made one based.
    return bInitted ? iActChosenElement + 1 : 0;
}

int CHOOSELEVEL___PreviewState()
{
    return Preview.LevelScreenState;
}
