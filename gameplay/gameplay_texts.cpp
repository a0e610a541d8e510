// The pool of floating messages: each kind has its text made once, its own motion, colour and
// fade, and lives 1/rate seconds.
#include "gameplay/gameplay_texts.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "data/localization.h"
#include "engine/console.h"
#include "engine/interpolation.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/font.h"

// A fixed pool of slots: a slot is free while bUsed is false; GAMEPLAY_TEXTS___Add fills the first
// free one, and GAMEPLAY_TEXTS___Update frees it once its progress passes 1.
strGamePlayText Texts[MAX_GAMEPLAY_TEXTS];

namespace
{
// Makes GAMEPLAY_TEXTS___Init and GAMEPLAY_TEXTS___DeInit each do their work only once per
// pairing, so a repeated call neither leaks nor destroys twice.
bool bInitted = false;
// Given to every text's texture and to the game-over picture.
const int RENDER_ORDER = 37;
const int DIGITS = 10;
const int BONUS_TEXT_SIZE = 160;

// Progress per second of each kind.
const double TEXT_RATE[GAMEPLAY_TEXT_KIND_COUNT] = {0.6, 1.0, 1.0, 1.0, 0.7, 0.4, 0.25, 0.25};
// Subtracted from y once in GAMEPLAY_TEXTS___Add and again when drawn, so a bomb text's first
// frame sits 28 pixels above the given point (the stopper's sits 58 above).
const int ANCHOR_UP_BOMB = 14;
const int ANCHOR_UP_STOPPER = 29;
// Bonus texts rise this far over their life.
const double RISE = 50.0;
const int SCREEN_CENTER_X = 400, SCREEN_CENTER_Y = 300;
const double START_SHRINK = 0.4;
const double GAME_OVER_SHRINK = 0.15;
const int NUMBER_GAP = 13;       // from the "+" to the first digit
const int DIGIT_STEP = 13;       // advance of a digit...
const int DIGIT_ONE_STEP = 8;    // ...and of the narrow "1"
const int LIVES_TEXT_GAP = 8;    // between the lives count and its text
const int SHORT_LIVES_X = 20;
const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t RED = 0xFFFF0000;
const uint32_t YELLOW = 0xFFFFFF00;
const double LIVES_FLASHES = 20.0 * M_PI; // red and white alternate ten times
const double EXTRA_FLASHES = 40.0 * M_PI; // white and yellow twenty times

// One ready-made text per digit, indexed by the digit's value, so numbers are drawn without making
// text each frame.
strGameText* hCyfryTiny[DIGITS];
strGameText* pNapisLevel;
strGameText* pNapisScoreBonus;
strGameText* pNapisMovingStop;
strGameText* pNapisBomb;
strGameText* pNapisEmptyColumn;
strGameText* pNapisExtraLife;
strGameText* pNapisLivesLeft;
strGameText* pNapisOneLifeLeft;
strGameText* pNapisLastLife;
strTexture* hNapisGameOver;

// A null text from the font is passed back as null; the render order is set only on a text that
// exists.
strGameText* MakeText(strGameFont* pFont, const char* szText)
{
    strGameText* t = GAMEFONTS___CreateText(pFont, szText);
    if (t)
        rSetRenderOrderIndex(t->pTexture, RENDER_ORDER);
    return t;
}

// "<text of the key> +25" for the special-ball bonuses.
strGameText* MakeBonusText(const char* szKey)
{
    // snprintf truncates a longer translation to 159 characters plus the terminator.
    char sz[BONUS_TEXT_SIZE];
    snprintf(sz, sizeof(sz), "%s +25", LOCALIZATION___GetText(szKey));
    return MakeText(hRodedizeFontTiny, sz);
}

strTexture* LoadGameOverPicture()
{
    // The picture's path is itself a localized string; on a failed load the function returns null
    // before touching the texture.
    strTexture* t = rLoadTexture(LOCALIZATION___GetText("game_over_texture_path"));
    if (!t)
        return nullptr;
    rAddAlphaMaskToTextureBMP(t);
    rSetRenderOrderIndex(t, RENDER_ORDER);
    rUpdateTexture(t);
    return t;
}

// Alpha falls from full to nothing over the last part of the life, from p = dFrom on.
double FadeAfter(double p, double dFrom)
{
    // Example with dFrom 0.5: at p 0.75 the factor is 1 - 0.25 / 0.5 = 0.5, and at p 1 it reaches
    // 0.
    return p > dFrom ? 1.0 - (p - dFrom) / (1.0 - dFrom) : 1.0;
}

uint32_t Faded(uint32_t dwColor, double f)
{
    FadeAlphaValue(&dwColor, f);
    return dwColor;
}

int FlashChannel(double dPhase)
{
    // sin times 128 spans -128..128, so k spans 0..256 after truncation; the clamp keeps the top
    // (sin = 1 gives 256) at 255.
    int k = static_cast<int>(sin(dPhase) * 128) + 128;
    return k < 0 ? 0 : (k > 255 ? 255 : k);
}

int DigitStep(int d) { return d == 1 ? DIGIT_ONE_STEP : DIGIT_STEP; }

// The number's digits laid from x to the right: the units digit ends the run and each earlier
// digit stands one advance further left. Returns the run's width.
int RenderLiczba(int iValue, int x, int y, uint32_t dwColor)
{
    // A negative value is drawn as 0.
    if (iValue < 0)
        iValue = 0;
    int iWidth = 0;
    // The first pass only measures: for 120 the digits 0, 2 and 1 add 13 + 13 + 8 = 34.
    for (int v = iValue;; v /= 10)
    {
        iWidth += DigitStep(v % 10);
        if (v < 10)
            break;
    }
    // The second pass starts at the run's right end and steps left, so for 120 at x the 0 lands at
    // x+21, the 2 at x+8 and the 1 at x.
    int iPen = x + iWidth;
    for (int v = iValue;; v /= 10)
    {
        iPen -= DigitStep(v % 10);
        GAMEFONTS___RenderTextAt(hCyfryTiny[v % 10], iPen, y, dwColor, TEXT_ALIGN_LEFT);
        if (v < 10)
            break;
    }
    return iWidth;
}

// Truncates toward zero: at p 0.5 a text has risen 25 pixels.
int Rise(double p) { return static_cast<int>(RISE * p); }

void RenderLives(const strGamePlayText& t, uint32_t dwColor)
{
    // Above one life the count is drawn at the text's x with its words 8 pixels after it; exactly
    // one life, or zero or fewer, draws a short message at x 20 instead, ignoring the text's x.
    if (t.Params.iLives > 1)
    {
        int iWidth = RenderLiczba(t.Params.iLives, t.iX, t.iY, dwColor);
        GAMEFONTS___RenderTextAt(pNapisLivesLeft, t.iX + iWidth + LIVES_TEXT_GAP, t.iY, dwColor, TEXT_ALIGN_LEFT);
    }
    else
        GAMEFONTS___RenderTextAt(t.Params.iLives == 1 ? pNapisOneLifeLeft : pNapisLastLife, SHORT_LIVES_X, t.iY,
                                 dwColor, TEXT_ALIGN_LEFT);
}

void RenderOne(const strGamePlayText& t)
{
    const double p = t.dProgress;
    // Shared by the points, stopper and bomb texts: full alpha for the first half of the life,
    // then a linear fade.
    const uint32_t dwBonus = Faded(WHITE, FadeAfter(p, 0.5));
    switch (t.Params.iType)
    {
    case GAMEPLAY_TEXT_START:
        if (pNapisLevel)
        {
            // The start text shrinks from full size to 0.6 while its alpha falls linearly from
            // full to nothing.
            const double dScale = 1.0 - START_SHRINK * p;
            rDrawSpriteCentredScaled(pNapisLevel->pTexture, SCREEN_CENTER_X, SCREEN_CENTER_Y, dScale, dScale,
                                     Faded(WHITE, 1.0 - p));
        }
        break;
    case GAMEPLAY_TEXT_POINTS:
        GAMEFONTS___RenderTextAt(pNapisScoreBonus, t.iX, t.iY - Rise(p), dwBonus, TEXT_ALIGN_CENTER);
        RenderLiczba(t.Params.iValue, t.iX + NUMBER_GAP, t.iY - Rise(p), dwBonus);
        break;
    case GAMEPLAY_TEXT_STOPPER:
        GAMEFONTS___RenderTextAt(pNapisMovingStop, t.iX, t.iY - ANCHOR_UP_STOPPER - Rise(p), dwBonus,
                                 TEXT_ALIGN_CENTER);
        break;
    case GAMEPLAY_TEXT_BOMB:
        GAMEFONTS___RenderTextAt(pNapisBomb, t.iX, t.iY - ANCHOR_UP_BOMB - Rise(p), dwBonus, TEXT_ALIGN_CENTER);
        break;
    case GAMEPLAY_TEXT_EMPTY_COLUMN:
        GAMEFONTS___RenderTextAt(pNapisEmptyColumn, t.iX, t.iY - Rise(p), Faded(RED, FadeAfter(p, 0.5)),
                                 TEXT_ALIGN_CENTER);
        break;
    case GAMEPLAY_TEXT_GAME_OVER:
    {
        // The game-over picture shrinks only to 0.85 and stays opaque for its whole life.
        const double dScale = 1.0 - GAME_OVER_SHRINK * p;
        rDrawSpriteCentredScaled(hNapisGameOver, SCREEN_CENTER_X, SCREEN_CENTER_Y, dScale, dScale, WHITE);
        break;
    }
    case GAMEPLAY_TEXT_LIVES:
    {
        // Red stays full and green and blue share k, so the colour swings between red (k 0) and
        // white, fading out over the last quarter of the life.
        uint32_t k = FlashChannel(LIVES_FLASHES * p);
        RenderLives(t, Faded(RED | (k << 8) | k, FadeAfter(p, 0.75)));
        break;
    }
    case GAMEPLAY_TEXT_EXTRA_LIFE:
        // Only the blue channel flashes over yellow, so the colour swings between yellow and
        // white.
        GAMEFONTS___RenderTextAt(pNapisExtraLife, t.iX, t.iY,
                                 Faded(YELLOW | FlashChannel(EXTRA_FLASHES * p), FadeAfter(p, 0.75)), TEXT_ALIGN_LEFT);
        break;
    }
}
} // namespace

