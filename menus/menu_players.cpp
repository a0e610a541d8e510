// The change-user page and the name entry.
#include "menus/menu_players.h"

#include "data/localization.h"
#include "data/player.h"
#include "engine/console.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "menus/menu_mechanics.h"
#include "ui/dialog_box.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/menu_widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
enum { USER_CREATE, USER_RENAME, USER_DELETE, USER_OK, USER_CANCEL, USER_COUNT };
// The keys walk the list's rows first (a stop of its own, above the buttons), then the buttons.
const int FOCUS_LIST = 0;
const int LIST_SLOTS = 5;
const int LIST_X1 = 170, LIST_X2 = 630, LIST_Y0 = 67, LIST_STEP = 38, LIST_SLOT_H = 36;
const int ORDER_LIST_PANEL = 104, ORDER_TEXT = 109;
const uint32_t PANEL_COLOUR = 0x50000000, CHOSEN_BAR_COLOUR = 0xA02FFF2F;
const uint32_t NAME_COLOUR = 0xFFFFFFFF, CHOSEN_NAME_COLOUR = 0xFFBAFFBA, POINTED_NAME_COLOUR = 0xFF00FF00;
// The keys' focus on a row: a light frame around it and the name in the focused buttons' colour.
const uint32_t FOCUS_FRAME_COLOUR = 0xE0FFF0C0;
const int FOCUS_FRAME_WIDTH = 2;
const char* const DEFAULT_NAME = "Player";

// What the page made at loading and keeps until the shutdown.
struct strPlayersPage
{
    bool bInitted;
    strMenuMechanics Page;
    strGameButton* pArrowUp;
    strGameButton* pArrowDown;
    strTexture* pPanel; // the list's dark panel and the chosen row's bar
    strGameText* pNames[LIST_SLOTS];
    strGameDialogBox* pNameEntry;
    void Init()
    {
        bInitted = false;
        Page.Init();
        pArrowUp = pArrowDown = nullptr;
        pPanel = nullptr;
        for (strGameText*& t : pNames)
            t = nullptr;
        pNameEntry = nullptr;
    }
};
// Where the list stands and what is being asked: set when the page opens or a dialog is opened.
struct strPlayersChoice
{
    int iChosen;       // the profile chosen in the list, -1 for none
    int iFirstShown;   // the profile in the top row
    int iPointedSlot;  // the row under the mouse, -1 for none
    int iFocusedSlot;  // the row the keys' focus is on, -1 for none
    bool bRename;      // the name entry renames the chosen profile
    bool bForced;      // the name entry takes no cancel
    strGameDialogBox* pDeleteQuestion;
    void Init()
    {
        iChosen = -1;
        iFirstShown = 0;
        iPointedSlot = iFocusedSlot = -1;
        bRename = bForced = false;
        pDeleteQuestion = nullptr;
    }
};
strPlayersPage Loaded;
strPlayersChoice Choice;

strGameButton* CreateArrow(int x1, int y1, int x2, int y2, const char* szFile)
{
    strGameButtonParams p;
    MENU_WIDGETS___InitOwnButtonParams(&p, x1, y1, x2, y2);
    snprintf(p.szTextureFile, sizeof(p.szTextureFile), "%s", szFile);
    p.bParticles = 0;
    return GAMEBUTTON___Create(&p);
}

void CreateButtons()
{
    strMenuMechanics& u = Loaded.Page;
    u.iButtonCount = USER_COUNT;
    u.iBackButton = USER_CANCEL;
    const int CY[] = {300, 348, 396, 465, 513};
    const int HW[] = {230, 155, 155, 140, 140};
    const char* KEYS[] = {"create_new", "rename", "delete", "ok", "cancel"};
    for (int i = 0; i < USER_COUNT; i++)
        u.pButtons[i] = MENU_WIDGETS___CreateCentredButton(400, CY[i], HW[i], 27, KEYS[i], GAMEBUTTON_FONT_SMALL);
    Loaded.pArrowUp = CreateArrow(640, 67, 660, 152, "strzalka_w_gore_2.bmp");
    Loaded.pArrowDown = CreateArrow(640, 172, 660, 257, "strzalka_w_dol_2.bmp");
    strGameButton* const FOCUS_ORDER[] = {nullptr, u.pButtons[USER_CREATE], u.pButtons[USER_RENAME],
                                          u.pButtons[USER_DELETE], u.pButtons[USER_OK], u.pButtons[USER_CANCEL]};
    MENU_MECHANICS___SetFocusOrder(&u, FOCUS_ORDER, sizeof(FOCUS_ORDER) / sizeof(FOCUS_ORDER[0]));
    u.iMainButton = FOCUS_LIST + 1 + USER_OK;
}

