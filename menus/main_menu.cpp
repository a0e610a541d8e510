// The main menu and the routing of its screens.
#include "menus/main_menu.h"

#include "audio/game_music.h"
#include "audio/sound_system.h"
#include "data/localization.h"
#include "data/player.h"
#include "data/savegame.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/version.h"
#include "gameplay/levels_params.h"
#include "gameplay/migawka.h"
#include "menus/choose_level.h"
#include "menus/menu_change_language.h"
#include "menus/menu_endless_mode.h"
#include "menus/menu_game_type.h"
#include "menus/menu_help_screen.h"
#include "menus/menu_level_chosen.h"
#include "menus/menu_mechanics.h"
#include "menus/menu_widgets.h"
#include "menus/picture_files.h"
#include "menus/plomienie_particles.h"
#include "story/story_intro.h"
#include "story/story_outro.h"
#include "ui/dialog_box.h"
#include "ui/fade_control.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Pages and their buttons.
enum { PAGE_MAIN, PAGE_OPTIONS, PAGE_CHANGE_USER, PAGE_COUNT };
enum { MAIN_CHANGE_USER, MAIN_PLAY, MAIN_OPTIONS, MAIN_HELP, MAIN_LANGUAGE, MAIN_AUTHORS, MAIN_EXIT, MAIN_COUNT };
enum { OPT_MUSIC_LABEL, OPT_SOUNDS_LABEL, OPT_FULLSCREEN, OPT_BACK, OPT_COUNT };
enum { USER_CREATE, USER_RENAME, USER_DELETE, USER_OK, USER_CANCEL, USER_COUNT };
// Dialog answers.
const int NAME_OK = 1;
const int YES = 3, NO = 4;
const int SAVE_CONTINUE = 5, SAVE_NEW_GAME = 6, SAVE_CANCEL = 2;
const int AUTHORS_OK = 1;
const int NOTICE_OK = 1;

const int LIST_SLOTS = 5;
const int LIST_X1 = 170, LIST_X2 = 630, LIST_Y0 = 67, LIST_STEP = 38, LIST_SLOT_H = 36;
const int ORDER_BACKGROUND = 100, ORDER_ADDITIVE = 101, ORDER_LIST_PANEL = 104, ORDER_TEXT = 109, ORDER_FADE = 120;
// The menu fades in quickly when it starts and slowly out behind the closing shutter.
const double FADE_IN_SPEED = 6.0, FADE_OUT_SPEED = 0.2;
// Bottom of the main pages: the maker's logo, the version in the corner, two optional pictures.
const int MAKER_LOGO_TOP = 545;
const int VERSION_RIGHT = 785, VERSION_TOP = 570;
const double VERSION_SCALE = 0.5;
const int MMLOGO1_CX = 193, MMLOGO1_CY = 552, MMLOGO2_CX = 607, MMLOGO2_CY = 551;
const int NEW_ADVENTURE_LIVES = 2;
const double FLICKER_RATE = 4.32;
const double TWO_PI = 6.283185307179586;
const int VOLUME_MAX = 100;
const int LEVEL_CHOSEN_BY_MAP = 1, LEVEL_CHOSEN_BY_SURVIVAL_TABLE = 2;
const int HELP_BEFORE_LEVEL = 0, HELP_FROM_MAIN_PAGE = 1;

bool bInitted = false;
bool bDirectStart = false;
bool g_bMainMenuActive = false;
bool g_bExiting = false;
bool g_bQuitRequested = false;
strMenuMechanics Pages[PAGE_COUNT] = {};
strGameButton* pButtonMusicVolume = nullptr;
strGameButton* pButtonSoundsVolume = nullptr;
strGameButton* pButtonWGore = nullptr;
strGameButton* pButtonWDol = nullptr;
strTexture* hTlo = nullptr;
strTexture* hTloAdditive = nullptr;
strTexture* hWycienienie = nullptr;
strTexture* hMakerLogo = nullptr;
strTexture* hMMlogo1 = nullptr;
strTexture* hMMlogo2 = nullptr;
strGameText* pGameVersion = nullptr;
strFadeControl* hFadeControl = nullptr;
double dAdditiveCoef = 0.0;
strGameText* hNames[LIST_SLOTS] = {};
strGameText* hWelcome = nullptr;
strGameText* hActiveName = nullptr;
strGameText* hOptionsTitle = nullptr;
strGameDialogBox* pEnterNewPlayerName = nullptr;
strGameDialogBox* pAreYouSureToExit = nullptr;
strGameDialogBox* pAreYouSureToDeletePlayer = nullptr;
strGameDialogBox* pSaveFound = nullptr;
strGameDialogBox* pAuthorsDialogBox = nullptr;
strGameDialogBox* pProfileNotice = nullptr;
bool bRename = false;
bool bNameEntryForced = false;
int co_zawolalo_menu_level_chosen = 0;
int co_zawolalo_menu_help_screen = HELP_FROM_MAIN_PAGE;
int PlayersNamesList_iMouseOverSlot = -1;
int PlayersNamesList_iActChosenPlayer = -1;
int PlayersNamesList_iStartingPlayer = 0;

bool Clicked(const strGameButton* b)
{
    return b && b->iState == GAMEBUTTON_CLICKED;
}

void ShowPage(int iPage)
{
    for (int i = 0; i < PAGE_COUNT; i++)
        Pages[i].bActive = Pages[i].bVisible = (i == iPage);
}

void HidePages()
{
    ShowPage(-1);
}

strGameButton* CreateSlider(int cy)
{
    strGameButtonParams p;
    p.Init();
    p.iType = GAMEBUTTON_SLIDER;
    p.iX1 = 520 - 75;
    p.iX2 = 520 + 75;
    p.iY1 = cy - 15;
    p.iY2 = cy + 15;
    p.iTextRenderOrder = ORDER_TEXT;
    p.iBorderRenderOrder = 107;
    p.iFrameRenderOrder = 106;
    p.iBackgroundRenderOrder = 105;
    p.bCommonTextures = 0;
    return GAMEBUTTON___Create(&p);
}

strGameButton* CreateArrow(int x1, int y1, int x2, int y2, const char* szFile)
{
    strGameButtonParams p;
    p.Init();
    p.iX1 = x1;
    p.iY1 = y1;
    p.iX2 = x2;
    p.iY2 = y2;
    snprintf(p.szTextureFile, sizeof(p.szTextureFile), "%s", szFile);
    p.iTextRenderOrder = ORDER_TEXT;
    p.iBorderRenderOrder = 107;
    p.iFrameRenderOrder = 106;
    p.iBackgroundRenderOrder = 105;
    p.bCommonTextures = 0;
    p.bParticles = 0;
    return GAMEBUTTON___Create(&p);
}

