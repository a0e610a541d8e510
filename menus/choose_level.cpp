// The adventure map.
#include "menus/choose_level.h"

#include "data/localization.h"
#include "data/player.h"
#include "engine/input.h"
#include "engine/texture.h"
#include "gameplay/levels_params.h"
#include "menus/menu_widgets.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
const int LEVELS_PER_COLUMN = CHOOSELEVEL_ROWS;
const int COLUMN_STEP = 53, COLUMN_X0 = 81;
const int ROW_STEP = 38, ROW_Y0 = 54;
const int HIT_HALF_SIZE = 16;
const int SYMBOL_SIZE = 32;
const int LAST_LEVEL_TYPE = 2, PENDULUM_LEVEL_TYPE = 1;
const int PENDULUM_EVERY = 4;
const double TWO_PI = 6.283185307179586;
const double ANGLE_RATES[3] = {2.0, 4.0, 6.0};
const double PREVIEW_SHRINK_RATE = 2.5, PREVIEW_GROW_RATE = 1.8;
const int PREVIEW_CX = 400, PREVIEW_CY = 490, PREVIEW_TITLE_Y = 380;
const int PREVIEW_BOX_X = 295, PREVIEW_BOX_Y = 410, PREVIEW_BOX_W = 210, PREVIEW_BOX_H = 160;
const int PREVIEW_STATE_SHOWN = 0, PREVIEW_STATE_GROWING = 1, PREVIEW_STATE_SHRINKING = 2;
const int NOTHING_SHOWN = -1;
const int ORDER_HIGHLIGHT = 105, ORDER_GLOW = 107, ORDER_PATH = 106, ORDER_SYMBOL = 109, ORDER_PREVIEW = 111;
const int ORDER_STATUS_BOX = 113, ORDER_STATUS_TEXT = 114;
const uint32_t PATH_COLOUR = 0xBFFAEE05;
const uint32_t LOCKED_COLOUR = 0xFF505050;
const uint32_t STATUS_BOX_COLOUR = 0xB0000000;

bool bInitted = false, bRender = false, bFocus = false;
int iActChosenElement = 0, iMouseOverElement = -1;
int iMouseStatusElement = -1, iMouseStatusElement_BeforeFrame = -1;
int iNumOfUnlockedElements = 1;
double dAngles[3] = {};
double dTimeSpendInChooseLevel = 0.0, dTimeOverLevelSymbol = 0.0;
int LevelScreenState = PREVIEW_STATE_GROWING, iActShownLevelScreen = NOTHING_SHOWN;
double dLevelScreenCoef = 0.0;
strTexture* hActLevelScreen = nullptr;
strTexture* hHighlight = nullptr;
strTexture* hUnlockGlow = nullptr;
strTexture* hSymbols[3] = {};
strTexture* hPath = nullptr;
strTexture* hStatusBox = nullptr;
strGameText* hStatus[2] = {};
strGameText* hPreviewTitle = nullptr;
strGameButton* pButtonBack = nullptr;
strGameButton* pButtonPlay = nullptr;

int ElementType(int i)
{
    if (i == CHOOSELEVEL_ELEMENTS - 1)
        return LAST_LEVEL_TYPE;
    return (i % PENDULUM_EVERY == PENDULUM_EVERY - 1) ? PENDULUM_LEVEL_TYPE : 0;
}

void LevelCaption(int iIndex, char* sz, int n)
{
    snprintf(sz, n, "%s %d", LOCALIZATION___GetText("level"), iIndex + 1);
}