bool ChosenProfileExists()
{
    int p = Choice.iChosen;
    return p >= 0 && p < PLAYER_MAX_PROFILES && PlayersTab[p];
}

// ---- the list ----
void RefreshNames()
{
    for (int s = 0; s < LIST_SLOTS; s++)
    {
        int i = Choice.iFirstShown + s;
        GAMEFONTS___DestroyText(&Loaded.pNames[s]);
        if (i < PLAYER_MAX_PROFILES && PlayersTab[i])
            MENU_WIDGETS___SetText(&Loaded.pNames[s], true, PlayersTab[i]->szName, ORDER_TEXT);
    }
}

// Chooses profile p (or none) and scrolls so that it shows in the bottom row or above.
void ChooseProfile(int p)
{
    Choice.iChosen = p;
    Choice.iFirstShown = p >= 0 ? std::max(0, p - (LIST_SLOTS - 1)) : 0;
    RefreshNames();
}

int SlotTop(int s)
{
    return LIST_STEP * s + LIST_Y0;
}

bool InSlot(int s)
{
    int y = SlotTop(s);
    return rMousePosX >= LIST_X1 && rMousePosX <= LIST_X2 && rMousePosY >= y && rMousePosY <= y + LIST_SLOT_H;
}

void UpdateList()
{
    Choice.iPointedSlot = -1;
    bool bChosen = false;
    // While the keys drive, the resting pointer points at nothing: the focus shows instead.
    for (int s = 0; s < LIST_SLOTS && !rInputDrivenByKeys(); s++)
    {
        int i = Choice.iFirstShown + s;
        if (i >= PLAYER_MAX_PROFILES || !PlayersTab[i] || !InSlot(s))
            continue;
        Choice.iPointedSlot = s;
        if (rMouseLeftClicked())
        {
            Choice.iChosen = i;
            INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
            bChosen = true;
        }
    }
    if (!bChosen && !rMouseLeftButton && rMouseLeftButton_LastFrame)
        INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
}

// Page Up and Page Down (the pad's shoulders) choose the profile before or after the chosen one
// at once; the focus follows.
void ChooseByKeys()
{
    int iStep = 0;
    if (rKeyWentDown(VK_NEXT) || rKeyWentDown(VK_PAD_RIGHT_SHOULDER))
        iStep = 1;
    else if (rKeyWentDown(VK_PRIOR) || rKeyWentDown(VK_PAD_LEFT_SHOULDER))
        iStep = -1;
    if (!iStep)
        return;
    for (int p = Choice.iChosen + iStep; p >= 0 && p < PLAYER_MAX_PROFILES; p += iStep)
        if (PlayersTab[p])
        {
            INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
            ChooseProfile(p);
            Loaded.Page.Focus.Items.iItem = p;
            return;
        }
}

// The rows as a stop of the focus: the focused row is scrolled into view and lit as under the
// pointer; Enter or pad A chooses it.
void SetFocusRows()
{
    BUTTON_FOCUS___SetItems(&Loaded.Page.Focus, FOCUS_LIST, PLAYER___CountPlayers(), 1);
}

void FollowFocus()
{
    Choice.iFocusedSlot = -1;
    const int iPicked = BUTTON_FOCUS___PickedItem(&Loaded.Page.Focus);
    if (iPicked >= 0)
    {
        Choice.iChosen = iPicked;
        INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
    }
    const int iShown = BUTTON_FOCUS___ShownItem(&Loaded.Page.Focus);
    if (iShown < 0)
        return;
    const int iFirst = std::min(iShown, std::max(Choice.iFirstShown, iShown - (LIST_SLOTS - 1)));
    if (iFirst != Choice.iFirstShown)
    {
        Choice.iFirstShown = iFirst;
        RefreshNames();
    }
    Choice.iFocusedSlot = iShown - iFirst;
}