// "ver 1.06": the corner text and the log line at start.
const char* VersionText()
{
    static char szText[32];
    snprintf(szText, sizeof(szText), "ver %s", GAME_VERSION);
    return szText;
}

const char* FullScreenKey()
{
    return AllPlayersConfig.bFullscreen ? "switch_to_windowed" : "switch_to_fullscreen";
}

void CreatePages()
{
    strMenuMechanics& m = Pages[PAGE_MAIN];
    m.iButtonCount = MAIN_COUNT;
    m.pButtons[MAIN_CHANGE_USER] = MENU_WIDGETS___CreateCaptionButton(400 - 290, 95 - 22, 400 + 290, 95 + 22, "click_here_to_change_user", GAMEBUTTON_FONT_TINY);
    m.pButtons[MAIN_PLAY] = MENU_WIDGETS___CreateCentredButton(400, 207, 200, 27, "play", GAMEBUTTON_FONT_SMALL);
    const char* KEYS[] = {"options", "help", "change_language", "authors", "exit"};
    for (int i = MAIN_OPTIONS; i < MAIN_COUNT; i++)
        m.pButtons[i] = MENU_WIDGETS___CreateCentredButton(400, 39 * i + 260, 150, 22, KEYS[i - MAIN_OPTIONS], GAMEBUTTON_FONT_TINY);

    strMenuMechanics& o = Pages[PAGE_OPTIONS];
    o.iButtonCount = OPT_COUNT;
    o.pButtons[OPT_MUSIC_LABEL] = MENU_WIDGETS___CreateLabel(140, 118, 440, 172, "music_volume", GAMEBUTTON_FONT_SMALL);
    o.pButtons[OPT_SOUNDS_LABEL] = MENU_WIDGETS___CreateLabel(140, 182, 440, 236, "sounds_volume", GAMEBUTTON_FONT_SMALL);
    for (int i = OPT_MUSIC_LABEL; i <= OPT_SOUNDS_LABEL; i++)
        if (o.pButtons[i])
            o.pButtons[i]->iTextAlign = GAMEBUTTON_ALIGN_RIGHT;
    int iFullFont = (iActiveLanguage == LANGUAGE_FRENCH || iActiveLanguage == LANGUAGE_GERMAN) ? GAMEBUTTON_FONT_TINY : GAMEBUTTON_FONT_SMALL;
    o.pButtons[OPT_FULLSCREEN] = MENU_WIDGETS___CreateCentredButton(400, 64 * 2 + 145, 260, 27, FullScreenKey(), iFullFont);
    o.pButtons[OPT_BACK] = MENU_WIDGETS___CreateCentredButton(400, 64 * 3 + 145, 260, 27, "options_back_to_main_menu", GAMEBUTTON_FONT_SMALL);
    pButtonMusicVolume = CreateSlider(145);
    pButtonSoundsVolume = CreateSlider(209);

    strMenuMechanics& u = Pages[PAGE_CHANGE_USER];
    u.iButtonCount = USER_COUNT;
    const int CY[] = {300, 348, 396, 465, 513};
    const int HW[] = {230, 155, 155, 140, 140};
    const char* UKEYS[] = {"create_new", "rename", "delete", "ok", "cancel"};
    for (int i = 0; i < USER_COUNT; i++)
        u.pButtons[i] = MENU_WIDGETS___CreateCentredButton(400, CY[i], HW[i], 27, UKEYS[i], GAMEBUTTON_FONT_SMALL);
    pButtonWGore = CreateArrow(640, 67, 660, 152, "strzalka_w_gore_2.bmp");
    pButtonWDol = CreateArrow(640, 172, 660, 257, "strzalka_w_dol_2.bmp");
}

// The language button is hidden when the installation fixes the language.
bool MainButtonShown(int i)
{
    return i != MAIN_LANGUAGE || !bDisableLanguageChange;
}

void RenderPage(strMenuMechanics& m)
{
    if (m.bVisible)
        RenderButtons(&m);
}

// The small buttons of the main page close up over the hidden ones, which take no input.
void ArrangeMainButtons()
{
    int iSlot = MAIN_OPTIONS;
    for (int i = MAIN_OPTIONS; i < MAIN_COUNT; i++)
    {
        strGameButton* b = Pages[PAGE_MAIN].pButtons[i];
        GAMEBUTTON___SetVisiblity(b, MainButtonShown(i));
        if (b)
            b->bDisabled = !MainButtonShown(i);
        if (!MainButtonShown(i))
            continue;
        GAMEBUTTON___MoveToPosition(b, 400 - 150, 39 * iSlot + 260 - 22);
        iSlot++;
    }
}

// ---- the player list ----
int ProfileCount()
{
    return PLAYER___CountPlayers();
}

void PlayersNamesList_Refresh()
{
    for (int s = 0; s < LIST_SLOTS; s++)
    {
        int i = PlayersNamesList_iStartingPlayer + s;
        GAMEFONTS___DestroyText(&hNames[s]);
        if (i < PLAYER_MAX_PROFILES && PlayersTab[i])
            MENU_WIDGETS___SetText(&hNames[s], true, PlayersTab[i]->szName, ORDER_TEXT);
    }
}

void SetUp_PlayersNamesList_Variables(int p)
{
    PlayersNamesList_iActChosenPlayer = p;
    PlayersNamesList_iStartingPlayer = p >= 0 ? std::max(0, p - (LIST_SLOTS - 1)) : 0;
    PlayersNamesList_Refresh();
}

void RebuildWelcome()
{
    const char* szWelcome = LOCALIZATION___GetText("welcome");
    MENU_WIDGETS___SetText(&hWelcome, true, szWelcome, ORDER_TEXT);
    const int iNameWidth = MAIN_MENU_TITLE_LINE_WIDTH - MAIN_MENU_WELCOME_NAME_GAP -
                           GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, szWelcome);
    char szName[sizeof(Player.szName) + 4];
    GAMEFONTS___FitText(hRodedizeFontSmall, iActivePlayer >= 0 ? Player.szName : "", iNameWidth, szName, sizeof(szName));
    MENU_WIDGETS___SetText(&hActiveName, true, szName, ORDER_TEXT);
}

bool InSlot(int s)
{
    int y = LIST_STEP * s + LIST_Y0;
    return rMousePosX >= LIST_X1 && rMousePosX <= LIST_X2 && rMousePosY >= y && rMousePosY <= y + LIST_SLOT_H;
}

