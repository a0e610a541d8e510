// Buttons, sliders, check boxes and labels: creation, the polled update, sparkles and drawing.
#include "ui/game_button.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/font.h"
#include "ui/game_window_border.h"
#include "ui/interface_common_resources.h"

namespace {

// The shared button image has transparent margins: only its middle reacts to the mouse.
const double HIT_SCALE_COMMON_X = 1.0 / 1.1;
// Shared button images are hit-tested on a smaller box. A 110 pixel wide button reacts over 110 /
// 1.1 = 100 pixels and over three quarters of its height.
const double HIT_SCALE_COMMON_Y = 0.75;

const double GLOW_FALL_PER_SECOND = 20.0;
const double GLOW_RISE_PER_SECOND = 25.0;

const double SPARKLE_AREA_UNIT = 9180.0; // a button of this area sparkles at the base rate
const double SPARKLE_RATE_MIN = 0.3;
const double SPARKLE_RATE_MAX = 3.0;
const double SPARKLE_BASE_INTERVAL = 0.02;
const int SPARKLES_PER_BURST = 5;
const double SPARKLE_SPREAD_X = 0.87 * 0.5;
const double SPARKLE_SPREAD_Y = 0.5 * 0.25;
const uint32_t SPARKLE_COLOUR = 0xFF000A0A;
// Each sparkle's red byte is 20 to 79, ORed into bits 16..23 above SPARKLE_COLOUR's green and
// blue.
const int SPARKLE_RED_MIN = 20;
const int SPARKLE_RED_RANGE = 60;

const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t PUSH_IDLE = 0x5F797979;
const uint32_t PUSH_GLOW = 0x6FDFDFDF;
const uint32_t PUSH_HELD = 0x6F3A3A3A;
const uint32_t SLIDER_IDLE = 0x6F2020FF;
const uint32_t SLIDER_GLOW = 0x6FFF0F0F;
const uint32_t COMMON_DISABLED = 0xFF3F3F3F;
const uint32_t BEVEL_LIGHT = 0xC8AFAFAF;
const uint32_t BEVEL_DARK = 0xC82B2B2B;
const uint32_t BEVEL_HELD_LIGHT = 0xC8595959;
const uint32_t CAPTION_GLOW = GAMEBUTTON_FOCUS_CAPTION_COLOUR;
const uint32_t CAPTION_HELD = 0xFF8F0000;
const int CAPTION_HELD_SHIFT_X = 3;
const int CAPTION_HELD_SHIFT_Y = 2;
const int CHECK_BOX_CAPTION_SHIFT = 30;

// Labels and check boxes are never push buttons, so they get no textures of their own, no bevel
// and no sparkles.
bool IsPushButton(const strGameButton* b) { return !b->bLabel && !b->bCheckButton; }
bool IsHeld(const strGameButton* b) { return b->iState == GAMEBUTTON_DOWN || b->iState == GAMEBUTTON_CLICKED; }

// Own textures are either a named image with its alpha mask or a white 2 x 2 texture tinted by
// DrawBackground. They come with an optional border (type 1 for sliders) and the white texture the
// bevel lines use. Destroy frees these because bCommonTextures is false.
void CreateOwnTextures(strGameButton* b)
{
    if (!IsPushButton(b))
        return;
    if (b->szTextureFile[0])
    {
        b->pTexture = rLoadTexture(b->szTextureFile);
        rAddAlphaMaskToTextureBMP(b->pTexture);
        rUpdateTexture(b->pTexture);
        rSetRenderOrderIndex(b->pTexture, b->iBackgroundRenderOrder);
    }
    else
        b->pTexture = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, WHITE, b->iBackgroundRenderOrder);
    if (b->bWindowBorder)
    {
        strGameWindowBorderParams bp;
        bp.Init();
        bp.iType = b->iType == GAMEBUTTON_SLIDER ? 1 : 0;
        bp.iX1 = b->iX1;
        bp.iY1 = b->iY1;
        bp.iX2 = b->iX2;
        bp.iY2 = b->iY2;
        bp.iCornerRenderOrder = b->iBorderRenderOrder;
        bp.iLineRenderOrder = b->iFrameRenderOrder;
        b->pBorder = GAMEWINDOWBORDER___Create(&bp);
    }
    b->pWhiteTexture = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, WHITE, b->iFrameRenderOrder);
}

