// The heads-up display of a level: the level plate and title, the score, the lives or the
// survival clock, the progress bar with its end-of-level flash, and the sliding MENU button.
#include "gameplay/game_hud.h"

#include <cmath>
#include <cstdio>

#include "data/localization.h"
#include "data/player.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/effects_save.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/generated_textures.h"
#include "ui/interface_common_resources.h"

namespace
{
// Guards Init and DeInit so each runs once per pairing, and Render draws nothing until Init has
// run.
bool bInitted = false;
// Set by GAME_HUD___SetParams: true draws the survival clock in place of the lives and the
// progress bar.
bool bLevelIsEndless = false;
strGameText* hNapisLevel = nullptr;
strGameText* hTytulLevelu = nullptr;
// One text per digit, indexed by the digit's value; RenderLiczba builds every number from these.
strGameText* hCyfry[10] = {};
strGameText* hDwukropek = nullptr;
strTexture* hLifeSymbol = nullptr;
strTexture* hTloPodNrLevelu = nullptr;
strTexture* hWskaznikIleDoKonca = nullptr;
strGameButton* pGoToMenu = nullptr;
// Latched when the MENU button reports a click and held until
// GAME_HUD___ClearRequestForInGameMenu, so a caller polling later still sees it.
bool bRequestForInGameMenu = false;
// Progress fraction, kept within 0..1 by both places that set it; the bar is this share of its 72
// px.
double dIleDoKonca = 0.0;
// bKoniec runs the end-of-level flash; dKoniecTime is the flash clock, which grows at FLASH_SPEED
// times the frame time.
bool bKoniec = false;
double dKoniecTime = 0.0;
double dTime = 0.0;
// Slide state of the MENU button: whether it moves, seconds since the slide began, and its
// direction (true slides in).
bool bPrzesuwanieActive = false;
double dPrzesuwanieTime = 0.0;
bool bWjezdzamyNaEkran = false;
// Not cleared by DeInit, so a title stored before Init is turned into text by the next Init.
char szLevelTitle[HUD_TITLE_SIZE];

const int ORDER_PLATE = 40;
const int ORDER_TEXT = 41;
const int ORDER_BUTTON_BACK = 41;
// The MENU button is drawn on the shared button plate, which lies in the menus' layer (107, or
// the in-game menu's while that is open); its caption goes where the menus put theirs, above
// the plate, or the plate hides it.
const int ORDER_BUTTON_TEXT = 109;
const uint32_t WHITE = 0xFFFFFFFF;
// The plate's four tones, dark to light.
const uint32_t KOLORYSTYKI[4] = {0xFF000A0B, 0xFF505445, 0xFF89816A, 0xFFFFDBBB};

// Digits stand 13 px apart and share this row.
const int DIGIT_STEP = 13;
const int DIGITS_Y = 20;
// Level plate, bottom left.
const int LEVEL_PLATE_X = 67, LEVEL_PLATE_Y = 550;
const double LEVEL_PLATE_SCALE_X = 1.2, LEVEL_PLATE_SCALE_Y = 2.1;
const int LEVEL_LABEL_Y = 525, LEVEL_TITLE_Y = 544;
// Score plate, top right.
const int SCORE_PLATE_X = 732, SCORE_PLATE_PIVOT_Y = 36;
const double SCORE_PLATE_SCALE_X = 1.22;
const int SCORE_LAST_DIGIT_X = 770;
// Lives or clock plate, top left.
const int LEFT_PLATE_CENTER_X = 67, LEFT_PLATE_TOP = 21;
const int CLOCK_SECONDS_X = 93, CLOCK_TENS_X = 80, CLOCK_COLON_X = 69, CLOCK_COLON_Y = 19, CLOCK_MINUTES_X = 57;
const int LIVES_X = 32, LIVES_Y = 26, LIVES_NUMBER_X = 52;
const int LIVES_AS_ICONS = 3;
// Progress plate and bar, top centre (adventure).
const int PROGRESS_PLATE_X = 400, PROGRESS_PLATE_TOP = 17;
const int PROGRESS_BAR_X = 365, PROGRESS_BAR_Y = 21, PROGRESS_BAR_W = 72, PROGRESS_BAR_H = 7;
const uint32_t PROGRESS_COLOR = 0xC0FF0000;
// FLASH_WAVES is 8π, so the cosine repeats every 0.25 flash units: eight flashes within
// FLASH_LENGTH.
const double FLASH_SPEED = 1.2, FLASH_LENGTH = 2.0, FLASH_WAVES = 8.0 * M_PI;
// The MENU button's slide: it leaves towards the lower right.
const double SLIDE_LENGTH = 2.0, SLIDE_OUT_SPEED = 1.8;
// Offset when fully out: k = 1 in PlaceMenuButton puts the button 100 px right of and 80 px below
// its resting place.
const int SLIDE_DX = 100, SLIDE_DY = 80;

// Every HUD text uses the tiny font in the text layer; a failed creation gives null, which is
// returned as is.
strGameText* MakeText(const char* szText)
{
    strGameText* t = GAMEFONTS___CreateText(hRodedizeFontTiny, szText);
    if (t)
        rSetRenderOrderIndex(t->pTexture, ORDER_TEXT);
    return t;
}

// The mask is added before the layer is set; the caller uploads the texture after any further
// changes.
strTexture* LoadPicture(const char* szFile, int iOrder, bool bMask)
{
    strTexture* t = rLoadTexture(szFile);
    if (!t)
        return nullptr;
    if (bMask)
        rAddAlphaMaskToTextureBMP(t);
    rSetRenderOrderIndex(t, iOrder);
    return t;
}

// The button covers the resting rectangle with the localized caption on the shared button textures
// and takes focus at once.
void CreateMenuButton()
{
    strGameButtonParams p;
    p.Init();
    p.iX1 = HUD_MENU_X1;
    p.iY1 = HUD_MENU_Y1;
    p.iX2 = HUD_MENU_X2;
    p.iY2 = HUD_MENU_Y2;
    snprintf(p.szText, sizeof(p.szText), "%s", LOCALIZATION___GetText("MENU"));
    p.iFont = GAMEBUTTON_FONT_TINY;
    p.iTextRenderOrder = ORDER_BUTTON_TEXT;
    p.iBorderRenderOrder = ORDER_BUTTON_TEXT;
    p.iFrameRenderOrder = ORDER_BUTTON_BACK;
    p.iBackgroundRenderOrder = ORDER_BUTTON_BACK;
    p.bWindowBorder = 0;
    p.bCommonTextures = 1;
    pGoToMenu = GAMEBUTTON___Create(&p);
    GAMEBUTTON___SetFocus(pGoToMenu, true);
}

// Clears the button's state but keeps its focus.
void ResetMenuButton()
{
    GAMEBUTTON___ResetState(pGoToMenu);
    GAMEBUTTON___SetFocus(pGoToMenu, true);
}

// A plain sprite of the texture (w, h below 0: its own size).
void DrawSprite(strTexture* t, int x, int y, int w, int h, uint32_t dwColor)
{
    if (t)
        rDrawSpriteRect(t, x, y, w, h, dwColor);
}

// Digits 13 px apart, each centred on its place: the last one at x (bFromLeft false) or the
// first one at x (bFromLeft true).
void RenderLiczba(int iValue, int x, int y, bool bFromLeft)
{
    char sz[16];
    // Negative values show as 0; n is the digit count, and each character is a digit, so sz[i] -
    // '0' stays within 0..9.
    int n = snprintf(sz, sizeof(sz), "%d", iValue < 0 ? 0 : iValue);
    // Right-aligned numbers shift left 13 px per extra digit: a score of 1234 ending at x = 770
    // starts at 770 - 3 × 13 = 731.
    int iFirstX = bFromLeft ? x : x - (n - 1) * DIGIT_STEP;
    for (int i = 0; i < n; i++)
        GAMEFONTS___RenderTextAt(hCyfry[sz[i] - '0'], iFirstX + i * DIGIT_STEP, y, WHITE, TEXT_ALIGN_CENTER);
}

void RenderZycia()
{
    int n = Player.iLives;
    if (!hLifeSymbol)
        return;
    // Above three lives, one icon and the count stand in for the row; three or fewer are drawn as
    // that many icons, one icon-width apart, and zero or fewer draw none.
    if (n > LIVES_AS_ICONS)
    {
        DrawSprite(hLifeSymbol, LIVES_X, LIVES_Y, -1, -1, WHITE);
        RenderLiczba(n, LIVES_NUMBER_X, DIGITS_Y, true);
        return;
    }
    for (int i = 0; i < n; i++)
        DrawSprite(hLifeSymbol, LIVES_X + i * hLifeSymbol->iWidth, LIVES_Y, -1, -1, WHITE);
}

void RenderClock()
{
    // Whole seconds, truncated: 125.7 s gives m = 2 and s = 5, drawn as 5 at x = 93, a padding 0
    // at x = 80, the colon, and 2 at x = 57, reading 2:05.
    int s = static_cast<int>(dTime);
    int m = s / 60;
    s %= 60;
    RenderLiczba(s, CLOCK_SECONDS_X, DIGITS_Y, false);
    if (s < 10)
        GAMEFONTS___RenderTextAt(hCyfry[0], CLOCK_TENS_X, DIGITS_Y, WHITE, TEXT_ALIGN_CENTER);
    GAMEFONTS___RenderTextAt(hDwukropek, CLOCK_COLON_X, CLOCK_COLON_Y, WHITE, TEXT_ALIGN_CENTER);
    RenderLiczba(m, CLOCK_MINUTES_X, DIGITS_Y, false);
}

void RenderProgress()
{
    // The progress plate shows only the top half of the plate picture.
    if (hTloPodNrLevelu)
        DrawSprite(hTloPodNrLevelu, PROGRESS_PLATE_X - hTloPodNrLevelu->iWidth / 2, PROGRESS_PLATE_TOP,
                   hTloPodNrLevelu->iWidth, hTloPodNrLevelu->iHeight / 2, WHITE);
    // Truncated width: a fraction of 0.5 gives a 36 px bar; a bar under 1 px is skipped.
    int w = static_cast<int>(PROGRESS_BAR_W * dIleDoKonca);
    if (w > 0)
        DrawSprite(hWskaznikIleDoKonca, PROGRESS_BAR_X, PROGRESS_BAR_Y, w, PROGRESS_BAR_H,
                   GAME_HUD___ProgressColor(bKoniec, dKoniecTime));
}

void PlaceMenuButton()
{
    if (!bPrzesuwanieActive)
        return;
    double t = dPrzesuwanieTime;
    double k;
    // Once SLIDE_LENGTH has passed, the slide stops at its end: resting after a slide in, fully
    // out after a slide out.
    if (t >= SLIDE_LENGTH)
    {
        bPrzesuwanieActive = false;
        k = bWjezdzamyNaEkran ? 0.0 : 1.0; // a button that slid out stays out
    }
    else if (bWjezdzamyNaEkran)
        k = 1.0 - t / SLIDE_LENGTH;
    else
        k = t * SLIDE_OUT_SPEED < 1.0 ? t * SLIDE_OUT_SPEED : 1.0;
    // Sliding in is linear from out to rest over 2 s: at t = 0.5, k = 0.75 places the button at
    // (685 + 75, 538 + 60). Sliding out reaches k = 1 after 1/1.8 ≈ 0.56 s and stays there.
    GAMEBUTTON___MoveToPosition(pGoToMenu, HUD_MENU_X1 + static_cast<int>(SLIDE_DX * k),
                                HUD_MENU_Y1 + static_cast<int>(SLIDE_DY * k));
}

void StartSlide(bool bIn)
{
    bPrzesuwanieActive = true;
    dPrzesuwanieTime = 0.0;
    bWjezdzamyNaEkran = bIn;
    // Places the button at the slide's start in the same call, so a slide in begins out of sight,
    // at k = 1.
    PlaceMenuButton();
}

// The fields of the save block, in file order.
struct strHudSave
{
    double dIleDoKonca;
    bool bKoniec;
    double dKoniecTime;
    double dTime;
    bool bPrzesuwanieActive;
    double dPrzesuwanieTime;
    bool bWjezdzamyNaEkran;
};
} // namespace