void PlayersNamesList_Update()
{
    PlayersNamesList_iMouseOverSlot = -1;
    bool bChosen = false;
    for (int s = 0; s < LIST_SLOTS; s++)
    {
        int i = PlayersNamesList_iStartingPlayer + s;
        if (i >= PLAYER_MAX_PROFILES || !PlayersTab[i] || !InSlot(s))
            continue;
        PlayersNamesList_iMouseOverSlot = s;
        if (rMouseLeftClicked())
        {
            PlayersNamesList_iActChosenPlayer = i;
            INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_PRESS);
            bChosen = true;
        }
    }
    if (!bChosen && !rMouseLeftButton && rMouseLeftButton_LastFrame)
        INTERFACE_COMMON_RESOURCES___PlaySound(ICR_SOUND_CLICK);
}

void PlayersNamesList_StrzalkiUpdate()
{
    GAMEBUTTON___Update(pButtonWGore);
    GAMEBUTTON___Update(pButtonWDol);
    bool bMoved = false;
    if (Clicked(pButtonWGore) && PlayersNamesList_iStartingPlayer > 0)
    {
        PlayersNamesList_iStartingPlayer--;
        bMoved = true;
    }
    if (Clicked(pButtonWDol) && ProfileCount() - PlayersNamesList_iStartingPlayer > LIST_SLOTS)
    {
        PlayersNamesList_iStartingPlayer++;
        bMoved = true;
    }
    if (bMoved)
        PlayersNamesList_Refresh();
}

void PlayersNamesList_Render()
{
    INTERFACE_COMMON_RESOURCES___DrawRect(hWycienienie, 168, 65, 464, 194, 0x50000000);
    for (int s = 0; s < LIST_SLOTS; s++)
    {
        if (!hNames[s])
            continue;
        int y = LIST_STEP * s + LIST_Y0;
        bool bChosen = PlayersNamesList_iStartingPlayer + s == PlayersNamesList_iActChosenPlayer;
        if (bChosen)
            INTERFACE_COMMON_RESOURCES___DrawRect(hWycienienie, LIST_X1, y, LIST_X2 - LIST_X1, LIST_SLOT_H, 0xA02FFF2F);
        uint32_t c = s == PlayersNamesList_iMouseOverSlot ? 0xFF00FF00 : (bChosen ? 0xFFBAFFBA : 0xFFFFFFFF);
        int iTextY = y + LIST_SLOT_H / 2 - (hRodedizeFontSmall->iTextTop + hRodedizeFontSmall->iTextBottom) / 2;
        GAMEFONTS___RenderTextAt(hNames[s], 400, iTextY, c, TEXT_ALIGN_CENTER);
    }
    GAMEBUTTON___Render(pButtonWGore);
    GAMEBUTTON___Render(pButtonWDol);
}

bool ChosenProfileExists()
{
    int p = PlayersNamesList_iActChosenPlayer;
    return p >= 0 && p < PLAYER_MAX_PROFILES && PlayersTab[p];
}

// ---- name entry ----
void OpenNameEntry(bool bForRename, bool bForced)
{
    strGameDialogBox* p = pEnterNewPlayerName;
    if (!p)
        return;
    bRename = bForRename;
    bNameEntryForced = bForced;
    GAME_DIALOG_BOX___ON(p);
    // The dialog edits the name itself; it starts from the chosen profile's name on a rename.
    snprintf(p->szTypedName, sizeof(p->szTypedName), "%s",
             bForRename && ChosenProfileExists() ? PlayersTab[PlayersNamesList_iActChosenPlayer]->szName : "");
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
    const char* szTypedName = pEnterNewPlayerName->szTypedName;
    if (bRename)
    {
        if (ChosenProfileExists() && szTypedName[0] &&
            !PLAYER___RenamePlayer(PlayersNamesList_iActChosenPlayer, szTypedName))
            Console.Print("ERROR in main_menu: the profile could not be renamed");
    }
    else
    {
        int idx = PLAYER___AddPlayer(szTypedName[0] ? szTypedName : "Player");
        if (idx < 0)
            Console.Print("ERROR in main_menu: no new profile could be created");
        else
        {
            SetUp_PlayersNamesList_Variables(idx);
            if (bNameEntryForced)
                PLAYER___ChangeActivePlayer(idx);
        }
    }
    RebuildWelcome();
    PlayersNamesList_Refresh();
}

// True while the name entry holds the frame.
bool UpdateNameEntry()
{
    if (!GAME_DIALOG_BOX___IsOn(pEnterNewPlayerName))
        return false;
    int r = GAME_DIALOG_BOX___Update(pEnterNewPlayerName);
    if (rKeyWentDown(VK_RETURN))
        r = NAME_OK;
    if (r == NAME_OK)
    {
        ConfirmName();
        GAME_DIALOG_BOX___OFF(pEnterNewPlayerName);
    }
    else if (r != 0 && !bNameEntryForced)
        GAME_DIALOG_BOX___OFF(pEnterNewPlayerName);
    return true;
}

// ---- dialogs asked on demand ----
strGameDialogBox* OpenQuestion(int iKind, const char* szKey)
{
    // The central text breaks the question's lines at '^' and keeps it inside the panel.
    strGameDialogBox* p = GAME_DIALOG_BOX___Create(iKind);
    GAME_DIALOG_BOX___SetCentralText(p, LOCALIZATION___GetText(szKey));
    GAME_DIALOG_BOX___ON(p);
    return p;
}

// The delete question names the profile on a line of its own below the question; a '^' typed
// into a name must not break it.
void OpenDeleteQuestion(const char* szName)
{
    char szShownName[GAMEBUTTON_TEXT_SIZE];
    snprintf(szShownName, sizeof(szShownName), "%s", szName);
    std::replace(szShownName, szShownName + strlen(szShownName), '^', ' ');
    char szText[GAMEBUTTON_TEXT_SIZE];
    snprintf(szText, sizeof(szText), "%s^%s", LOCALIZATION___GetText("are_you_sure_you_want_to_delete"), szShownName);
    pAreYouSureToDeletePlayer = GAME_DIALOG_BOX___Create(DIALOG_TAK_NIE);
    GAME_DIALOG_BOX___SetCentralText(pAreYouSureToDeletePlayer, szText);
    GAME_DIALOG_BOX___ON(pAreYouSureToDeletePlayer);
}

// A dialog's answer this frame; Escape gives the answer that changes nothing.
int DialogAnswer(strGameDialogBox* p, int iEscapeAnswer)
{
    int r = GAME_DIALOG_BOX___Update(p);
    return rKeyWentDown(VK_ESCAPE) ? iEscapeAnswer : r;
}