void UseCommonTextures(strGameButton* b)
{
    if (!IsPushButton(b))
        return;
    b->dHitScaleX = HIT_SCALE_COMMON_X;
    b->dHitScaleY = HIT_SCALE_COMMON_Y;
    // The shared textures belong to the common resources, not the button. The dialog layer picks
    // its own pair.
    b->pTexture = INTERFACE_COMMON_RESOURCES___Textures[b->bDialogLayer ? ICR_BUTTON_DIALOG : ICR_BUTTON];
    b->pTexturePressed =
        INTERFACE_COMMON_RESOURCES___Textures[b->bDialogLayer ? ICR_BUTTON_DIALOG_CLICKED : ICR_BUTTON_CLICKED];
}

strGameFont* CaptionFont(const strGameButton* b)
{
    switch (b->iFont)
    {
    case GAMEBUTTON_FONT_SMALL:
        return hRodedizeFontSmall;
    case GAMEBUTTON_FONT_TINY:
        return hRodedizeFontTiny;
    default:
        // Every value other than small or tiny maps to hRodedizeFontBig, which GAMEFONTS___Init
        // leaves null. Such captions make no lines, and RenderLines returns at once.
        return hRodedizeFontBig;
    }
}

void DestroyLines(strGameButton* b)
{
    for (strGameText*& p : b->pLines)
        GAMEFONTS___DestroyText(&p);
}

// Lines are created until the first one that gives no text (an empty line or a missing font).
// The count is not cleared first: a caption changed to "" keeps its count with null lines.
void MakeMultiLineText(strGameButton* b, const char* szText)
{
    if (!szText || !szText[0])
        return;
    char szLines[GAMEBUTTON_MAX_LINII_TEXTU][GAMEBUTTON_MAX_CHARACTERS + 1];
    GAMEBUTTON___SplitCaption(szText, szLines);
    strGameFont* pFont = CaptionFont(b);
    for (int i = 0; i < GAMEBUTTON_MAX_LINII_TEXTU; ++i)
    {
        // "A^^B" splits into "A", "" and "B". The empty second line stops the loop, so only "A" is
        // made and iLineCount is 1.
        b->pLines[i] = GAMEFONTS___CreateText(pFont, szLines[i]);
        if (!b->pLines[i])
            break;
        rSetRenderOrderIndex(b->pLines[i]->pTexture, b->iTextRenderOrder);
        b->iLineCount = i + 1;
    }
}

uint32_t CaptionColour(const strGameButton* b)
{
    if (b->bLabel)
        return WHITE;
    return IsHeld(b) ? CAPTION_HELD : rFadeColors(WHITE, CAPTION_GLOW, b->dHighlight);
}

void RenderLines(const strGameButton* b, int cy)
{
    const strGameFont* pFont = CaptionFont(b);
    if (!pFont)
        return;
    // Lines are spaced by the font's text band. With the tiny font's band of 7 to 23, the pitch is
    // 16 and the middle 15. One line is drawn at cy - 15, so its band centres on cy. Two lines are
    // drawn at cy - 16 - 7 and cy - 7, so their bands meet at cy.
    const int iPitch = abs(pFont->iTextBottom - pFont->iTextTop);
    const int iMid = (pFont->iTextTop + pFont->iTextBottom) / 2;
    // x is the anchor RenderTextAt aligns on: the centre by default, or the left or right edge for
    // those alignments.
    int x = (b->iX1 + b->iX2) / 2;
    if (b->iTextAlign == GAMEBUTTON_ALIGN_LEFT)
        x = b->iX1;
    else if (b->iTextAlign == GAMEBUTTON_ALIGN_RIGHT)
        x = b->iX2;
    int dx = 0, dy = 0;
    // A held caption shifts 3 right and 2 down, as if pressed. Check box captions also move 30
    // right to clear the box drawn at iX1.
    if (!b->bLabel && IsHeld(b))
    {
        dx = CAPTION_HELD_SHIFT_X;
        dy = CAPTION_HELD_SHIFT_Y;
    }
    if (b->bCheckButton)
        dx += CHECK_BOX_CAPTION_SHIFT;
    const int n = b->iLineCount;
    for (int i = 0; i < n && i < GAMEBUTTON_MAX_LINII_TEXTU; ++i)
    {
        if (!b->pLines[i])
            continue;
        int y = n == 1 ? cy - iMid
                       : cy - static_cast<int>(n * iPitch * 0.5) + static_cast<int>(i * iPitch) - pFont->iTextTop;
        GAMEFONTS___RenderTextAt(b->pLines[i], x + dx, y + dy, CaptionColour(b), b->iTextAlign);
    }
}

