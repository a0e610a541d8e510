// The main menu's backdrop and the routing between its screens.
#include "menus/main_menu.h"

#include "data/localization.h"
#include "data/player.h"
#include "data/savegame.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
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
#include "menus/menu_main_page.h"
#include "menus/menu_options.h"
#include "menus/menu_players.h"
#include "menus/picture_files.h"
#include "menus/plomienie_particles.h"
#include "story/story_intro.h"
#include "story/story_outro.h"
#include "ui/dialog_box.h"
#include "ui/fade_control.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// The screens the router takes from one to the next, each with its own finish codes.
enum eMenuScreen
{
    SCREEN_NAME_ENTRY,     // NAME_ENTRY_RESULT_*
    SCREEN_LANGUAGE,       // CHANGE_LANGUAGE_RESULT_*
    SCREEN_HELP,           // HELP_SCREEN_RESULT_*
    SCREEN_LEVEL_CHOSEN,   // LEVEL_CHOSEN_*
    SCREEN_SURVIVAL_TABLE, // ENDLESS_MODE_*
    SCREEN_MAP,            // CHOOSELEVEL_*
    SCREEN_GAME_TYPE,      // GAME_TYPE_RESULT_*
    SCREEN_STORY_INTRO,    // STORY_RESULT_*
    SCREEN_STORY_ENDING,   // STORY_RESULT_*
    SCREEN_SAVE_FOUND,     // DIALOG_WYNIK_*
    SCREEN_MAIN_PAGE,      // MAIN_PAGE_RESULT_*
    SCREEN_OPTIONS,        // OPTIONS_RESULT_*
    SCREEN_PLAYERS         // PLAYERS_RESULT_*
};
const int STORY_RESULT_NONE = 0, STORY_RESULT_FINISHED = 1;

const int ORDER_BACKGROUND = 100, ORDER_ADDITIVE = 101, ORDER_TEXT = 109, ORDER_FADE = 120;
// The menu fades in quickly when it starts and slowly out behind the closing shutter.
const double FADE_IN_SPEED = 6.0, FADE_OUT_SPEED = 0.2;
// Bottom of the pages: the maker's logo, the version in the corner, two optional pictures.
const int MAKER_LOGO_TOP = 545;
const int VERSION_RIGHT = 785, VERSION_TOP = 570;
const double VERSION_SCALE = 0.5;
const int MMLOGO1_CX = 193, MMLOGO1_CY = 552, MMLOGO2_CX = 607, MMLOGO2_CY = 551;
const int NEW_ADVENTURE_LIVES = 2;
const double FLICKER_RATE = 4.32;
const double TWO_PI = 6.283185307179586;
// Who opened the level-chosen screen and the help screen: where their way back leads.
const int LEVEL_CHOSEN_BY_NOBODY = 0, LEVEL_CHOSEN_BY_MAP = 1, LEVEL_CHOSEN_BY_SURVIVAL_TABLE = 2;
const int HELP_BEFORE_LEVEL = 0, HELP_FROM_MAIN_PAGE = 1;

// What the backdrop made at loading and keeps until the shutdown.
struct strMenuBackdrop
{
    bool bInitted;
    strTexture* pBackground;
    strTexture* pGlow;        // drawn additively over the background, flickering
    double dGlowPhase;        // runs on across the menu's visits
    strTexture* pMakerLogo;
    strTexture* pPicture1;    // the installation's own pictures, when it has them
    strTexture* pPicture2;
    strGameText* pVersion;
    strFadeControl* pFade;
    void Init()
    {
        bInitted = false;
        pBackground = pGlow = nullptr;
        dGlowPhase = 0.0;
        pMakerLogo = pPicture1 = pPicture2 = nullptr;
        pVersion = nullptr;
        pFade = nullptr;
    }
};
// One stay in the menu, from its start to the level (or the end of the game).
struct strMenuStay
{
    bool bActive;
    bool bExiting;            // the shutter is closing behind the choice
    int iLevelChosenFrom;     // LEVEL_CHOSEN_BY_*
    int iHelpFrom;            // HELP_*
    strGameDialogBox* pSaveFound;
    strGameDialogBox* pProfileNotice;
    void Init()
    {
        bActive = bExiting = false;
        iLevelChosenFrom = LEVEL_CHOSEN_BY_NOBODY;
        iHelpFrom = HELP_FROM_MAIN_PAGE;
        pSaveFound = pProfileNotice = nullptr;
    }
};
// What the game and the tools asked of the menu, kept until taken.
struct strMenuRequests
{
    bool bDirectStart;
    bool bQuit;
    void Init() { bDirectStart = bQuit = false; }
};
strMenuBackdrop Backdrop;
strMenuStay Stay;
strMenuRequests Requests;