// The defaults a text starts from in GAMEPLAY_TEXTS___AddAt, which keeps iReserved at 1 and
// overwrites every other field.
void strGamePlayTextParams::Init()
{
    iType = 0;
    iReserved = 1;
    iValue = 10;
    iX = 0;
    iY = 0;
    iLives = 0;
}

// Marks the slot free and zeroes it; GAMEPLAY_TEXTS___Update calls this when a life ends.
void strGamePlayText::Init()
{
    bUsed = false;
    Params.Init();
    dProgress = 0.0;
    iX = 0;
    iY = 0;
}

// The pool is emptied before the texts are made, so no slot left from earlier play is drawn.
void GAMEPLAY_TEXTS___Init()
{
    if (bInitted)
        return;
    GAMEPLAY_TEXTS___Reset();
    // One character and its terminator, rewritten for each digit.
    char szDigit[2] = {0, 0};
    for (int d = 0; d < DIGITS; d++)
    {
        szDigit[0] = static_cast<char>('0' + d);
        hCyfryTiny[d] = MakeText(hRodedizeFontTiny, szDigit);
    }
    // The big font is never loaded: the start text falls back to the small one so it is seen.
    pNapisLevel = MakeText(hRodedizeFontBig ? hRodedizeFontBig : hRodedizeFontSmall, LOCALIZATION___GetText("start"));
    pNapisScoreBonus = MakeText(hRodedizeFontTiny, "+");
    pNapisMovingStop = MakeBonusText("stop_moving");
    pNapisBomb = MakeBonusText("bomb");
    pNapisEmptyColumn = MakeText(hRodedizeFontTiny, "+100");
    pNapisExtraLife = MakeText(hRodedizeFontTiny, LOCALIZATION___GetText("extra_life"));
    pNapisLivesLeft = MakeText(hRodedizeFontTiny, LOCALIZATION___GetText("lives_left"));
    pNapisOneLifeLeft = MakeText(hRodedizeFontTiny, LOCALIZATION___GetText("one_life_left"));
    pNapisLastLife = MakeText(hRodedizeFontTiny, LOCALIZATION___GetText("last_life"));
    hNapisGameOver = LoadGameOverPicture();
    bInitted = true;
}

