#include "ui/dialog_box.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/localization.h"
#include "data/player.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "platform/events.h"
#include "ui/interface_common_resources.h"
#include "widget_test_util.h"

namespace {

class DialogBox : public DialogSuite
{
protected:
    void SetUp() override { WIDGET_TEST___Reset(0, 0); }
};

void Type(strGameDialogBox* d, const std::vector<int>& codes)
{
    rClearKeyboardInputCharacters();
    for (int c : codes)
        rAddToKeyboardBuffer(c);
    WIDGET_TEST___Frame(0, 0, false);
    GAME_DIALOG_BOX___Update(d);
}

// Presses and releases the left button at (x1, y1) and (x2, y2); the result of the release.
int ClickAndRelease(strGameDialogBox* d, int x1, int y1, int x2, int y2)
{
    WIDGET_TEST___Frame(x1, y1, false);
    EXPECT_EQ(GAME_DIALOG_BOX___Update(d), DIALOG_RESULT_NONE);
    WIDGET_TEST___Frame(x1, y1, true);
    EXPECT_EQ(GAME_DIALOG_BOX___Update(d), DIALOG_RESULT_NONE);
    WIDGET_TEST___Frame(x2, y2, false);
    return GAME_DIALOG_BOX___Update(d);
}

const strDrawSpriteParams* SpriteOf(const strTexture* t)
{
    for (int i = 0; i < g_iNumSprites; ++i)
        if (g_Sprites[i].pTexture == t)
            return &g_Sprites[i];
    return nullptr;
}

} // namespace

TEST_F(DialogBox, NameEntryKeys)
{
    const int BS = 8, DEL = 46, HOME = 36, END = 35, LEFT = 37, RIGHT = 39;
    const std::string sFull = "ABCDEFGHIJKLMNOP";
    struct
    {
        std::string sName;
        int iCaret;
        std::vector<int> keys;
        std::string sAfter;
        int iCaretAfter;
    } cases[] = {
        {sFull, 16, {'Q'}, sFull, 16},                         // a seventeenth character does nothing
        {sFull, 2, {'x'}, "ABxCDEFGHIJKLMNO", 3},              // in the middle the last one falls off
        {"ABCDEFGHIJKLMN", 14, {'x', 'y', 'z'}, "ABCDEFGHIJKLMNxy", 16}, // the rest is ignored
        {"ab", 1, {' ', '-', '7', '!', '.' + 0x80}, "a -7b", 4}, // only letters, digits, space, '-'
        {"abc", 0, {BS, LEFT}, "abc", 0},
        {"abc", 2, {BS}, "ac", 1},
        {"abc", 1, {DEL}, "ac", 1},
        {"abc", 3, {DEL, RIGHT}, "abc", 3},
        {"abc", 1, {HOME}, "abc", 0},
        {"abc", 1, {END, LEFT, LEFT}, "abc", 1},
        {"abc", 1, {RIGHT}, "abc", 2},
    };
    strGameDialogBox* d = GAME_DIALOG_BOX___Create(DIALOG_NAME);
    ASSERT_NE(d, nullptr);
    GAME_DIALOG_BOX___ON(d);
    d->iMaxLength = 16;
    for (const auto& c : cases)
    {
        snprintf(d->szTypedName, sizeof(d->szTypedName), "%s", c.sName.c_str());
        d->iCaret = c.iCaret;
        Type(d, c.keys);
        EXPECT_EQ(std::string(d->szTypedName), c.sAfter) << c.sName << " caret " << c.iCaret;
        EXPECT_EQ(d->iCaret, c.iCaretAfter) << c.sName << " caret " << c.iCaret;
        EXPECT_EQ(rKeyboardInputCharacters[0], 0);
    }
    // The name row follows the typing.
    EXPECT_NE(d->pTexts[DIALOG_LINE_NAME], nullptr);
    GAME_DIALOG_BOX___Destroy(&d);
    EXPECT_EQ(d, nullptr);
}

TEST_F(DialogBox, ACaretIsPlacedByAClickInTheField)
{
    strGameDialogBox* d = GAME_DIALOG_BOX___Create(DIALOG_NAME);
    GAME_DIALOG_BOX___ON(d);
    d->iMaxLength = 16;
    snprintf(d->szTypedName, sizeof(d->szTypedName), "WWWiii");
    const int iWidth3 = GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, "WWW");
    ASSERT_GT(iWidth3, 0);
    struct
    {
        int x, y;
        int iCaret;
    } cases[] = {
        {180, 300, 0},             // the left edge
        {180 + iWidth3, 300, 2},   // the first prefix as wide as the distance: one before it
        {610, 300, 6},             // beyond the name: its end
        {180 + iWidth3, 270, 4},   // above the field: the caret stays
    };
    for (const auto& c : cases)
    {
        d->iCaret = 4;
        WIDGET_TEST___Frame(c.x, c.y, false);
        GAME_DIALOG_BOX___Update(d);
        WIDGET_TEST___Frame(c.x, c.y, true);
        GAME_DIALOG_BOX___Update(d);
        EXPECT_EQ(d->iCaret, c.iCaret) << c.x << "," << c.y;
    }
    GAME_DIALOG_BOX___Destroy(&d);
}