void EmitSparkles(strGameButton* b, int cx, int cy, double dt)
{
    // Sparkles only come from a visible, focused, enabled push button with a background that is
    // hovered, held or clicked.
    if (!b->bVisible || !b->bFocus || b->bDisabled || b->iState == GAMEBUTTON_NORMAL)
        return;
    if (b->iType == GAMEBUTTON_SLIDER || !IsPushButton(b) || b->bNoBackground || !b->bParticles)
        return;
    // Update zeroes this timer on each press, so the press bursts in the same call: 0 minus dt is
    // below zero.
    b->dParticleTimer -= dt;
    if (b->dParticleTimer >= 0.0)
        return;
    int w = b->iX2 - b->iX1, h = b->iY2 - b->iY1;
    double f = (h * w) / SPARKLE_AREA_UNIT;
    f = f < SPARKLE_RATE_MIN ? SPARKLE_RATE_MIN : (f > SPARKLE_RATE_MAX ? SPARKLE_RATE_MAX : f);
    b->dParticleTimer = SPARKLE_BASE_INTERVAL / f;
    // Half-spreads, so the random offsets span 87% of the hit box's width and a quarter of its
    // height around the centre.
    int hx = static_cast<int>(w * b->dHitScaleX * SPARKLE_SPREAD_X);
    int hy = static_cast<int>(h * b->dHitScaleY * SPARKLE_SPREAD_Y);
    for (int i = 0; i < SPARKLES_PER_BURST; ++i)
    {
        // A button too small for a spread sparkles from its centre line.
        int x = cx - hx + (hx > 0 ? rand() % (2 * hx) : 0);
        int y = cy - hy + (hy > 0 ? rand() % (2 * hy) : 0);
        uint32_t red = static_cast<uint32_t>(SPARKLE_RED_MIN + rand() % SPARKLE_RED_RANGE);
        INTERFACE_COMMON_RESOURCES___StartSparkle(x, y, SPARKLE_COLOUR | (red << 16), b->bDialogLayer != 0);
    }
}

void DrawBackground(const strGameButton* b)
{
    strDrawSpriteParams p;
    p.Init();
    p.pTexture = b->pTexture;
    p.iX = b->iX1;
    p.iY = b->iY1;
    p.iWidth = b->iX2 - b->iX1 + 1;
    p.iHeight = b->iY2 - b->iY1 + 1;
    if (b->iType == GAMEBUTTON_SLIDER)
    {
        // A slider's fill is its width scaled by dSliderValue: 201 pixels at 0.5 draw 100.
        int w = static_cast<int>(p.iWidth * b->dSliderValue);
        p.iWidth = w < 0 ? 0 : (w > p.iWidth ? p.iWidth : w);
        p.dwColor = IsHeld(b) ? SLIDER_GLOW : rFadeColors(SLIDER_IDLE, SLIDER_GLOW, b->dHighlight);
    }
    else
    {
        if (IsHeld(b) && b->pTexturePressed)
            p.pTexture = b->pTexturePressed;
        p.dwColor = IsHeld(b) ? PUSH_HELD : rFadeColors(PUSH_IDLE, PUSH_GLOW, b->dHighlight);
    }
    // A named image is drawn opaque whatever the tint's alpha. Shared textures on non-sliders
    // ignore the tint entirely and use white, or grey when disabled.
    if (b->szTextureFile[0])
        p.dwColor |= 0xFF000000;
    if (b->iType != GAMEBUTTON_SLIDER && b->bCommonTextures)
        p.dwColor = b->bDisabled ? COMMON_DISABLED : WHITE;
    rDrawSprite(&p);
}

