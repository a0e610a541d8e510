// The level-chosen screen.
#include "menus/menu_level_chosen.h"

#include "data/highscore.h"
#include "data/localization.h"
#include "data/player.h"
#include "data/progress.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/level_end.h"
#include "gameplay/levels_params.h"
#include "gameplay/rodedize_physics.h"
#include "menus/level_preview.h"
#include "menus/menu_endless_mode.h"
#include "menus/menu_mechanics.h"
#include "ui/button_focus.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// Draw orders for the background, the translucent box, the pendulum picture and the texts.
const int ORDER_BACKGROUND = 100, ORDER_BOX = 110, ORDER_PENDULUM = 112, ORDER_TEXT = 114;
const int PICTURE_CX = 400, PICTURE_CY = 190;
// The box's centre, (295 + 105, 110 + 80), is the picture centre (400, 190).
const int BOX_X = 295, BOX_Y = 110, BOX_W = 210, BOX_H = 160;
const uint32_t BOX_COLOUR = 0x80000000;
const int TITLE_Y = 45, BALLS_Y = 70;
// RGB only; Render adds the preview's fade alpha in the top byte.
const uint32_t TITLE_RGB = 0x8FFF7F, BALLS_RGB = 0xFF6F6F;
// Pivot, length and swing amplitude handed to the pendulum physics in Init.
const double PENDULUM_X = 400.0, PENDULUM_Y = 115.0, PENDULUM_LENGTH = 75.0, PENDULUM_AMPLITUDE = 100.0;
// The two tables: stripes under the rows, places and names left, values right.
const int TABLE_STRIPES = 8;
// Eight stripes of width 335 per table, starting at x 52 or 416.
const int STRIPE_Y = 279, STRIPE_W = 335;
const int STRIPE_X[2] = {52, 416};
const uint32_t STRIPE_EVEN = 0x403F4FBF, STRIPE_ODD = 0x803F4FBF;
const int ROW_Y = 284;
// Added to the tiny font's line height to give each table row its pitch.
const int ROW_GAP = 8;
const int NAME_X[2] = {50, 415};
const int VALUE_X[2] = {380, 751};
// Index into szTables, STRIPE_X, NAME_X and VALUE_X.
const int SCORES = 0, TIMES = 1;
const int TEXT_SIZE = 64;
// Pendulum levels: every fourth adventure level, the second half of the survival table.
const int ADVENTURE_PENDULUM_EVERY = 4;
// Survival indices 6 and above are pendulum levels.
const int SURVIVAL_FIRST_PENDULUM = 6;
// Balls in a row: the well's width index plus this; the survival table's own numbers.
const int WIDTH_TO_BALLS = 4;
// Survival indices 0–5 give 7–12 balls; from index 6 the count restarts at 6, so index 7 gives 7.
const int SURVIVAL_BALLS_FIRST = 7, SURVIVAL_PENDULUM_BALLS_FIRST = 6;

bool bInitted = false, bRender = false, bFocus = false;
bool bEndlessLevel = false, bRodedizeLevel = false;
// Zero-based index of the level shown, within the adventure or survival table according to
// bEndlessLevel.
int iChosenIndex = 0;
double dTime = 0.0;
strLevelPreview Preview;
strTexture* hTlo = nullptr;
strTexture* hBox = nullptr;
strTexture* hWahadloTexture = nullptr;
strWahadlo Wahadlo;
strGameButton* pButtonBack = nullptr;
strGameButton* pButtonPlay = nullptr;
strButtonFocus Focus; // over back and play, starting on play
strGameText* hTitle = nullptr;
strGameText* hBallsInARow = nullptr;
// Entry 0 is the heading; entries 2k+1 and 2k+2 are place k's name and value.
strGameText* hNapisHighScore[LEVEL_CHOSEN_TABLE_TEXTS] = {};
strGameText* hNapisBestTime[LEVEL_CHOSEN_TABLE_TEXTS] = {};
// The strings behind the table texts, also returned by MENU_LEVEL_CHOSEN___TableText.
char szTables[2][LEVEL_CHOSEN_TABLE_TEXTS][TEXT_SIZE] = {};
char szBallsInARow[TEXT_SIZE] = {};
strHighScoreElement HighScoreDataFromFile;

// Any value other than SCORES selects the times.
strGameText** TableTexts(int iTable)
{
    return iTable == SCORES ? hNapisHighScore : hNapisBestTime;
}

