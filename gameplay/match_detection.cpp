// Matching: the breadth-first search over the grid, vanishing and what groups set off.
#include "gameplay/match_detection.h"

#include "engine/console.h"
#include "gameplay/level_end.h"
#include "gameplay/prowadnice.h"
#include "gameplay/level_score.h"
#include "gameplay/special_balls.h"
#include "gameplay/gameplay_texts.h"

int TablicaKulek[SIATKA_WIERSZY][SIATKA_KOLUMN];
int Kolejka[MAX_KOLEJKI];
int PoczatekKolejki = -1;
int KoniecKolejki = -2;

namespace {

const int PUSTA_KOMORKA = -1;

bool SlotPoprawny(int slot)
{
    return slot >= 0 && slot < MAX_KULEK;
}

bool KomorkaWSiatce(int x, int y)
{
    return x >= 0 && x < SIATKA_KOLUMN && y >= 0 && y < SIATKA_WIERSZY;
}

bool WGrze(const strKulka& k)
{
    return k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA;
}

void LogujBlad(const char* szTekst)
{
    Console.Print(" ");
    Console.Print(szTekst);
    Console.Print(" ");
}

// Every resting or falling ball goes into the cell of its column and 44-px row.
void ZbudujSiatke()
{
    for (auto& wiersz : TablicaKulek)
        for (int& komorka : wiersz)
            komorka = PUSTA_KOMORKA;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        strKulka& k = Kulki[i];
        if (!WGrze(k))
            continue;
        k.iSiatkaX = k.iProwadnica;
        k.iSiatkaY = k.iY / KULKA_ODSTEP_Y;
        if (KomorkaWSiatce(k.iSiatkaX, k.iSiatkaY))
            TablicaKulek[k.iSiatkaY][k.iSiatkaX] = i;
    }
}

bool JestWKolejce(int slot)
{
    for (int i = 0; i <= KoniecKolejki && i < MAX_KOLEJKI; ++i)
        if (Kolejka[i] == slot)
            return true;
    return false;
}

// Collects the group of the starter's colour; its size is the queue head afterwards.
int ZbierzGrupe(int iStarter)
{
    Init_Kolejka();
    DodajNaKoniecKolejki(iStarter);
    while (!CzyKolejkaJestPusta())
    {
        int slot = WezZPoczatkuKolejki();
        if (!SlotPoprawny(slot))
            break;
        const strKulka& k = Kulki[slot];
        SprawdzIDodajKulkeDoKolejki(k.iKolor, k.iSiatkaX + 1, k.iSiatkaY);
        SprawdzIDodajKulkeDoKolejki(k.iKolor, k.iSiatkaX - 1, k.iSiatkaY);
        SprawdzIDodajKulkeDoKolejki(k.iKolor, k.iSiatkaX, k.iSiatkaY + 1);
        SprawdzIDodajKulkeDoKolejki(k.iKolor, k.iSiatkaX, k.iSiatkaY - 1);
    }
    return PoczatekKolejki < 0 ? 0 : PoczatekKolejki;
}

// A ball hit by a blast or vanishing with its group: a stop mark fires, then it vanishes.
void ZanikajZeWstrzymywaczem(int slot)
{
    if (Kulki[slot].bWstrzymywacz)
        ZatrzymajRuchKulek_START(slot);
    Zanikaj_Kulke(&Kulki[slot]);
}

bool KomorkaWybuchuObszarowego(int dx, int dy)
{
    if ((dx == 2 || dx == -2) && dy != 0)
        return false;
    if ((dy == 2 || dy == -2) && dx != 0)
        return false;
    return true;
}

void WysadzKomorke(int x, int y)
{
    if (!KomorkaWSiatce(x, y))
        return;
    int slot = TablicaKulek[y][x];
    if (SlotPoprawny(slot))
        ZanikajZeWstrzymywaczem(slot);
}