// "ver 1.06": the corner text and the log line at start.
const char* VersionText()
{
    static char szText[32];
    snprintf(szText, sizeof(szText), "ver %s", GAME_VERSION);
    return szText;
}

// An installation may put two pictures of its own beside the maker's logo: "<stem>.bmp" or
// "<stem>.jpg" (the bitmap when both are there); nothing is drawn without them.
strTexture* LoadOptionalPicture(const char* szStem)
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

bool AnyPageVisible()
{
    return MENU_MAIN_PAGE___IsVisible() || MENU_OPTIONS___IsActive() || MENU_PLAYERS___IsActive();
}

void HidePages()
{
    MENU_MAIN_PAGE___Exit();
    MENU_OPTIONS___Exit();
    MENU_PLAYERS___Exit();
}

// ---- the backdrop ----
void RenderBackground()
{
    MENU_WIDGETS___Draw(Backdrop.pBackground, 0, 0, 0xFFFFFFFF);
    double a = Backdrop.dGlowPhase;
    double k = std::clamp((std::sin(3.0 * a) * 0.1 - std::cos(2.1 * a) * 0.06 + 0.11) * 0.83, 0.0, 1.0);
    uint32_t c = ((uint32_t)(k * 255.0) << 24) | 0xFFFFFF;
    MENU_WIDGETS___Draw(Backdrop.pGlow, -37, 53, c);
    MENU_WIDGETS___Draw(Backdrop.pGlow, 516, 64, c);
}

void DrawCentred(strTexture* t, int cx, int cy)
{
    if (t)
        MENU_WIDGETS___Draw(t, cx - t->iWidth / 2, cy - t->iHeight / 2, 0xFFFFFFFF);
}

// The maker's logo, the small version text in the bottom right corner and the optional pictures.
void RenderLogos()
{
    if (Backdrop.pMakerLogo)
        MENU_WIDGETS___Draw(Backdrop.pMakerLogo, 400 - Backdrop.pMakerLogo->iWidth / 2, MAKER_LOGO_TOP, 0xFFFFFFFF);
    strGameText* pVersion = Backdrop.pVersion;
    if (pVersion && pVersion->pTexture)
    {
        strDrawSpriteParams v;
        v.Init();
        v.pTexture = pVersion->pTexture;
        v.iX = VERSION_RIGHT - pVersion->pTexture->iWidth / 2;
        v.iY = VERSION_TOP;
        v.bTransform = true;
        v.dPivotX = v.iX;
        v.dPivotY = v.iY;
        v.dXScale = v.dYScale = VERSION_SCALE;
        rDrawSprite(&v);
    }
    DrawCentred(Backdrop.pPicture1, MMLOGO1_CX, MMLOGO1_CY);
    DrawCentred(Backdrop.pPicture2, MMLOGO2_CX, MMLOGO2_CY);
}

// ---- profile notices ----
// The next thing the start did about a damaged profile file, told on screen: the name on a line
// of its own above what happened.
void OpenNextProfileNotice()
{
    strProfileNotice n;
    if (Stay.pProfileNotice || !PLAYER___TakeNotice(&n))
        return;
    const char* szWhat =
        LOCALIZATION___GetText(n.iKind == PLAYER_NOTICE_RESTORED ? "profile_restored" : "profile_set_aside");
    std::replace(n.szName, n.szName + strlen(n.szName), '^', ' ');
    char szText[GAMEBUTTON_TEXT_SIZE];
    snprintf(szText, sizeof(szText), "%s%s%s", n.szName, n.szName[0] ? "^" : "", szWhat);
    Stay.pProfileNotice = MENU_WIDGETS___OpenDialog(DIALOG_PROFIL, szText);
}