void RebuildStatus(int iIndex)
{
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

int PreviewNumber(int iIndex)
{
    if (iIndex < 0 || iIndex >= CHOOSELEVEL_ELEMENTS)
        return 1;
    return PodajNumerPrzypisanyNazwiePlikuZGrafika(ParametryLeveli[iIndex].szPlikTla);
}

void UpdateLevelScreen(double dt)
{
    if (iActShownLevelScreen != iActChosenElement)
        LevelScreenState = PREVIEW_STATE_SHRINKING;
    if (LevelScreenState == PREVIEW_STATE_SHRINKING)
    {
        dLevelScreenCoef -= PREVIEW_SHRINK_RATE * dt;
        if (dLevelScreenCoef > 0.0)
            return;
        dLevelScreenCoef = 0.0;
        rDestroyTexture(&hActLevelScreen);
        iActShownLevelScreen = iActChosenElement;
        char szFile[64];
        snprintf(szFile, sizeof(szFile), "small_level_screen_200x150_%05d.bmp", PreviewNumber(iActChosenElement));
        hActLevelScreen = MENU_WIDGETS___LoadPicture(szFile, ORDER_PREVIEW, false, false);
        char sz[96];
        LevelCaption(iActChosenElement, sz, sizeof(sz));
        MENU_WIDGETS___SetText(&hPreviewTitle, false, sz, ORDER_PREVIEW);
        LevelScreenState = PREVIEW_STATE_GROWING;
    }
    else if (LevelScreenState == PREVIEW_STATE_GROWING)
    {
        dLevelScreenCoef = std::min(1.0, dLevelScreenCoef + PREVIEW_GROW_RATE * dt);
        if (dLevelScreenCoef >= 1.0)
            LevelScreenState = PREVIEW_STATE_SHOWN;
    }
}

void UpdateMouse()
{
    iMouseOverElement = -1;
    iMouseStatusElement = -1;
    if (!bFocus)
        return;
    for (int i = 0; i < CHOOSELEVEL_ELEMENTS; i++)
    {
        int x, y;
        CHOOSELEVEL___ElementCentre(i, &x, &y);
        if (std::abs(rMousePosX - x) > HIT_HALF_SIZE || std::abs(rMousePosY - y) > HIT_HALF_SIZE)
            continue;
        iMouseStatusElement = i;
        if (i >= iNumOfUnlockedElements)
            continue;
        iMouseOverElement = i;
        if (rMouseLeftClicked())
        {
            iActChosenElement = i;
            dAngles[0] = dAngles[1] = dAngles[2] = 0.0;
            INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
            Player.iAdventureLevel = i + 1;
        }
    }
    if (iMouseStatusElement >= 0 && !rMouseLeftButton && rMouseLeftButton_LastFrame)
        INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
}

void UpdateStatus(double dt)
{
    if (iMouseStatusElement == iMouseStatusElement_BeforeFrame)
        dTimeOverLevelSymbol += dt;
    else
    {
        dTimeOverLevelSymbol = 0.0;
        RebuildStatus(iMouseStatusElement);
    }
    iMouseStatusElement_BeforeFrame = iMouseStatusElement;
}

void RenderPath()
{
    for (int i = 0; i + 1 < CHOOSELEVEL_ELEMENTS; i++)
    {
        int x1, y1, x2, y2;
        CHOOSELEVEL___ElementCentre(i, &x1, &y1);
        CHOOSELEVEL___ElementCentre(i + 1, &x2, &y2);
        int x = std::min(x1, x2) - 1, y = std::min(y1, y2) - 1;
        INTERFACE_COMMON_RESOURCES___DrawRect(hPath, x, y, std::abs(x2 - x1) + 3, std::abs(y2 - y1) + 3,
                                              i + 1 < iNumOfUnlockedElements ? PATH_COLOUR : PATH_COLOUR & 0x30FFFFFF);
    }
}

void RenderElements()
{
    for (int i = 0; i < CHOOSELEVEL_ELEMENTS; i++)
    {
        int x, y;
        CHOOSELEVEL___ElementCentre(i, &x, &y);
        bool bUnlocked = i < iNumOfUnlockedElements;
        if (bUnlocked && hUnlockGlow)
        {
            int a = (int)(std::sin(dAngles[1] + i * 0.3) * 40.0 + 80.0);
            MENU_WIDGETS___Draw(hUnlockGlow, x - hUnlockGlow->iWidth / 2, y - hUnlockGlow->iHeight / 2,
                                ((uint32_t)a << 24) | 0xFFFFFF);
        }
        if (i == iActChosenElement || i == iMouseOverElement)
        {
            int a = (int)(std::sin(dAngles[2]) * 60.0 + 190.0);
            MENU_WIDGETS___Draw(hHighlight, x - 24, y - 24, ((uint32_t)a << 24) | 0xFFFFFF);
        }
        uint32_t c = bUnlocked ? 0xFFFFFFFF : LOCKED_COLOUR;
        MENU_WIDGETS___Draw(hSymbols[ElementType(i)], x - SYMBOL_SIZE / 2, y - SYMBOL_SIZE / 2, c);
    }
}

void RenderStatusBox()
{
    if (iMouseStatusElement < 0 || !hStatus[0] || !hStatus[1])
        return;
    int x, y;
    CHOOSELEVEL___ElementCentre(iMouseStatusElement, &x, &y);
    int w = std::max(hStatus[0]->pTexture->iWidth, hStatus[1]->pTexture->iWidth) + 12;
    int h = hStatus[0]->pTexture->iHeight * 2 - 10;
    int bx = std::min(std::max(x - w / 2, 0), 800 - w);
    int by = y + 20 + h < 600 ? y + 20 : y - 20 - h;
    INTERFACE_COMMON_RESOURCES___DrawRect(hStatusBox, bx, by, w, h, STATUS_BOX_COLOUR);
    GAMEFONTS___RenderTextAt(hStatus[0], bx + w / 2, by - 4, 0xFFFFE0A0, TEXT_ALIGN_CENTER);
    GAMEFONTS___RenderTextAt(hStatus[1], bx + w / 2, by + h / 2 - 6,
                             iMouseStatusElement < iNumOfUnlockedElements ? 0xFF9FFF9F : 0xFFFF7F7F,
                             TEXT_ALIGN_CENTER);
}

void RenderPreview()
{
    INTERFACE_COMMON_RESOURCES___DrawRect(hPath, PREVIEW_BOX_X, PREVIEW_BOX_Y, PREVIEW_BOX_W, PREVIEW_BOX_H,
                                          0x80000000);
    if (!hActLevelScreen || dLevelScreenCoef <= 0.0)
        return;
    int w = (int)(hActLevelScreen->iWidth * dLevelScreenCoef);
    int h = (int)(hActLevelScreen->iHeight * dLevelScreenCoef);
    INTERFACE_COMMON_RESOURCES___DrawRect(hActLevelScreen, PREVIEW_CX - w / 2, PREVIEW_CY - h / 2, w, h, 0xFFFFFFFF);
    uint32_t a = (uint32_t)std::min(255.0, dLevelScreenCoef * 255.0);
    GAMEFONTS___RenderTextAt(hPreviewTitle, PREVIEW_CX, PREVIEW_TITLE_Y, (a << 24) | 0xFFE0A0, TEXT_ALIGN_CENTER);
}
} // namespace