void CloseQuestion(strGameDialogBox** pp)
{
    GAME_DIALOG_BOX___OFF(*pp);
    GAME_DIALOG_BOX___Destroy(pp);
}

// ---- profile notices ----
// The next thing the start did about a damaged profile file, told on screen: the name on a line
// of its own above what happened.
void OpenNextProfileNotice()
{
    strProfileNotice n;
    if (pProfileNotice || !PLAYER___TakeNotice(&n))
        return;
    const char* szWhat =
        LOCALIZATION___GetText(n.iKind == PLAYER_NOTICE_RESTORED ? "profile_restored" : "profile_set_aside");
    std::replace(n.szName, n.szName + strlen(n.szName), '^', ' ');
    char szText[GAMEBUTTON_TEXT_SIZE];
    snprintf(szText, sizeof(szText), "%s%s%s", n.szName, n.szName[0] ? "^" : "", szWhat);
    pProfileNotice = GAME_DIALOG_BOX___Create(DIALOG_PROFIL);
    GAME_DIALOG_BOX___SetCentralText(pProfileNotice, szText);
    GAME_DIALOG_BOX___ON(pProfileNotice);
}

// True while a notice holds the frame; OK (or Escape) brings the next one.
bool UpdateProfileNotice()
{
    if (!GAME_DIALOG_BOX___IsOn(pProfileNotice))
        return false;
    if (DialogAnswer(pProfileNotice, NOTICE_OK) == NOTICE_OK)
    {
        CloseQuestion(&pProfileNotice);
        OpenNextProfileNotice();
    }
    return true;
}

// Three groups, each a heading and three credit lines (the team credited by role), a blank row
// between groups.
void Create_Authors_Dialog_Box()
{
    const int GROUPS = 3, LINES = 3;
    const uint32_t HEADING_COLOUR = 0xA0FF3F3F, LINE_COLOUR = 0xFFFFFFFF;
    pAuthorsDialogBox = GAME_DIALOG_BOX___Create(DIALOG_AUTORZY);
    int iRow = 0;
    for (int g = 1; g <= GROUPS; g++)
    {
        if (g > 1)
            GAME_DIALOG_BOX___SetRow(pAuthorsDialogBox, iRow++, " ", LINE_COLOUR);
        char szKey[32];
        snprintf(szKey, sizeof(szKey), "dialog_authors_%02d", g);
        GAME_DIALOG_BOX___SetRow(pAuthorsDialogBox, iRow++, LOCALIZATION___GetText(szKey), HEADING_COLOUR);
        for (int l = 1; l <= LINES; l++)
        {
            snprintf(szKey, sizeof(szKey), "dialog_authors_%02d_%d", g, l);
            GAME_DIALOG_BOX___SetRow(pAuthorsDialogBox, iRow++, LOCALIZATION___GetText(szKey), LINE_COLOUR);
        }
    }
    GAME_DIALOG_BOX___ON(pAuthorsDialogBox);
}

// ---- the hand-over ----
void HandOver()
{
    HidePages();
    MAIN_MENU___ExitMainMenu();
}

// The map or the survival table chose a level: its fresh game goes into the record and the
// level-chosen screen shows it.
void ShowChosenAdventureLevel(int iLevel)
{
    Player.iGameType = GAME_TYPE_ADVENTURE;
    Player.iScore = 0;
    Player.iLives = NEW_ADVENTURE_LIVES;
    Player.iAdventureLevel = iLevel;
    Player.bContinueFromSave = false;
    co_zawolalo_menu_level_chosen = LEVEL_CHOSEN_BY_MAP;
    MENU_LEVEL_CHOSEN___Start(false);
}

void ShowChosenSurvivalLevel(int iLevel)
{
    Player.iGameType = GAME_TYPE_SURVIVAL;
    Player.iScore = 0;
    Player.iLives = 0;
    Player.iSurvivalLevel = iLevel;
    Player.bContinueFromSave = false;
    co_zawolalo_menu_level_chosen = LEVEL_CHOSEN_BY_SURVIVAL_TABLE;
    MENU_LEVEL_CHOSEN___Start(true);
}

// The level-chosen screen's play button: the one place where the road from the chosen level to
// the level itself is decided.
void PlayChosenLevel()
{
    Player.bContinueFromSave = false;
    if (Player.bDontShowHelpScreen)
    {
        HandOver();
        return;
    }
    MENU_LEVEL_CHOSEN___Exit();
    co_zawolalo_menu_help_screen = HELP_BEFORE_LEVEL;
    MENU_HELP_SCREEN___Start(false);
}

void BackFromLevelChosen()
{
    MENU_LEVEL_CHOSEN___Exit();
    HidePages();
    if (co_zawolalo_menu_level_chosen == LEVEL_CHOSEN_BY_MAP)
    {
        CHOOSELEVEL___Start();
        CHOOSELEVEL___SetFocus(true);
    }
    else if (co_zawolalo_menu_level_chosen == LEVEL_CHOSEN_BY_SURVIVAL_TABLE)
    {
        MENU_ENDLESS_MODE___Start();
        MENU_ENDLESS_MODE___SetFocus(true);
    }
    else
        Console.Print("FATAL INTERNAL ERROR in main_menu: <co_zawolalo_menu_level_chosen> has unknown value!");
}

void StartLevelTable()
{
    if (Player.iGameType == GAME_TYPE_SURVIVAL)
        MENU_ENDLESS_MODE___Start();
    else
        CHOOSELEVEL___Start();
}

void BackToGameType()
{
    MENU_GAME_TYPE___Start();
    ParticleSystem___ClearEverything();
}

void ChooseGameType(int iGameType)
{
    Player.iGameType = iGameType;
    if (SAVEGAME___Exists(&Player))
    {
        MENU_GAME_TYPE___SetFocus(false);
        pSaveFound = OpenQuestion(DIALOG_ZAPIS, "save_found");
        return;
    }
    MENU_GAME_TYPE___Exit();
    StartLevelTable();
}

// The story scenes run until they finish (or are skipped), then the game type screen follows.
void UpdateStory(double dt)
{
    if (STORY_INTRO___IsActive())
    {
        STORY_INTRO___Update(dt);
        if (STORY_INTRO___IsFinished())
        {
            STORY_INTRO___Exit();
            MENU_GAME_TYPE___Start();
        }
    }
    if (STORY_OUTRO___IsActive())
    {
        STORY_OUTRO___Update(dt);
        if (STORY_OUTRO___IsFinished())
        {
            STORY_OUTRO___Exit();
            MENU_GAME_TYPE___Start();
        }
    }
}