// True while a notice holds the frame; OK (or Escape) brings the next one.
bool UpdateProfileNotice()
{
    if (!GAME_DIALOG_BOX___IsOn(Stay.pProfileNotice))
        return false;
    if (MENU_WIDGETS___DialogAnswer(Stay.pProfileNotice, DIALOG_WYNIK_OK) == DIALOG_WYNIK_OK)
    {
        MENU_WIDGETS___CloseDialog(&Stay.pProfileNotice);
        OpenNextProfileNotice();
    }
    return true;
}

// ---- the roads to a level ----
void HandOver()
{
    HidePages();
    MAIN_MENU___ExitMainMenu();
}

// The record's own game, its numbers made safe (an adventure never beyond the unlocked levels).
void HandOverDirectly()
{
    if (Player.iAdventureLevelsUnlocked < 1)
        Player.iAdventureLevelsUnlocked = 1;
    if (Player.iAdventureLevel < 1 || Player.iAdventureLevel > Player.iAdventureLevelsUnlocked)
        Player.iAdventureLevel = Player.iAdventureLevelsUnlocked;
    if (Player.iSurvivalLevel < 1 || Player.iSurvivalLevel > PROGRESS_SURVIVAL_LEVELS)
        Player.iSurvivalLevel = 1;
    if (Player.iGameType != GAME_TYPE_SURVIVAL)
        Player.iGameType = GAME_TYPE_ADVENTURE;
    Player.iScore = 0;
    Player.iLives = Player.iGameType == GAME_TYPE_ADVENTURE ? NEW_ADVENTURE_LIVES : 0;
    Player.bContinueFromSave = false;
    Stay.bActive = false;
    Stay.bExiting = false;
}

// A level table's choice; the first level should the table give none.
int CheckedLevel(int iLevel, const char* szTable)
{
    if (iLevel >= 1)
        return iLevel;
    Console.Printf("FATAL INTERNAL ERROR: %s has returned bad number!", szTable);
    return 1;
}

// The map or the survival table chose a level: its fresh game goes into the record and the
// level-chosen screen shows it.
void ShowChosenLevel(int iGameType, int iLevel)
{
    const bool bSurvival = iGameType == GAME_TYPE_SURVIVAL;
    Player.iGameType = iGameType;
    Player.iScore = 0;
    Player.iLives = bSurvival ? 0 : NEW_ADVENTURE_LIVES;
    if (bSurvival)
        Player.iSurvivalLevel = iLevel;
    else
        Player.iAdventureLevel = iLevel;
    Player.bContinueFromSave = false;
    Stay.iLevelChosenFrom = bSurvival ? LEVEL_CHOSEN_BY_SURVIVAL_TABLE : LEVEL_CHOSEN_BY_MAP;
    MENU_LEVEL_CHOSEN___Start(bSurvival);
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
    Stay.iHelpFrom = HELP_BEFORE_LEVEL;
    MENU_HELP_SCREEN___Start(false);
}

void BackFromLevelChosen()
{
    MENU_LEVEL_CHOSEN___Exit();
    HidePages();
    if (Stay.iLevelChosenFrom == LEVEL_CHOSEN_BY_MAP)
    {
        CHOOSELEVEL___Start();
        CHOOSELEVEL___SetFocus(true);
    }
    else if (Stay.iLevelChosenFrom == LEVEL_CHOSEN_BY_SURVIVAL_TABLE)
    {
        MENU_ENDLESS_MODE___Start();
        MENU_ENDLESS_MODE___SetFocus(true);
    }
    else
        Console.Print("FATAL INTERNAL ERROR in main_menu: the level-chosen screen was opened by nobody!");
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
        Stay.pSaveFound = MENU_WIDGETS___OpenDialog(DIALOG_ZAPIS, LOCALIZATION___GetText("save_found"));
        return;
    }
    MENU_GAME_TYPE___Exit();
    StartLevelTable();
}

