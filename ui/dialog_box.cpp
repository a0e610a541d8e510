// Dialog boxes: the eight kinds, the rock panel with its soft edge, the grow-in, the pulsing
// frame, the name entry with its caret, and the result codes.
#include "ui/dialog_box.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/localization.h"
#include "data/player.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/fade_control.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"

namespace {

// Every panel, frame strip and name field is placed around this point: for the name entry's 610 by
// 300 panel the left edge is 400 - 305 = 95 and the top is 300 - 150 = 150.
const int SCREEN_CX = 400;
const int SCREEN_CY = 300;
// The table describes four button slots per kind, and CreateButtons fills only these. pButtons has
// DIALOG_MAX_BUTTONS slots, so the slots beyond four keep the null that Init gives them.
const int KIND_BUTTONS = 4;

// The render order indices rise from the dim fade to the caret. Button backgrounds share
// ORDER_FIELD with the name field.
const int ORDER_FADE = 300;
const int ORDER_PANEL = 301;
const int ORDER_FIELD = 303;
const int ORDER_BUTTON_FRAME = 304;
const int ORDER_BUTTON_BORDER = 305;
const int ORDER_TEXT = 307;
const int ORDER_CARET = 308;
// Passed to the fade control at creation. Only the name entry renders that fade.
const double DIM_VISIBILITY = 0.7;

// The width in pixels of the panel's soft edge, and also the radius of its rounded corners.
const int PANEL_MARGIN = 8;
const uint32_t PANEL_TINT = 0x9A9A9A;
const double GROW_RATE = 32.0;      // the panel is full size after 2 pi / 32 seconds
// The scale at switch-on. It rises linearly to 1 as the grow angle reaches 2 pi, so at angle pi
// the scale is 0.1 + 0.9 * 0.5 = 0.55.
const double GROW_START = 0.1;
const double FRAME_PULSE_RATE = 5.0;
const int FRAME_STRIP_HEIGHT = 20;

const int FIELD_WIDTH = 440;
const int FIELD_HEIGHT = 46;
const uint32_t FIELD_COLOUR = 0xB0000000;
// With the sizes above the field spans x 180 to 620 and y 277 to 323. The mouse test and
// FitsTheField both use this box.
const int FIELD_X1 = SCREEN_CX - FIELD_WIDTH / 2;
const int FIELD_Y1 = SCREEN_CY - FIELD_HEIGHT / 2;
const int CARET_WIDTH = 3;
const int CARET_HEIGHT = 42;
const uint32_t CARET_COLOUR = 0xFFFF0000;
const double CARET_BLINK_RATE = 0.95;
const double CARET_SHOWN = 0.5;
// The name is drawn left-aligned from x 176. The caret starts at 182 and, once at least one
// character precedes it, is pulled back by CARET_BACK. For example, a prefix 50 pixels wide puts
// the caret at 182 + 50 - 12 = 220.
const int NAME_X = 176;
const int NAME_Y = 279;
const int CARET_X = 182;
const int CARET_BACK = 12;
const int PROMPT_Y = 210;
const int PROMPT_LOWER = 18;

// These codes arrive in the same rKeyboardInputCharacters buffer as typed characters. EditName
// therefore tests for a name character before it tests any of them.
const int KEY_BACKSPACE = 8;
const int KEY_DELETE = 46;
const int KEY_HOME = 36;
const int KEY_END = 35;
const int KEY_LEFT = 37;
const int KEY_RIGHT = 39;

const uint32_t WHITE = 0xFFFFFFFF;

// One button slot of a kind: its rectangle in screen pixels and the result code that a click on it
// returns.
struct strKindButton
{
    const char* szKey;     // localisation key; null: the slot is unused
    bool bLiteral;         // the key is the caption itself
    int iX1, iY1, iX2, iY2;
    int iResult;
};

// The fixed layout of one dialog kind. iCentralTextBottom is the lower edge of the central text
// label.
struct strKind
{
    int iWidth, iHeight;
    int iFont;                     // of the buttons
    strGameFont* const* ppRowFont; // of the text rows (the authors list fits its rows in the tiny font)
    const char* szTitleKey;        // fixed title (row 0), or the prompt of the name entry (row 2)
    int iCentralTextBottom;
    strKindButton Buttons[KIND_BUTTONS];
};

// Indexed by the DIALOG_* kind constants, so the entries must stay in the header's order. The name
// entry has two OK slots, 0 and 2, at different places, and the summary's caption "Ok" is used
// literally rather than looked up.
const strKind KINDS[DIALOG_KIND_COUNT] = {
    {610, 300, GAMEBUTTON_FONT_SMALL, &hRodedizeFontSmall, "please_enter_your_name", 345,
     {{"ok", false, 125, 348, 405, 402, DIALOG_RESULT_OK},
      {"cancel", false, 395, 348, 675, 402, DIALOG_RESULT_CANCEL},
      {"ok", false, 260, 348, 540, 402, DIALOG_RESULT_OK},
      {}}},
    {550, 360, GAMEBUTTON_FONT_SMALL, &hRodedizeFontSmall, "congratulations", 345,
     {{"Ok", true, 260, 396, 540, 450, DIALOG_RESULT_OK}, {}, {}, {}}},
    {600, 260, GAMEBUTTON_FONT_SMALL, &hRodedizeFontSmall, nullptr, 345,
     {{"yes", false, 215, 343, 385, 397, DIALOG_RESULT_YES}, {"no", false, 415, 343, 585, 397, DIALOG_RESULT_NO}, {}, {}}},
    {380, 260, GAMEBUTTON_FONT_SMALL, &hRodedizeFontSmall, "are_you_ready", 345,
     {{"continue", false, 245, 343, 555, 397, DIALOG_RESULT_OK}, {}, {}, {}}},
    {600, 420, GAMEBUTTON_FONT_TINY, &hRodedizeFontSmall, nullptr, 265,
     {{"continue_from_save", false, 210, 265, 590, 335, DIALOG_RESULT_CONTINUE},
      {"new_game", false, 210, 335, 590, 405, DIALOG_RESULT_NEW_GAME},
      {"cancel", false, 210, 405, 590, 475, DIALOG_RESULT_CANCEL},
      {}}},
    {440, 260, GAMEBUTTON_FONT_SMALL, &hRodedizeFontSmall, nullptr, 345,
     {{"ok", false, 260, 343, 540, 397, DIALOG_RESULT_OK}, {}, {}, {}}},
    {480, 440, GAMEBUTTON_FONT_SMALL, &hRodedizeFontTiny, nullptr, 345,
     {{"ok", false, 260, 443, 540, 497, DIALOG_RESULT_OK}, {}, {}, {}}},
    {510, 240, GAMEBUTTON_FONT_SMALL, &hRodedizeFontSmall, nullptr, 345,
     {{"ok", false, 260, 343, 540, 397, DIALOG_RESULT_OK}, {}, {}, {}}},
    // Wide enough for a name as long as the name entry's field above three lines of text.
    {600, 300, GAMEBUTTON_FONT_SMALL, &hRodedizeFontSmall, nullptr, 365,
     {{"ok", false, 260, 373, 540, 427, DIALOG_RESULT_OK}, {}, {}, {}}},
};

// Guards the KINDS index in Create and PanelSize. The other functions take iKind as already valid.
bool ValidKind(int iKind) { return iKind >= 0 && iKind < DIALOG_KIND_COUNT; }

// Shared by the kind buttons and the central text label. It puts every layer of a button on the
// dialog's render orders.
void FillButtonParams(strGameButtonParams* bp, int iFont)
{
    bp->Init();
    bp->iFont = iFont;
    bp->bDialogLayer = 1;
    bp->iTextRenderOrder = ORDER_TEXT;
    bp->iBorderRenderOrder = ORDER_BUTTON_BORDER;
    bp->iFrameRenderOrder = ORDER_BUTTON_FRAME;
    bp->iBackgroundRenderOrder = ORDER_FIELD;
}

void CreateButtons(strGameDialogBox* p)
{
    const strKind& k = KINDS[p->iKind];
    for (int i = 0; i < KIND_BUTTONS; ++i)
    {
        const strKindButton& kb = k.Buttons[i];
        // A slot with no key gets no button, so its pointer stays null. Clicked and Enabled treat
        // null as neither clicked nor enabled.
        if (!kb.szKey)
            continue;
        strGameButtonParams bp;
        FillButtonParams(&bp, k.iFont);
        bp.iX1 = kb.iX1;
        bp.iY1 = kb.iY1;
        bp.iX2 = kb.iX2;
        bp.iY2 = kb.iY2;
        // The caption is either the key itself or its localised text. snprintf cuts it to the size
        // of szText.
        snprintf(bp.szText, sizeof(bp.szText), "%s", kb.bLiteral ? kb.szKey : LOCALIZATION___GetText(kb.szKey));
        p->pButtons[i] = GAMEBUTTON___Create(&bp);
    }
}

void SetRowText(strGameDialogBox* p, int iRow, const char* szText)
{
    // The old text is destroyed first, so calling this again replaces a row. The render order is
    // set only when creation returned a text.
    GAMEFONTS___DestroyText(&p->pTexts[iRow]);
    p->pTexts[iRow] = GAMEFONTS___CreateText(*KINDS[p->iKind].ppRowFont, szText);
    if (p->pTexts[iRow])
        rSetRenderOrderIndex(p->pTexts[iRow]->pTexture, ORDER_TEXT);
}

// 0 at the outer edge of the margin, 255 a margin's width in.
int EdgeAlpha(int a, int b)
{
    // A worked case with margin 8: a pixel at x 4 on the left edge gives |8 - 4| / 8 = 0.5, so 255
    // - 127 = 128. x 0 gives 0, and x 8 gives 255.
    double v = std::abs(a - b) / static_cast<double>(PANEL_MARGIN);
    return 255 - static_cast<int>((v < 1.0 ? v : 1.0) * 255);
}

int CornerAlpha(int x, int y, int cx, int cy)
{
    double d = std::sqrt(static_cast<double>((x - cx) * (x - cx) + (y - cy) * (y - cy)));
    // The alpha falls with the distance from the corner's circle centre. Distance 0 gives 255; at
    // x = y = 4 the distance is about 5.66, giving 255 * 2.34 / 8, about 74. At 8 or more it is
    // clamped to 0.
    int a = static_cast<int>(255 * (PANEL_MARGIN - d) / PANEL_MARGIN);
    return a < 0 ? 0 : (a > 255 ? 255 : a);
}

int PanelAlpha(int x, int y, int w, int h)
{
    const int m = PANEL_MARGIN;
    // The tests are inclusive, so x equal to m counts as an edge pixel, yet EdgeAlpha still gives
    // it 255. Each later test overwrites a, so a corner's circular alpha replaces both of its
    // edges' linear values.
    const bool bLeft = x <= m, bTop = y <= m, bRight = x >= w - m, bBottom = y >= h - m;
    int a = 255;
    if (bLeft)
        a = EdgeAlpha(m, x);
    if (bTop)
        a = EdgeAlpha(m, y);
    if (bRight)
        a = EdgeAlpha(w - m, x);
    if (bBottom)
        a = EdgeAlpha(h - m, y);
    // The corners are rounded with the margin as radius.
    if (bLeft && bTop)
        a = CornerAlpha(x, y, m, m);
    if (bLeft && bBottom)
        a = CornerAlpha(x, y, m, h - m);
    if (bRight && bTop)
        a = CornerAlpha(x, y, w - m, m);
    if (bRight && bBottom)
        a = CornerAlpha(x, y, w - m, h - m);
    return a;
}

strTexture* MakePanel(int w, int h)
{
    strTexture* pRock = rLoadTexture(INTERFACE_ROCK_IMAGE);
    strTexture* t = rCreateBlankTexture(w, h);
    // When the blank texture or its pixel data is missing, t is returned unfilled or null. The
    // rock texture is released in either case.
    if (t && t->data)
    {
        const int m = PANEL_MARGIN;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // Strict bounds: the ring up to and including the margin gets black RGB, and only
                // its alpha from PanelAlpha shapes the edge.
                const bool bInside = x > m && y > m && x < w - m && y < h - m;
                uint32_t rgb = bInside ? INTERFACE_COMMON_RESOURCES___RockPixel(pRock, x, y) & 0xFFFFFF : 0;
                // Pixels are stored row-major, w to a row, with the alpha in the top byte.
                t->data[y * w + x] = (static_cast<uint32_t>(PanelAlpha(x, y, w, h)) << 24) | rgb;
            }
        rUpdateTexture(t);
        rSetRenderOrderIndex(t, ORDER_PANEL);
    }
    rDestroyTexture(&pRock);
    return t;
}