void UpdateHelpAndLanguage(double dt)
{
    int r = MENU_CHANGE_LANGUAGE___Update(dt);
    if (r == CHANGE_LANGUAGE_RESULT_BACK || r == CHANGE_LANGUAGE_RESULT_CHANGED)
    {
        MENU_CHANGE_LANGUAGE___Exit();
        ShowPage(PAGE_MAIN);
    }
    r = MENU_HELP_SCREEN___Update(dt);
    if (r == HELP_SCREEN_RESULT_NONE)
        return;
    MENU_HELP_SCREEN___Exit();
    if (co_zawolalo_menu_help_screen == HELP_FROM_MAIN_PAGE)
        ShowPage(PAGE_MAIN);
    else if (r == HELP_SCREEN_RESULT_PLAY)
        HandOver();
    else // back to the level-chosen screen
    {
        MENU_LEVEL_CHOSEN___Start(Player.iGameType == GAME_TYPE_SURVIVAL);
        MENU_LEVEL_CHOSEN___SetFocus(true);
    }
}

void UpdateScreens(double dt)
{
    UpdateHelpAndLanguage(dt);
    int r = MENU_LEVEL_CHOSEN___Update(dt);
    if (r == LEVEL_CHOSEN_BACK)
        BackFromLevelChosen();
    else if (r == LEVEL_CHOSEN_PLAY)
        PlayChosenLevel();
    r = MENU_ENDLESS_MODE___Update(dt);
    if (r == ENDLESS_MODE_BACK)
    {
        MENU_ENDLESS_MODE___Exit();
        BackToGameType();
    }
    else if (r == ENDLESS_MODE_PLAY)
    {
        MENU_ENDLESS_MODE___Exit();
        int iLevel = MENU_ENDLESS_MODE___GetActChosenLevel();
        if (iLevel < 1)
        {
            Console.Print("FATAL INTERNAL ERROR: MENU_ENDLESS_MODE___GetActChosenLevel() has returned bad number!");
            iLevel = 1;
        }
        ShowChosenSurvivalLevel(iLevel);
    }
    r = CHOOSELEVEL___Update(dt);
    if (r == CHOOSELEVEL_BACK)
    {
        CHOOSELEVEL___Exit();
        BackToGameType();
    }
    else if (r == CHOOSELEVEL_PLAY)
    {
        CHOOSELEVEL___Exit();
        int iLevel = CHOOSELEVEL___GetActChosenLevel();
        if (iLevel < 1)
        {
            Console.Print("FATAL INTERNAL ERROR: CHOOSELEVEL___GetActChosenLevel() has returned bad number!");
            iLevel = 1;
        }
        ShowChosenAdventureLevel(iLevel);
    }
    r = MENU_GAME_TYPE___Update(dt);
    if (r == GAME_TYPE_RESULT_BACK)
    {
        MENU_GAME_TYPE___Exit();
        ShowPage(PAGE_MAIN);
        ParticleSystem___ClearEverything();
    }
    else if (r == GAME_TYPE_RESULT_ADVENTURE)
        ChooseGameType(GAME_TYPE_ADVENTURE);
    else if (r == GAME_TYPE_RESULT_SURVIVAL)
        ChooseGameType(GAME_TYPE_SURVIVAL);
    else if (r == GAME_TYPE_RESULT_INTRO || r == GAME_TYPE_RESULT_ENDING)
    {
        MENU_GAME_TYPE___Exit();
        ParticleSystem___ClearEverything();
        if (r == GAME_TYPE_RESULT_INTRO)
            STORY_INTRO___Start();
        else
            STORY_OUTRO___Start();
    }
    UpdateStory(dt);
}

// True while a dialog holds the frame.
bool UpdateDialogs()
{
    if (GAME_DIALOG_BOX___IsOn(pAuthorsDialogBox))
    {
        if (DialogAnswer(pAuthorsDialogBox, AUTHORS_OK) == AUTHORS_OK)
            CloseQuestion(&pAuthorsDialogBox);
        return true;
    }
    if (GAME_DIALOG_BOX___IsOn(pSaveFound))
    {
        int r = DialogAnswer(pSaveFound, SAVE_CANCEL);
        if (r == SAVE_CONTINUE)
        {
            CloseQuestion(&pSaveFound);
            Player.bContinueFromSave = true;
            MENU_GAME_TYPE___Exit();
            HandOver();
        }
        else if (r == SAVE_NEW_GAME)
        {
            CloseQuestion(&pSaveFound);
            MENU_GAME_TYPE___Exit();
            StartLevelTable();
        }
        else if (r == SAVE_CANCEL)
        {
            CloseQuestion(&pSaveFound);
            MENU_GAME_TYPE___SetFocus(true);
        }
        return true;
    }
    if (GAME_DIALOG_BOX___IsOn(pAreYouSureToDeletePlayer))
    {
        int r = DialogAnswer(pAreYouSureToDeletePlayer, NO);
        if (r == YES && ChosenProfileExists())
        {
            if (!PLAYER___DeletePlayer(PlayersNamesList_iActChosenPlayer))
                Console.Print("ERROR in main_menu: the profile's files could not all be deleted");
            int n = ProfileCount();
            SetUp_PlayersNamesList_Variables(std::min(PlayersNamesList_iActChosenPlayer, n - 1));
            // Without its active profile the game would ask for a new name although others are
            // there: the profile now chosen in the list takes over.
            if (iActivePlayer < 0 && ChosenProfileExists())
                PLAYER___ChangeActivePlayer(PlayersNamesList_iActChosenPlayer);
            RebuildWelcome();
        }
        if (r == YES || r == NO)
            CloseQuestion(&pAreYouSureToDeletePlayer);
        return true;
    }
    if (GAME_DIALOG_BOX___IsOn(pAreYouSureToExit))
    {
        int r = DialogAnswer(pAreYouSureToExit, NO);
        if (r == YES)
        {
            Pages[PAGE_MAIN].bActive = false;
            g_bQuitRequested = true;
        }
        if (r == YES || r == NO)
            CloseQuestion(&pAreYouSureToExit);
        return true;
    }
    return false;
}

void ApplyVolumes()
{
    AllPlayersConfig.iMusicVolume = std::clamp((int)(pButtonMusicVolume->dSliderValue * VOLUME_MAX), 0, VOLUME_MAX);
    AllPlayersConfig.iSoundsVolume = std::clamp((int)(pButtonSoundsVolume->dSliderValue * VOLUME_MAX), 0, VOLUME_MAX);
    if (pButtonMusicVolume->iState >= GAMEBUTTON_DOWN)
        GAME_MUSIC_SetAllMusicVolume(AllPlayersConfig.iMusicVolume / 100.0);
    if (pButtonSoundsVolume->iState >= GAMEBUTTON_DOWN)
        rSetAllSoundsVolume(AllPlayersConfig.iSoundsVolume / 100.0);
}