int CHOOSELEVEL___ConvertToLinear(int c, int r)
{
    r = std::max(0, std::min(LEVELS_PER_COLUMN - 1, r));
    if (c % 2 == 0)
        return LEVELS_PER_COLUMN * c + (LEVELS_PER_COLUMN - 1 - r);
    return LEVELS_PER_COLUMN * c + r;
}

void CHOOSELEVEL___ElementCentre(int iIndex, int* pX, int* pY)
{
    int c = iIndex / LEVELS_PER_COLUMN;
    int k = iIndex % LEVELS_PER_COLUMN;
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
    hPath = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, ORDER_PATH);
    hStatusBox = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, ORDER_STATUS_BOX);
    pButtonBack = MENU_WIDGETS___CreateButton(20, 485, 300, 575, "back", GAMEBUTTON_FONT_SMALL);
    pButtonPlay = MENU_WIDGETS___CreateButton(500, 485, 780, 575, "play_level", GAMEBUTTON_FONT_SMALL);
    bInitted = true;
}

void CHOOSELEVEL___DeInit()
{
    rDestroyTexture(&hActLevelScreen);
    rDestroyTexture(&hHighlight);
    rDestroyTexture(&hUnlockGlow);
    for (strTexture*& t : hSymbols)
        rDestroyTexture(&t);
    rDestroyTexture(&hPath);
    rDestroyTexture(&hStatusBox);
    GAMEFONTS___DestroyText(&hStatus[0]);
    GAMEFONTS___DestroyText(&hStatus[1]);
    GAMEFONTS___DestroyText(&hPreviewTitle);
    GAMEBUTTON___Destroy(&pButtonBack);
    GAMEBUTTON___Destroy(&pButtonPlay);
    bInitted = bRender = bFocus = false;
}

void CHOOSELEVEL___Start()
{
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
    LevelScreenState = PREVIEW_STATE_GROWING;
    dLevelScreenCoef = 0.0;
    iActShownLevelScreen = NOTHING_SHOWN;
    iActChosenElement = Player.iAdventureLevel - 1;
    iNumOfUnlockedElements = std::min(Player.iAdventureLevelsUnlocked, CHOOSELEVEL_ELEMENTS);
    dAngles[0] = dAngles[1] = dAngles[2] = 0.0;
    iMouseStatusElement = iMouseStatusElement_BeforeFrame = -1;
    RebuildStatus(-1);
    ParticleSystem___ClearEverything();
}

void CHOOSELEVEL___Exit()
{
    bRender = false;
    CHOOSELEVEL___SetFocus(false);
    rDestroyTexture(&hActLevelScreen);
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
    dTimeSpendInChooseLevel += dt;
    for (int i = 0; i < 3; i++)
        dAngles[i] = std::fmod(dAngles[i] + ANGLE_RATES[i] * dt, TWO_PI);
    UpdateMouse();
    UpdateStatus(dt);
    GAMEBUTTON___Update(pButtonBack);
    GAMEBUTTON___Update(pButtonPlay);
    int iResult = CHOOSELEVEL_NONE;
    if (bFocus && MENU_WIDGETS___ShutterOpen())
    {
        if (pButtonBack && pButtonBack->iState == GAMEBUTTON_CLICKED)
            iResult = CHOOSELEVEL_BACK;
        else if (pButtonPlay && pButtonPlay->iState == GAMEBUTTON_CLICKED)
            iResult = CHOOSELEVEL_PLAY;
    }
    UpdateLevelScreen(dt);
    return iResult;
}

void CHOOSELEVEL___Render()
{
    if (!bRender)
        return;
    MENU_WIDGETS___Draw(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK], 0, 0, 0xFFFFFFFF);
    RenderPath();
    RenderElements();
    RenderStatusBox();
    RenderPreview();
    GAMEBUTTON___Render(pButtonBack);
    GAMEBUTTON___Render(pButtonPlay);
}

int CHOOSELEVEL___GetActChosenLevel()
{
    return bInitted ? iActChosenElement + 1 : 0;
}