void DrawBevel(const strGameButton* b)
{
    if (!b->pWhiteTexture || !IsPushButton(b))
        return;
    // Only GAMEBUTTON_PUSH swaps the edges when held, putting dark on the top and left so the
    // button looks sunk.
    bool bSwap = b->iType == GAMEBUTTON_PUSH && IsHeld(b);
    uint32_t light = bSwap ? BEVEL_DARK : BEVEL_LIGHT;
    uint32_t dark = bSwap ? BEVEL_HELD_LIGHT : BEVEL_DARK;
    int w = b->iX2 - b->iX1 + 1, h = b->iY2 - b->iY1 + 1;
    rDrawSpriteRect(b->pWhiteTexture, b->iX1, b->iY1, 1, h, light);
    rDrawSpriteRect(b->pWhiteTexture, b->iX1, b->iY1, w, 1, light);
    rDrawSpriteRect(b->pWhiteTexture, b->iX2, b->iY1, 1, h, dark);
    // The bottom line starts one column in, so the corner at iX1 keeps the left edge's colour.
    rDrawSpriteRect(b->pWhiteTexture, b->iX1 + 1, b->iY2, b->iX2 - b->iX1, 1, dark);
}

void DrawCheckBox(const strGameButton* b, int cy)
{
    if (!b->bCheckButton)
        return;
    strTexture* t = INTERFACE_COMMON_RESOURCES___Textures[b->iCheckStateNow ? ICR_CHECK_ON : ICR_CHECK_OFF];
    if (!t)
        return;
    rDrawSpriteAt(t, b->iX1, cy - t->iHeight / 2, SPRITE_WHITE);
}

// The focused button under the keys: it glows while the keys drive, a press clicks it and a
// nudge moves a slider.
void FollowKeys(strGameButton* b, bool bGlow)
{
    if (bGlow && b->iState == GAMEBUTTON_NORMAL)
        b->iState = GAMEBUTTON_OVER;
    if (b->iType == GAMEBUTTON_SLIDER)
    {
        if (b->dSliderNudge != 0.0)
        {
            const double v = b->dSliderValue + b->dSliderNudge;
            // Nudges are clamped into 0..1, so 0.95 plus 0.1 gives 1.0. With no nudge, the slider
            // keeps whatever state the mouse gave it.
            b->dSliderValue = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
            b->iState = GAMEBUTTON_DOWN;
        }
        return;
    }
    if (!b->bPressedByKey)
        return;
    // A key press skips the held state and clicks at once, with the same sound a mouse release
    // gives.
    INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
    b->iState = GAMEBUTTON_CLICKED;
    if (b->bCheckButton)
        b->iCheckStateNow = !b->iCheckStateNow;
}

} // namespace

void strGameButtonParams::Init()
{
    // Defaults: a push button with a window border, a centred big-font caption, shared textures
    // and sparkles.
    iType = GAMEBUTTON_PUSH;
    iX1 = iY1 = iX2 = iY2 = 0;
    szText[0] = 0;
    szTextureFile[0] = 0;
    iTextRenderOrder = 0;
    iBorderRenderOrder = 0;
    iFrameRenderOrder = 0;
    iBackgroundRenderOrder = 0;
    iFont = GAMEBUTTON_FONT_BIG;
    bLabel = 0;
    bWindowBorder = 1;
    iTextAlign = GAMEBUTTON_ALIGN_CENTER;
    bCheckButton = 0;
    iCheckState = 0;
    bCommonTextures = 1;
    bDialogLayer = 0;
    bNoBackground = 0;
    bParticles = 1;
}