// ---- where each screen's finish code leads ----
void FromNameEntry(int r)
{
    if (r == NAME_ENTRY_RESULT_CONFIRMED)
        MENU_MAIN_PAGE___RefreshWelcome();
}

void FromLanguage(int r)
{
    if (r != CHANGE_LANGUAGE_RESULT_BACK && r != CHANGE_LANGUAGE_RESULT_CHANGED)
        return;
    MENU_CHANGE_LANGUAGE___Exit();
    MENU_MAIN_PAGE___Start();
}

void FromHelp(int r)
{
    if (r == HELP_SCREEN_RESULT_NONE)
        return;
    MENU_HELP_SCREEN___Exit();
    if (Stay.iHelpFrom == HELP_FROM_MAIN_PAGE)
        MENU_MAIN_PAGE___Start();
    else if (r == HELP_SCREEN_RESULT_PLAY)
        HandOver();
    else // back to the level-chosen screen
    {
        MENU_LEVEL_CHOSEN___Start(Player.iGameType == GAME_TYPE_SURVIVAL);
        MENU_LEVEL_CHOSEN___SetFocus(true);
    }
}

void FromLevelChosen(int r)
{
    if (r == LEVEL_CHOSEN_BACK)
        BackFromLevelChosen();
    else if (r == LEVEL_CHOSEN_PLAY)
        PlayChosenLevel();
}

void FromSurvivalTable(int r)
{
    if (r == ENDLESS_MODE_NONE)
        return;
    MENU_ENDLESS_MODE___Exit();
    if (r == ENDLESS_MODE_BACK)
        BackToGameType();
    else if (r == ENDLESS_MODE_PLAY)
        ShowChosenLevel(GAME_TYPE_SURVIVAL,
                        CheckedLevel(MENU_ENDLESS_MODE___GetActChosenLevel(), "MENU_ENDLESS_MODE___GetActChosenLevel()"));
}

void FromMap(int r)
{
    if (r == CHOOSELEVEL_NONE)
        return;
    CHOOSELEVEL___Exit();
    if (r == CHOOSELEVEL_BACK)
        BackToGameType();
    else if (r == CHOOSELEVEL_PLAY)
        ShowChosenLevel(GAME_TYPE_ADVENTURE, CheckedLevel(CHOOSELEVEL___GetActChosenLevel(), "CHOOSELEVEL___GetActChosenLevel()"));
}