uint32_t GAME_HUD___ProgressColor(bool bFlash, double dFlashTime)
{
    // Without a flash, or after FLASH_LENGTH flash units, the bar is plain translucent red.
    if (!bFlash || dFlashTime >= FLASH_LENGTH)
        return PROGRESS_COLOR;
    // v runs against the cosine: at flash time 0, cos = 1 gives 256 and v = -1, clamped to 0
    // (red); at cos = -1, v = 255.
    int v = 255 - (static_cast<int>(cos(FLASH_WAVES * dFlashTime) * 128) + 128);
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    // v × 257 puts v into both the green and the blue byte, so v = 255 turns 0xC0FF0000 into
    // 0xC0FFFFFF (white), alpha kept.
    return PROGRESS_COLOR | static_cast<uint32_t>(v * 257);
}

void GAME_HUD___Init()
{
    // A second Init without DeInit keeps the existing texts and textures.
    if (bInitted)
        return;
    hNapisLevel = MakeText(LOCALIZATION___GetText("Level"));
    // A one-character string whose first byte is rewritten for each digit.
    char szDigit[2] = {0, 0};
    for (int d = 0; d < 10; d++)
    {
        szDigit[0] = static_cast<char>('0' + d);
        hCyfry[d] = MakeText(szDigit);
    }
    hDwukropek = MakeText(":");
    hLifeSymbol = LoadPicture("hud_life_sprite_2.bmp", ORDER_TEXT, false);
    if (hLifeSymbol)
    {
        hLifeSymbol->bAdditive = true;
        rUpdateTexture(hLifeSymbol);
    }
    hTloPodNrLevelu = LoadPicture("hud_level_nr_tlo_2.bmp", ORDER_PLATE, true);
    if (hTloPodNrLevelu)
    {
        // Recoloured into the four tones before upload; this one texture serves the level, score,
        // left and progress plates.
        rColorizeTexture(hTloPodNrLevelu, KOLORYSTYKI[0], KOLORYSTYKI[1], KOLORYSTYKI[2], KOLORYSTYKI[3]);
        rUpdateTexture(hTloPodNrLevelu);
    }
    // A 2×2 blank texture that DrawSprite stretches into the bar and tints with the flash colour.
    hWskaznikIleDoKonca = rCreateBlankTexture(2, 2);
    if (hWskaznikIleDoKonca)
    {
        rSetRenderOrderIndex(hWskaznikIleDoKonca, ORDER_TEXT);
        rUpdateTexture(hWskaznikIleDoKonca);
    }
    CreateMenuButton();
    // An empty title makes no text.
    if (szLevelTitle[0])
        hTytulLevelu = MakeText(szLevelTitle);
    bInitted = true;
}