// Letters of the active code page (the fonts draw every one), digits, the space and '-'.
bool NameCharacter(int c)
{
    return PLAYER___IsNameCharacter(iActiveWindowsCodePage, c);
}

// strnlen stops at DIALOG_NAME_SIZE - 1, so even a buffer with no terminator yields at most 22.
int NameLength(const strGameDialogBox* p) { return static_cast<int>(strnlen(p->szTypedName, DIALOG_NAME_SIZE - 1)); }

void KeySound() { INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS); }

// Where the name and the caret behind its last letter end on the screen: both stay inside the
// drawn field.
bool FitsTheField(const char* szName)
{
    const int iWidth = GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, szName);
    const int iNameRight = NAME_X + iWidth;
    // The field's right edge is 180 + 440 = 620. A name 440 pixels wide ends at 616 and its caret
    // at 182 + 440 - 12 + 3 = 613, so it fits. At 445 pixels the name ends at 621 and is refused.
    const int iCaretRight = CARET_X + iWidth - (szName[0] ? CARET_BACK : 0) + CARET_WIDTH;
    return std::max(iNameRight, iCaretRight) <= FIELD_X1 + FIELD_WIDTH;
}

// Inserts at the caret; the character at the last allowed place falls off. A character that
// would take the name past the field's right edge is refused. False when the caret has passed
// the end of the field and the rest of the typing is ignored.
bool InsertCharacter(strGameDialogBox* p, char c)
{
    const int iMax = p->iMaxLength;
    // At the limit nothing is inserted, but true is returned, so EditName keeps reading the buffer
    // and later Backspace or arrow keys still act.
    if (p->iCaret >= iMax)
        return true;
    char szNew[DIALOG_NAME_SIZE];
    memcpy(szNew, p->szTypedName, sizeof(szNew));
    // Everything from the caret shifts right by one, and the character at iMax - 1 is overwritten.
    // With iMax 5 and "abcde", inserting 'X' at caret 1 gives "aXbcd".
    for (int i = iMax - 1; i > p->iCaret; --i)
        szNew[i] = szNew[i - 1];
    szNew[p->iCaret] = c;
    // iMax is at most 22 after the clamp in Update, so this terminator stays inside the 23-byte
    // buffer.
    szNew[iMax] = 0;
    // The work is done on a copy, so a refused character leaves the name and the caret untouched,
    // and no sound plays.
    if (!FitsTheField(szNew))
        return true;
    KeySound();
    memcpy(p->szTypedName, szNew, sizeof(szNew));
    ++p->iCaret;
    // False once the caret reaches iMax. With iMax 20, the insert that moves the caret from 19 to
    // 20 returns false and EditName stops.
    return p->iCaret <= iMax - 1;
}

