// The columns of the well and the movement of falling balls.
#include "gameplay/prowadnice.h"

int Prowadnice[MAX_PROWADNIC];
int iNumProwadnic = 0;
int iMouseOverProwadnica = -1;
int kolejnosc_przetwarzania[MAX_KULEK];

void PROWADNICE___Init() {}
void PROWADNICE___UstawKulkiNaProwadnicach(int, int, int) {}
void PROWADNICE___Update() {}
void PROWADNICE___Render() {}
void PROWADNICE___DeInit() {}
bool PROWADNICE___Poprawna(int c) { return c >= 0 && c < iNumProwadnic; }
int PROWADNICE___Najblizsza(double) { return -1; }
void Update_Kulka_Ruch_Po_Y(strKulka*, int) {}
void Update_Kulka_Odpoczynek(strKulka*) {}
void Sortuj_Kulki_Wzgledem_Ygrek(int*, int) {}
void PROWADNICE___Spadanie(double, bool*, bool*) {}