void DestroyTexts()
{
    for (int t = SCORES; t <= TIMES; t++)
        for (int j = 0; j < LEVEL_CHOSEN_TABLE_TEXTS; j++)
            GAMEFONTS___DestroyText(&TableTexts(t)[j]);
    GAMEFONTS___DestroyText(&hTitle);
    GAMEFONTS___DestroyText(&hBallsInARow);
}

// Names are 16 bytes and need not end in a zero.
void Entry(char* sz, int k, const char* szName)
{
    // At most HIGHSCORE_NAME bytes of the name are read; place 0 prints as "1. " followed by the
    // name, and the whole line is cut to 63 characters.
    snprintf(sz, TEXT_SIZE, "%d. %.*s", k + 1, HIGHSCORE_NAME, szName);
}

void RebuildTables()
{
    // Reset before loading, so no entries from the previously shown level carry over.
    HighScoreDataFromFile.Init();
    // Survival records sit at HIGHSCORE_KEY_ENDLESS + index + 1, adventure records at index + 1.
    HIGHSCORE___LoadHighScore(bEndlessLevel ? HIGHSCORE_KEY_ENDLESS + iChosenIndex + 1 : iChosenIndex + 1,
                              &HighScoreDataFromFile);
    const strHighScoreElement& h = HighScoreDataFromFile;
    snprintf(szTables[SCORES][0], TEXT_SIZE, "%s", LOCALIZATION___GetText("high_score"));
    snprintf(szTables[TIMES][0], TEXT_SIZE, "%s", LOCALIZATION___GetText("best_time"));
    for (int k = 0; k < HIGHSCORE_ENTRIES; k++)
    {
        Entry(szTables[SCORES][2 * k + 1], k, h.tScoreNames[k]);
        snprintf(szTables[SCORES][2 * k + 2], TEXT_SIZE, "%d", (int)h.tScores[k]);
        Entry(szTables[TIMES][2 * k + 1], k, h.tTimeNames[k]);
        ConvertFromIntToTime(h.tTimes[k], szTables[TIMES][2 * k + 2], TEXT_SIZE);
    }
    for (int t = SCORES; t <= TIMES; t++)
        for (int j = 0; j < LEVEL_CHOSEN_TABLE_TEXTS; j++)
            MENU_WIDGETS___SetText(&TableTexts(t)[j], false, szTables[t][j], ORDER_TEXT);
}

// An adventure level whose width index is 3 gives 7 balls. An index outside the adventure table
// gives 0.
int BallsInARow()
{
    if (bEndlessLevel)
        return iChosenIndex < SURVIVAL_FIRST_PENDULUM
                   ? SURVIVAL_BALLS_FIRST + iChosenIndex
                   : SURVIVAL_PENDULUM_BALLS_FIRST + iChosenIndex - SURVIVAL_FIRST_PENDULUM;
    if (iChosenIndex < 0 || iChosenIndex >= PROGRESS_ADVENTURE_LEVELS)
        return 0;
    return ParametryLeveli[iChosenIndex].iSzerokosc + WIDTH_TO_BALLS;
}

// The new level's picture, title, width and tables once the old picture has shrunk away.
void RebuildDescription()
{
    // Survival pictures are numbered index + 1; adventure pictures come from the preview module's
    // mapping.
    LEVEL_PREVIEW___LoadPicture(&Preview, bEndlessLevel ? iChosenIndex + 1
                                                        : LEVEL_PREVIEW___AdventurePictureNumber(iChosenIndex));
    char sz[TEXT_SIZE];
    if (bEndlessLevel)
        snprintf(sz, sizeof(sz), "%s %s", LOCALIZATION___GetText("level"), MENU_ENDLESS_MODE___RomanNumber(iChosenIndex));
    else
        snprintf(sz, sizeof(sz), "%s %d", LOCALIZATION___GetText("level"), iChosenIndex + 1);
    MENU_WIDGETS___SetText(&hTitle, false, sz, ORDER_TEXT);
    snprintf(szBallsInARow, sizeof(szBallsInARow), "%d %s", BallsInARow(), LOCALIZATION___GetText("balls_in_a_row"));
    MENU_WIDGETS___SetText(&hBallsInARow, false, szBallsInARow, ORDER_TEXT);
    RebuildTables();
}

// Without the tiny font this is 0, and every row and stripe collapses onto the first row.
int RowHeight()
{
    if (!hRodedizeFontTiny)
        return 0;
    return std::abs(hRodedizeFontTiny->iTextBottom - hRodedizeFontTiny->iTextTop + ROW_GAP);
}