void GAMEPLAY_TEXTS___DeInit()
{
    if (!bInitted)
        return;
    // The pool is emptied first so GAMEPLAY_TEXTS___Render, which draws only used slots, reaches
    // none of the texts destroyed below.
    GAMEPLAY_TEXTS___Reset();
    for (strGameText*& t : hCyfryTiny)
        GAMEFONTS___DestroyText(&t);
    for (strGameText** pp : {&pNapisLevel, &pNapisScoreBonus, &pNapisMovingStop, &pNapisBomb, &pNapisEmptyColumn,
                             &pNapisExtraLife, &pNapisLivesLeft, &pNapisOneLifeLeft, &pNapisLastLife})
        GAMEFONTS___DestroyText(pp);
    rDestroyTexture(&hNapisGameOver);
    bInitted = false;
}

void GAMEPLAY_TEXTS___Reset()
{
    for (strGamePlayText& t : Texts)
        t.Init();
}

void GAMEPLAY_TEXTS___Add(strGamePlayTextParams* p)
{
    // A kind outside the table is refused here, which keeps GAMEPLAY_TEXTS___Update's TEXT_RATE
    // lookup in bounds.
    if (!p || p->iType < 0 || p->iType >= GAMEPLAY_TEXT_KIND_COUNT)
        return;
    // The count-and-text line reads naturally only in English; other languages show the short
    // messages for one life and the last life alone.
    if (p->iType == GAMEPLAY_TEXT_LIVES && p->iLives >= 2 && iActiveLanguage != LANGUAGE_ENGLISH)
        return;
    // First free slot wins; when every slot is taken the message is dropped and only the console
    // line below records it.
    for (strGamePlayText& t : Texts)
    {
        if (t.bUsed)
            continue;
        t.bUsed = true;
        t.Params = *p;
        t.dProgress = 0.0;
        t.iX = p->iX;
        t.iY = p->iY;
        // Lifts the stored anchor for the bomb and stopper texts; the drawing lifts them again by
        // the same amount.
        if (p->iType == GAMEPLAY_TEXT_BOMB)
            t.iY -= ANCHOR_UP_BOMB;
        if (p->iType == GAMEPLAY_TEXT_STOPPER)
            t.iY -= ANCHOR_UP_STOPPER;
        return;
    }
    Console.Print("INTERNAL ERROR in GAMEPLAY_TEXTS___Add(): no place for more texts!");
}

void GAMEPLAY_TEXTS___AddAt(int iType, int iValue, int x, int y, int iLives)
{
    strGamePlayTextParams t;
    t.Init();
    t.iType = iType;
    t.iValue = iValue;
    t.iX = x;
    t.iY = y;
    t.iLives = iLives;
    GAMEPLAY_TEXTS___Add(&t);
}

void GAMEPLAY_TEXTS___Update(double dt)
{
    for (strGamePlayText& t : Texts)
    {
        if (!t.bUsed)
            continue;
        // A kind with rate 0.6 lives about 1.67 seconds, one with 0.25 lives 4 seconds; progress
        // may reach just over 1 before the slot is freed, so the last drawn frame is at most 1.
        t.dProgress += TEXT_RATE[t.Params.iType] * dt;
        if (t.dProgress > 1.0)
            t.Init();
    }
}

void GAMEPLAY_TEXTS___Render()
{
    // Slots are drawn in pool order, so a text in an earlier slot goes down before one in a later
    // slot.
    for (const strGamePlayText& t : Texts)
        if (t.bUsed)
            RenderOne(t);
}
