// The module table and the two walks over it (start, shutdown).
#include "game/game_modules.h"

#include "audio/game_music.h"
#include "audio/level_sounds.h"
#include "audio/okrzyki.h"
#include "audio/sound_system.h"
#include "data/localization.h"
#include "data/player.h"
#include "engine/file_system.h"
#include "engine/shake_screen.h"
#include "game/game.h"
#include "game/game_intro.h"
#include "game/game_quitting.h"
#include "game/required_files.h"
#include "gameplay/bogini_in_game.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/game_hud.h"
#include "gameplay/gameover.h"
#include "gameplay/gameplay_particles.h"
#include "gameplay/gameplay_texts.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/migawka.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/ingame_menu.h"
#include "menus/choose_level.h"
#include "menus/main_menu.h"
#include "menus/menu_backdrop.h"
#include "menus/menu_change_language.h"
#include "menus/menu_help_screen.h"
#include "menus/menu_endless_mode.h"
#include "menus/menu_game_type.h"
#include "menus/menu_level_chosen.h"
#include "menus/menu_main_page.h"
#include "menus/menu_options.h"
#include "menus/menu_players.h"
#include "menus/mouse_cursor_particles.h"
#include "menus/obramowka.h"
#include "story/awards.h"
#include "story/bogini.h"
#include "story/story_intro.h"
#include "story/story_outro.h"
#include "ui/font.h"
#include "ui/interface_common_resources.h"
#include "ui/particle_system.h"

#include <algorithm>