void strGameButton::Init()
{
    // Runs the params defaults first. GAMEBUTTON___Create then overwrites that part with the
    // caller's record, so only the runtime fields below keep these defaults.
    strGameButtonParams::Init();
    bVisible = 1;
    iState = GAMEBUTTON_NORMAL;
    bDisabled = 0;
    bFocus = 1;
    pTexture = nullptr;
    pTexturePressed = nullptr;
    dHitScaleX = 1.0;
    dHitScaleY = 1.0;
    dSliderValue = 1.0;
    bPressedInside = 0;
    pWhiteTexture = nullptr;
    dHighlight = 0.0;
    iCheckStateNow = 0;
    iLineCount = 0;
    for (strGameText*& p : pLines)
        p = nullptr;
    pBorder = nullptr;
    dParticleTimer = 0.0;
    bKeyFocus = 0;
    dSliderNudge = 0.0;
    bPressedByKey = 0;
}

strGameButton* GAMEBUTTON___Create(strGameButtonParams* pParams)
{
    if (!pParams)
        return nullptr;
    strGameButton* b = static_cast<strGameButton*>(rMEMORY_SYSTEM___new(sizeof(strGameButton), "strGameButton"));
    if (!b)
        return nullptr;
    b->Init();
    static_cast<strGameButtonParams&>(*b) = *pParams;
    // The caller's record may come from anywhere: its texts are terminated here.
    b->szText[GAMEBUTTON_TEXT_SIZE - 1] = 0;
    b->szTextureFile[GAMEBUTTON_FILE_SIZE - 1] = 0;
    // The check state given at creation becomes the live one; later reads and writes use
    // iCheckStateNow.
    b->iCheckStateNow = b->iCheckState;
    // With bNoBackground, the textures and border stay null, and Render draws only the caption and
    // the check box.
    if (!b->bNoBackground)
    {
        if (b->bCommonTextures)
            UseCommonTextures(b);
        else
            CreateOwnTextures(b);
    }
    MakeMultiLineText(b, b->szText);
    return b;
}

void GAMEBUTTON___Destroy(strGameButton** pp)
{
    if (!pp || !*pp)
        return;
    strGameButton* b = *pp;
    GAMEWINDOWBORDER___Destroy(&b->pBorder);
    // Shared textures are left to the common resources. pTexturePressed is only ever set from
    // them, so it is not freed here.
    if (!b->bCommonTextures)
        rDestroyTexture(&b->pTexture);
    rDestroyTexture(&b->pWhiteTexture);
    DestroyLines(b);
    rMEMORY_SYSTEM___delete(pp);
}