// The bomb goes off and blasts its area (3 x 3 plus four cells two steps away) or its row.
void WysadzBombe(int slot)
{
    const strKulka& b = Kulki[slot];
    int bx = b.iSiatkaX;
    int by = b.iSiatkaY;
    WybuchBomby_START(slot);
    if (b.iTypBomby == BOMBA_POZIOMA)
    {
        for (int x = 0; x <= iNumProwadnic; ++x)
            WysadzKomorke(x, by);
        return;
    }
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (KomorkaWybuchuObszarowego(dx, dy))
                WysadzKomorke(bx + dx, by + dy);
}

// The group in queue entries 0..n-1 vanishes and sets off what it carries.
void ZanikajGrupe(int n)
{
    if (n >= GRUPA_Z_BONUSEM && SlotPoprawny(Kolejka[0]))
    {
        int iPunkty = 5 * n - 15;
        RODEDIZE_GAMEPLAY___AddScore(iPunkty);
        const strKulka& pierwsza = Kulki[Kolejka[0]];
        GAMEPLAY_TEXTS___Dodaj(GAMEPLAY_TEXT_PUNKTY, iPunkty, pierwsza.iX, pierwsza.iY, 0);
    }
    for (int i = 0; i < n; ++i)
    {
        int slot = Kolejka[i];
        if (slot < 0)
        {
            LogujBlad("INTERNAL ERROR: index_kulki<0");
            continue;
        }
        if (!SlotPoprawny(slot))
            continue;
        if (Kulki[slot].bBomba)
        {
            WysadzBombe(slot);
            // Normally inside its own blast; a ball sharing its cell must not keep it alive.
            Zanikaj_Kulke(&Kulki[slot]);
        }
        else
            ZanikajZeWstrzymywaczem(slot);
    }
}

} // namespace

void Init_Kolejka()
{
    PoczatekKolejki = -1;
    KoniecKolejki = -2;
}

bool CzyKolejkaJestPusta()
{
    return PoczatekKolejki < 0 || KoniecKolejki < 0 || PoczatekKolejki > KoniecKolejki;
}

void DodajNaKoniecKolejki(int slot)
{
    if (KoniecKolejki >= MAX_KOLEJKI - 1)
    {
        Console.Print("INTERNAL ERROR in DodajNaKoniecKolejki(): Brak miejsca na nowe elementy! Kolejka jest za mala!");
        return;
    }
    KoniecKolejki = KoniecKolejki < 0 ? 0 : KoniecKolejki + 1;
    Kolejka[KoniecKolejki] = slot;
    if (KoniecKolejki == 0)
        PoczatekKolejki = 0;
}

int WezZPoczatkuKolejki()
{
    if (PoczatekKolejki < 0 || PoczatekKolejki >= MAX_KOLEJKI)
    {
        Console.Print("INTERNAL ERROR in WezZPoczatkuKolejki(): chcemy brac z pustej kolejki?!");
        return -1;
    }
    return Kolejka[PoczatekKolejki++];
}

void SprawdzIDodajKulkeDoKolejki(int iKolor, int x, int y)
{
    if (!KomorkaWSiatce(x, y))
        return;
    int slot = TablicaKulek[y][x];
    if (!SlotPoprawny(slot))
        return;
    const strKulka& k = Kulki[slot];
    if (!WGrze(k) || k.iKolor != iKolor || JestWKolejce(slot))
        return;
    DodajNaKoniecKolejki(slot);
}

void Sprawdz_Dotykanie_Trojek(bool* found, int* count)
{
    if (found)
        *found = false;
    if (GameOver != GRA_TRWA)
        return;
    ZbudujSiatke();
    for (int i = 0; i < iNumZaczynaczy; ++i)
    {
        int iStarter = Zaczynacze[i];
        if (!SlotPoprawny(iStarter) || !WGrze(Kulki[iStarter]))
            continue;
        int n = ZbierzGrupe(iStarter);
        if (n < GRUPA_MINIMUM)
            continue;
        if (count)
            *count = n;
        ZanikajGrupe(n);
        if (found)
            *found = true;
        Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie();
    }
    ZACZYNACZE___Init();
}

void Zanikaj_Kulke(strKulka* k)
{
    if (!k || !WGrze(*k))
        return;
    k->iStan = KULKA_ZANIKA;
    k->dZanikanie = 0.0;
    RODEDIZE_GAMEPLAY___AddScore(1);
}