void FromGameType(int r)
{
    if (r == GAME_TYPE_RESULT_BACK)
    {
        MENU_GAME_TYPE___Exit();
        MENU_MAIN_PAGE___Start();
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
}

// The story scenes run until they finish (or are skipped), then the game type screen follows.
void FromStory(int r, void (*pfnExit)())
{
    if (r != STORY_RESULT_FINISHED)
        return;
    pfnExit();
    MENU_GAME_TYPE___Start();
}

void FromSaveFound(int r)
{
    if (r == DIALOG_WYNIK_BRAK)
        return;
    MENU_WIDGETS___CloseDialog(&Stay.pSaveFound);
    if (r == DIALOG_WYNIK_KONTYNUUJ)
    {
        Player.bContinueFromSave = true;
        MENU_GAME_TYPE___Exit();
        HandOver();
    }
    else if (r == DIALOG_WYNIK_NOWA_GRA)
    {
        MENU_GAME_TYPE___Exit();
        StartLevelTable();
    }
    else // cancel
        MENU_GAME_TYPE___SetFocus(true);
}

void FromMainPage(int r)
{
    if (r == MAIN_PAGE_RESULT_NONE)
        return;
    if (r == MAIN_PAGE_RESULT_QUIT)
    {
        Requests.bQuit = true;
        return;
    }
    MENU_MAIN_PAGE___Exit();
    if (r == MAIN_PAGE_RESULT_CHANGE_USER)
        MENU_PLAYERS___Start();
    else if (r == MAIN_PAGE_RESULT_OPTIONS)
        MENU_OPTIONS___Start();
    else if (r == MAIN_PAGE_RESULT_LANGUAGE)
        MENU_CHANGE_LANGUAGE___Start();
    else if (r == MAIN_PAGE_RESULT_HELP)
    {
        Stay.iHelpFrom = HELP_FROM_MAIN_PAGE;
        MENU_HELP_SCREEN___Start(true);
    }
    // A player's first adventure begins with the story.
    else if (Player.bIntroSeen)
        MENU_GAME_TYPE___Start();
    else
        STORY_INTRO___Start();
}

void FromOptions(int r)
{
    if (r != OPTIONS_RESULT_BACK)
        return;
    MENU_OPTIONS___Exit();
    MENU_MAIN_PAGE___Start();
}

void FromPlayers(int r)
{
    if (r != PLAYERS_RESULT_DONE)
        return;
    MENU_PLAYERS___Exit();
    MENU_MAIN_PAGE___RefreshWelcome();
    MENU_MAIN_PAGE___Start();
}

// The router: where a screen's finish code leads.
void Route(int iScreen, int r)
{
    switch (iScreen)
    {
    case SCREEN_NAME_ENTRY: FromNameEntry(r); break;
    case SCREEN_LANGUAGE: FromLanguage(r); break;
    case SCREEN_HELP: FromHelp(r); break;
    case SCREEN_LEVEL_CHOSEN: FromLevelChosen(r); break;
    case SCREEN_SURVIVAL_TABLE: FromSurvivalTable(r); break;
    case SCREEN_MAP: FromMap(r); break;
    case SCREEN_GAME_TYPE: FromGameType(r); break;
    case SCREEN_STORY_INTRO: FromStory(r, STORY_INTRO___Exit); break;
    case SCREEN_STORY_ENDING: FromStory(r, STORY_OUTRO___Exit); break;
    case SCREEN_SAVE_FOUND: FromSaveFound(r); break;
    case SCREEN_MAIN_PAGE: FromMainPage(r); break;
    case SCREEN_OPTIONS: FromOptions(r); break;
    case SCREEN_PLAYERS: FromPlayers(r); break;
    }
}

// ---- one frame ----
int UpdateStory(double dt, bool (*pfnIsActive)(), void (*pfnUpdate)(double), bool (*pfnIsFinished)())
{
    if (!pfnIsActive())
        return STORY_RESULT_NONE;
    pfnUpdate(dt);
    return pfnIsFinished() ? STORY_RESULT_FINISHED : STORY_RESULT_NONE;
}

int UpdateStoryIntro(double dt)
{
    return UpdateStory(dt, STORY_INTRO___IsActive, STORY_INTRO___Update, STORY_INTRO___IsFinished);
}

int UpdateStoryEnding(double dt)
{
    return UpdateStory(dt, STORY_OUTRO___IsActive, STORY_OUTRO___Update, STORY_OUTRO___IsFinished);
}

// The screens between the main page and a level, in the order they take their step in a frame
// (each does nothing while it is not up). A screen started by one earlier in the list takes its
// first step in the same frame.
struct strScreenStep
{
    int iScreen;
    int (*pfnUpdate)(double dt);
};
const strScreenStep SCREEN_STEPS[] = {
    {SCREEN_LANGUAGE, MENU_CHANGE_LANGUAGE___Update},  {SCREEN_HELP, MENU_HELP_SCREEN___Update},
    {SCREEN_LEVEL_CHOSEN, MENU_LEVEL_CHOSEN___Update}, {SCREEN_SURVIVAL_TABLE, MENU_ENDLESS_MODE___Update},
    {SCREEN_MAP, CHOOSELEVEL___Update},                {SCREEN_GAME_TYPE, MENU_GAME_TYPE___Update},
    {SCREEN_STORY_INTRO, UpdateStoryIntro},            {SCREEN_STORY_ENDING, UpdateStoryEnding},
};

// Every page takes its step before any finish code is acted on: a page that another opens takes
// input from the next frame.
void UpdatePages()
{
    const int iMainPage = MENU_MAIN_PAGE___Update();
    const int iOptions = MENU_OPTIONS___Update();
    const int iPlayers = MENU_PLAYERS___Update();
    Route(SCREEN_MAIN_PAGE, iMainPage);
    Route(SCREEN_OPTIONS, iOptions);
    Route(SCREEN_PLAYERS, iPlayers);
}
} // namespace