void GAMEBUTTON___Update(strGameButton* b)
{
    if (!b || b->bDisabled || b->bLabel)
        return;
    const double dt = GameState.dFrameTime;
    const int iPrevState = b->iState;
    // An unfocused button is forced back to NORMAL every frame before the mouse is read.
    if (!b->bFocus)
        b->iState = GAMEBUTTON_NORMAL;

    const int cx = (b->iX1 + b->iX2) / 2, cy = (b->iY1 + b->iY2) / 2;
    // Half-sizes of the hit box around the centre: a 110 x 40 button using the shared images gives
    // hw = 50 and hh = 15.
    const int hw = static_cast<int>((b->iX2 - b->iX1) * b->dHitScaleX * 0.5);
    const int hh = static_cast<int>((b->iY2 - b->iY1) * b->dHitScaleY * 0.5);
    const int x = rMousePosX, y = rMousePosY;
    // While the keys drive, the resting pointer points at nothing: the focus shows instead.
    const bool bKeys = rInputDrivenByKeys();
    const bool bInside = !bKeys && x >= cx - hw && x <= cx + hw && y >= cy - hh && y <= cy + hh;
    const bool bDown = rMouseLeftButton != 0;
    // Edges come from comparing with last frame's mouse button, so every button updated in a frame
    // sees the same press or release.
    const bool bWentDown = bDown && !rMouseLeftButton_LastFrame;
    const bool bWentUp = !bDown && rMouseLeftButton_LastFrame;

    if (!bInside)
    {
        // Leaving the button while holding it gives the click sound once, but no click.
        if (b->iState == GAMEBUTTON_DOWN && b->iType != GAMEBUTTON_SLIDER)
            INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
        b->iState = GAMEBUTTON_NORMAL;
    }
    else
    {
        // Hover shows OVER only while the mouse button is up or the press began here, so a press
        // dragged in from elsewhere does not light it.
        if ((!bDown || b->bPressedInside) && b->bFocus)
            b->iState = GAMEBUTTON_OVER;
        if (bWentDown && b->bFocus)
        {
            b->dParticleTimer = 0.0;
            b->bPressedInside = 1;
        }
        if (bDown && b->bPressedInside)
            b->iState = GAMEBUTTON_DOWN;
        // A click needs both press and release inside. bPressedInside is set only by a press
        // inside and is cleared by any release just below.
        if (bWentUp && b->bPressedInside)
        {
            INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
            b->iState = GAMEBUTTON_CLICKED;
            if (b->bCheckButton)
                b->iCheckStateNow = !b->iCheckStateNow;
        }
    }
    // Cleared after the click test, so any release ends a press, inside or not.
    if (bWentUp)
        b->bPressedInside = 0;

    if (b->iType == GAMEBUTTON_SLIDER && b->bPressedInside)
    {
        // A held slider follows the mouse even outside its rectangle.
        const int w = 2 * hw + 1;
        // The value is the pointer's offset across the hit box. With cx 100 and hw 50, w is 101,
        // and x = 75 gives 25 / 101, about 0.25. A pointer left of the box gives 0, and one right
        // of it gives 1.
        int p = x - (cx - hw);
        p = p < 0 ? 0 : (p > w ? w : p);
        double v = static_cast<double>(p) / w;
        b->dSliderValue = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
        b->iState = GAMEBUTTON_DOWN;
    }

    // Keys act after the mouse, so a key press wins this frame. The queued press and nudge are
    // cleared on every Update that gets this far, so input queued while unfocused is dropped.
    if (b->bFocus)
        FollowKeys(b, bKeys && b->bKeyFocus);
    b->bPressedByKey = 0;
    b->dSliderNudge = 0.0;

    if (b->iState == GAMEBUTTON_NORMAL)
    {
        b->dHighlight -= GLOW_FALL_PER_SECOND * dt;
        if (b->dHighlight < 0.0)
            b->dHighlight = 0.0;
    }
    else
    {
        b->dHighlight += GLOW_RISE_PER_SECOND * dt;
        if (b->dHighlight > 1.0)
            b->dHighlight = 1.0;
    }
    EmitSparkles(b, cx, cy, dt);
    // iPrevState is taken before any change, so a slider dragged outside goes NORMAL then DOWN
    // again in one call and plays no second press sound.
    if (b->iState == GAMEBUTTON_DOWN && iPrevState != GAMEBUTTON_DOWN)
        INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
}

void GAMEBUTTON___Press(strGameButton* b)
{
    // Queued for the next GAMEBUTTON___Update, which acts on it only if the button has focus.
    if (b && !b->bDisabled && !b->bLabel)
        b->bPressedByKey = 1;
}

void GAMEBUTTON___NudgeSlider(strGameButton* b, double dDelta)
{
    // Nudges add up until the next Update applies and clears them; 0 means none.
    if (b && b->iType == GAMEBUTTON_SLIDER)
        b->dSliderNudge += dDelta;
}

void GAMEBUTTON___Render(strGameButton* b)
{
    if (!b || !b->bVisible)
        return;
    const int cy = (b->iY1 + b->iY2) / 2;
    GAMEWINDOWBORDER___Render(b->pBorder);
    if (b->pTexture)
        DrawBackground(b);
    DrawBevel(b);
    RenderLines(b, cy);
    DrawCheckBox(b, cy);
}

void GAMEBUTTON___ChangeText(strGameButton* b, const char* szText)
{
    if (!b)
        return;
    // The old lines are freed before the new ones are made; an empty or null text leaves the
    // button without any.
    DestroyLines(b);
    MakeMultiLineText(b, szText);
}

void GAMEBUTTON___SetVisiblity(strGameButton* b, bool bVisible)
{
    // Owners may set it every frame: only a change forgets a press begun on the button.
    if (!b || (b->bVisible != 0) == bVisible)
        return;
    b->bVisible = bVisible;
    b->bPressedInside = 0;
}

