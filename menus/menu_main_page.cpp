// The main page.
#include "menus/menu_main_page.h"

#include "data/localization.h"
#include "data/player.h"
#include "engine/texture.h"
#include "menus/menu_mechanics.h"
#include "ui/dialog_box.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/menu_widgets.h"

#include <cstdio>

namespace {
// The enum order is each button's index in Page.pButtons, and from MAIN_OPTIONS on it is also the
// column slot a small button takes when none is hidden; MAIN_COUNT is the number of buttons.
enum { MAIN_CHANGE_USER, MAIN_PLAY, MAIN_OPTIONS, MAIN_HELP, MAIN_LANGUAGE, MAIN_AUTHORS, MAIN_EXIT, MAIN_COUNT };
// Draw order handed to MENU_WIDGETS___SetText for the welcome and name texts.
const int ORDER_TEXT = 109;
// The small buttons stand in a column, one slot apart, closing up over a hidden one.
const int SMALL_BUTTON_CX = 400, SMALL_BUTTON_HALF_WIDTH = 150, SMALL_BUTTON_HALF_HEIGHT = 22;
// A slot's centre is SMALL_BUTTON_STEP * slot + SMALL_BUTTON_TOP, so Options in slot 3 centres at
// 39 * 3 + 260 = 377 and Exit in slot 6 at 494.
const int SMALL_BUTTON_STEP = 39, SMALL_BUTTON_TOP = 260;
const uint32_t WELCOME_COLOUR = 0xFFFFFFFF, NAME_COLOUR = 0xFFFFE0A0;

// What the page made at loading and keeps until the shutdown.
struct strMainPage
{
    // Makes a second MENU_MAIN_PAGE___Init return without building the buttons again; DeInit
    // clears it through Init so a later Init rebuilds.
    bool bInitted;
    strMenuMechanics Page;
    // Both texts stay null until MENU_MAIN_PAGE___RefreshWelcome builds them, and RenderWelcome
    // draws nothing while either is null.
    strGameText* pWelcome;
    strGameText* pActiveName;
    // Only nulls the pointers and never destroys anything, so DeInit destroys first and calls this
    // afterwards.
    void Init()
    {
        bInitted = false;
        Page.Init();
        pWelcome = pActiveName = nullptr;
    }
};
// The dialogs the page opens on demand; each lives until it is answered.
struct strMainPageDialogs
{
    // Null while no such dialog is open; Update polls each one while it is on, and the close call
    // is handed the field's address.
    strGameDialogBox* pAuthors;
    strGameDialogBox* pExitQuestion;
    void Init() { pAuthors = pExitQuestion = nullptr; }
};
strMainPage MainPage;
strMainPageDialogs Dialogs;

// For example, slot 4 gives 39 * 4 + 260 = 416.
int SmallButtonCentreY(int iSlot)
{
    return SMALL_BUTTON_STEP * iSlot + SMALL_BUTTON_TOP;
}

// Every small button is first placed at its full-column slot; ArrangeButtons then moves the
// visible ones up over a hidden one.
void CreateButtons()
{
    strMenuMechanics& m = MainPage.Page;
    m.iButtonCount = MAIN_COUNT;
    m.iMainButton = MAIN_PLAY;
    m.iBackButton = MAIN_EXIT; // backing out of the main page asks whether to leave the game
    m.pButtons[MAIN_CHANGE_USER] = MENU_WIDGETS___CreateCaptionButton(400 - 290, 95 - 22, 400 + 290, 95 + 22, "click_here_to_change_user", GAMEBUTTON_FONT_TINY);
    m.pButtons[MAIN_PLAY] = MENU_WIDGETS___CreateCentredButton(400, 207, 200, 27, "play", GAMEBUTTON_FONT_SMALL);
    // Indexed by i - MAIN_OPTIONS, so these keys must keep the enum's order from MAIN_OPTIONS to
    // MAIN_EXIT.
    const char* KEYS[] = {"options", "help", "change_language", "authors", "exit"};
    for (int i = MAIN_OPTIONS; i < MAIN_COUNT; i++)
        m.pButtons[i] = MENU_WIDGETS___CreateCentredButton(SMALL_BUTTON_CX, SmallButtonCentreY(i), SMALL_BUTTON_HALF_WIDTH,
                                                           SMALL_BUTTON_HALF_HEIGHT, KEYS[i - MAIN_OPTIONS], GAMEBUTTON_FONT_TINY);
}

// The language button is hidden when the installation fixes the language.
bool ButtonShown(int i)
{
    return i != MAIN_LANGUAGE || !bDisableLanguageChange;
}

// The small buttons close up over the hidden ones, which take no input.
void ArrangeButtons()
{
    // iSlot counts only the shown small buttons. With Language hidden, Authors moves from slot 5
    // to slot 4 (centre 416) and Exit from slot 6 to slot 5 (centre 455).
    int iSlot = MAIN_OPTIONS;
    for (int i = MAIN_OPTIONS; i < MAIN_COUNT; i++)
    {
        strGameButton* b = MainPage.Page.pButtons[i];
        GAMEBUTTON___SetVisiblity(b, ButtonShown(i));
        if (b)
            b->bDisabled = !ButtonShown(i);
        if (!ButtonShown(i))
            continue;
        // The call is given the top-left corner, the centre less the half sizes: slot 4 gives x
        // 250 and y 394.
        GAMEBUTTON___MoveToPosition(b, SMALL_BUTTON_CX - SMALL_BUTTON_HALF_WIDTH,
                                    SmallButtonCentreY(iSlot) - SMALL_BUTTON_HALF_HEIGHT);
        iSlot++;
    }
}

// Three groups, each a heading and three credit lines (the team credited by role), a blank row
// between groups.
void OpenAuthors()
{
    const int GROUPS = 3, LINES = 3;
    const uint32_t HEADING_COLOUR = 0xA0FF3F3F, LINE_COLOUR = 0xFFFFFFFF;
    strGameDialogBox* p = Dialogs.pAuthors = GAME_DIALOG_BOX___Create(DIALOG_CREDITS);
    // The rows run from 0 with no gaps: three groups of a heading and three lines, plus two blank
    // rows, make 14.
    int iRow = 0;
    for (int g = 1; g <= GROUPS; g++)
    {
        if (g > 1)
            GAME_DIALOG_BOX___SetRow(p, iRow++, " ", LINE_COLOUR);
        char szKey[32];
        // The keys take the form dialog_authors_02 for a heading and dialog_authors_02_3 for a
        // line; both fit the 32-byte buffer.
        snprintf(szKey, sizeof(szKey), "dialog_authors_%02d", g);
        GAME_DIALOG_BOX___SetRow(p, iRow++, LOCALIZATION___GetText(szKey), HEADING_COLOUR);
        for (int l = 1; l <= LINES; l++)
        {
            snprintf(szKey, sizeof(szKey), "dialog_authors_%02d_%d", g, l);
            GAME_DIALOG_BOX___SetRow(p, iRow++, LOCALIZATION___GetText(szKey), LINE_COLOUR);
        }
    }
    // Switched on only after every row is set.
    GAME_DIALOG_BOX___ON(p);
}

// Yes leaves the page in view but deaf while the game fades out.
int UpdateExitQuestion()
{
    int r = MENU_WIDGETS___DialogAnswer(Dialogs.pExitQuestion, DIALOG_RESULT_NO);
    // Any answer other than yes or no leaves the question open and the page idle.
    if (r == DIALOG_RESULT_YES || r == DIALOG_RESULT_NO)
        MENU_WIDGETS___CloseDialog(&Dialogs.pExitQuestion);
    if (r != DIALOG_RESULT_YES)
        return MAIN_PAGE_RESULT_NONE;
    // Clearing bActive stops Update from reaching OnClicks from here on, while bVisible stays set
    // so Render still draws the page.
    MainPage.Page.bActive = false;
    return MAIN_PAGE_RESULT_QUIT;
}

// The first clicked button wins. Authors and Exit only open a dialog and return NONE, and Update
// polls that dialog from the next frame.
int OnClicks()
{
    strGameButton** b = MainPage.Page.pButtons;
    if (MENU_WIDGETS___Clicked(b[MAIN_CHANGE_USER]))
        return MAIN_PAGE_RESULT_CHANGE_USER;
    if (MENU_WIDGETS___Clicked(b[MAIN_PLAY]))
        return MAIN_PAGE_RESULT_PLAY;
    if (MENU_WIDGETS___Clicked(b[MAIN_OPTIONS]))
        return MAIN_PAGE_RESULT_OPTIONS;
    if (MENU_WIDGETS___Clicked(b[MAIN_HELP]))
        return MAIN_PAGE_RESULT_HELP;
    // A hidden Language button never yields a result, even if it reports a click.
    if (MENU_WIDGETS___Clicked(b[MAIN_LANGUAGE]) && ButtonShown(MAIN_LANGUAGE))
        return MAIN_PAGE_RESULT_LANGUAGE;
    if (MENU_WIDGETS___Clicked(b[MAIN_AUTHORS]))
        OpenAuthors();
    else if (MENU_WIDGETS___Clicked(b[MAIN_EXIT]))
        Dialogs.pExitQuestion =
            MENU_WIDGETS___OpenDialog(DIALOG_YES_NO, LOCALIZATION___GetText("are_you_sure_you_want_to_exit"));
    return MAIN_PAGE_RESULT_NONE;
}

void RenderWelcome()
{
    // Needs an active player and both texts.
    if (iActivePlayer < 0 || !MainPage.pWelcome || !MainPage.pActiveName)
        return;
    int w1 = MainPage.pWelcome->pTexture->iWidth, w2 = MainPage.pActiveName->pTexture->iWidth;
    // Centres the welcome, the gap and the name together on x 400: widths of 100 and 80 give x =
    // 400 - 185 / 2 = 308.
    int x = 400 - (w1 + MAIN_PAGE_WELCOME_NAME_GAP + w2) / 2;
    GAMEFONTS___RenderTextAt(MainPage.pWelcome, x, MENU_TITLE_LINE_Y, WELCOME_COLOUR, TEXT_ALIGN_LEFT);
    // The name is aligned right at x + w1 + gap + w2, 493 in that example, so its left edge lands
    // one gap after the welcome.
    GAMEFONTS___RenderTextAt(MainPage.pActiveName, x + w1 + MAIN_PAGE_WELCOME_NAME_GAP + w2, MENU_TITLE_LINE_Y, NAME_COLOUR,
                             TEXT_ALIGN_RIGHT);
}
} // namespace