void UpdateArrows()
{
    GAMEBUTTON___Update(Loaded.pArrowUp);
    GAMEBUTTON___Update(Loaded.pArrowDown);
    bool bMoved = false;
    if (MENU_WIDGETS___Clicked(Loaded.pArrowUp) && Choice.iFirstShown > 0)
    {
        Choice.iFirstShown--;
        bMoved = true;
    }
    if (MENU_WIDGETS___Clicked(Loaded.pArrowDown) && PLAYER___CountPlayers() - Choice.iFirstShown > LIST_SLOTS)
    {
        Choice.iFirstShown++;
        bMoved = true;
    }
    if (bMoved)
        RefreshNames();
}

void RenderFocusFrame(int y)
{
    const int x = LIST_X1 - FOCUS_FRAME_WIDTH, w = LIST_X2 - LIST_X1 + 2 * FOCUS_FRAME_WIDTH;
    rDrawSpriteRect(Loaded.pPanel, x, y - FOCUS_FRAME_WIDTH, w, FOCUS_FRAME_WIDTH, FOCUS_FRAME_COLOUR);
    rDrawSpriteRect(Loaded.pPanel, x, y + LIST_SLOT_H, w, FOCUS_FRAME_WIDTH, FOCUS_FRAME_COLOUR);
    rDrawSpriteRect(Loaded.pPanel, x, y, FOCUS_FRAME_WIDTH, LIST_SLOT_H, FOCUS_FRAME_COLOUR);
    rDrawSpriteRect(Loaded.pPanel, x + w - FOCUS_FRAME_WIDTH, y, FOCUS_FRAME_WIDTH, LIST_SLOT_H,
                    FOCUS_FRAME_COLOUR);
}

void RenderList()
{
    rDrawSpriteRect(Loaded.pPanel, 168, 65, 464, 194, PANEL_COLOUR);
    for (int s = 0; s < LIST_SLOTS; s++)
    {
        if (!Loaded.pNames[s])
            continue;
        int y = SlotTop(s);
        bool bChosen = Choice.iFirstShown + s == Choice.iChosen;
        if (bChosen)
            rDrawSpriteRect(Loaded.pPanel, LIST_X1, y, LIST_X2 - LIST_X1, LIST_SLOT_H, CHOSEN_BAR_COLOUR);
        uint32_t c = s == Choice.iPointedSlot ? POINTED_NAME_COLOUR : (bChosen ? CHOSEN_NAME_COLOUR : NAME_COLOUR);
        if (s == Choice.iFocusedSlot)
        {
            RenderFocusFrame(y);
            c = GAMEBUTTON_FOCUS_CAPTION_COLOUR;
        }
        int iTextY = y + LIST_SLOT_H / 2 - (hRodedizeFontSmall->iTextTop + hRodedizeFontSmall->iTextBottom) / 2;
        GAMEFONTS___RenderTextAt(Loaded.pNames[s], 400, iTextY, c, TEXT_ALIGN_CENTER);
    }
    GAMEBUTTON___Render(Loaded.pArrowUp);
    GAMEBUTTON___Render(Loaded.pArrowDown);
}

// ---- the name entry ----
void OpenNameEntry(bool bForRename, bool bForced)
{
    strGameDialogBox* p = Loaded.pNameEntry;
    if (!p)
        return;
    Choice.bRename = bForRename;
    Choice.bForced = bForced;
    GAME_DIALOG_BOX___ON(p);
    // The dialog edits the name itself; it starts from the chosen profile's name on a rename.
    snprintf(p->szTypedName, sizeof(p->szTypedName), "%s",
             bForRename && ChosenProfileExists() ? PlayersTab[Choice.iChosen]->szName : "");
    p->iMaxLength = std::min<int>(PLAYER_NAME_CHARS, DIALOG_NAME_SIZE - 1);
    p->iCaret = (int)strlen(p->szTypedName);
    p->bRename = bForRename;
    p->bRefreshName = 1;
    // A forced entry has one centred OK; otherwise OK and cancel side by side.
    const bool bShown[3] = {!bForced, !bForced, bForced}; // DIALOG_OK, DIALOG_CANCEL, DIALOG_OK2
    for (int i = DIALOG_OK; i <= DIALOG_OK2; i++)
        if (p->pButtons[i])
        {
            GAMEBUTTON___SetVisiblity(p->pButtons[i], bShown[i]);
            p->pButtons[i]->bDisabled = !bShown[i];
        }
}