// Only the name moves: whatever an owner left behind its end must not be pulled back in.
void RemoveAt(strGameDialogBox* p, int i)
{
    const int iLength = NameLength(p);
    // The moved length includes the terminator. Removing at 1 in "abc" moves "c" and the zero,
    // giving "ac". An index at or past the end changes nothing.
    if (i < iLength)
        memmove(p->szTypedName + i, p->szTypedName + i + 1, iLength - i);
}

void EditName(strGameDialogBox* p)
{
    // The buffer is read up to its first zero or its full size.
    for (int i = 0; i < KEYBOARD_BUFFER_SIZE && rKeyboardInputCharacters[i]; ++i)
    {
        const int c = rKeyboardInputCharacters[i];
        if (NameCharacter(c))
        {
            if (!InsertCharacter(p, static_cast<char>(c)))
                break;
        }
        else if (c == KEY_BACKSPACE && p->iCaret > 0)
        {
            KeySound();
            --p->iCaret;
            RemoveAt(p, p->iCaret);
        }
        else if (c == KEY_DELETE)
        {
            KeySound();
            RemoveAt(p, p->iCaret);
        }
        else if (c == KEY_HOME)
        {
            KeySound();
            p->iCaret = 0;
        }
        else if (c == KEY_END)
        {
            KeySound();
            p->iCaret = NameLength(p);
        }
        else if (c == KEY_LEFT && p->iCaret > 0)
        {
            KeySound();
            --p->iCaret;
        }
        else if (c == KEY_RIGHT && p->iCaret < p->iMaxLength && p->szTypedName[p->iCaret])
        {
            KeySound();
            ++p->iCaret;
        }
    }
    // Any batch of keys shows the caret again and marks the name for re-rendering, even when no
    // key changed it. Clearing the buffer keeps the same characters from being handled on the next
    // frame.
    p->dCaretBlink = 0.0;
    p->bRefreshName = 1;
    rClearKeyboardInputCharacters();
}