void OnMainPageClicks()
{
    strGameButton** b = Pages[PAGE_MAIN].pButtons;
    if (Clicked(b[MAIN_CHANGE_USER]))
    {
        ShowPage(PAGE_CHANGE_USER);
        SetUp_PlayersNamesList_Variables(iActivePlayer);
    }
    else if (Clicked(b[MAIN_PLAY]))
    {
        HidePages();
        // A player's first adventure begins with the story.
        if (Player.bIntroSeen)
            MENU_GAME_TYPE___Start();
        else
            STORY_INTRO___Start();
    }
    else if (Clicked(b[MAIN_OPTIONS]))
    {
        ShowPage(PAGE_OPTIONS);
        if (pButtonMusicVolume && pButtonSoundsVolume)
        {
            pButtonMusicVolume->dSliderValue = std::clamp(AllPlayersConfig.iMusicVolume / 100.0, 0.0, 1.0);
            pButtonSoundsVolume->dSliderValue = std::clamp(AllPlayersConfig.iSoundsVolume / 100.0, 0.0, 1.0);
        }
    }
    else if (Clicked(b[MAIN_HELP]))
    {
        HidePages();
        co_zawolalo_menu_help_screen = HELP_FROM_MAIN_PAGE;
        MENU_HELP_SCREEN___Start(true);
    }
    else if (Clicked(b[MAIN_LANGUAGE]) && MainButtonShown(MAIN_LANGUAGE))
    {
        HidePages();
        MENU_CHANGE_LANGUAGE___Start();
    }
    else if (Clicked(b[MAIN_AUTHORS]))
        Create_Authors_Dialog_Box();
    else if (Clicked(b[MAIN_EXIT]))
        pAreYouSureToExit = OpenQuestion(DIALOG_TAK_NIE, "are_you_sure_you_want_to_exit");
}

void OnOptionsClicks()
{
    strGameButton** b = Pages[PAGE_OPTIONS].pButtons;
    GAMEBUTTON___Update(pButtonMusicVolume);
    GAMEBUTTON___Update(pButtonSoundsVolume);
    if (pButtonMusicVolume && pButtonSoundsVolume)
        ApplyVolumes();
    if (Clicked(b[OPT_FULLSCREEN]))
    {
        AllPlayersConfig.bFullscreen = !AllPlayersConfig.bFullscreen;
        GAMEBUTTON___ChangeText(b[OPT_FULLSCREEN], LOCALIZATION___GetText(FullScreenKey()));
    }
    else if (Clicked(b[OPT_BACK]))
    {
        ShowPage(PAGE_MAIN);
        if (!PLAYER___SaveAllPlayersConfig())
            Console.Print("ERROR in main_menu: the settings could not be stored");
    }
}

void OnChangeUserClicks()
{
    strGameButton** b = Pages[PAGE_CHANGE_USER].pButtons;
    if (Clicked(b[USER_CREATE]))
        OpenNameEntry(false, false);
    else if (Clicked(b[USER_RENAME]) && ChosenProfileExists())
        OpenNameEntry(true, false);
    else if (Clicked(b[USER_DELETE]) && ChosenProfileExists())
    {
        OpenDeleteQuestion(PlayersTab[PlayersNamesList_iActChosenPlayer]->szName);
    }
    else if (Clicked(b[USER_OK]) || Clicked(b[USER_CANCEL]))
    {
        if (Clicked(b[USER_OK]) && ChosenProfileExists() && PlayersNamesList_iActChosenPlayer != iActivePlayer)
            PLAYER___ChangeActivePlayer(PlayersNamesList_iActChosenPlayer);
        // With a single profile there is nobody else to be: cancel makes it the active one.
        else if (Clicked(b[USER_CANCEL]) && iActivePlayer < 0 && ProfileCount() == 1)
            PLAYER___ChangeActivePlayer(0);
        RebuildWelcome();
        ShowPage(PAGE_MAIN);
    }
}

void RenderWelcome()
{
    if (!Pages[PAGE_MAIN].bVisible || iActivePlayer < 0 || !hWelcome || !hActiveName)
        return;
    int w1 = hWelcome->pTexture->iWidth, w2 = hActiveName->pTexture->iWidth;
    int x = 400 - (w1 + MAIN_MENU_WELCOME_NAME_GAP + w2) / 2;
    GAMEFONTS___RenderTextAt(hWelcome, x, MAIN_MENU_TITLE_LINE_Y, 0xFFFFFFFF, TEXT_ALIGN_LEFT);
    GAMEFONTS___RenderTextAt(hActiveName, x + w1 + MAIN_MENU_WELCOME_NAME_GAP + w2, MAIN_MENU_TITLE_LINE_Y, 0xFFFFE0A0,
                             TEXT_ALIGN_RIGHT);
}

void RenderNameEntry()
{
    GAME_DIALOG_BOX___Render(pEnterNewPlayerName);
}

void MAIN_MENU___RenderSamoTlo()
{
    MENU_WIDGETS___Draw(hTlo, 0, 0, 0xFFFFFFFF);
    double a = dAdditiveCoef;
    double k = std::clamp((std::sin(3.0 * a) * 0.1 - std::cos(2.1 * a) * 0.06 + 0.11) * 0.83, 0.0, 1.0);
    uint32_t c = ((uint32_t)(k * 255.0) << 24) | 0xFFFFFF;
    MENU_WIDGETS___Draw(hTloAdditive, -37, 53, c);
    MENU_WIDGETS___Draw(hTloAdditive, 516, 64, c);
}
// An installation may put two pictures of its own beside the maker's logo: "<stem>.bmp" or
// "<stem>.jpg" (the bitmap when both are there); nothing is drawn without them.
strTexture* LoadOptionalLogo(const char* szStem)
{
    char szFile[32];
    for (const char* szExt : {".bmp", ".jpg"})
    {
        snprintf(szFile, sizeof(szFile), "%s%s", szStem, szExt);
        if (Oblicz_Wielkosc_Pliku(szFile) > 0)
            return MENU_WIDGETS___LoadPicture(szFile, ORDER_TEXT, false, false);
    }
    return nullptr;
}

void DrawCentred(strTexture* t, int cx, int cy)
{
    if (t)
        MENU_WIDGETS___Draw(t, cx - t->iWidth / 2, cy - t->iHeight / 2, 0xFFFFFFFF);
}