void ConfirmName()
{
    const char* szTypedName = Loaded.pNameEntry->szTypedName;
    if (Choice.bRename)
    {
        if (ChosenProfileExists() && szTypedName[0] && !PLAYER___RenamePlayer(Choice.iChosen, szTypedName))
            Console.Print("ERROR in menu_players: the profile could not be renamed");
    }
    else
    {
        int idx = PLAYER___AddPlayer(szTypedName[0] ? szTypedName : DEFAULT_NAME);
        if (idx < 0)
            Console.Print("ERROR in menu_players: no new profile could be created");
        else
        {
            ChooseProfile(idx);
            if (Choice.bForced)
                PLAYER___ChangeActivePlayer(idx);
        }
    }
    RefreshNames();
}

// ---- the delete question ----
// It names the profile on a line of its own below the question; a '^' typed into a name must not
// break it.
void OpenDeleteQuestion(const char* szName)
{
    char szShownName[GAMEBUTTON_TEXT_SIZE];
    snprintf(szShownName, sizeof(szShownName), "%s", szName);
    std::replace(szShownName, szShownName + strlen(szShownName), '^', ' ');
    char szText[GAMEBUTTON_TEXT_SIZE];
    snprintf(szText, sizeof(szText), "%s^%s", LOCALIZATION___GetText("are_you_sure_you_want_to_delete"), szShownName);
    Choice.pDeleteQuestion = MENU_WIDGETS___OpenDialog(DIALOG_YES_NO, szText);
    // A profile deleted is gone: a stray Enter or A must not do it.
    GAME_DIALOG_BOX___StartFocusOn(Choice.pDeleteQuestion, DIALOG_NO);
}

void DeleteChosenProfile()
{
    if (!PLAYER___DeletePlayer(Choice.iChosen))
        Console.Print("ERROR in menu_players: the profile's files could not all be deleted");
    ChooseProfile(std::min(Choice.iChosen, PLAYER___CountPlayers() - 1));
    // Without its active profile the game would ask for a new name although others are there:
    // the profile now chosen in the list takes over.
    if (iActivePlayer < 0 && ChosenProfileExists())
        PLAYER___ChangeActivePlayer(Choice.iChosen);
}

void UpdateDeleteQuestion()
{
    int r = MENU_WIDGETS___DialogAnswer(Choice.pDeleteQuestion, DIALOG_RESULT_NO);
    if (r == DIALOG_RESULT_YES && ChosenProfileExists())
        DeleteChosenProfile();
    if (r == DIALOG_RESULT_YES || r == DIALOG_RESULT_NO)
        MENU_WIDGETS___CloseDialog(&Choice.pDeleteQuestion);
}

int OnClicks()
{
    strGameButton** b = Loaded.Page.pButtons;
    if (MENU_WIDGETS___Clicked(b[USER_CREATE]))
        OpenNameEntry(false, false);
    else if (MENU_WIDGETS___Clicked(b[USER_RENAME]) && ChosenProfileExists())
        OpenNameEntry(true, false);
    else if (MENU_WIDGETS___Clicked(b[USER_DELETE]) && ChosenProfileExists())
        OpenDeleteQuestion(PlayersTab[Choice.iChosen]->szName);
    else if (MENU_WIDGETS___Clicked(b[USER_OK]) || MENU_WIDGETS___Clicked(b[USER_CANCEL]))
    {
        if (MENU_WIDGETS___Clicked(b[USER_OK]) && ChosenProfileExists() && Choice.iChosen != iActivePlayer)
            PLAYER___ChangeActivePlayer(Choice.iChosen);
        // With a single profile there is nobody else to be: cancel makes it the active one.
        else if (MENU_WIDGETS___Clicked(b[USER_CANCEL]) && iActivePlayer < 0 && PLAYER___CountPlayers() == 1)
            PLAYER___ChangeActivePlayer(0);
        return PLAYERS_RESULT_DONE;
    }
    return PLAYERS_RESULT_NONE;
}
} // namespace

