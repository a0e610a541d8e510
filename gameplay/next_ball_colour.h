// The colour of each new ball on the pendulum: mostly a colour the player can use on the tops
// of the stacks, sometimes the colour of a marked ball or of the tallest column, a level-given
// share of purely random colours, and, when few balls are left, a colour still on the board.
#pragma once

#include "gameplay/level_state.h"

// Chooses the new hanging ball's colour (null: nothing).
void Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze(strKulka* k);
// With few balls left: the lowest colour on the board that differs from the ball just dropped.
void Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(strKulka* k);
// A uniformly random colour of the level (one draw); 0 without a draw if the level has none.
int RollBallColour();
