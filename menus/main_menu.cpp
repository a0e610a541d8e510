// The main menu: the router between its screens and a stay in the menu.
#include "menus/main_menu.h"

#include "data/player.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "gameplay/migawka.h"
#include "menus/choose_level.h"
#include "menus/chosen_game.h"
#include "menus/main_menu_questions.h"
#include "menus/menu_backdrop.h"
#include "menus/menu_change_language.h"
#include "menus/menu_endless_mode.h"
#include "menus/menu_game_type.h"
#include "menus/menu_help_screen.h"
#include "menus/menu_level_chosen.h"
#include "menus/menu_main_page.h"
#include "menus/menu_options.h"
#include "menus/menu_players.h"
#include "menus/menu_screens.h"
#include "story/story_intro.h"
#include "story/story_outro.h"
#include "ui/dialog_box.h"
#include "ui/particle_system.h"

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
    SCREEN_SAVE_FOUND,     // DIALOG_RESULT_*
    SCREEN_MAIN_PAGE,      // MAIN_PAGE_RESULT_*
    SCREEN_OPTIONS,        // OPTIONS_RESULT_*
    SCREEN_PLAYERS         // PLAYERS_RESULT_*
};
// Who opened the level-chosen screen and the help screen: where their way back leads.
const int LEVEL_CHOSEN_BY_NOBODY = 0, LEVEL_CHOSEN_BY_MAP = 1, LEVEL_CHOSEN_BY_SURVIVAL_TABLE = 2;
const int HELP_BEFORE_LEVEL = 0, HELP_FROM_MAIN_PAGE = 1;

// One stay in the menu, from its start to the level (or the end of the game).
struct strMenuStay
{
    bool bActive;
    bool bExiting;            // the shutter is closing behind the choice
    int iLevelChosenFrom;     // LEVEL_CHOSEN_BY_*
    int iHelpFrom;            // HELP_*
    void Init()
    {
        bActive = bExiting = false;
        iLevelChosenFrom = LEVEL_CHOSEN_BY_NOBODY;
        iHelpFrom = HELP_FROM_MAIN_PAGE;
    }
};
// What the game and the tools asked of the menu, kept until taken.
struct strMenuRequests
{
    bool bDirectStart;
    bool bQuit;
    void Init() { bDirectStart = bQuit = false; }
};
strMenuStay Stay;
strMenuRequests Requests;

// ---- the roads to a level ----
void HandOver()
{
    MENU_SCREENS___HidePages();
    MAIN_MENU___ExitMainMenu();
}

// The record's own game, handed over without a stay in the menu.
void HandOverDirectly()
{
    CHOSEN_GAME___RecordsOwn();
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
    CHOSEN_GAME___New(iGameType, iLevel);
    Stay.iLevelChosenFrom = bSurvival ? LEVEL_CHOSEN_BY_SURVIVAL_TABLE : LEVEL_CHOSEN_BY_MAP;
    MENU_LEVEL_CHOSEN___Start(bSurvival);
}

// The level-chosen screen's play button: the one place where the road from the chosen level to
// the level itself is decided.
void PlayChosenLevel()
{
    CHOSEN_GAME___FromSave(false);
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
    MENU_SCREENS___HidePages();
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
    if (CHOSEN_GAME___SetType(iGameType))
    {
        MENU_GAME_TYPE___SetFocus(false);
        MAIN_MENU_QUESTIONS___AskSaveFound();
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
    if (r == DIALOG_RESULT_NONE)
        return;
    if (r == DIALOG_RESULT_CONTINUE)
    {
        CHOSEN_GAME___FromSave(true);
        MENU_GAME_TYPE___Exit();
        HandOver();
    }
    else if (r == DIALOG_RESULT_NEW_GAME)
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
    {SCREEN_STORY_INTRO, MENU_SCREENS___UpdateStoryIntro}, {SCREEN_STORY_ENDING, MENU_SCREENS___UpdateStoryEnding},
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

void MAIN_MENU___Init()
{
    Console.Print(" ");
    Console.Print("Velmora, a puzzle of falling balls");
    Console.Print(MENU_BACKDROP___VersionText());
    Console.Print(" ");
    Stay.Init();
}

void MAIN_MENU___DeInit()
{
    MAIN_MENU_QUESTIONS___DeInit();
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
    if (!MENU_BACKDROP___IsLoaded())
        return;
    Stay.bActive = true;
    Stay.bExiting = false;
    Stay.iLevelChosenFrom = LEVEL_CHOSEN_BY_NOBODY;
    MENU_SCREENS___ExitAll();
    MENU_MAIN_PAGE___Start();
    MENU_OPTIONS___NameFullScreenSwitch();
    MENU_MAIN_PAGE___RefreshWelcome();
    MENU_BACKDROP___FadeIn();
    ParticleSystem___ClearEverything();
    MIGAWKA___StartOpening();
    MAIN_MENU_QUESTIONS___ShowNextProfileNotice();
}

void MAIN_MENU___ExitMainMenu()
{
    Stay.bExiting = true;
    MENU_BACKDROP___FadeOut();
    MIGAWKA___StartClosing();
}

void MAIN_MENU___Update()
{
    if (!MENU_BACKDROP___IsLoaded() || !Stay.bActive)
        return;
    double dt = GameState.dFrameTime;
    MENU_BACKDROP___Update(dt, MENU_SCREENS___AnyPageVisible());
    if (Stay.bExiting)
    {
        if (MIGAWKA___IsClosingFinished())
            Stay.bActive = false;
        return;
    }
    if (MAIN_MENU_QUESTIONS___UpdateProfileNotice())
        return;
    if (MENU_PLAYERS___IsNameEntryOn())
    {
        Route(SCREEN_NAME_ENTRY, MENU_PLAYERS___UpdateNameEntry());
        return;
    }
    for (const strScreenStep& s : SCREEN_STEPS)
        Route(s.iScreen, s.pfnUpdate(dt));
    if (MAIN_MENU_QUESTIONS___IsSaveFoundOn())
    {
        Route(SCREEN_SAVE_FOUND, MAIN_MENU_QUESTIONS___SaveFoundAnswer());
        return;
    }
    UpdatePages();
    // Nobody may play without a profile: the name entry comes up until one exists.
    if (MENU_MAIN_PAGE___IsActive() && iActivePlayer < 0 && !MENU_PLAYERS___IsNameEntryOn())
        MENU_PLAYERS___ForceNameEntry();
}

void MAIN_MENU___Render()
{
    if (!MENU_BACKDROP___IsLoaded() || !Stay.bActive)
        return;
    MENU_BACKDROP___RenderFade();
    MENU_SCREENS___Render();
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
    return Stay.bActive ? MENU_SCREENS___ActiveName() : "";
}