void GAME_HUD___DeInit()
{
    if (!bInitted)
        return;
    // DeInit leaves szLevelTitle in place for the next Init.
    GAMEFONTS___DestroyText(&hNapisLevel);
    GAMEFONTS___DestroyText(&hTytulLevelu);
    for (strGameText*& t : hCyfry)
        GAMEFONTS___DestroyText(&t);
    GAMEFONTS___DestroyText(&hDwukropek);
    rDestroyTexture(&hLifeSymbol);
    rDestroyTexture(&hTloPodNrLevelu);
    rDestroyTexture(&hWskaznikIleDoKonca);
    GAMEBUTTON___Destroy(&pGoToMenu);
    bInitted = false;
}

void GAME_HUD___Update(double dt, bool bMenuAllowed)
{
    // The button updates and can raise a request only while the level allows the menu; otherwise
    // it is reset every frame, so no hover or half-made click carries over.
    if (bMenuAllowed)
    {
        GAMEBUTTON___Update(pGoToMenu);
        if (pGoToMenu && pGoToMenu->iState == GAMEBUTTON_CLICKED)
            bRequestForInGameMenu = true;
    }
    else
        ResetMenuButton();
    // Each clock advances only while its effect runs; PlaceMenuButton ends the slide once its
    // clock passes SLIDE_LENGTH.
    if (bKoniec)
        dKoniecTime += FLASH_SPEED * dt;
    if (bPrzesuwanieActive)
    {
        dPrzesuwanieTime += dt;
        PlaceMenuButton();
    }
}