// The maker's logo, the small version text in the bottom right corner and the optional pictures.
void RenderLogos()
{
    if (hMakerLogo)
        MENU_WIDGETS___Draw(hMakerLogo, 400 - hMakerLogo->iWidth / 2, MAKER_LOGO_TOP, 0xFFFFFFFF);
    if (pGameVersion && pGameVersion->pTexture)
    {
        strDrawSpriteParams v;
        v.Init();
        v.pTexture = pGameVersion->pTexture;
        v.iX = VERSION_RIGHT - pGameVersion->pTexture->iWidth / 2;
        v.iY = VERSION_TOP;
        v.bTransform = true;
        v.dPivotX = v.iX;
        v.dPivotY = v.iY;
        v.dXScale = v.dYScale = VERSION_SCALE;
        rDrawSprite(&v);
    }
    DrawCentred(hMMlogo1, MMLOGO1_CX, MMLOGO1_CY);
    DrawCentred(hMMlogo2, MMLOGO2_CX, MMLOGO2_CY);
}

// The record's own game, its numbers made safe (an adventure never beyond the unlocked levels).
void HandOverDirectly()
{
    if (Player.iAdventureLevelsUnlocked < 1)
        Player.iAdventureLevelsUnlocked = 1;
    if (Player.iAdventureLevel < 1 || Player.iAdventureLevel > Player.iAdventureLevelsUnlocked)
        Player.iAdventureLevel = Player.iAdventureLevelsUnlocked;
    if (Player.iSurvivalLevel < 1 || Player.iSurvivalLevel > TOTAL_NUMBER_OF_ENDLESS_LEVELS)
        Player.iSurvivalLevel = 1;
    if (Player.iGameType != GAME_TYPE_SURVIVAL)
        Player.iGameType = GAME_TYPE_ADVENTURE;
    Player.iScore = 0;
    Player.iLives = Player.iGameType == GAME_TYPE_ADVENTURE ? NEW_ADVENTURE_LIVES : 0;
    Player.bContinueFromSave = false;
    g_bMainMenuActive = false;
    g_bExiting = false;
}
} // namespace

void MAIN_MENU___Init_1()
{
    if (bInitted)
        return;
    Console.Print(" ");
    Console.Print("Velmora, a puzzle of falling balls");
    Console.Print(VersionText());
    Console.Print(" ");
    hTlo = MENU_WIDGETS___LoadPicture("menu_tlo_1.bmp", ORDER_BACKGROUND, false, false);
    hTloAdditive = MENU_WIDGETS___LoadPicture("menu_main_additive2.bmp", ORDER_ADDITIVE, true, true);
    dAdditiveCoef = 0.0;
}

void MAIN_MENU___Init_2()
{
    if (bInitted)
        return;
    Plomienie_Particles___Init();
}

void MAIN_MENU___Init_3()
{
    if (bInitted)
        return;
    for (strMenuMechanics& m : Pages)
        m.Init();
    CreatePages();
    ArrangeMainButtons();
    SetUp_PlayersNamesList_Variables(iActivePlayer);
    MENU_WIDGETS___SetText(&hOptionsTitle, true, LOCALIZATION___GetText("options"), ORDER_TEXT);
    RebuildWelcome();
}

void MAIN_MENU___Init_4()
{
    if (bInitted)
        return;
    hFadeControl = FadeControl___Create();
    FadeControl___SetVisibilityCoef(hFadeControl, 0.0);
    FadeControl___SetRenderOrderIndex(hFadeControl, ORDER_FADE);
    hMakerLogo = MENU_WIDGETS___LoadPicture(MAKER_LOGO_FILE, ORDER_TEXT, false, true);
    MENU_WIDGETS___SetText(&pGameVersion, false, VersionText(), ORDER_TEXT);
}

void MAIN_MENU___Init_5()
{
    if (bInitted)
        return;
    hWycienienie = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(4, 4, 0xFFFFFFFF, ORDER_LIST_PANEL);
    pEnterNewPlayerName = GAME_DIALOG_BOX___Create(DIALOG_IMIE);
    hMMlogo1 = LoadOptionalLogo("mmlogo1");
    hMMlogo2 = LoadOptionalLogo("mmlogo2");
    co_zawolalo_menu_level_chosen = 0;
    g_bExiting = g_bMainMenuActive = false;
    bInitted = true;
}

void MAIN_MENU___DeInit()
{
    for (strMenuMechanics& m : Pages)
    {
        MENU_MECHANICS___DestroyButtons(&m);
        m.Init();
    }
    for (strGameButton** pp : {&pButtonMusicVolume, &pButtonSoundsVolume, &pButtonWGore, &pButtonWDol})
        GAMEBUTTON___Destroy(pp);
    for (strTexture** pp : {&hTlo, &hTloAdditive, &hWycienienie, &hMakerLogo, &hMMlogo1, &hMMlogo2})
        rDestroyTexture(pp);
    FadeControl___Destroy(&hFadeControl);
    Plomienie_Particles___DeInit();
    for (strGameText*& t : hNames)
        GAMEFONTS___DestroyText(&t);
    for (strGameText** pp : {&hWelcome, &hActiveName, &hOptionsTitle, &pGameVersion})
        GAMEFONTS___DestroyText(pp);
    for (strGameDialogBox** pp : {&pEnterNewPlayerName, &pAreYouSureToExit, &pAreYouSureToDeletePlayer, &pSaveFound,
                                  &pAuthorsDialogBox, &pProfileNotice})
        GAME_DIALOG_BOX___Destroy(pp);
    bInitted = g_bMainMenuActive = g_bExiting = false;
}

void MAIN_MENU___SetDirectStart(bool bDirect)
{
    bDirectStart = bDirect;
}

void MAIN_MENU___StartMainMenu()
{
    if (bDirectStart)
    {
        bDirectStart = false;
        HandOverDirectly();
        return;
    }
    if (!bInitted)
        return;
    g_bMainMenuActive = true;
    g_bExiting = false;
    HidePages();
    MENU_GAME_TYPE___Exit();
    CHOOSELEVEL___Exit();
    MENU_ENDLESS_MODE___Exit();
    MENU_LEVEL_CHOSEN___Exit();
    STORY_INTRO___Exit();
    STORY_OUTRO___Exit();
    MENU_HELP_SCREEN___Exit();
    MENU_CHANGE_LANGUAGE___Exit();
    ShowPage(PAGE_MAIN);
    GAMEBUTTON___ChangeText(Pages[PAGE_OPTIONS].pButtons[OPT_FULLSCREEN], LOCALIZATION___GetText(FullScreenKey()));
    co_zawolalo_menu_level_chosen = 0;
    RebuildWelcome();
    SetUp_PlayersNamesList_Variables(iActivePlayer);
    FadeControl___SetVisibilityCoef(hFadeControl, 0.0);
    FadeControl___StartFadeIn(hFadeControl, FADE_IN_SPEED);
    ParticleSystem___ClearEverything();
    MIGAWKA___StartOpening();
    OpenNextProfileNotice();
}