int PrefixWidth(const strGameDialogBox* p, int n)
{
    char sz[DIALOG_NAME_SIZE];
    // The precision copies at most n characters and stops early at the name's terminator.
    snprintf(sz, sizeof(sz), "%.*s", n, p->szTypedName);
    return GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, sz);
}

void PlaceCaretByMouse(strGameDialogBox* p)
{
    if (!rMouseLeftClicked())
        return;
    if (rMousePosX < FIELD_X1 || rMousePosX > FIELD_X1 + FIELD_WIDTH || rMousePosY < FIELD_Y1 ||
        rMousePosY > FIELD_Y1 + FIELD_HEIGHT)
        return;
    const int iDistance = rMousePosX - FIELD_X1;
    const int iLength = NameLength(p);
    // The caret goes one place before the first prefix whose width reaches the click. For "abc"
    // with prefix widths 0, 15, 30 and 45, a click 20 pixels in stops at n 2 and sets caret 1. A
    // click 60 pixels in runs past the name and sets caret 3.
    for (int n = 0; n <= p->iMaxLength; ++n)
    {
        if (n > iLength)
        {
            p->iCaret = iLength;
            break;
        }
        if (PrefixWidth(p, n) >= iDistance)
        {
            p->iCaret = n > 0 ? n - 1 : 0;
            break;
        }
    }
    p->dCaretBlink = 0.0;
}

// Both accept null, so the empty slots of KINDS read as not clicked and not enabled.
bool Clicked(const strGameButton* b) { return b && b->iState == GAMEBUTTON_CLICKED; }
bool Enabled(const strGameButton* b) { return b && !b->bDisabled; }

// The letters a pad's player picks from, in the order Up walks them.
const char PICKER_LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -";
// The terminator is not counted, leaving 26 + 26 + 10 + 2 = 64 letters.
const int PICKER_COUNT = static_cast<int>(sizeof(PICKER_LETTERS)) - 1;

int PickerIndex(char c)
{
    for (int i = 0; i < PICKER_COUNT; ++i)
        if (PICKER_LETTERS[i] == c)
            return i;
    // -1 means the character is not one of the picker's, and TurnLetter then starts from index 0.
    return -1;
}

// The letter before the caret turns to the next (or previous) one of the picker's letters.
void TurnLetter(strGameDialogBox* p, int iStep)
{
    if (p->iCaret == 0)
    {
        // With nothing before the caret, a letter is inserted instead: the first one going up, the
        // last one going down.
        InsertCharacter(p, PICKER_LETTERS[iStep > 0 ? 0 : PICKER_COUNT - 1]);
        return;
    }
    const int i = PickerIndex(p->szTypedName[p->iCaret - 1]);
    // The double modulo keeps a negative step in range: from 'A' at index 0, step -1 gives (-1 %
    // 64 + 64) % 64 = 63, the '-'.
    const int iNext = i < 0 ? 0 : ((i + iStep) % PICKER_COUNT + PICKER_COUNT) % PICKER_COUNT;
    char szNew[DIALOG_NAME_SIZE];
    memcpy(szNew, p->szTypedName, sizeof(szNew));
    szNew[p->iCaret - 1] = PICKER_LETTERS[iNext];
    // A turned letter that widens the name past the field is dropped silently, with no sound.
    if (!FitsTheField(szNew))
        return;
    KeySound();
    memcpy(p->szTypedName, szNew, sizeof(szNew));
}

bool PadWentDown(int iButton, int iStick)
{
    return rKeyWentDown(iButton) || rKeyWentDown(iStick);
}

// A name without a keyboard: Up and Down turn the letter before the caret, the pad's Right
// starts the next letter (a copy of this one), its Left or X takes the last one back.
void PickLetters(strGameDialogBox* p, double dt)
{
    // Both repeats are polled every frame so their timers keep running. When Up and Down both fire
    // in the same frame, Up wins.
    const bool bUp = rInputRepeats(&p->LetterPick[0], INPUT_UP, dt);
    const bool bDown = rInputRepeats(&p->LetterPick[1], INPUT_DOWN, dt);
    if (bUp || bDown)
        TurnLetter(p, bUp ? 1 : -1);
    else if (PadWentDown(VK_PAD_DPAD_RIGHT, VK_PAD_STICK_RIGHT))
        InsertCharacter(p, p->iCaret > 0 ? p->szTypedName[p->iCaret - 1] : PICKER_LETTERS[0]);
    else if ((PadWentDown(VK_PAD_DPAD_LEFT, VK_PAD_STICK_LEFT) || rKeyWentDown(VK_PAD_X)) && p->iCaret > 0)
    {
        KeySound();
        --p->iCaret;
        RemoveAt(p, p->iCaret);
    }
    else
        return;
    p->dCaretBlink = 0.0;
    p->bRefreshName = 1;
}