void MENU_MAIN_PAGE___Init()
{
    if (MainPage.bInitted)
        return;
    MainPage.Init();
    Dialogs.Init();
    CreateButtons();
    // Must follow CreateButtons, because it moves and hides the buttons just made.
    ArrangeButtons();
    MainPage.bInitted = true;
}

void MENU_MAIN_PAGE___DeInit()
{
    MENU_MECHANICS___DestroyButtons(&MainPage.Page);
    GAMEFONTS___DestroyText(&MainPage.pWelcome);
    GAMEFONTS___DestroyText(&MainPage.pActiveName);
    GAME_DIALOG_BOX___Destroy(&Dialogs.pAuthors);
    GAME_DIALOG_BOX___Destroy(&Dialogs.pExitQuestion);
    // Resets the pointers and bInitted after the destroys, so Init can build everything again.
    MainPage.Init();
    Dialogs.Init();
}

void MENU_MAIN_PAGE___Start()
{
    // Starts the focus on Play, the page's iMainButton.
    MENU_MECHANICS___Show(&MainPage.Page);
}

void MENU_MAIN_PAGE___Exit()
{
    MENU_MECHANICS___Hide(&MainPage.Page);
}

bool MENU_MAIN_PAGE___IsActive()
{
    return MainPage.Page.bActive;
}