void MAIN_MENU___Init_1()
{
    if (Backdrop.bInitted)
        return;
    Console.Print(" ");
    Console.Print("Velmora, a puzzle of falling balls");
    Console.Print(VersionText());
    Console.Print(" ");
    Backdrop.Init();
    Stay.Init();
    Backdrop.pBackground = MENU_WIDGETS___LoadPicture("menu_tlo_1.bmp", ORDER_BACKGROUND, false, false);
    Backdrop.pGlow = MENU_WIDGETS___LoadPicture("menu_main_additive2.bmp", ORDER_ADDITIVE, true, true);
}

void MAIN_MENU___Init_2()
{
    if (Backdrop.bInitted)
        return;
    Plomienie_Particles___Init();
}

void MAIN_MENU___Init_3()
{
    if (Backdrop.bInitted)
        return;
    Backdrop.pFade = FadeControl___Create();
    FadeControl___SetVisibilityCoef(Backdrop.pFade, 0.0);
    FadeControl___SetRenderOrderIndex(Backdrop.pFade, ORDER_FADE);
    Backdrop.pMakerLogo = MENU_WIDGETS___LoadPicture(MAKER_LOGO_FILE, ORDER_TEXT, false, true);
    MENU_WIDGETS___SetText(&Backdrop.pVersion, false, VersionText(), ORDER_TEXT);
}

void MAIN_MENU___Init_4()
{
    if (Backdrop.bInitted)
        return;
    Backdrop.pPicture1 = LoadOptionalPicture("mmlogo1");
    Backdrop.pPicture2 = LoadOptionalPicture("mmlogo2");
    Backdrop.bInitted = true;
}

void MAIN_MENU___DeInit()
{
    for (strTexture** pp : {&Backdrop.pBackground, &Backdrop.pGlow, &Backdrop.pMakerLogo, &Backdrop.pPicture1, &Backdrop.pPicture2})
        rDestroyTexture(pp);
    FadeControl___Destroy(&Backdrop.pFade);
    Plomienie_Particles___DeInit();
    GAMEFONTS___DestroyText(&Backdrop.pVersion);
    GAME_DIALOG_BOX___Destroy(&Stay.pSaveFound);
    GAME_DIALOG_BOX___Destroy(&Stay.pProfileNotice);
    Backdrop.Init();
    Stay.Init();
}

void MAIN_MENU___SetDirectStart(bool bDirect)
{
    Requests.bDirectStart = bDirect;
}

void MAIN_MENU___StartMainMenu()
{
    if (Requests.bDirectStart)
    {
        Requests.bDirectStart = false;
        HandOverDirectly();
        return;
    }
    if (!Backdrop.bInitted)
        return;
    Stay.bActive = true;
    Stay.bExiting = false;
    Stay.iLevelChosenFrom = LEVEL_CHOSEN_BY_NOBODY;
    HidePages();
    MENU_GAME_TYPE___Exit();
    CHOOSELEVEL___Exit();
    MENU_ENDLESS_MODE___Exit();
    MENU_LEVEL_CHOSEN___Exit();
    STORY_INTRO___Exit();
    STORY_OUTRO___Exit();
    MENU_HELP_SCREEN___Exit();
    MENU_CHANGE_LANGUAGE___Exit();
    MENU_MAIN_PAGE___Start();
    MENU_OPTIONS___NameFullScreenSwitch();
    MENU_MAIN_PAGE___RefreshWelcome();
    FadeControl___SetVisibilityCoef(Backdrop.pFade, 0.0);
    FadeControl___StartFadeIn(Backdrop.pFade, FADE_IN_SPEED);
    ParticleSystem___ClearEverything();
    MIGAWKA___StartOpening();
    OpenNextProfileNotice();
}

