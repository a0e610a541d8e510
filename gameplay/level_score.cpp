// Points to the player's record, and the extra life that every 4000 adventure points bring.
#include "gameplay/level_score.h"

#include "data/player.h"
#include "gameplay/gameplay_texts.h"

namespace {
const int POINTS_PER_LIFE = 4000; // adventure points per extra life
const int EXTRA_LIFE_X = 19, EXTRA_LIFE_Y = 45;
} // namespace

void RODEDIZE_GAMEPLAY___AddScore(int n)
{
    const int iOld = Player.iScore;
    PLAYER___AddPlayerScore(n);
    if (Player.iGameType != GAME_TYPE_ADVENTURE)
        return;
    const int iLives = Player.iScore / POINTS_PER_LIFE - iOld / POINTS_PER_LIFE;
    if (iLives > 0)
    {
        Player.iLives += iLives;
        GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_EXTRA_LIFE, 0, EXTRA_LIFE_X, EXTRA_LIFE_Y, 0);
    }
}
