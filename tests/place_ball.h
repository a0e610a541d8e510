// Puts balls by hand into the well for a test: standing on a column's guide at height y, landed
// unless the test says otherwise.
#pragma once
#include "gameplay/level_state.h"
#include "gameplay/prowadnice.h"

// The ball of a given slot, whatever it was before.
inline strKulka& PutBall(int slot, int column, int y, int stan, bool bWyladowala = true)
{
    strKulka& k = Kulki[slot];
    k.iStan = stan;
    k.iProwadnica = column;
    k.iX = Prowadnice[column];
    k.iY = y;
    k.dX = k.iX;
    k.dY = y;
    k.bWyladowala = bWyladowala;
    return k;
}

// The next free slot of the ball table, in a colour; returns the slot, -1 when the table is full.
inline int PlaceBall(int column, int y, int kolor, int stan = KULKA_ODPOCZYWA)
{
    for (int i = 0; i < MAX_KULEK; ++i)
        if (Kulki[i].iStan == KULKA_WOLNA)
        {
            PutBall(i, column, y, stan).iKolor = kolor;
            return i;
        }
    return -1;
}