void MAIN_MENU___ExitMainMenu()
{
    Stay.bExiting = true;
    FadeControl___StartFadeOut(Backdrop.pFade, FADE_OUT_SPEED);
    MIGAWKA___StartClosing();
}

void MAIN_MENU___Update()
{
    if (!Backdrop.bInitted || !Stay.bActive)
        return;
    double dt = GameState.dFrameTime;
    Backdrop.dGlowPhase = std::fmod(Backdrop.dGlowPhase + FLICKER_RATE * dt, TWO_PI);
    if (AnyPageVisible())
        Plomienie_Particles___Update(dt);
    FadeControl___Update(Backdrop.pFade, dt);
    if (Stay.bExiting)
    {
        if (MIGAWKA___IsClosingFinished())
            Stay.bActive = false;
        return;
    }
    if (UpdateProfileNotice())
        return;
    if (MENU_PLAYERS___IsNameEntryOn())
    {
        Route(SCREEN_NAME_ENTRY, MENU_PLAYERS___UpdateNameEntry());
        return;
    }
    for (const strScreenStep& s : SCREEN_STEPS)
        Route(s.iScreen, s.pfnUpdate(dt));
    if (GAME_DIALOG_BOX___IsOn(Stay.pSaveFound))
    {
        Route(SCREEN_SAVE_FOUND, MENU_WIDGETS___DialogAnswer(Stay.pSaveFound, DIALOG_WYNIK_CANCEL));
        return;
    }
    UpdatePages();
    // Nobody may play without a profile: the name entry comes up until one exists.
    if (MENU_MAIN_PAGE___IsActive() && iActivePlayer < 0 && !MENU_PLAYERS___IsNameEntryOn())
        MENU_PLAYERS___ForceNameEntry();
}

void MAIN_MENU___Render()
{
    if (!Backdrop.bInitted || !Stay.bActive)
        return;
    FadeControl___Render(Backdrop.pFade);
    if (MENU_PLAYERS___IsNameEntryForced())
    {
        RenderBackground();
        MENU_PLAYERS___RenderNameEntry();
        return;
    }
    if (MENU_GAME_TYPE___IsActive())
    {
        MENU_GAME_TYPE___Render();
        GAME_DIALOG_BOX___Render(Stay.pSaveFound);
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
        RenderBackground();
        MENU_MAIN_PAGE___Render();
        MENU_OPTIONS___Render();
        MENU_PLAYERS___Render();
        GAME_DIALOG_BOX___Render(Stay.pProfileNotice);
        RenderLogos();
    }
    STORY_INTRO___Render();
    STORY_OUTRO___Render();
}

bool MAIN_MENU___IsMainMenuActive()
{
    return Stay.bActive;
}

bool MAIN_MENU___IsStoryIntroActive()
{
    return STORY_INTRO___IsActive() || STORY_OUTRO___IsActive();
}

bool MAIN_MENU___TakeQuitRequest()
{
    bool b = Requests.bQuit;
    Requests.bQuit = false;
    return b;
}

const char* MAIN_MENU___ActiveScreenName()
{
    if (!Stay.bActive)
        return "";
    if (GAME_DIALOG_BOX___IsOn(Stay.pProfileNotice))
        return "profile_notice";
    if (const char* szDialog = MENU_PLAYERS___DialogName())
        return szDialog;
    if (const char* szDialog = MENU_MAIN_PAGE___DialogName())
        return szDialog;
    if (GAME_DIALOG_BOX___IsOn(Stay.pSaveFound))
        return "save_found";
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
    if (MENU_OPTIONS___IsActive())
        return "options";
    if (MENU_PLAYERS___IsActive())
        return "change_user";
    return "main_menu";
}