void MENU_PLAYERS___Init()
{
    if (Loaded.bInitted)
        return;
    Loaded.Init();
    Choice.Init();
    CreateButtons();
    ChooseProfile(iActivePlayer);
    Loaded.pPanel = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(4, 4, 0xFFFFFFFF, ORDER_LIST_PANEL);
    Loaded.pNameEntry = GAME_DIALOG_BOX___Create(DIALOG_NAME);
    Loaded.bInitted = true;
}

void MENU_PLAYERS___DeInit()
{
    MENU_MECHANICS___DestroyButtons(&Loaded.Page);
    GAMEBUTTON___Destroy(&Loaded.pArrowUp);
    GAMEBUTTON___Destroy(&Loaded.pArrowDown);
    rDestroyTexture(&Loaded.pPanel);
    for (strGameText*& t : Loaded.pNames)
        GAMEFONTS___DestroyText(&t);
    GAME_DIALOG_BOX___Destroy(&Loaded.pNameEntry);
    GAME_DIALOG_BOX___Destroy(&Choice.pDeleteQuestion);
    Loaded.Init();
    Choice.Init();
}

void MENU_PLAYERS___Start()
{
    MENU_MECHANICS___Show(&Loaded.Page);
    ChooseProfile(iActivePlayer);
    Loaded.Page.Focus.Items.iItem = std::max(0, iActivePlayer);
}

void MENU_PLAYERS___Exit()
{
    MENU_MECHANICS___Hide(&Loaded.Page);
}

bool MENU_PLAYERS___IsActive()
{
    return Loaded.Page.bActive;
}

int MENU_PLAYERS___Update()
{
    if (GAME_DIALOG_BOX___IsOn(Choice.pDeleteQuestion))
    {
        UpdateDeleteQuestion();
        return PLAYERS_RESULT_NONE;
    }
    if (Loaded.Page.bActive)
    {
        UpdateList();
        ChooseByKeys();
        UpdateArrows();
        SetFocusRows();
    }
    MENU_MECHANICS___Update(&Loaded.Page); // the buttons of a page out of play rest
    if (Loaded.Page.bActive)
        FollowFocus();
    return Loaded.Page.bActive ? OnClicks() : PLAYERS_RESULT_NONE;
}

void MENU_PLAYERS___Render()
{
    if (Loaded.Page.bVisible)
    {
        RenderButtons(&Loaded.Page);
        RenderList();
    }
    if (GAME_DIALOG_BOX___IsOn(Loaded.pNameEntry))
        MENU_PLAYERS___RenderNameEntry();
    GAME_DIALOG_BOX___Render(Choice.pDeleteQuestion);
}

void MENU_PLAYERS___ForceNameEntry()
{
    OpenNameEntry(false, true);
}

bool MENU_PLAYERS___IsNameEntryOn()
{
    return GAME_DIALOG_BOX___IsOn(Loaded.pNameEntry);
}

bool MENU_PLAYERS___IsNameEntryForced()
{
    return MENU_PLAYERS___IsNameEntryOn() && Choice.bForced;
}

int MENU_PLAYERS___UpdateNameEntry()
{
    int r = GAME_DIALOG_BOX___Update(Loaded.pNameEntry);
    if (r == DIALOG_RESULT_OK)
    {
        ConfirmName();
        GAME_DIALOG_BOX___OFF(Loaded.pNameEntry);
        return NAME_ENTRY_RESULT_CONFIRMED;
    }
    if (r != DIALOG_RESULT_NONE && !Choice.bForced)
        GAME_DIALOG_BOX___OFF(Loaded.pNameEntry);
    return NAME_ENTRY_RESULT_NONE;
}

void MENU_PLAYERS___RenderNameEntry()
{
    GAME_DIALOG_BOX___Render(Loaded.pNameEntry);
}

const char* MENU_PLAYERS___DialogName()
{
    if (MENU_PLAYERS___IsNameEntryOn())
        return "name_entry";
    if (GAME_DIALOG_BOX___IsOn(Choice.pDeleteQuestion))
        return "delete_question";
    return nullptr;
}