namespace {
const int SOUND_SOURCES = 47;

void StartSoundSystem()
{
    rInitSoundSystem(SOUND_SOURCES);
    rSetAllSoundsVolume(AllPlayersConfig.iSoundsVolume / 100.0);
    GAME_MUSIC_SetAllMusicVolume(AllPlayersConfig.iMusicVolume / 100.0);
}

// data02 holds only what the module steps read; every texture of it is made by now. Its files
// are checked against their checksums as they are read, and one that failed is missing now.
void ReleaseData02()
{
    GAME_REQUIRED_FILES___CheckPack(2);
    rFileSystem___FreeAllResourcesFromPackFile("data02.dat");
}

// ============================================================================================
// THE MODULE TABLE. Adding a module is one line here, nothing else:
//   { "NAME", start step, NAME___Init, shutdown slot, NAME___DeInit },
// - Rows stand in loading order; rows of the same step start top to bottom.
// - Start step: GAME_START_BEFORE_WINDOW / _WITH_WINDOW / _AFTER_FIRST_PACKS (GAME_Init), or the
//   staged-loading step 5..42 (later steps may use what earlier ones made: fonts, buttons...).
//   Only steps 5..6 (GAME_LAST_TITLE_STEP) come before "click here to play"; 7..42 load
//   behind the waiting title and are all done before the main menu starts, so a module the
//   title needs from its first clickable frame belongs in step 5.
// - Shutdown slot: GAME_DeInit shuts down from the lowest slot up; every slot is a row's own (a
//   test checks), so the rows are the shutdown list.
// - What a level starts and resets is the gameplay core's (its level parts), not this table's.
// ============================================================================================
const strGameModule MODULES[] = {
    {"LOCALIZATION", GAME_START_BEFORE_WINDOW, [] { LOCALIZATION___Init(); LOCALIZATION___LoadActiveLanguage(); }, 390, LOCALIZATION___DeInit},
    {"PLAYER", GAME_START_BEFORE_WINDOW, PLAYER___InitProfiles, 250, PLAYER___DeInitProfiles},
    {"SOUND_SYSTEM", GAME_START_WITH_WINDOW, StartSoundSystem, 400, rDeInitSoundSystem},
    {"PARTICLE_SYSTEM", GAME_START_WITH_WINDOW, ParticleSystem___Init, 350, ParticleSystem___DeInit},
    {"INTERFACE_COMMON_RESOURCES", GAME_START_AFTER_FIRST_PACKS, INTERFACE_COMMON_RESOURCES___Init, 380, INTERFACE_COMMON_RESOURCES___DeInit},
    {"GAME_INTRO", GAME_START_AFTER_FIRST_PACKS, GAME_INTRO___Init, 330, GAME_INTRO___DeInit},
    {"GAME_QUITTING", GAME_START_AFTER_FIRST_PACKS, GAME_QUITTING___Init, 280, GAME_QUITTING___DeInit},
    {"MAIN_THEME", GAME_START_AFTER_FIRST_PACKS, GAME___CreateMenuTheme, 360, GAME___DestroyMenuTheme},
    {"INTERFACE_COMMON_RESOURCES 2", GAME_FIRST_LOADING_STEP, INTERFACE_COMMON_RESOURCES___Init_2, GAME_NO_SHUTDOWN, nullptr},
    {"GAMEFONTS", GAME_FIRST_LOADING_STEP, GAMEFONTS___Init, 340, GAMEFONTS___DeInit},
    {"OBRAMOWKA", 6, OBRAMOWKA___Init, 230, OBRAMOWKA___DeInit},
    {"MOUSE_CURSOR_PARTICLES", 6, MOUSE_CURSOR_PARTICLES___Init, 240, MOUSE_CURSOR_PARTICLES___DeInit},
    {"SHAKE_SCREEN", 6, SHAKE_SCREEN___Init, 320, SHAKE_SCREEN___DeInit},
    {"MAIN_MENU", 7, MAIN_MENU___Init, 310, MAIN_MENU___DeInit},
    {"MENU_BACKDROP", 7, MENU_BACKDROP___Init_1, 312, MENU_BACKDROP___DeInit},
    {"MENU_BACKDROP 2", 8, MENU_BACKDROP___Init_2, GAME_NO_SHUTDOWN, nullptr},
    {"MENU_MAIN_PAGE", 9, MENU_MAIN_PAGE___Init, 303, MENU_MAIN_PAGE___DeInit},
    {"MENU_OPTIONS", 9, MENU_OPTIONS___Init, 305, MENU_OPTIONS___DeInit},
    {"MENU_PLAYERS", 9, MENU_PLAYERS___Init, 307, MENU_PLAYERS___DeInit},
    {"MENU_BACKDROP 3", 10, MENU_BACKDROP___Init_3, GAME_NO_SHUTDOWN, nullptr},
    {"MENU_BACKDROP 4", 11, MENU_BACKDROP___Init_4, GAME_NO_SHUTDOWN, nullptr},
    {"CHOOSELEVEL", 12, CHOOSELEVEL___Init, 300, CHOOSELEVEL___DeInit},
    {"GAMEPLAY_PARTICLES", 13, GAMEPLAY_PARTICLES___Init, 210, GAMEPLAY_PARTICLES___DeInit},
    {"GAME_HUD", 14, GAME_HUD___Init, 150, GAME_HUD___DeInit},
    {"MENU_LEVEL_CHOSEN", 15, MENU_LEVEL_CHOSEN___Init, 120, MENU_LEVEL_CHOSEN___DeInit},
    {"MENU_ENDLESS_MODE", 16, MENU_ENDLESS_MODE___Init, 110, MENU_ENDLESS_MODE___DeInit},
    {"INGAME_MENU", 17, INGAME_MENU___Init, 290, INGAME_MENU___DeInit},
    {"ODLICZANIE_WSTRZYMYWACZA", 18, ODLICZANIE_WSTRZYMYWACZA___Init, 200, ODLICZANIE_WSTRZYMYWACZA___DeInit},
    {"GAMEOVER", 19, GAMEOVER___Init, 180, GAMEOVER___DeInit},
    {"LEVEL_SUCCESS_EFFECT", 19, LEVEL_SUCCESS_EFFECT___Init, 190, LEVEL_SUCCESS_EFFECT___DeInit},
    {"PROWADNICE_ZAGROZENIE", 20, PROWADNICE_ZAGROZENIE___Init, 170, PROWADNICE_ZAGROZENIE___DeInit},
    {"BOMBA_EFFECTS", 21, BOMBA_EFFECTS___Init, 160, BOMBA_EFFECTS___DeInit},
    {"PROWADNICE_PARTICLES", 22, PROWADNICE_PARTICLES___Init, 140, PROWADNICE_PARTICLES___DeInit},
    {"MENU_HELP_SCREEN", 22, MENU_HELP_SCREEN___Init, 100, MENU_HELP_SCREEN___DeInit},
    {"MENU_CHANGE_LANGUAGE", 22, MENU_CHANGE_LANGUAGE___Init, 90, MENU_CHANGE_LANGUAGE___DeInit},
    {"GAMEPLAY_TEXTS", 23, GAMEPLAY_TEXTS___Init, 130, GAMEPLAY_TEXTS___DeInit},
    {"MIGAWKA", 24, MIGAWKA___Init, 220, MIGAWKA___DeInit},
    {"RODEDIZE_GAMEPLAY", 25, RODEDIZE_GAMEPLAY___Init_1, 270, RODEDIZE_GAMEPLAY___DeInit},
    {"LEVEL_SOUNDS", 26, LEVEL_SOUNDS___Init, 265, LEVEL_SOUNDS___DeInit},
    {"RODEDIZE_GAMEPLAY 2", 26, RODEDIZE_GAMEPLAY___Init_2, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY colour 0", 27, [] { RODEDIZE_GAMEPLAY___Init_3(0); }, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY colour 1", 28, [] { RODEDIZE_GAMEPLAY___Init_3(1); }, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY colour 2", 29, [] { RODEDIZE_GAMEPLAY___Init_3(2); }, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY colour 3", 30, [] { RODEDIZE_GAMEPLAY___Init_3(3); }, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY colour 4", 31, [] { RODEDIZE_GAMEPLAY___Init_3(4); }, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY colour 5", 32, [] { RODEDIZE_GAMEPLAY___Init_3(5); }, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY 4", 33, RODEDIZE_GAMEPLAY___Init_4, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY 5", 34, RODEDIZE_GAMEPLAY___Init_5, GAME_NO_SHUTDOWN, nullptr},
    {"RODEDIZE_GAMEPLAY level", GAME_STARTED_ELSEWHERE, nullptr, 260, RODEDIZE_GAMEPLAY___DeInitLevel},
    {"MENU_GAME_TYPE", 35, MENU_GAME_TYPE___Init, 80, MENU_GAME_TYPE___DeInit},
    {"STORY_INTRO", 36, STORY_INTRO___Init, 70, STORY_INTRO___DeInit},
    {"AWARDS", 37, AWARDS___Init, 30, AWARDS___DeInit},
    {"OKRZYKI", 38, OKRZYKI___Init, 20, OKRZYKI___DeInit},
    {"BOGINI", 39, BOGINI___Init, 40, BOGINI___DeInit},
    {"BOGINI_IN_GAME", 40, BOGINI_IN_GAME___Init, 50, BOGINI_IN_GAME___DeInit},
    {"STORY_OUTRO", 41, STORY_OUTRO___Init, 10, STORY_OUTRO___DeInit},
    {"data02.dat", GAME_LAST_LOADING_STEP, ReleaseData02, GAME_NO_SHUTDOWN, nullptr},
};
const int MODULE_COUNT = sizeof(MODULES) / sizeof(MODULES[0]);
} // namespace

void GAME_MODULES___Start(int iStep)
{
    for (const strGameModule& m : MODULES)
        if (m.iStartStep == iStep && m.pfnInit)
            m.pfnInit();
}

const strGameModule* GAME_MODULES___Rows(int* pCount)
{
    *pCount = MODULE_COUNT;
    return MODULES;
}

void GAME_MODULES___ShutDownAll()
{
    const strGameModule* order[MODULE_COUNT];
    int n = 0;
    for (const strGameModule& m : MODULES)
        if (m.iShutdownOrder != GAME_NO_SHUTDOWN && m.pfnDeInit)
            order[n++] = &m;
    std::stable_sort(order, order + n, [](const strGameModule* a, const strGameModule* b) {
        return a->iShutdownOrder < b->iShutdownOrder;
    });
    for (int i = 0; i < n; i++)
        order[i]->pfnDeInit();
}
