// The stop ball on screen: its glow and two rotating rings, the trail of sparks to the gauge at
// the left edge and the gauge filling over the 8 seconds of the stop while a clock ticks. It
// knows nothing of the rules; the gameplay tells it what to show.
#pragma once

// States of the display.
const int ODLICZANIE_OFF = 0;
const int ODLICZANIE_MARKED = 1;       // the marked ball glows
const int ODLICZANIE_TRAIL = 2;        // sparks fly to the gauge
const int ODLICZANIE_COUNTS = 3;       // the gauge fills
const int ODLICZANIE_FADING = 4;       // the gauge fades out

const int ODLICZANIE_TICKS = 8;      // clock ticks in one full count
const int ODLICZANIE_SAVE_BYTES = 80;

void ODLICZANIE_WSTRZYMYWACZA___Init();
void ODLICZANIE_WSTRZYMYWACZA___DeInit();
// Off (level start, expiry of the mark, a failed level fading).
void ODLICZANIE_WSTRZYMYWACZA___Reset();
// A ball at (x, y) of this colour carries the stop mark.
void ODLICZANIE_WSTRZYMYWACZA___NaznaczKulke(int x, int y, int iKolor, bool bSound);
void ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(int x, int y);
// The stop was set off by the ball at (x, y): count dDuration seconds.
void ODLICZANIE_WSTRZYMYWACZA___StartCounting(double dDuration, int x, int y);
// Ends a running count at once (level end).
void ODLICZANIE_WSTRZYMYWACZA___FinishCounting();
void ODLICZANIE_WSTRZYMYWACZA___Update(double dt);
void ODLICZANIE_WSTRZYMYWACZA___Render();
// What the display shows now (one of the states above).
int ODLICZANIE_WSTRZYMYWACZA___State();
// Progress of the count, 0..1.
double ODLICZANIE_WSTRZYMYWACZA___Value();
// Clock ticks and count ends since Init (what the display made heard).
int ODLICZANIE_WSTRZYMYWACZA___TickCount();
int ODLICZANIE_WSTRZYMYWACZA___EndingCount();
// The module's block of the save game (mode 0 writes, 1 reads); false for a broken block.
bool ODLICZANIE_WSTRZYMYWACZA___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity);