int UpdateNameEntry(strGameDialogBox* p, double dt)
{
    // Mouse, pad and keyboard are handled in that order. The name text is then rebuilt at most
    // once per frame.
    PlaceCaretByMouse(p);
    PickLetters(p, dt);
    if (rKeyboardInputCharacters[0])
        EditName(p);
    if (p->bRefreshName)
    {
        SetRowText(p, DIALOG_LINE_NAME, p->szTypedName);
        p->bRefreshName = 0;
    }
    // The blink counter rises 0.95 per second and wraps past 1, a period of about 1.05 seconds.
    // The caret is drawn while the counter is below CARET_SHOWN.
    p->dCaretBlink += CARET_BLINK_RATE * dt;
    if (p->dCaretBlink > 1.0)
        p->dCaretBlink = 0.0;
    // Only the OK, cancel and second OK slots are updated and read here.
    for (int i = DIALOG_OK; i <= DIALOG_OK2; ++i)
        GAMEBUTTON___Update(p->pButtons[i]);
    int iResult = DIALOG_RESULT_NONE;
    if (Clicked(p->pButtons[DIALOG_OK]) || Clicked(p->pButtons[DIALOG_OK2]))
        iResult = DIALOG_RESULT_OK;
    // Tested last, so cancel wins over OK when both are clicked in the same frame.
    if (Clicked(p->pButtons[DIALOG_CANCEL]))
        iResult = DIALOG_RESULT_CANCEL;
    return iResult;
}

// The answer that changes nothing: cancel or no, else the only button of a notice.
int BackAnswer(const strGameDialogBox* p)
{
    int iEnabled = 0, iOnly = DIALOG_RESULT_NONE;
    for (int i = 0; i < KIND_BUTTONS; ++i)
    {
        if (!Enabled(p->pButtons[i]))
            continue;
        const int r = KINDS[p->iKind].Buttons[i].iResult;
        // The first enabled cancel or no answer is returned at once, so the save kind answers
        // cancel.
        if (r == DIALOG_RESULT_CANCEL || r == DIALOG_RESULT_NO)
            return r;
        iEnabled++;
        iOnly = r;
    }
    // A notice with one enabled button answers with it, for example OK for a message. The name
    // entry never falls back to its OK.
    return iEnabled == 1 && p->iKind != DIALOG_NAME ? iOnly : DIALOG_RESULT_NONE;
}

int UpdateButtons(strGameDialogBox* p)
{
    int iResult = DIALOG_RESULT_NONE;
    for (int i = 0; i < KIND_BUTTONS; ++i)
    {
        GAMEBUTTON___Update(p->pButtons[i]);
        // When more than one button is clicked in a frame, the highest slot's result is returned.
        if (Clicked(p->pButtons[i]))
            iResult = KINDS[p->iKind].Buttons[i].iResult;
    }
    return iResult;
}

void DrawRow(const strGameDialogBox* p, int iRow, int x, int y, int iAlign, uint32_t dwColour)
{
    GAMEFONTS___RenderTextAt(p->pTexts[iRow], x, y, dwColour, iAlign);
}

void DrawRowCentred(const strGameDialogBox* p, int iRow, int y)
{
    DrawRow(p, iRow, SCREEN_CX, y, TEXT_ALIGN_CENTER, p->dwTextColors[iRow]);
}

void DrawButtons(strGameDialogBox* p, int iCount, bool bOnlyEnabled)
{
    // Draws the first iCount slots. The name entry passes true so that disabled slots are hidden.
    for (int i = 0; i < iCount; ++i)
        if (!bOnlyEnabled || Enabled(p->pButtons[i]))
            GAMEBUTTON___Render(p->pButtons[i]);
}

void DrawNameEntry(strGameDialogBox* p)
{
    rDrawSpriteRect(p->pFieldBackground, FIELD_X1, FIELD_Y1, FIELD_WIDTH, FIELD_HEIGHT, WHITE);
    // The prompt moves down PROMPT_LOWER pixels when the owner sets bPromptLower.
    DrawRow(p, DIALOG_LINE_PROMPT, SCREEN_CX, PROMPT_Y + (p->bPromptLower ? PROMPT_LOWER : 0), TEXT_ALIGN_CENTER,
            p->dwTextColors[DIALOG_LINE_PROMPT]);
    DrawButtons(p, KIND_BUTTONS, true);
    DrawRow(p, DIALOG_LINE_NAME, NAME_X, NAME_Y, TEXT_ALIGN_LEFT, p->dwTextColors[DIALOG_LINE_NAME]);
    if (p->dCaretBlink < CARET_SHOWN && p->pCaret)
    {
        // The caret sits just past the width of the characters before it, pulled back by
        // CARET_BACK except at the start.
        int x = CARET_X + PrefixWidth(p, p->iCaret) - (p->iCaret > 0 ? CARET_BACK : 0);
        rDrawSpriteRect(p->pCaret, x, NAME_Y, CARET_WIDTH, CARET_HEIGHT, WHITE);
    }
}

