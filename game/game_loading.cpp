// Staged loading steps: 0-1 idle, 2-4 the packs data02 and data03 in 64 KiB slices,
// 5-42 one module set-up each, then done.
#include "game/game_loading.h"

#include "audio/okrzyki.h"
#include "engine/file_system.h"
#include "engine/shake_screen.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/gameover.h"
#include "gameplay/gameplay_particles.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/game_hud.h"
#include "menus/gameplay_texts.h"
#include "menus/ingame_menu.h"
#include "story/awards.h"
#include "story/bogini.h"
#include "story/bogini_in_game.h"
#include "story/migawka.h"

bool bLoadingResources = true;
int LoadingIteration = 0;
double dLoadingCoef = 0.0;

namespace {
const int PACK_SLICE_BYTES = 65536;
const double MODULE_STEP_COEF = 0.0044444444444444444;
const double DATA02_SHARE = 0.7;
const double DATA03_SHARE = 0.1;
const int FIRST_MODULE_STEP = 5;
const int LAST_MODULE_STEP = 42;
const int GAMEPLAY_COLOUR_STEP_FIRST = 27;
const int GAMEPLAY_COLOUR_STEP_LAST = 32;

void InitModuleStep(int iStep)
{
    switch (iStep)
    {
    case 6:
        SHAKE_SCREEN___Init();
        break;
    case 13:
        GAMEPLAY_PARTICLES___Init();
        break;
    case 14:
        GAME_HUD___Init();
        break;
    case 17:
        INGAME_MENU___Init();
        break;
    case 18:
        ODLICZANIE_WSTRZYMYWACZA___Init();
        break;
    case 19:
        GAMEOVER___Init();
        LEVEL_SUCCESS_EFFECT___Init();
        break;
    case 20:
        PROWADNICE_ZAGROZENIE___Init();
        break;
    case 21:
        BOMBA_EFFECTS___Init();
        break;
    case 22:
        PROWADNICE_PARTICLES___Init();
        break;
    case 23:
        GAMEPLAY_TEXTS___Init();
        break;
    case 24:
        MIGAWKA___Init();
        break;
    case 25:
        RODEDIZE_GAMEPLAY___Init_1();
        break;
    case 26:
        RODEDIZE_GAMEPLAY___Init_2();
        break;
    case 33:
        RODEDIZE_GAMEPLAY___Init_4();
        break;
    case 34:
        RODEDIZE_GAMEPLAY___Init_5();
        break;
    case 37:
        AWARDS___Init();
        break;
    case 38:
        OKRZYKI___Init();
        break;
    case 39:
        BOGINI___Init();
        break;
    case 40:
        BOGINI_IN_GAME___Init();
        break;
    case 42:
        rFileSystem___FreeAllResourcesFromPackFile("data02.dat");
        break;
    default:
        if (iStep >= GAMEPLAY_COLOUR_STEP_FIRST && iStep <= GAMEPLAY_COLOUR_STEP_LAST)
            RODEDIZE_GAMEPLAY___Init_3(iStep - GAMEPLAY_COLOUR_STEP_FIRST);
        break;
    }
}
} // namespace

bool GAME_Load_And_Init()
{
    if (LoadingIteration < 2)
    {
        LoadingIteration++;
        return true;
    }
    if (LoadingIteration == 2)
    {
        rFileSystem___StartFragmentLoadingFromPackFile("data02.dat", &FragmentLoadingS);
        LoadingIteration = 3;
        return true;
    }
    if (LoadingIteration == 3)
    {
        if (!rFileSystem___IsFragmentLoadingDone(&FragmentLoadingS))
        {
            rFileSystem___FragmentLoadingFromPackFile(&FragmentLoadingS, PACK_SLICE_BYTES);
            dLoadingCoef = rFileSystem___FragmentLoadingCoef(&FragmentLoadingS) * DATA02_SHARE;
            return true;
        }
        LoadingIteration = 4;
        rFileSystem___StartFragmentLoadingFromPackFile("data03.dat", &FragmentLoadingS);
    }
    if (LoadingIteration == 4)
    {
        if (!rFileSystem___IsFragmentLoadingDone(&FragmentLoadingS))
        {
            rFileSystem___FragmentLoadingFromPackFile(&FragmentLoadingS, PACK_SLICE_BYTES);
            dLoadingCoef = DATA02_SHARE + rFileSystem___FragmentLoadingCoef(&FragmentLoadingS) * DATA03_SHARE;
            return true;
        }
    }
    if (LoadingIteration >= FIRST_MODULE_STEP - 1 && LoadingIteration <= LAST_MODULE_STEP)
    {
        LoadingIteration++;
        InitModuleStep(LoadingIteration);
        dLoadingCoef += MODULE_STEP_COEF;
        return true;
    }
    dLoadingCoef = 1.0;
    return false;
}
