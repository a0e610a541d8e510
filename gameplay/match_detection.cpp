// Matching: starters, the breadth-first search over the grid, vanishing and what groups set off.
#include "gameplay/match_detection.h"

int TablicaKulek[SIATKA_WIERSZY][SIATKA_KOLUMN];
int Zaczynacze[MAX_ZACZYNACZY];
int iNumZaczynaczy = 0;
int Kolejka[MAX_KOLEJKI];
int PoczatekKolejki = -1;
int KoniecKolejki = -2;

void ZACZYNACZE___Init() { iNumZaczynaczy = 0; }
void ZACZYNACZE___ZTejKulkiZacznijSzukanieTrojek(int) {}
void Init_Kolejka() {}
bool CzyKolejkaJestPusta() { return true; }
void DodajNaKoniecKolejki(int) {}
int WezZPoczatkuKolejki() { return -1; }
void SprawdzIDodajKulkeDoKolejki(int, int, int) {}
void Sprawdz_Dotykanie_Trojek(bool* found, int*)
{
    if (found)
        *found = false;
}
void Zanikaj_Kulke(strKulka*) {}