void DrawSummary(strGameDialogBox* p)
{
    // Rows 1 to 8 form four label and value pairs: labels right-aligned at x 464, values
    // left-aligned at x 465.
    DrawButtons(p, 1, false);
    DrawRowCentred(p, 0, 150);
    for (int k = 0; k < 4; ++k)
    {
        // The pairs sit at y 215, 240, 280 and 305. The extra 15 pixels open a gap between the
        // second and third pairs.
        int y = 215 + 25 * k + (k >= 2 ? 15 : 0);
        DrawRow(p, 1 + 2 * k, 464, y, TEXT_ALIGN_RIGHT, p->dwTextColors[1 + 2 * k]);
        DrawRow(p, 2 + 2 * k, 465, y, TEXT_ALIGN_LEFT, p->dwTextColors[2 + 2 * k]);
    }
    DrawRowCentred(p, 9, 370);
}

// The message, language and profile kinds fall to the default case and show only their button.
// Their words come from the central text.
void DrawKindContent(strGameDialogBox* p)
{
    switch (p->iKind)
    {
    case DIALOG_NAME:
        DrawNameEntry(p);
        break;
    case DIALOG_SUMMARY:
        DrawSummary(p);
        break;
    case DIALOG_YES_NO:
        DrawRow(p, 0, SCREEN_CX, 280, TEXT_ALIGN_CENTER, WHITE);
        DrawButtons(p, 2, false);
        break;
    case DIALOG_READY:
        DrawRow(p, 0, SCREEN_CX, 220, TEXT_ALIGN_CENTER, WHITE);
        DrawButtons(p, 1, false);
        break;
    case DIALOG_SAVE:
        DrawButtons(p, 3, false);
        break;
    case DIALOG_CREDITS:
        // Every one of the 30 rows is drawn 23 pixels below the last, starting at y 110.
        for (int i = 0; i < DIALOG_MAX_LINES; ++i)
            DrawRowCentred(p, i, 110 + 23 * i);
        DrawButtons(p, 1, false);
        break;
    default:
        DrawButtons(p, 1, false);
        break;
    }
}

// The alpha of the grow-in: 0 when switched on, 255 after 2 pi / 32 seconds.
int AppearAlpha(double a)
{
    // Alpha is the angle scaled from 0..2 pi to 0..256, so angle pi gives 128. The result is
    // clamped to 255.
    int A = static_cast<int>(a * 256.0 / (2.0 * M_PI));
    return A < 0 ? 0 : (A > 255 ? 255 : A);
}

void DrawPanel(const strGameDialogBox* p, int w, int h, int A, double a)
{
    // The same angle drives the scale. The scale pivots on the screen centre, so the panel grows
    // out from the middle.
    double s = GROW_START + (1.0 - GROW_START) * (a / (2.0 * M_PI));
    s = s < 0.0 ? 0.0 : (s > 1.0 ? 1.0 : s);
    strDrawSpriteParams sp;
    sp.Init();
    sp.pTexture = p->pBackground;
    sp.iX = SCREEN_CX - w / 2;
    sp.iY = SCREEN_CY - h / 2;
    sp.iWidth = w;
    sp.iHeight = h;
    sp.bTransform = true;
    sp.dPivotX = SCREEN_CX;
    sp.dPivotY = SCREEN_CY;
    sp.dXScale = s;
    sp.dYScale = s;
    // The grow-in alpha goes in the top byte, over the fixed tint.
    sp.dwColor = (static_cast<uint32_t>(A) << 24) | PANEL_TINT;
    rDrawSprite(&sp);
}

void DrawStrip(strTexture* t, int x, int y, int iLength, double dAngle, double dPivotX, double dPivotY, uint32_t c)
{
    strDrawSpriteParams sp;
    sp.Init();
    sp.pTexture = t;
    sp.iX = x;
    sp.iY = y;
    sp.iWidth = iLength;
    sp.iHeight = FRAME_STRIP_HEIGHT;
    sp.dwColor = c;
    // A strip is turned about the given pivot only when the angle is not zero. The top strip is
    // drawn as it is.
    if (dAngle != 0.0)
    {
        sp.bTransform = true;
        sp.dAngle = dAngle;
        sp.dPivotX = dPivotX;
        sp.dPivotY = dPivotY;
    }
    rDrawSprite(&sp);
}

// Red blending into white as the green and blue channels pulse, each side a quarter turn
// behind the last.
void DrawFrame(const strGameDialogBox* p, int w, int h, int A)
{
    // The phase wraps at 2 pi, keeping the sine's argument small as dTimeOn grows.
    const double dPhase = fmod(p->dTimeOn * FRAME_PULSE_RATE, 2.0 * M_PI);
    uint32_t c[4];
    for (int k = 0; k < 4; ++k)
    {
        // g swings between 125 - 120 and 125 + 120, and each side's phase is pi / 2 ahead of the
        // previous side's.
        uint32_t g = static_cast<uint32_t>(static_cast<int>(sin(dPhase + k * M_PI / 2.0) * 120.0) + 125);
        // The red channel stays full, and green and blue both take g.
        c[k] = (static_cast<uint32_t>(A) << 24) | 0xFF0000 | (g << 8) | g;
    }
    const int x1 = SCREEN_CX - w / 2, x2 = SCREEN_CX + w / 2, y1 = SCREEN_CY - h / 2, y2 = SCREEN_CY + h / 2;
    strTexture* t = p->pFrameTexture;
    DrawStrip(t, x1, y1, w, 0.0, 0, 0, c[0]);
    // The left and right sides are strips h long, centred on the screen's middle line. Each is
    // turned a quarter turn about its point on the panel's vertical edge.
    DrawStrip(t, x1 - h / 2, SCREEN_CY, h, -M_PI / 2.0, x1, SCREEN_CY, c[1]);
    DrawStrip(t, x2 - h / 2, SCREEN_CY, h, M_PI / 2.0, x2, SCREEN_CY, c[2]);
    // The bottom strip is turned half a turn about the bottom edge's midpoint, so it lies along y2
    // facing the other way.
    DrawStrip(t, x1, y2, w, M_PI, SCREEN_CX, y2, c[3]);
}

} // namespace