void GAME_HUD___Render()
{
    if (!bInitted)
        return;
    // Level plate, stretched 1.2 × 2.1 about its centre to hold the label and the title beneath
    // it.
    rDrawSpriteCentredScaled(hTloPodNrLevelu, LEVEL_PLATE_X, LEVEL_PLATE_Y, LEVEL_PLATE_SCALE_X, LEVEL_PLATE_SCALE_Y,
                             WHITE);
    GAMEFONTS___RenderTextAt(hNapisLevel, LEVEL_PLATE_X, LEVEL_LABEL_Y, WHITE, TEXT_ALIGN_CENTER);
    GAMEFONTS___RenderTextAt(hTytulLevelu, LEVEL_PLATE_X, LEVEL_TITLE_Y, WHITE, TEXT_ALIGN_CENTER);
    // The plate's top stands at y = 21; its centre is the pivot it is widened about.
    rDrawSpriteCentredScaled(hTloPodNrLevelu, SCORE_PLATE_X, SCORE_PLATE_PIVOT_Y, SCORE_PLATE_SCALE_X, 1.0, WHITE);
    // The score ends at x = 770 and grows leftwards.
    RenderLiczba(Player.iScore, SCORE_LAST_DIGIT_X, DIGITS_Y, false);
    if (hTloPodNrLevelu)
        DrawSprite(hTloPodNrLevelu, LEFT_PLATE_CENTER_X - hTloPodNrLevelu->iWidth / 2, LEFT_PLATE_TOP, -1, -1, WHITE);
    // Survival shows the clock on the left plate; other levels show lives there and the progress
    // bar at top centre.
    if (bLevelIsEndless)
        RenderClock();
    else
    {
        RenderZycia();
        RenderProgress();
    }
    GAMEBUTTON___Render(pGoToMenu);
}