TEST_F(DialogBox, EveryKindAnswersAClickReleasedOnItsButton)
{
    struct
    {
        int iKind, x, y, iResult;
    } cases[] = {
        {DIALOG_NAME, 265, 375, DIALOG_RESULT_OK},
        {DIALOG_NAME, 535, 375, DIALOG_RESULT_CANCEL},
        {DIALOG_SUMMARY, 400, 423, DIALOG_RESULT_OK},
        {DIALOG_YES_NO, 300, 370, DIALOG_RESULT_YES},
        {DIALOG_YES_NO, 500, 370, DIALOG_RESULT_NO},
        {DIALOG_READY, 400, 370, DIALOG_RESULT_OK},
        {DIALOG_SAVE, 400, 300, DIALOG_RESULT_CONTINUE},
        {DIALOG_SAVE, 400, 370, DIALOG_RESULT_NEW_GAME},
        {DIALOG_SAVE, 400, 440, DIALOG_RESULT_CANCEL},
        {DIALOG_MESSAGE, 400, 370, DIALOG_RESULT_OK},
        {DIALOG_CREDITS, 400, 470, DIALOG_RESULT_OK},
        {DIALOG_LANGUAGE, 400, 370, DIALOG_RESULT_OK},
        {DIALOG_PROFILE, 400, 400, DIALOG_RESULT_OK},
    };
    for (const auto& c : cases)
    {
        strGameDialogBox* d = GAME_DIALOG_BOX___Create(c.iKind);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(GAME_DIALOG_BOX___Update(d), DIALOG_RESULT_NONE); // off: nothing
        GAME_DIALOG_BOX___ON(d);
        if (c.iKind == DIALOG_NAME)
            d->pButtons[c.x < 400 ? DIALOG_OK2 : DIALOG_OK]->bDisabled = 1; // the owner keeps one OK
        EXPECT_EQ(ClickAndRelease(d, c.x, c.y, c.x, c.y), c.iResult) << "kind " << c.iKind << " at " << c.x;
        EXPECT_EQ(ClickAndRelease(d, c.x, c.y, 10, 10), DIALOG_RESULT_NONE) << "kind " << c.iKind;
        EXPECT_EQ(ClickAndRelease(d, 10, 10, c.x, c.y), DIALOG_RESULT_NONE) << "kind " << c.iKind;
        GAME_DIALOG_BOX___Destroy(&d);
    }
    EXPECT_EQ(GAME_DIALOG_BOX___Create(DIALOG_KIND_COUNT), nullptr);
}

// The authors list writes its many rows in the tiny font; every other
// kind keeps its rows (titles, the name, the summary) in the small font.
TEST_F(DialogBox, RowsAreWrittenInTheirKindsFont)
{
    ASSERT_NE(hRodedizeFontTiny, nullptr);
    for (int iKind = 0; iKind < DIALOG_KIND_COUNT; ++iKind)
    {
        strGameDialogBox* d = GAME_DIALOG_BOX___Create(iKind);
        ASSERT_NE(d, nullptr);
        GAME_DIALOG_BOX___SetRow(d, 5, "Row", 0xFFFFFFFF);
        ASSERT_NE(d->pTexts[5], nullptr);
        EXPECT_EQ(d->pTexts[5]->pFont, iKind == DIALOG_CREDITS ? hRodedizeFontTiny : hRodedizeFontSmall) << iKind;
        GAME_DIALOG_BOX___Destroy(&d);
    }
}

// Enter presses the focused button, which starts on OK and, with OK disabled, sits on cancel.
TEST_F(DialogBox, EnterPressesTheNameEntrysFocusedButton)
{
    strGameDialogBox* d = GAME_DIALOG_BOX___Create(DIALOG_NAME);
    for (bool bEnabled : {true, false})
    {
        GAME_DIALOG_BOX___ON(d);
        d->pButtons[DIALOG_OK2]->bDisabled = 1;
        d->pButtons[DIALOG_OK]->bDisabled = !bEnabled;
        WIDGET_TEST___Frame(0, 0, false);
        rKeyboard[VK_RETURN] = 1;
        EXPECT_EQ(GAME_DIALOG_BOX___Update(d), bEnabled ? DIALOG_RESULT_OK : DIALOG_RESULT_CANCEL);
        rKeyboard[VK_RETURN] = 0;
    }
    GAME_DIALOG_BOX___Destroy(&d);
}