void MAIN_MENU___ExitMainMenu()
{
    g_bExiting = true;
    FadeControl___StartFadeOut(hFadeControl, FADE_OUT_SPEED);
    MIGAWKA___StartClosing();
}

void MAIN_MENU___Update()
{
    if (!bInitted || !g_bMainMenuActive)
        return;
    double dt = GameState.dFrameTime;
    dAdditiveCoef = std::fmod(dAdditiveCoef + FLICKER_RATE * dt, TWO_PI);
    if (Pages[PAGE_MAIN].bVisible || Pages[PAGE_OPTIONS].bVisible || Pages[PAGE_CHANGE_USER].bVisible)
        Plomienie_Particles___Update(dt);
    for (strMenuMechanics& m : Pages)
        if (!m.bActive)
            MENU_MECHANICS___ResetButtons(&m);
    FadeControl___Update(hFadeControl, dt);
    if (g_bExiting)
    {
        if (MIGAWKA___IsClosingFinished())
            g_bMainMenuActive = false;
        return;
    }
    if (UpdateProfileNotice() || UpdateNameEntry())
        return;
    UpdateScreens(dt);
    if (UpdateDialogs())
        return;
    if (Pages[PAGE_CHANGE_USER].bActive)
    {
        PlayersNamesList_Update();
        PlayersNamesList_StrzalkiUpdate();
    }
    for (strMenuMechanics& m : Pages)
        MENU_MECHANICS___Update(&m);
    if (Pages[PAGE_MAIN].bActive)
        OnMainPageClicks();
    else if (Pages[PAGE_OPTIONS].bActive)
        OnOptionsClicks();
    else if (Pages[PAGE_CHANGE_USER].bActive)
        OnChangeUserClicks();
    // Nobody may play without a profile: the name entry comes up until one exists.
    if (Pages[PAGE_MAIN].bActive && iActivePlayer < 0 && !GAME_DIALOG_BOX___IsOn(pEnterNewPlayerName))
        OpenNameEntry(false, true);
}

void MAIN_MENU___Render()
{
    if (!bInitted || !g_bMainMenuActive)
        return;
    FadeControl___Render(hFadeControl);
    if (GAME_DIALOG_BOX___IsOn(pEnterNewPlayerName) && bNameEntryForced)
    {
        MAIN_MENU___RenderSamoTlo();
        RenderNameEntry();
        return;
    }
    if (MENU_GAME_TYPE___IsActive())
    {
        MENU_GAME_TYPE___Render();
        GAME_DIALOG_BOX___Render(pSaveFound);
    }
    else if (MENU_CHANGE_LANGUAGE___IsActive())
        MENU_CHANGE_LANGUAGE___Render();
    else if (MENU_HELP_SCREEN___IsActive())
        MENU_HELP_SCREEN___Render();
    else if (MENU_ENDLESS_MODE___IsActive())
        MENU_ENDLESS_MODE___Render();
    else if (MENU_LEVEL_CHOSEN___IsActive())
        MENU_LEVEL_CHOSEN___Render();
    else if (CHOOSELEVEL___IsActive())
        CHOOSELEVEL___Render();
    else
    {
        MAIN_MENU___RenderSamoTlo();
        for (strMenuMechanics& m : Pages)
            RenderPage(m);
        if (Pages[PAGE_OPTIONS].bVisible)
        {
            GAMEBUTTON___Render(pButtonMusicVolume);
            GAMEBUTTON___Render(pButtonSoundsVolume);
            GAMEFONTS___RenderTextAt(hOptionsTitle, 400, MAIN_MENU_TITLE_LINE_Y, 0xFFFFFFFF, TEXT_ALIGN_CENTER);
        }
        if (Pages[PAGE_CHANGE_USER].bVisible)
            PlayersNamesList_Render();
        RenderWelcome();
        if (GAME_DIALOG_BOX___IsOn(pEnterNewPlayerName))
            RenderNameEntry();
        GAME_DIALOG_BOX___Render(pAreYouSureToExit);
        GAME_DIALOG_BOX___Render(pAreYouSureToDeletePlayer);
        GAME_DIALOG_BOX___Render(pAuthorsDialogBox);
        GAME_DIALOG_BOX___Render(pProfileNotice);
        RenderLogos();
    }
    STORY_INTRO___Render();
    STORY_OUTRO___Render();
}

bool MAIN_MENU___IsMainMenuActive()
{
    return g_bMainMenuActive;
}

bool MAIN_MENU___IsStoryIntroActive()
{
    return STORY_INTRO___IsActive() || STORY_OUTRO___IsActive();
}

bool MAIN_MENU___TakeQuitRequest()
{
    bool b = g_bQuitRequested;
    g_bQuitRequested = false;
    return b;
}

const char* MAIN_MENU___ActiveScreenName()
{
    if (!g_bMainMenuActive)
        return "";
    if (GAME_DIALOG_BOX___IsOn(pProfileNotice))
        return "profile_notice";
    if (GAME_DIALOG_BOX___IsOn(pEnterNewPlayerName))
        return "name_entry";
    if (GAME_DIALOG_BOX___IsOn(pAreYouSureToExit))
        return "exit_question";
    if (GAME_DIALOG_BOX___IsOn(pAreYouSureToDeletePlayer))
        return "delete_question";
    if (GAME_DIALOG_BOX___IsOn(pSaveFound))
        return "save_found";
    if (GAME_DIALOG_BOX___IsOn(pAuthorsDialogBox))
        return "authors";
    if (STORY_INTRO___IsActive())
        return "story_intro";
    if (STORY_OUTRO___IsActive())
        return "story_ending";
    if (MENU_CHANGE_LANGUAGE___IsNoticeOn())
        return "language_notice";
    if (MENU_GAME_TYPE___IsActive())
        return "game_type";
    if (MENU_CHANGE_LANGUAGE___IsActive())
        return "language_menu";
    if (MENU_HELP_SCREEN___IsActive())
        return "help_screen";
    if (MENU_LEVEL_CHOSEN___IsActive())
        return "level_chosen";
    if (CHOOSELEVEL___IsActive())
        return "adventure_map";
    if (MENU_ENDLESS_MODE___IsActive())
        return "survival_table";
    if (Pages[PAGE_OPTIONS].bVisible)
        return "options";
    if (Pages[PAGE_CHANGE_USER].bVisible)
        return "change_user";
    return "main_menu";
}
