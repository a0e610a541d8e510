// The stop ball on screen: its mark, the trail to the gauge at the left edge and the 8-second
// count while the floor is stopped. It knows nothing of the rules.
#pragma once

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