// Create calls this on raw memory, so every field gets a value here. The frame texture is borrowed
// from the shared resources.
void strGameDialogBox::Init()
{
    Focus.Init();
    for (strInputRepeat& r : LetterPick)
        r.Init();
    bOn = 0;
    iKind = 0;
    pBackground = nullptr;
    pCaret = nullptr;
    dCaretBlink = 0.0;
    iCaret = 0;
    iMaxLength = 20;
    memset(szTypedName, 0, sizeof(szTypedName));
    bRename = 0;
    bRefreshName = 0;
    bPromptLower = 0;
    pFieldBackground = nullptr;
    pFrameTexture = INTERFACE_COMMON_RESOURCES___Textures[ICR_DIALOG_FRAME];
    for (strGameButton*& b : pButtons)
        b = nullptr;
    pCentralText = nullptr;
    for (strGameText*& t : pTexts)
        t = nullptr;
    for (uint32_t& c : dwTextColors)
        c = WHITE;
    pFade = nullptr;
    dTimeOn = 0.0;
}

void GAME_DIALOG_BOX___PanelSize(int iKind, int* pWidth, int* pHeight)
{
    // An unknown kind reports 0 by 0, and a null output pointer is skipped.
    const bool bValid = ValidKind(iKind);
    if (pWidth)
        *pWidth = bValid ? KINDS[iKind].iWidth : 0;
    if (pHeight)
        *pHeight = bValid ? KINDS[iKind].iHeight : 0;
}

strGameDialogBox* GAME_DIALOG_BOX___Create(int iKind)
{
    if (!ValidKind(iKind))
        return nullptr;
    // The memory comes from the memory system uninitialised, so Init must run before any other
    // field is used.
    strGameDialogBox* p = static_cast<strGameDialogBox*>(rMEMORY_SYSTEM___new(sizeof(strGameDialogBox), "strDialogBox"));
    if (!p)
        return nullptr;
    p->Init();
    p->iKind = iKind;
    const strKind& k = KINDS[iKind];
    CreateButtons(p);
    // The fixed title goes to row 0, or for the name entry to the prompt row. Kinds without a key
    // get their text from the owner.
    if (k.szTitleKey)
        SetRowText(p, iKind == DIALOG_NAME ? DIALOG_LINE_PROMPT : DIALOG_LINE_TITLE, LOCALIZATION___GetText(k.szTitleKey));
    if (iKind == DIALOG_NAME)
    {
        // The name row is built from szTypedName on the first update.
        p->bRefreshName = 1;
        p->pCaret = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(CARET_WIDTH, CARET_HEIGHT, CARET_COLOUR, ORDER_CARET);
        p->pFieldBackground =
            INTERFACE_COMMON_RESOURCES___CreateSolidTexture(FIELD_WIDTH, FIELD_HEIGHT, FIELD_COLOUR, ORDER_FIELD);
    }
    // The panel is built once per dialog at the kind's size. Render scales it rather than
    // rebuilding it.
    p->pBackground = MakePanel(k.iWidth, k.iHeight);
    p->pFade = FadeControl___Create();
    FadeControl___SetVisibilityCoef(p->pFade, DIM_VISIBILITY);
    FadeControl___SetRenderOrderIndex(p->pFade, ORDER_FADE);
    return p;
}

void GAME_DIALOG_BOX___Destroy(strGameDialogBox** pp)
{
    if (!pp || !*pp)
        return;
    strGameDialogBox* p = *pp;
    // Everything the dialog created is released here. pFrameTexture is shared and is left alone.
    for (strGameText*& t : p->pTexts)
        GAMEFONTS___DestroyText(&t);
    rDestroyTexture(&p->pBackground);
    rDestroyTexture(&p->pFieldBackground);
    rDestroyTexture(&p->pCaret);
    for (strGameButton*& b : p->pButtons)
        GAMEBUTTON___Destroy(&b);
    GAMEBUTTON___Destroy(&p->pCentralText);
    FadeControl___Destroy(&p->pFade);
    rMEMORY_SYSTEM___delete(pp);
}