// The heading is drawn at ROW_Y; pair j goes on row (j-1)/2 + 1, so texts 1 and 2 share row 1 and
// texts 3 and 4 share row 2. Stripes alternate two shades from the font's top.
void RenderTables(uint32_t dwAlpha)
{
    const int h = RowHeight();
    const int iTop = hRodedizeFontTiny ? hRodedizeFontTiny->iTextTop : 0;
    for (int t = SCORES; t <= TIMES; t++)
    {
        for (int k = 0; k < TABLE_STRIPES; k++)
            rDrawSpriteRect(hBox, STRIPE_X[t], STRIPE_Y + iTop + h * k, STRIPE_W, h,
                                                  k % 2 == 0 ? STRIPE_EVEN : STRIPE_ODD);
        strGameText** texts = TableTexts(t);
        const uint32_t c = (dwAlpha << 24) | 0xFFFFFF;
        GAMEFONTS___RenderTextAt(texts[0], NAME_X[t], ROW_Y, c, TEXT_ALIGN_LEFT);
        for (int j = 1; j < LEVEL_CHOSEN_TABLE_TEXTS; j++)
        {
            const int y = ROW_Y + h * ((j - 1) / 2 + 1);
            if (j % 2 == 1)
                GAMEFONTS___RenderTextAt(texts[j], NAME_X[t], y, c, TEXT_ALIGN_LEFT);
            else
                GAMEFONTS___RenderTextAt(texts[j], VALUE_X[t], y, c, TEXT_ALIGN_RIGHT);
        }
    }
}
} // namespace

void MENU_LEVEL_CHOSEN___Init()
{
    if (bInitted)
        return;
    pButtonBack = MENU_WIDGETS___CreateButton(20, 485, 300, 575, "back_to_choose_level", GAMEBUTTON_FONT_SMALL);
    pButtonPlay = MENU_WIDGETS___CreateButton(500, 485, 780, 575, "play", GAMEBUTTON_FONT_SMALL);
    // A 2×2 white texture, stretched and tinted for both the box and the stripes.
    hBox = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, ORDER_BOX);
    hWahadloTexture = MENU_WIDGETS___LoadPicture("wahadlo_small_screen_render.bmp", ORDER_PENDULUM, true, false);
    strRVector2D pivot;
    pivot.Init();
    pivot.x = PENDULUM_X;
    pivot.y = PENDULUM_Y;
    InitSimpleWahadloPhysics(&Wahadlo, &pivot, PENDULUM_LENGTH, PENDULUM_AMPLITUDE, false);
    Preview.Init();
    HighScoreDataFromFile.Init();
    bInitted = true;
}

void MENU_LEVEL_CHOSEN___DeInit()
{
    rDestroyTexture(&hTlo);
    rDestroyTexture(&hBox);
    rDestroyTexture(&hWahadloTexture);
    LEVEL_PREVIEW___Destroy(&Preview);
    DestroyTexts();
    GAMEBUTTON___Destroy(&pButtonBack);
    GAMEBUTTON___Destroy(&pButtonPlay);
    bInitted = bRender = bFocus = false;
}

// Does nothing before Init. The chosen index comes from the player's progress, clamped to the
// table, so a progress value of 0 shows the first level. The texts are built later, when
// LEVEL_PREVIEW___Update reports a new picture.
void MENU_LEVEL_CHOSEN___Start(bool bSurvival)
{
    if (!bInitted)
        return;
    rDestroyTexture(&hTlo);
    hTlo = MENU_WIDGETS___LoadPicture("menu_level_chosen.bmp", ORDER_BACKGROUND, false, false);
    bRender = true;
    MENU_LEVEL_CHOSEN___SetFocus(true);
    dTime = 0.0;
    GAMEBUTTON___ResetState(pButtonBack);
    GAMEBUTTON___ResetState(pButtonPlay);
    // Index 1 of the two-button order in Update, which is play.
    BUTTON_FOCUS___Start(&Focus, 1);
    LEVEL_PREVIEW___Restart(&Preview);
    bEndlessLevel = bSurvival;
    if (bSurvival)
        iChosenIndex = std::clamp(Player.iSurvivalLevel - 1, 0, PROGRESS_SURVIVAL_LEVELS - 1);
    else
        iChosenIndex = std::clamp(Player.iAdventureLevel - 1, 0, PROGRESS_ADVENTURE_LEVELS - 1);
    GAMEBUTTON___ChangeText(pButtonBack,
                            LOCALIZATION___GetText(bSurvival ? "back_to_survival_levels" : "back_to_adventure_levels"));
    // Adventure indices 3, 7, 11 and so on, every fourth level, have the pendulum.
    bRodedizeLevel = bSurvival ? iChosenIndex >= SURVIVAL_FIRST_PENDULUM
                               : iChosenIndex % ADVENTURE_PENDULUM_EVERY == ADVENTURE_PENDULUM_EVERY - 1;
    ParticleSystem___ClearEverything();
}