bool MENU_MAIN_PAGE___IsVisible()
{
    return MainPage.Page.bVisible;
}

void MENU_MAIN_PAGE___RefreshWelcome()
{
    const char* szWelcome = LOCALIZATION___GetText("welcome");
    MENU_WIDGETS___SetText(&MainPage.pWelcome, true, szWelcome, ORDER_TEXT);
    // The name gets the width of the title line left over after the welcome and the gap, so the
    // whole line fits; FitText shortens the name into szName to fit that width.
    const int iNameWidth = MENU_TITLE_LINE_WIDTH - MAIN_PAGE_WELCOME_NAME_GAP -
                           GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, szWelcome);
    char szName[sizeof(Player.szName) + 4];
    // With no active player an empty name is fitted; RenderWelcome draws nothing in that case
    // anyway.
    GAMEFONTS___FitText(hRodedizeFontSmall, iActivePlayer >= 0 ? Player.szName : "", iNameWidth, szName, sizeof(szName));
    MENU_WIDGETS___SetText(&MainPage.pActiveName, true, szName, ORDER_TEXT);
}

int MENU_MAIN_PAGE___Update()
{
    // While the authors list is on, nothing else runs, not even the reset of the page's buttons.
    if (GAME_DIALOG_BOX___IsOn(Dialogs.pAuthors))
    {
        if (MENU_WIDGETS___DialogAnswer(Dialogs.pAuthors, DIALOG_RESULT_OK) == DIALOG_RESULT_OK)
            MENU_WIDGETS___CloseDialog(&Dialogs.pAuthors);
        return MAIN_PAGE_RESULT_NONE;
    }
    // Only one dialog can be on at a time: OnClicks, which opens them, is not reached while either
    // is on.
    if (GAME_DIALOG_BOX___IsOn(Dialogs.pExitQuestion))
        return UpdateExitQuestion();
    MENU_MECHANICS___Update(&MainPage.Page); // the buttons of a page out of play rest
    return MainPage.Page.bActive ? OnClicks() : MAIN_PAGE_RESULT_NONE;
}

void MENU_MAIN_PAGE___Render()
{
    if (MainPage.Page.bVisible)
    {
        RenderButtons(&MainPage.Page);
        RenderWelcome();
    }
    // The dialogs are passed to render whether or not the page is visible.
    GAME_DIALOG_BOX___Render(Dialogs.pExitQuestion);
    GAME_DIALOG_BOX___Render(Dialogs.pAuthors);
}

const char* MENU_MAIN_PAGE___DialogName()
{
    if (GAME_DIALOG_BOX___IsOn(Dialogs.pExitQuestion))
        return "exit_question";
    if (GAME_DIALOG_BOX___IsOn(Dialogs.pAuthors))
        return "authors";
    return nullptr;
}
