// The main menu's screens as one set.
#include "menus/menu_screens.h"

#include "menus/choose_level.h"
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
#include "story/story_intro.h"
#include "story/story_outro.h"

namespace {
// Steps the scene only while its IsActive holds; an inactive scene is neither updated nor reported
// finished, so the caller gets STORY_RESULT_NONE for it.
int UpdateStory(double dt, bool (*pfnIsActive)(), void (*pfnUpdate)(double), bool (*pfnIsFinished)())
{
    if (!pfnIsActive())
        return STORY_RESULT_NONE;
    pfnUpdate(dt);
    return pfnIsFinished() ? STORY_RESULT_FINISHED : STORY_RESULT_NONE;
}

// The pages, the profile notice and the logos on the backdrop.
void RenderPages()
{
    // Called in a fixed order: the backdrop's background first, then the three pages and the
    // profile notice, and the logos last.
    MENU_BACKDROP___RenderBackground();
    MENU_MAIN_PAGE___Render();
    MENU_OPTIONS___Render();
    MENU_PLAYERS___Render();
    MAIN_MENU_QUESTIONS___RenderProfileNotice();
    MENU_BACKDROP___RenderLogos();
}

// The screens in the order they claim the player's attention, from the story scenes in front
// down to the pages; the main page when none is up.
struct strScreenName
{
    bool (*pfnIsUp)();
    const char* szName;
};
// Order decides the answer when several screens are up at once: with the options and the player
// list both active, the scan stops at the options and the name is "options".
const strScreenName FRONT_SCREENS[] = {
    {STORY_INTRO___IsActive, "story_intro"},
    {STORY_OUTRO___IsActive, "story_ending"},
    {MENU_CHANGE_LANGUAGE___IsNoticeOn, "language_notice"},
    {MENU_GAME_TYPE___IsActive, "game_type"},
    {MENU_CHANGE_LANGUAGE___IsActive, "language_menu"},
    {MENU_HELP_SCREEN___IsActive, "help_screen"},
    {MENU_LEVEL_CHOSEN___IsActive, "level_chosen"},
    {CHOOSELEVEL___IsActive, "adventure_map"},
    {MENU_ENDLESS_MODE___IsActive, "survival_table"},
    {MENU_OPTIONS___IsActive, "options"},
    {MENU_PLAYERS___IsActive, "change_user"},
};

const char* FrontScreenName()
{
    for (const strScreenName& s : FRONT_SCREENS)
        if (s.pfnIsUp())
            return s.szName;
    // Reached only when no entry's query is true.
    return "main_menu";
}
} // namespace

bool MENU_SCREENS___AnyPageVisible()
{
    // The main page is asked whether it is visible, the other two whether they are active.
    return MENU_MAIN_PAGE___IsVisible() || MENU_OPTIONS___IsActive() || MENU_PLAYERS___IsActive();
}

void MENU_SCREENS___HidePages()
{
    MENU_MAIN_PAGE___Exit();
    MENU_OPTIONS___Exit();
    MENU_PLAYERS___Exit();
}

void MENU_SCREENS___ExitAll()
{
    // Pages first, then every other screen the set knows, including both story scenes.
    MENU_SCREENS___HidePages();
    MENU_GAME_TYPE___Exit();
    CHOOSELEVEL___Exit();
    MENU_ENDLESS_MODE___Exit();
    MENU_LEVEL_CHOSEN___Exit();
    STORY_INTRO___Exit();
    STORY_OUTRO___Exit();
    MENU_HELP_SCREEN___Exit();
    MENU_CHANGE_LANGUAGE___Exit();
}

int MENU_SCREENS___UpdateStoryIntro(double dt)
{
    return UpdateStory(dt, STORY_INTRO___IsActive, STORY_INTRO___Update, STORY_INTRO___IsFinished);
}

int MENU_SCREENS___UpdateStoryEnding(double dt)
{
    return UpdateStory(dt, STORY_OUTRO___IsActive, STORY_OUTRO___Update, STORY_OUTRO___IsFinished);
}

void MENU_SCREENS___Render()
{
    // The forced name entry replaces everything: only the background and the entry are drawn, and
    // the early return skips even the story scenes.
    if (MENU_PLAYERS___IsNameEntryForced())
    {
        MENU_BACKDROP___RenderBackground();
        MENU_PLAYERS___RenderNameEntry();
        return;
    }
    // At most one of these screens is drawn, the first active one in this chain; the game-type
    // screen brings the save-found question with it, and the pages are drawn only when none is
    // active.
    if (MENU_GAME_TYPE___IsActive())
    {
        MENU_GAME_TYPE___Render();
        MAIN_MENU_QUESTIONS___RenderSaveFound();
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
        RenderPages();
    // Called after the screen in every case but the forced entry.
    STORY_INTRO___Render();
    STORY_OUTRO___Render();
}

const char* MENU_SCREENS___ActiveName()
{
    // Dialogs are asked before screens, the profile notice first: with the name entry open on the
    // player list, the answer is "name_entry", not "change_user".
    if (MAIN_MENU_QUESTIONS___IsProfileNoticeOn())
        return "profile_notice";
    if (const char* szDialog = MENU_PLAYERS___DialogName())
        return szDialog;
    if (const char* szDialog = MENU_MAIN_PAGE___DialogName())
        return szDialog;
    if (MAIN_MENU_QUESTIONS___IsSaveFoundOn())
        return "save_found";
    return FrontScreenName();
}