void GAME_DIALOG_BOX___ON(strGameDialogBox* p)
{
    if (!p)
        return;
    p->bOn = 1;
    // Resetting dTimeOn restarts both the grow-in and the frame pulse.
    p->dTimeOn = 0.0;
    for (strGameButton* b : p->pButtons)
        GAMEBUTTON___ResetState(b);
    BUTTON_FOCUS___Start(&p->Focus, 0);
    // The name entry's arrows move the caret and pick letters: only Tab moves its focus.
    p->Focus.iMoveKeys = p->iKind == DIALOG_NAME ? BUTTON_FOCUS_MOVES_TAB : BUTTON_FOCUS_MOVES_ALL;
    for (strInputRepeat& r : p->LetterPick)
        r.Init();
    if (p->iKind == DIALOG_NAME)
    {
        // Dropping the name row and flagging it rebuilds it from szTypedName on the next update,
        // so a name the owner wrote before switching on is shown.
        GAMEFONTS___DestroyText(&p->pTexts[DIALOG_LINE_NAME]);
        p->bRefreshName = 1;
        for (int i = 0; i < KIND_BUTTONS; ++i)
            if (p->pButtons[i])
                p->pButtons[i]->bDisabled = i > DIALOG_OK2;
    }
    // The "are you ready" question comes up with every level and stays quiet.
    if (p->iKind != DIALOG_READY)
        INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_DIALOG);
}

void GAME_DIALOG_BOX___StartFocusOn(strGameDialogBox* p, int iButton)
{
    // Sets both the main and the focused slot. It has to follow GAME_DIALOG_BOX___ON, which starts
    // the focus on slot 0.
    if (p && iButton >= 0 && iButton < KIND_BUTTONS)
        p->Focus.iMain = p->Focus.iFocused = iButton;
}

void GAME_DIALOG_BOX___OFF(strGameDialogBox* p)
{
    if (p)
        p->bOn = 0;
}

bool GAME_DIALOG_BOX___IsOn(strGameDialogBox* p) { return p && p->bOn; }

int GAME_DIALOG_BOX___Update(strGameDialogBox* p)
{
    if (!p || !p->bOn)
        return DIALOG_RESULT_NONE;
    const double dt = GameState.dFrameTime;
    FadeControl___Update(p->pFade, dt);
    // The caller's field limit never reaches past the name buffer.
    if (p->iMaxLength > DIALOG_NAME_SIZE - 1)
        p->iMaxLength = DIALOG_NAME_SIZE - 1;
    if (p->iMaxLength < 0)
        p->iMaxLength = 0;
    p->szTypedName[DIALOG_NAME_SIZE - 1] = 0;
    if (p->iCaret > NameLength(p))
        p->iCaret = NameLength(p);
    if (p->iCaret > p->iMaxLength)
        p->iCaret = p->iMaxLength;
    if (p->iCaret < 0)
        p->iCaret = 0;
    const bool bBack = BUTTON_FOCUS___Update(&p->Focus, p->pButtons, KIND_BUTTONS, dt) == BUTTON_FOCUS_BACK;
    int iResult = p->iKind == DIALOG_NAME ? UpdateNameEntry(p, dt) : UpdateButtons(p);
    // Escape or pad B supplies the back answer only when nothing was clicked this frame.
    if (bBack && iResult == DIALOG_RESULT_NONE)
        iResult = BackAnswer(p);
    // The back input is consumed only when it produced an answer.
    if (bBack && iResult != DIALOG_RESULT_NONE)
        rInputConsume(INPUT_BACK);
    // The time advances after the frame's input, so the first frame after switching on renders
    // with dTimeOn 0.
    p->dTimeOn += dt;
    return iResult;
}

void GAME_DIALOG_BOX___Render(strGameDialogBox* p)
{
    if (!p || !p->bOn)
        return;
    const int w = KINDS[p->iKind].iWidth, h = KINDS[p->iKind].iHeight;
    // The grow angle is shared by the panel's alpha and scale, and the frame uses the same alpha.
    const double a = p->dTimeOn * GROW_RATE;
    const int A = AppearAlpha(a);
    DrawPanel(p, w, h, A, a);
    if (p->iKind == DIALOG_NAME)
        FadeControl___Render(p->pFade);
    GAMEBUTTON___Render(p->pCentralText);
    DrawKindContent(p);
    DrawFrame(p, w, h, A);
}

void GAME_DIALOG_BOX___SetCentralText(strGameDialogBox* p, const char* szText)
{
    if (!p)
        return;
    GAMEBUTTON___Destroy(&p->pCentralText);
    // The 100 by 100 default is used only when the panel texture is missing.
    int w = 100, h = 100;
    if (p->pBackground)
        GAME_DIALOG_BOX___PanelSize(p->iKind, &w, &h);
    strGameButtonParams bp;
    FillButtonParams(&bp, GAMEBUTTON_FONT_SMALL);
    bp.bLabel = 1;
    // The label spans the panel's width and runs from the panel's top down to the kind's
    // iCentralTextBottom. For a message kind, 440 by 260, that is x 180 to 620 and y 170 to 345.
    bp.iX1 = SCREEN_CX - w / 2;
    bp.iX2 = SCREEN_CX + w / 2;
    bp.iY1 = SCREEN_CY - h / 2;
    bp.iY2 = KINDS[p->iKind].iCentralTextBottom;
    snprintf(bp.szText, sizeof(bp.szText), "%s", szText ? szText : "");
    p->pCentralText = GAMEBUTTON___Create(&bp);
}

void GAME_DIALOG_BOX___SetRow(strGameDialogBox* p, int iRow, const char* szText, uint32_t dwColor)
{
    if (!p || iRow < 0 || iRow >= DIALOG_MAX_LINES)
        return;
    // A null text becomes an empty row, and the colour is stored either way.
    SetRowText(p, iRow, szText ? szText : "");
    p->dwTextColors[iRow] = dwColor;
}
