// The module table and the three walks over it (start, shutdown, per-level reset).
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
//   { "NAME", start step, NAME___Init, shutdown order, NAME___DeInit, NAME___Reset or nullptr },
// - Rows stand in loading order; rows of the same step start top to bottom.
// - Start step: GAME_START_BEFORE_WINDOW / _WITH_WINDOW / _AFTER_FIRST_PACKS (GAME_Init), or the
//   staged-loading step 5..42 (later steps may use what earlier ones made: fonts, buttons...).
//   Only steps 5..6 (GAME_LAST_TITLE_STEP) come before "click here to play"; 7..42 load
//   behind the waiting title and are all done before the main menu starts, so a module the
//   title needs from its first clickable frame belongs in step 5.
// - Shutdown order: GAME_DeInit shuts down from the lowest number up. The numbers follow the
//   game's full shutdown list, ten apart, so each module has its slot waiting:
//     STORY_OUTRO 10, OKRZYKI 20, AWARDS 30, BOGINI 40, BOGINI_IN_GAME 50, TEREN_CEGIELKI 60,
//     STORY_INTRO 70, MENU_GAME_TYPE 80, MENU_CHANGE_LANGUAGE 90, MENU_HELP_SCREEN 100,
//     MENU_ENDLESS_MODE 110, MENU_LEVEL_CHOSEN 120, GAMEPLAY_TEXTS 130, PROWADNICE_PARTICLES 140,
//     GAME_HUD 150, BOMBA_EFFECTS 160, PROWADNICE_ZAGROZENIE 170, GAMEOVER 180,
//     LEVEL_SUCCESS_EFFECT 190, ODLICZANIE_WSTRZYMYWACZA 200, GAMEPLAY_PARTICLES 210,
//     MIGAWKA 220, OBRAMOWKA 230, MOUSE_CURSOR_PARTICLES 240, PLAYER profiles 250,
//     RODEDIZE_GAMEPLAY level 260, RODEDIZE_GAMEPLAY 270, GAME_QUITTING 280, INGAME_MENU 290,
//     CHOOSELEVEL 300, MENU_MAIN_PAGE 303, MENU_OPTIONS 305, MENU_PLAYERS 307, MAIN_MENU 310,
//     SHAKE_SCREEN 320, GAME_INTRO 330, GAMEFONTS 340, ParticleSystem 350, main theme 360,
//     GAME_MUSIC 370, INTERFACE_COMMON_RESOURCES 380, LOCALIZATION 390, sound system 400.
// - Last column: the module's per-level reset (no arguments; it reads the level's parameters
//   itself), or nullptr when a new level does not touch it.
// ============================================================================================
const strGameModule MODULES[] = {
    {"LOCALIZATION", GAME_START_BEFORE_WINDOW, [] { LOCALIZATION___Init(); LOCALIZATION___LoadActiveLanguage(); }, 390, LOCALIZATION___DeInit, nullptr},
    {"PLAYER", GAME_START_BEFORE_WINDOW, PLAYER___InitProfiles, 250, PLAYER___DeInitProfiles, nullptr},
    {"SOUND_SYSTEM", GAME_START_WITH_WINDOW, StartSoundSystem, 400, rDeInitSoundSystem, nullptr},
    {"PARTICLE_SYSTEM", GAME_START_WITH_WINDOW, ParticleSystem___Init, 350, ParticleSystem___DeInit, nullptr},
    {"INTERFACE_COMMON_RESOURCES", GAME_START_AFTER_FIRST_PACKS, INTERFACE_COMMON_RESOURCES___Init, 380, INTERFACE_COMMON_RESOURCES___DeInit, nullptr},
    {"GAME_INTRO", GAME_START_AFTER_FIRST_PACKS, GAME_INTRO___Init, 330, GAME_INTRO___DeInit, nullptr},
    {"GAME_QUITTING", GAME_START_AFTER_FIRST_PACKS, GAME_QUITTING___Init, 280, GAME_QUITTING___DeInit, nullptr},
    {"MAIN_THEME", GAME_START_AFTER_FIRST_PACKS, GAME___CreateMenuTheme, 360, GAME___DestroyMenuTheme, nullptr},
    {"INTERFACE_COMMON_RESOURCES 2", GAME_FIRST_LOADING_STEP, INTERFACE_COMMON_RESOURCES___Init_2, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"GAMEFONTS", GAME_FIRST_LOADING_STEP, GAMEFONTS___Init, 340, GAMEFONTS___DeInit, nullptr},
    {"OBRAMOWKA", 6, OBRAMOWKA___Init, 230, OBRAMOWKA___DeInit, nullptr},
    {"MOUSE_CURSOR_PARTICLES", 6, MOUSE_CURSOR_PARTICLES___Init, 240, MOUSE_CURSOR_PARTICLES___DeInit, nullptr},
    {"SHAKE_SCREEN", 6, SHAKE_SCREEN___Init, 320, SHAKE_SCREEN___DeInit, nullptr},
    {"MAIN_MENU", 7, MAIN_MENU___Init_1, 310, MAIN_MENU___DeInit, nullptr},
    {"MAIN_MENU 2", 8, MAIN_MENU___Init_2, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"MENU_MAIN_PAGE", 9, MENU_MAIN_PAGE___Init, 303, MENU_MAIN_PAGE___DeInit, nullptr},
    {"MENU_OPTIONS", 9, MENU_OPTIONS___Init, 305, MENU_OPTIONS___DeInit, nullptr},
    {"MENU_PLAYERS", 9, MENU_PLAYERS___Init, 307, MENU_PLAYERS___DeInit, nullptr},
    {"MAIN_MENU 3", 10, MAIN_MENU___Init_3, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"MAIN_MENU 4", 11, MAIN_MENU___Init_4, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"CHOOSELEVEL", 12, CHOOSELEVEL___Init, 300, CHOOSELEVEL___DeInit, nullptr},
    {"GAMEPLAY_PARTICLES", 13, GAMEPLAY_PARTICLES___Init, 210, GAMEPLAY_PARTICLES___DeInit, nullptr},
    {"GAME_HUD", 14, GAME_HUD___Init, 150, GAME_HUD___DeInit, nullptr},
    {"MENU_LEVEL_CHOSEN", 15, MENU_LEVEL_CHOSEN___Init, 120, MENU_LEVEL_CHOSEN___DeInit, nullptr},
    {"MENU_ENDLESS_MODE", 16, MENU_ENDLESS_MODE___Init, 110, MENU_ENDLESS_MODE___DeInit, nullptr},
    {"INGAME_MENU", 17, INGAME_MENU___Init, 290, INGAME_MENU___DeInit, nullptr},
    {"ODLICZANIE_WSTRZYMYWACZA", 18, ODLICZANIE_WSTRZYMYWACZA___Init, 200, ODLICZANIE_WSTRZYMYWACZA___DeInit, ODLICZANIE_WSTRZYMYWACZA___Reset},
    {"GAMEOVER", 19, GAMEOVER___Init, 180, GAMEOVER___DeInit, GAMEOVER___Reset},
    {"LEVEL_SUCCESS_EFFECT", 19, LEVEL_SUCCESS_EFFECT___Init, 190, LEVEL_SUCCESS_EFFECT___DeInit, nullptr},
    {"PROWADNICE_ZAGROZENIE", 20, PROWADNICE_ZAGROZENIE___Init, 170, PROWADNICE_ZAGROZENIE___DeInit, PROWADNICE_ZAGROZENIE___Reset},
    {"BOMBA_EFFECTS", 21, BOMBA_EFFECTS___Init, 160, BOMBA_EFFECTS___DeInit, nullptr},
    {"PROWADNICE_PARTICLES", 22, PROWADNICE_PARTICLES___Init, 140, PROWADNICE_PARTICLES___DeInit, PROWADNICE_PARTICLES___Reset},
    {"MENU_HELP_SCREEN", 22, MENU_HELP_SCREEN___Init, 100, MENU_HELP_SCREEN___DeInit, nullptr},
    {"MENU_CHANGE_LANGUAGE", 22, MENU_CHANGE_LANGUAGE___Init, 90, MENU_CHANGE_LANGUAGE___DeInit, nullptr},
    {"GAMEPLAY_TEXTS", 23, GAMEPLAY_TEXTS___Init, 130, GAMEPLAY_TEXTS___DeInit, GAMEPLAY_TEXTS___Reset},
    {"MIGAWKA", 24, MIGAWKA___Init, 220, MIGAWKA___DeInit, nullptr},
    {"RODEDIZE_GAMEPLAY", 25, RODEDIZE_GAMEPLAY___Init_1, 270, RODEDIZE_GAMEPLAY___DeInit, nullptr},
    {"LEVEL_SOUNDS", 26, LEVEL_SOUNDS___Init, 265, LEVEL_SOUNDS___DeInit, nullptr},
    {"RODEDIZE_GAMEPLAY 2", 26, RODEDIZE_GAMEPLAY___Init_2, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY colour 0", 27, [] { RODEDIZE_GAMEPLAY___Init_3(0); }, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY colour 1", 28, [] { RODEDIZE_GAMEPLAY___Init_3(1); }, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY colour 2", 29, [] { RODEDIZE_GAMEPLAY___Init_3(2); }, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY colour 3", 30, [] { RODEDIZE_GAMEPLAY___Init_3(3); }, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY colour 4", 31, [] { RODEDIZE_GAMEPLAY___Init_3(4); }, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY colour 5", 32, [] { RODEDIZE_GAMEPLAY___Init_3(5); }, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY 4", 33, RODEDIZE_GAMEPLAY___Init_4, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY 5", 34, RODEDIZE_GAMEPLAY___Init_5, GAME_NO_SHUTDOWN, nullptr, nullptr},
    {"RODEDIZE_GAMEPLAY level", GAME_STARTED_ELSEWHERE, nullptr, 260, RODEDIZE_GAMEPLAY___DeInitLevel, nullptr},
    {"MENU_GAME_TYPE", 35, MENU_GAME_TYPE___Init, 80, MENU_GAME_TYPE___DeInit, nullptr},
    {"STORY_INTRO", 36, STORY_INTRO___Init, 70, STORY_INTRO___DeInit, nullptr},
    {"AWARDS", 37, AWARDS___Init, 30, AWARDS___DeInit, nullptr},
    {"OKRZYKI", 38, OKRZYKI___Init, 20, OKRZYKI___DeInit, nullptr},
    {"BOGINI", 39, BOGINI___Init, 40, BOGINI___DeInit, nullptr},
    {"BOGINI_IN_GAME", 40, BOGINI_IN_GAME___Init, 50, BOGINI_IN_GAME___DeInit, nullptr},
    {"STORY_OUTRO", 41, STORY_OUTRO___Init, 10, STORY_OUTRO___DeInit, nullptr},
    {"data02.dat", GAME_LAST_LOADING_STEP, ReleaseData02, GAME_NO_SHUTDOWN, nullptr, nullptr},
};
const int MODULE_COUNT = sizeof(MODULES) / sizeof(MODULES[0]);
} // namespace

void GAME_MODULES___Start(int iStep)
{
    for (const strGameModule& m : MODULES)
        if (m.iStartStep == iStep && m.pfnInit)
            m.pfnInit();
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

void GAME_MODULES___ResetForLevel()
{
    for (const strGameModule& m : MODULES)
        if (m.pfnResetForLevel)
            m.pfnResetForLevel();
}
