// The survival table.
#include "menus/menu_endless_mode.h"

#include "data/localization.h"
#include "data/player.h"
#include "data/progress.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/rodedize_physics.h"
#include "menus/menu_mechanics.h"
#include "ui/button_focus.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Levels fill columns of three: level i sits in column i / 3, row i % 3. For example, i = 7 is
// column 2, row 1, centred at x = 175 * 2 + 137 = 487 and y = 152 + 112 = 264.
const int PER_COLUMN = 3;
const int COLUMN_STEP = 175, COLUMN_X0 = 137;
const int ROW_STEP = 152, ROW_Y0 = 112;
// Hit box around a level's centre: 70 to each side, 73 above and 67 below, 140 by 140 in all.
// Centres are 175 and 152 apart, so boxes never overlap.
const int HIT_LEFT = 70, HIT_RIGHT = 70, HIT_TOP = 73, HIT_BOTTOM = 67;
// The panel is centred on the level: 71 * 2 = 142 wide and 54 * 2 = 108 tall.
const int PANEL_DX = 71, PANEL_DY = 54, PANEL_W = 142, PANEL_H = 108;
// The pulse frame spans x - 73 .. x + 73 and y - 75 .. y + 56, reaching higher above the centre
// than below it.
const int FRAME_DX = 73, FRAME_DY = 75, FRAME_W = 146, FRAME_H = 131;
const int TITLE_DY = 80;
// dActiveElementTime gains PULSE_RATE * dt and wraps at 1.0, so the pulse repeats twice per unit
// of dt.
const double PULSE_RATE = 2.0;
const double TWO_PI = 6.283185307179586;
const int ORDER_BACKGROUND = 100, ORDER_PULSE = 108, ORDER_PANEL = 110, ORDER_THUMB = 111, ORDER_PENDULUM = 112;
const int ORDER_TITLE = 114;
// Levels VII..XII are pendulum levels: a small pendulum hangs over each.
const int FIRST_PENDULUM_LEVEL = 6;
const double PENDULUM_ABOVE = 50.0, PENDULUM_LENGTH = 60.0, PENDULUM_AMPLITUDE = 40.0;
// Used for the level captions built in Init and for RomanNumber.
const char* const ROMAN[PROGRESS_SURVIVAL_LEVELS] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

bool bInitted = false, bRender = false, bFocus = false;
// iActiveElement is 0-based, while Player.iSurvivalLevel is 1-based. -1 in iMouseOverElement means
// no level is pointed at.
int iActiveElement = 0, iMouseOverElement = -1;
// In [0, 1); set to 0 on each choice, so the pulse restarts from the same point.
double dActiveElementTime = 0.0;
// The background is loaded in each Start and freed in Exit and DeInit.
strTexture* hTlo = nullptr;
strTexture* hPanel = nullptr;
strTexture* hPulse = nullptr;
strTexture* hThumbs[PROGRESS_SURVIVAL_LEVELS] = {};
strTexture* hWahadloTexture = nullptr;
// Only indexes FIRST_PENDULUM_LEVEL and up are initialised, updated and drawn.
strWahadlo Wahadla[PROGRESS_SURVIVAL_LEVELS];
strGameText* hTitles[PROGRESS_SURVIVAL_LEVELS] = {};
strGameButton* pButtonBack = nullptr;
strGameButton* pButtonPlay = nullptr;
strPickerFocus Focus; // the keys walk the levels and move between back and play

void InitPendulums()
{
    for (int i = FIRST_PENDULUM_LEVEL; i < PROGRESS_SURVIVAL_LEVELS; i++)
    {
        int x, y;
        MENU_ENDLESS_MODE___LevelCentre(i, &x, &y);
        strRVector2D pivot;
        pivot.Init();
        pivot.x = x;
        // The pendulum's pivot is 50 pixels above the level centre.
        pivot.y = y - PENDULUM_ABOVE;
        InitSimpleWahadloPhysics(&Wahadla[i], &pivot, PENDULUM_LENGTH, PENDULUM_AMPLITUDE, false);
    }
}

void ChooseElement(int i)
{
    // A choice is stored in Player.iSurvivalLevel at once, 1-based: i = 4 stores level 5.
    iActiveElement = i;
    dActiveElementTime = 0.0;
    // The press sound plays for both key and mouse choices.
    INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
    Player.iSurvivalLevel = i + 1;
}

void UpdateKeys(double dt)
{
    if (!bFocus)
        return;
    const int iNext = BUTTON_FOCUS___UpdatePicker(&Focus, pButtonBack, pButtonPlay, iActiveElement, PROGRESS_SURVIVAL_LEVELS, dt);
    // Only a changed index counts as a choice, so holding still on a level does not replay the
    // press sound.
    if (iNext != iActiveElement)
        ChooseElement(iNext);
}