void MENU_LEVEL_CHOSEN___Exit()
{
    bRender = false;
    MENU_LEVEL_CHOSEN___SetFocus(false);
    // The background is reloaded on every Start, so it is released on every Exit.
    rDestroyTexture(&hTlo);
    LEVEL_PREVIEW___Destroy(&Preview);
}

bool MENU_LEVEL_CHOSEN___IsActive()
{
    return bRender;
}

void MENU_LEVEL_CHOSEN___SetFocus(bool bNewFocus)
{
    bFocus = bNewFocus;
    GAMEBUTTON___SetFocus(pButtonBack, bNewFocus);
    GAMEBUTTON___SetFocus(pButtonPlay, bNewFocus);
}

// Back is checked before play. In a frame that returns a click, the preview and the pendulum are
// not advanced.
int MENU_LEVEL_CHOSEN___Update(double dt)
{
    if (!bRender)
        return LEVEL_CHOSEN_NONE;
    dTime += dt;
    if (bFocus)
    {
        strGameButton* const ORDER[] = {pButtonBack, pButtonPlay};
        BUTTON_FOCUS___UpdateWithBack(&Focus, ORDER, 2, dt, pButtonBack);
    }
    GAMEBUTTON___Update(pButtonBack);
    GAMEBUTTON___Update(pButtonPlay);
    if (MENU_MECHANICS___TakesInput(bFocus))
    {
        if (pButtonBack && pButtonBack->iState == GAMEBUTTON_CLICKED)
        {
            GAMEBUTTON___SetFocus(pButtonBack, false);
            return LEVEL_CHOSEN_BACK;
        }
        if (pButtonPlay && pButtonPlay->iState == GAMEBUTTON_CLICKED)
        {
            MENU_LEVEL_CHOSEN___SetFocus(false);
            return LEVEL_CHOSEN_PLAY;
        }
    }
    if (LEVEL_PREVIEW___Update(&Preview, iChosenIndex, dt))
        RebuildDescription();
    if (bRodedizeLevel)
        UpdateSimpleWahadloPhysics(&Wahadlo, dt);
    return LEVEL_CHOSEN_NONE;
}

void MENU_LEVEL_CHOSEN___Render()
{
    if (!bRender)
        return;
    MENU_WIDGETS___Draw(hTlo, 0, 0, 0xFFFFFFFF);
    GAMEBUTTON___Render(pButtonBack);
    GAMEBUTTON___Render(pButtonPlay);
    rDrawSpriteRect(hBox, BOX_X, BOX_Y, BOX_W, BOX_H, BOX_COLOUR);
    // The preview's fade alpha, applied to the picture, title, ball count, tables and pendulum
    // alike.
    const uint32_t a = (uint32_t)LEVEL_PREVIEW___Alpha(&Preview);
    strTexture* t = Preview.hActLevelScreen;
    if (t)
        MENU_WIDGETS___Draw(t, PICTURE_CX - t->iWidth / 2, PICTURE_CY - t->iHeight / 2, (a << 24) | 0xFFFFFF);
    GAMEFONTS___RenderTextAt(hTitle, PICTURE_CX, TITLE_Y, (a << 24) | TITLE_RGB, TEXT_ALIGN_CENTER);
    GAMEFONTS___RenderTextAt(hBallsInARow, PICTURE_CX, BALLS_Y, (a << 24) | BALLS_RGB, TEXT_ALIGN_CENTER);
    RenderTables(a);
    if (bRodedizeLevel)
        RenderSimpleWahadlo(&Wahadlo, hWahadloTexture, (a << 24) | 0xFFFFFF);
}

const char* MENU_LEVEL_CHOSEN___TableText(bool bTimes, int j)
{
    // An index outside the table gives an empty string, not a null pointer.
    if (j < 0 || j >= LEVEL_CHOSEN_TABLE_TEXTS)
        return "";
    return szTables[bTimes ? TIMES : SCORES][j];
}

const char* MENU_LEVEL_CHOSEN___BallsInARowText()
{
    return szBallsInARow;
}