void GAME_HUD___SetParams(bool bEndless)
{
    bLevelIsEndless = bEndless;
    // Every level begins with the button reset and entering from the lower right.
    ResetMenuButton();
    StartSlide(true);
}

void GAME_HUD___GoAway() { StartSlide(false); }

void GAME_HUD___SetTytulLevelu(const char* szTitle)
{
    // A null title counts as empty; longer titles are cut to HUD_TITLE_SIZE - 1 = 31 characters.
    snprintf(szLevelTitle, sizeof(szLevelTitle), "%s", szTitle ? szTitle : "");
    if (!bInitted)
        return;
    // With the HUD running the text is replaced at once; before Init only the string is stored.
    GAMEFONTS___DestroyText(&hTytulLevelu);
    hTytulLevelu = MakeText(szLevelTitle);
}

const char* GAME_HUD___GetLevelTitle() { return szLevelTitle; }

void GAME_HUD___SetIleDoKonca(double dFraction, bool bEnd)
{
    // Out-of-range fractions are clamped: -0.2 gives 0 and 1.5 gives 1.
    dIleDoKonca = dFraction < 0.0 ? 0.0 : (dFraction > 1.0 ? 1.0 : dFraction);
    // The first call with bEnd starts the flash at time 0; later calls with bEnd leave it running,
    // and a call without bEnd stops and rewinds it.
    if (bEnd && !bKoniec)
    {
        bKoniec = true;
        dKoniecTime = 0.0;
    }
    else if (!bEnd)
    {
        bKoniec = false;
        dKoniecTime = 0.0;
    }
}

void GAME_HUD___SetGamePlayTime(double dSeconds) { dTime = dSeconds; }
bool GAME_HUD___RequestForInGameMenu() { return bRequestForInGameMenu; }

void GAME_HUD___ClearRequestForInGameMenu()
{
    bRequestForInGameMenu = false;
    ResetMenuButton();
}

// True while the button is in any state but normal.
bool GAME_HUD___MouseOver() { return pGoToMenu && pGoToMenu->iState != GAMEBUTTON_NORMAL; }

bool GAME_HUD___SaveGame(int mode, char* buffer, int* position, int size)
{
    strEffectBlock b;
    if (!EFFECTS_SAVE___Begin(&b, mode, buffer, position, size))
        return false;
    // s starts as the live values: writing stores them, reading overwrites them, and the module
    // takes them only once End accepts the block. Four doubles and three one-byte flags give 4 × 8
    // + 3 = 35 bytes, GAME_HUD_SAVE_BYTES.
    strHudSave s = {dIleDoKonca, bKoniec, dKoniecTime, dTime, bPrzesuwanieActive, dPrzesuwanieTime, bWjezdzamyNaEkran};
    EFFECTS_SAVE___Number(&b, &s.dIleDoKonca);
    EFFECTS_SAVE___Flag(&b, &s.bKoniec);
    EFFECTS_SAVE___Number(&b, &s.dKoniecTime);
    EFFECTS_SAVE___Number(&b, &s.dTime);
    EFFECTS_SAVE___Flag(&b, &s.bPrzesuwanieActive);
    EFFECTS_SAVE___Number(&b, &s.dPrzesuwanieTime);
    EFFECTS_SAVE___Flag(&b, &s.bWjezdzamyNaEkran);
    // A short or broken block returns false before any field is taken.
    if (!EFFECTS_SAVE___End(&b, GAME_HUD_SAVE_BYTES, "GAME_HUD___SaveGame()"))
        return false;
    // In write mode the work ends here.
    if (!EFFECTS_SAVE___Read(&b))
        return true;
    // The fraction is clamped as in GAME_HUD___SetIleDoKonca; the times are taken as read,
    // non-finite ones having been refused by the block.
    dIleDoKonca = s.dIleDoKonca < 0.0 ? 0.0 : (s.dIleDoKonca > 1.0 ? 1.0 : s.dIleDoKonca);
    bKoniec = s.bKoniec;
    dKoniecTime = s.dKoniecTime;
    dTime = s.dTime;
    bPrzesuwanieActive = s.bPrzesuwanieActive;
    dPrzesuwanieTime = s.dPrzesuwanieTime;
    bWjezdzamyNaEkran = s.bWjezdzamyNaEkran;
    // Moves the button to the restored slide point; with no slide active, PlaceMenuButton leaves
    // it where it is.
    PlaceMenuButton();
    return true;
}

const strGameButton* GAME_HUD___MenuButton() { return pGoToMenu; }
