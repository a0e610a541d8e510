// Points to the player's record, and the extra life that every 4000 adventure points bring.
#include "gameplay/level_score.h"

#include "data/player.h"
#include "gameplay/gameplay_texts.h"

namespace {
const int PUNKTY_NA_ZYCIE = 4000; // adventure points per extra life
const int DODATKOWE_ZYCIE_X = 19, DODATKOWE_ZYCIE_Y = 45;
} // namespace

void RODEDIZE_GAMEPLAY___AddScore(int n)
{
    const int iStary = Player.iScore;
    PLAYER___AddPlayerScore(n);
    if (Player.iGameType != GAME_TYPE_ADVENTURE)
        return;
    const int iZycia = Player.iScore / PUNKTY_NA_ZYCIE - iStary / PUNKTY_NA_ZYCIE;
    if (iZycia > 0)
    {
        Player.iLives += iZycia;
        GAMEPLAY_TEXTS___Dodaj(GAMEPLAY_TEXT_DODATKOWE_ZYCIE, 0, DODATKOWE_ZYCIE_X, DODATKOWE_ZYCIE_Y, 0);
    }
}