TEST_F(DialogBox, PanelHasASoftRoundedEdgeAndGrowsIn)
{
    strGameDialogBox* d = GAME_DIALOG_BOX___Create(DIALOG_MESSAGE);
    ASSERT_NE(d->pBackground, nullptr);
    EXPECT_EQ(d->pBackground->iWidth, 440);
    EXPECT_EQ(d->pBackground->iHeight, 260);
    GAME_DIALOG_BOX___ON(d);
    rClearAllSprites();
    GAME_DIALOG_BOX___Render(d);
    const strDrawSpriteParams* s = SpriteOf(d->pBackground);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->dXScale, 0.1);
    EXPECT_EQ(s->dwColor, 0x009A9A9Au);
    GameState.dFrameTime = 0.1;
    for (int i = 0; i < 2; ++i)
        GAME_DIALOG_BOX___Update(d);
    rClearAllSprites();
    GAME_DIALOG_BOX___Render(d);
    s = SpriteOf(d->pBackground);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->dXScale, 1.0);
    EXPECT_EQ(s->dwColor, 0xFF9A9A9Au);
    rClearAllSprites();
    GAME_DIALOG_BOX___Destroy(&d);
}

// Letters of the active code page are typed as they are; in the western code page a letter it
// lacks comes in as its plain letter. Nothing is dropped.
TEST_F(DialogBox, TheActiveCodePagesLettersAreTyped)
{
    struct
    {
        int iCodePage;
        std::string sStored;
    } cases[] = {
        {CODE_PAGE_1250, "Ren\xe9" "e \xafuk"},
        {CODE_PAGE_1252, "Ren\xe9" "e Zuk"},
    };
    strGameDialogBox* d = GAME_DIALOG_BOX___Create(DIALOG_NAME);
    GAME_DIALOG_BOX___ON(d);
    d->iMaxLength = 16;
    for (const auto& c : cases)
    {
        iActiveWindowsCodePage = c.iCodePage;
        d->szTypedName[0] = 0;
        d->iCaret = 0;
        std::vector<int> codes;
        for (const char* p = "Ren\xc3\xa9" "e \xc5\xbbuk"; *p;)
            codes.push_back(PLAYER___TypedNameCharacter(c.iCodePage, PLATFORM_INPUT___NextCodePoint(&p)));
        Type(d, codes);
        EXPECT_EQ(std::string(d->szTypedName), c.sStored) << c.iCodePage;
    }
    iActiveWindowsCodePage = CODE_PAGE_1252;
    GAME_DIALOG_BOX___Destroy(&d);
}

// Sixteen of a wide letter do not fit the 440-pixel field: typing stops where the next one would
// run past its right edge, and the name and the caret stay inside it.
TEST_F(DialogBox, TypingStopsAtTheFieldsDrawnWidth)
{
    const int FIELD_RIGHT = 620;
    strGameDialogBox* d = GAME_DIALOG_BOX___Create(DIALOG_NAME);
    GAME_DIALOG_BOX___ON(d);
    d->iMaxLength = 16;
    Type(d, std::vector<int>(16, 'W'));
    const int n = static_cast<int>(strlen(d->szTypedName));
    EXPECT_LT(n, 16);
    EXPECT_GT(n, 8);
    EXPECT_EQ(d->iCaret, n);
    Type(d, {'W'});
    EXPECT_EQ(static_cast<int>(strlen(d->szTypedName)), n) << "a refused letter stays refused";
    rClearAllSprites();
    GAME_DIALOG_BOX___Render(d);
    const strDrawSpriteParams* pName = SpriteOf(d->pTexts[DIALOG_LINE_NAME]->pTexture);
    const strDrawSpriteParams* pCaret = SpriteOf(d->pCaret);
    ASSERT_NE(pName, nullptr);
    ASSERT_NE(pCaret, nullptr);
    EXPECT_LE(pName->iX + d->pTexts[DIALOG_LINE_NAME]->pTexture->iWidth, FIELD_RIGHT);
    EXPECT_LE(pCaret->iX + pCaret->iWidth, FIELD_RIGHT);
    rClearAllSprites();
    GAME_DIALOG_BOX___Destroy(&d);
}
