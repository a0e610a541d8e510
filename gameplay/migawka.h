// The iris shutter that closes and opens between the menus and a level. There is one for the
// whole program; screens wait for it before they accept input.
#pragma once

#include "gameplay/level_state.h"

const int MIGAWKA_NONE = 0; // no shutter state at all: nothing moves, nothing is drawn
const int MIGAWKA_CLOSING = 1;
const int MIGAWKA_CLOSED = 2;
const int MIGAWKA_OPENING = 3;
const int MIGAWKA_OPEN = 4;
const int MIGAWKA_PAUSE = 5;

extern int MigawkaState;
extern int LastRenderedMigawkaState;
extern double MIGAWKA_COEF;          // openness: 0 closed .. 1 open

void MIGAWKA___Init();
void MIGAWKA___DeInit();
// Only from closing or closed.
void MIGAWKA___StartOpening();
// Only from opening or open.
void MIGAWKA___StartClosing();
// Finished only once a frame has been drawn in the final state.
bool MIGAWKA___IsOpeningFinished();
bool MIGAWKA___IsClosingFinished();
bool MIGAWKA___IsClosed();
void MIGAWKA___Pause();
void MIGAWKA___Resume();
// Open at once.
void MIGAWKA___SetOpen();
// A level is being set up.
void MIGAWKA___SetSign(strGamePlayParameters* p);
void MIGAWKA___Update(double dt);
void MIGAWKA___Render();