void UpdateTable()
{
    // While the keys drive, the picked level shows as pointed at.
    iMouseOverElement = rInputDrivenByKeys() ? iActiveElement : -1;
    // Without focus the pointer is ignored, and only the key highlight above applies.
    if (!bFocus)
        return;
    for (int i = 0; i < PROGRESS_SURVIVAL_LEVELS; i++)
    {
        int x, y;
        MENU_ENDLESS_MODE___LevelCentre(i, &x, &y);
        // The edges are inclusive. Boxes never overlap, so at most one level matches a pointer
        // position.
        if (rMousePosX < x - HIT_LEFT || rMousePosX > x + HIT_RIGHT || rMousePosY < y - HIT_TOP || rMousePosY > y + HIT_BOTTOM)
            continue;
        iMouseOverElement = i;
        if (rMouseLeftClicked())
            ChooseElement(i);
        // A release over a level plays the click sound; the press sound comes from ChooseElement.
        if (!rMouseLeftButton && rMouseLeftButton_LastFrame)
            INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
    }
}
} // namespace

void MENU_ENDLESS_MODE___LevelCentre(int i, int* pX, int* pY)
{
    *pX = COLUMN_STEP * (i / PER_COLUMN) + COLUMN_X0;
    *pY = ROW_STEP * (i % PER_COLUMN) + ROW_Y0;
}

const char* MENU_ENDLESS_MODE___RomanNumber(int i)
{
    // Out-of-range indexes give an empty string rather than reading past ROMAN.
    return (i >= 0 && i < PROGRESS_SURVIVAL_LEVELS) ? ROMAN[i] : "";
}

void MENU_ENDLESS_MODE___Init()
{
    if (bInitted)
        return;
    pButtonBack = MENU_WIDGETS___CreateButton(20, 485, 300, 575, "back", GAMEBUTTON_FONT_SMALL);
    pButtonPlay = MENU_WIDGETS___CreateButton(500, 485, 780, 575, "play_level", GAMEBUTTON_FONT_SMALL);
    for (int i = 0; i < PROGRESS_SURVIVAL_LEVELS; i++)
    {
        char sz[96];
        // Level numbers are padded to five digits: i = 0 loads
        // small_level_screen_134x100_00001.bmp.
        snprintf(sz, sizeof(sz), "small_level_screen_134x100_%05d.bmp", i + 1);
        hThumbs[i] = MENU_WIDGETS___LoadPicture(sz, ORDER_THUMB, false, false);
        // The caption joins the localized "level" with the numeral, for example the text of
        // "level" followed by " IV" for i = 3.
        snprintf(sz, sizeof(sz), "%s %s", LOCALIZATION___GetText("level"), ROMAN[i]);
        MENU_WIDGETS___SetText(&hTitles[i], false, sz, ORDER_TITLE);
    }
    // 2 x 2 solid textures, stretched by rDrawSpriteRect and tinted per draw, give the panels and
    // the pulse frame.
    hPanel = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, ORDER_PANEL);
    hPulse = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, ORDER_PULSE);
    hWahadloTexture = MENU_WIDGETS___LoadPicture("wahadlo_small_screen_render.bmp", ORDER_PENDULUM, true, false);
    InitPendulums();
    bInitted = true;
}

void MENU_ENDLESS_MODE___DeInit()
{
    rDestroyTexture(&hTlo);
    rDestroyTexture(&hPanel);
    rDestroyTexture(&hPulse);
    rDestroyTexture(&hWahadloTexture);
    for (int i = 0; i < PROGRESS_SURVIVAL_LEVELS; i++)
    {
        rDestroyTexture(&hThumbs[i]);
        GAMEFONTS___DestroyText(&hTitles[i]);
    }
    GAMEBUTTON___Destroy(&pButtonBack);
    GAMEBUTTON___Destroy(&pButtonPlay);
    bInitted = bRender = bFocus = false;
}

void MENU_ENDLESS_MODE___Start()
{
    // Any background left from an earlier Start is freed before loading again.
    rDestroyTexture(&hTlo);
    hTlo = MENU_WIDGETS___LoadPicture("menu_tlo_endless.bmp", ORDER_BACKGROUND, false, false);
    bRender = true;
    MENU_ENDLESS_MODE___SetFocus(true);
    GAMEBUTTON___ResetState(pButtonBack);
    GAMEBUTTON___ResetState(pButtonPlay);
    // A stored level outside 1 .. 12 falls back to 1, so iActiveElement always starts in 0 .. 11.
    if (Player.iSurvivalLevel < 1 || Player.iSurvivalLevel > PROGRESS_SURVIVAL_LEVELS)
        Player.iSurvivalLevel = 1;
    iActiveElement = Player.iSurvivalLevel - 1;
    iMouseOverElement = -1;
    dActiveElementTime = 0.0;
    BUTTON_FOCUS___StartPicker(&Focus);
    ParticleSystem___ClearEverything();
}

