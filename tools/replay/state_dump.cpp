// JSON of the running level: what a tester needs to check the rules from outside.
#include "state_dump.h"

#include <cstdio>

#include "data/player.h"
#include "data/savegame.h"
#include "game/game_intro.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/ingame_menu.h"
#include "menus/main_menu.h"
#include "ui/particle_system.h"

static const char* JsonBool(bool b) { return b ? "true" : "false"; }

// What has the player's attention: a menu screen or dialog, the in-game menu, or the level.
static const char* ScreenName(bool bLevel)
{
    // The order sets precedence: a non-empty main-menu screen name wins, then the in-game menu,
    // then "title" while the intro reports a click-to-play point, then "level" only with a level
    // initialised, else an empty string.
    const char* szMenu = MAIN_MENU___ActiveScreenName();
    if (szMenu[0])
        return szMenu;
    if (INGAME_MENU___IsMenuActive())
        return "ingame_menu";
    // Only the call's result is used; the point it writes is discarded.
    int x = 0, y = 0;
    if (GAME_INTRO___ClickToPlayPoint(&x, &y))
        return "title";
    return bLevel ? "level" : "";
}

static void WriteColumns(FILE* f)
{
    fprintf(f, "  \"columns\": [");
    // Stops at whichever is smaller, iNumProwadnic or MAX_GUIDES, so a count above the array size
    // cannot read past Prowadnice.
    for (int i = 0; i < iNumProwadnic && i < MAX_GUIDES; i++)
        fprintf(f, "%s%d", i ? ", " : "", Prowadnice[i]);
    fprintf(f, "],\n");
}

static void WriteBalls(FILE* f)
{
    fprintf(f, "  \"balls\": [");
    // Puts a comma before every entry but the first, keeping the array valid JSON; with no used
    // slots the array is written with only a line break between its brackets.
    bool bFirst = true;
    for (const strKulka& k : Kulki)
    {
        // Slots in state KULKA_WOLNA are left out, so the array holds only used slots.
        if (k.iStan == KULKA_WOLNA)
            continue;
        fprintf(f,
                "%s\n    {\"index\": %d, \"state\": %d, \"colour\": %d, \"x\": %d, \"y\": %d, \"column\": %d, "
                "\"bomb\": %s, \"bomb_type\": %d, \"stop\": %s}",
                bFirst ? "" : ",", k.iIndex, k.iStan, k.iKolor, k.iX, k.iY, k.iProwadnica, JsonBool(k.bBomba),
                k.iTypBomby, JsonBool(k.bWstrzymywacz));
        bFirst = false;
    }
    fprintf(f, "\n  ]\n");
}

bool STATE_DUMP___Save(const char* szPath, long lFrame)
{
    FILE* f = fopen(szPath, "w");
    // When the file cannot be opened, nothing is written and false is returned.
    if (!f)
        return false;
    // Without an initialised level, level is -1, pendulum_level is false and background is empty;
    // every other field is still written from the current values.
    const bool bLevel = RODEDIZE_GAMEPLAY___IsLevelInitted();
    fprintf(f, "{\n");
    fprintf(f, "  \"frame\": %ld,\n", lFrame);
    fprintf(f, "  \"level_running\": %s,\n", JsonBool(bLevel));
    fprintf(f, "  \"screen\": \"%s\",\n", ScreenName(bLevel));
    fprintf(f, "  \"level\": %d,\n", bLevel ? GamePlayParams.iLevel : -1);
    fprintf(f, "  \"game_type\": %d,\n", Player.iGameType);
    fprintf(f, "  \"pendulum_level\": %s,\n", JsonBool(bLevel && GamePlayParams.bRodedizeLevel));
    fprintf(f, "  \"GameOver\": %d,\n", GameOver);
    fprintf(f, "  \"dGameOverStateCoef\": %.6f,\n", dGameOverStateCoef);
    fprintf(f, "  \"iUpdateIteration\": %d,\n", iUpdateIteration);
    fprintf(f, "  \"dGamePlayTime\": %.6f,\n", dGamePlayTime);
    fprintf(f, "  \"score\": %d,\n", Player.iScore);
    fprintf(f, "  \"level_score\": %d,\n", Player.iLevelScore);
    fprintf(f, "  \"lives\": %d,\n", Player.iLives);
    fprintf(f, "  \"level_time\": %d,\n", Player.iLevelTime);
    fprintf(f, "  \"save_present\": %s,\n", JsonBool(SAVEGAME___Exists(&Player)));
    fprintf(f, "  \"IlePodnioslemPoziomow\": %d,\n", IlePodnioslemPoziomow);
    fprintf(f, "  \"iLiniaY\": %d,\n", GamePlayParams.iLiniaY);
    fprintf(f, "  \"iLewaKrawedz\": %d,\n", GamePlayParams.iLewaKrawedz);
    fprintf(f, "  \"iPrawaKrawedz\": %d,\n", GamePlayParams.iPrawaKrawedz);
    fprintf(f, "  \"background\": \"%s\",\n", bLevel ? GamePlayParams.szPlikTla : "");
    // The pendulum's coordinates are truncated to whole numbers.
    fprintf(f, "  \"pendulum\": {\"pivot_x\": %d, \"pivot_y\": %d, \"bob_x\": %d, \"bob_y\": %d},\n", (int)w.dPivotX,
            (int)w.dPivotY, (int)w.dBobX, (int)w.dBobY);
    fprintf(f, "  \"particles\": %d,\n", PARTICLE_SYSTEM___ActiveCount());
    fprintf(f, "  \"bomb_effect\": %d,\n", BOMBA_EFFECTS___State());
    fprintf(f, "  \"stop_countdown\": {\"state\": %d, \"value\": %.6f},\n", ODLICZANIE_WSTRZYMYWACZA___State(),
            ODLICZANIE_WSTRZYMYWACZA___Value());
    WriteColumns(f);
    WriteBalls(f);
    fprintf(f, "}\n");
    // The result comes from fclose alone: fprintf results are not checked, but a failure to flush
    // the buffered text on close still returns false.
    return fclose(f) == 0;
}