void GAMEBUTTON___ResetState(strGameButton* b)
{
    if (!b)
        return;
    // Returns the button to rest and drops queued key input. The slider value, check state and any
    // press in progress are kept.
    b->iState = GAMEBUTTON_NORMAL;
    b->dHighlight = 0.0;
    b->bFocus = 1;
    b->bKeyFocus = 0;
    b->bPressedByKey = 0;
    b->dSliderNudge = 0.0;
}

void GAMEBUTTON___SetFocus(strGameButton* b, bool bFocus)
{
    if (b)
        b->bFocus = bFocus;
}

void GAMEBUTTON___SetCheckButtonState(strGameButton* b, int iState)
{
    if (b)
        b->iCheckStateNow = iState;
}

int GAMEBUTTON___GetCheckButtonState(strGameButton* b) { return b ? b->iCheckStateNow : 0; }

void GAMEBUTTON___MoveToPosition(strGameButton* b, int x, int y)
{
    if (!b)
        return;
    // Moves the rectangle and keeps its size: a 100 x 40 button moved to (10, 20) spans (10, 20)
    // to (110, 60).
    b->iX2 = x + (b->iX2 - b->iX1);
    b->iY2 = y + (b->iY2 - b->iY1);
    b->iX1 = x;
    b->iY1 = y;
}

int GAMEBUTTON___SplitCaption(const char* szText, char szLines[GAMEBUTTON_MAX_LINII_TEXTU][GAMEBUTTON_MAX_CHARACTERS + 1])
{
    // Every line is cleared first, so unused lines read as empty strings.
    memset(szLines, 0, sizeof(char) * GAMEBUTTON_MAX_LINII_TEXTU * (GAMEBUTTON_MAX_CHARACTERS + 1));
    if (!szText)
        return 0;
    int iLine = 0, iChars = 0;
    // The terminating zero is scanned too, so a line of exactly the maximum already overflows.
    for (const char* p = szText;; ++p)
    {
        if (iChars >= GAMEBUTTON_MAX_CHARACTERS)
        {
            Console.Print(" ");
            Console.Print("FATAL INTERNAL ERROR in GAMEBUTTON___MakeMultiLineText(): nr_linii>=GAMEBUTTON_MAX_CHARACTERS");
            Console.Print(" ");
            break;
        }
        if (iLine >= GAMEBUTTON_MAX_LINII_TEXTU)
        {
            Console.Print(" ");
            Console.Print("FATAL INTERNAL ERROR in GAMEBUTTON___MakeMultiLineText(): nr_linii>=GAMEBUTTON_MAX_LINII_TEXTU");
            Console.Print(" ");
            break;
        }
        if (*p == 0)
        {
            ++iLine;
            break;
        }
        // '^' starts a new line. "Start^Game" fills "Start" and "Game" and returns 2, because
        // reaching the terminator counts the last line before the loop ends.
        if (*p == '^')
        {
            ++iLine;
            iChars = 0;
            continue;
        }
        szLines[iLine][iChars++] = *p;
    }
    // Cut off by the character limit: the line being gathered is kept, terminated.
    if (iLine < GAMEBUTTON_MAX_LINII_TEXTU && szLines[iLine][0])
        ++iLine;
    return iLine > GAMEBUTTON_MAX_LINII_TEXTU ? GAMEBUTTON_MAX_LINII_TEXTU : iLine;
}

strGameButton* GAMEBUTTON___CreateCaption(int x1, int y1, int x2, int y2, int iFont, int iTextRenderOrder)
{
    strGameButtonParams b;
    b.Init();
    // Labels are skipped by Update and drawn white, with no border and no background.
    b.bLabel = 1;
    b.iX1 = x1;
    b.iY1 = y1;
    b.iX2 = x2;
    b.iY2 = y2;
    b.iFont = iFont;
    b.iTextRenderOrder = iTextRenderOrder;
    b.bWindowBorder = 0;
    b.bNoBackground = 1;
    // A single space, so with a loaded font one caption line exists from the start; the owner sets
    // the real text with GAMEBUTTON___ChangeText.
    snprintf(b.szText, sizeof(b.szText), " ");
    return GAMEBUTTON___Create(&b);
}