void MENU_ENDLESS_MODE___Exit()
{
    bRender = false;
    MENU_ENDLESS_MODE___SetFocus(false);
    rDestroyTexture(&hTlo);
}

bool MENU_ENDLESS_MODE___IsActive()
{
    return bRender;
}

void MENU_ENDLESS_MODE___SetFocus(bool bNewFocus)
{
    bFocus = bNewFocus;
    GAMEBUTTON___SetFocus(pButtonBack, bNewFocus);
    GAMEBUTTON___SetFocus(pButtonPlay, bNewFocus);
}

int MENU_ENDLESS_MODE___Update(double dt)
{
    if (!bRender)
        return ENDLESS_MODE_NONE;
    // Keys move the choice before the buttons update, so a key move and a button click can land in
    // the same frame.
    UpdateKeys(dt);
    GAMEBUTTON___Update(pButtonBack);
    GAMEBUTTON___Update(pButtonPlay);
    // Back is checked before Play. Returning here skips the table, the pendulums and the pulse for
    // that frame.
    if (MENU_MECHANICS___TakesInput(bFocus))
    {
        if (pButtonBack && pButtonBack->iState == GAMEBUTTON_CLICKED)
            return ENDLESS_MODE_BACK;
        if (pButtonPlay && pButtonPlay->iState == GAMEBUTTON_CLICKED)
            return ENDLESS_MODE_PLAY;
    }
    UpdateTable();
    for (int i = FIRST_PENDULUM_LEVEL; i < PROGRESS_SURVIVAL_LEVELS; i++)
        UpdateSimpleWahadloPhysics(&Wahadla[i], dt);
    dActiveElementTime = std::fmod(dActiveElementTime + PULSE_RATE * dt, 1.0);
    return ENDLESS_MODE_NONE;
}

void MENU_ENDLESS_MODE___Render()
{
    if (!bRender)
        return;
    MENU_WIDGETS___Draw(hTlo, 0, 0, 0xFFFFFFFF);
    GAMEBUTTON___Render(pButtonBack);
    GAMEBUTTON___Render(pButtonPlay);
    for (int i = 0; i < PROGRESS_SURVIVAL_LEVELS; i++)
    {
        int x, y;
        MENU_ENDLESS_MODE___LevelCentre(i, &x, &y);
        bool bOver = i == iMouseOverElement;
        // The panel tint depends only on whether the level is pointed at.
        rDrawSpriteRect(hPanel, x - PANEL_DX, y - PANEL_DY, PANEL_W, PANEL_H,
                                              bOver ? 0x80303030 : 0x80000000);
        // The chosen level's tint takes precedence over the pointed-at tint.
        uint32_t c = i == iActiveElement ? 0xFFFFFFFF : (bOver ? 0xFFDFDFDF : 0xFFBFBFBF);
        if (hThumbs[i])
            MENU_WIDGETS___Draw(hThumbs[i], x - hThumbs[i]->iWidth / 2, y - hThumbs[i]->iHeight / 2, c);
        GAMEFONTS___RenderTextAt(hTitles[i], x, y - TITLE_DY, 0xFFFFFFFF, TEXT_ALIGN_CENTER);
        if (i == iActiveElement)
        {
            // sin * 96 + 159 runs from 63 to 255, so the frame's alpha pulses in that range; the
            // clamp only guards the bounds.
            int a = std::max(0, std::min(255, (int)(std::sin(TWO_PI * dActiveElementTime) * 96.0 + 159.0)));
            rDrawSpriteRect(hPulse, x - FRAME_DX, y - FRAME_DY, FRAME_W, FRAME_H,
                                                  ((uint32_t)a << 24) | 0xFF0000);
        }
    }
    // The pendulums are drawn after every level, in their own pass.
    for (int i = FIRST_PENDULUM_LEVEL; i < PROGRESS_SURVIVAL_LEVELS; i++)
        RenderSimpleWahadlo(&Wahadla[i], hWahadloTexture, 0xFFFFFFFF);
}

int MENU_ENDLESS_MODE___GetActChosenLevel()
{
    // Converts the 0-based index back to the 1-based level stored in Player.iSurvivalLevel.
    return iActiveElement + 1;
}
