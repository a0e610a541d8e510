// Matching: the breadth-first search over the grid, vanishing and what groups set off.
#include "gameplay/match_detection.h"

#include "engine/console.h"
#include "gameplay/level_end.h"
#include "gameplay/prowadnice.h"
#include "gameplay/level_score.h"
#include "gameplay/special_balls.h"
#include "gameplay/gameplay_texts.h"

int TablicaKulek[GRID_ROWS][GRID_COLUMNS];
int Kolejka[MAX_KOLEJKI];
// Head -1 and end -2 together mark the empty queue, and Init_Kolejka restores exactly this pair.
int PoczatekKolejki = -1;
int KoniecKolejki = -2;

namespace {

const int EMPTY_CELL = -1;

bool SlotValid(int slot)
{
    return slot >= 0 && slot < MAX_KULEK;
}

bool GridCell(int x, int y)
{
    return x >= 0 && x < GRID_COLUMNS && y >= 0 && y < GRID_ROWS;
}

bool InGame(const strKulka& k)
{
    return k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA;
}

void LogError(const char* szText)
{
    Console.Print(" ");
    Console.Print(szText);
    Console.Print(" ");
}

// Every resting or falling ball goes into the cell of its column and 44-px row.
void BuildGrid()
{
    for (auto& line : TablicaKulek)
        for (int& cell : line)
            cell = EMPTY_CELL;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        strKulka& k = Kulki[i];
        if (!InGame(k))
            continue;
        k.iSiatkaX = k.iProwadnica;
        // Integer division by the 44-px row height puts a ball with iY 100 in row 2. Balls outside
        // the grid are left out, and when two balls share a cell the one with the higher slot
        // wins.
        k.iSiatkaY = k.iY / KULKA_GAP_Y;
        if (GridCell(k.iSiatkaX, k.iSiatkaY))
            TablicaKulek[k.iSiatkaY][k.iSiatkaX] = i;
    }
}

// Scans every entry appended so far, visited ones included, so a ball never enters the queue twice
// during one search.
bool IsQueued(int slot)
{
    for (int i = 0; i <= KoniecKolejki && i < MAX_KOLEJKI; ++i)
        if (Kolejka[i] == slot)
            return true;
    return false;
}

// Collects the group of the starter's colour; its size is the queue head afterwards.
int CollectGroup(int iStarter)
{
    Init_Kolejka();
    DodajNaKoniecKolejki(iStarter);
    while (!CzyKolejkaJestPusta())
    {
        int slot = WezZPoczatkuKolejki();
        if (!SlotValid(slot))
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
void FadeWithStopper(int slot)
{
    if (Kulki[slot].bWstrzymywacz)
        ZatrzymajRuchKulek_START(slot);
    Zanikaj_Kulke(&Kulki[slot]);
}

// Keeps the 3 x 3 block plus the four cells exactly two steps away along a row or column: (2, 0)
// passes, while (2, 1) and (2, 2) fail, giving 13 cells in all.
bool AreaBlastCell(int dx, int dy)
{
    if ((dx == 2 || dx == -2) && dy != 0)
        return false;
    if ((dy == 2 || dy == -2) && dx != 0)
        return false;
    return true;
}

void BlowCell(int x, int y)
{
    if (!GridCell(x, y))
        return;
    int slot = TablicaKulek[y][x];
    if (SlotValid(slot))
        FadeWithStopper(slot);
}

// The bomb goes off and blasts its area (3 x 3 plus four cells two steps away) or its row.
void BlowBomb(int slot)
{
    const strKulka& b = Kulki[slot];
    int bx = b.iSiatkaX;
    int by = b.iSiatkaY;
    WybuchBomby_START(slot);
    if (b.iTypBomby == BOMBA_HORIZONTAL)
    {
        // Walks the bomb's row from column 0 to iNumProwadnic inclusive; BlowCell skips any column
        // outside the grid.
        for (int x = 0; x <= iNumProwadnic; ++x)
            BlowCell(x, by);
        return;
    }
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (AreaBlastCell(dx, dy))
                BlowCell(bx + dx, by + dy);
}

// The group in queue entries 0..n-1 vanishes and sets off what it carries.
void FadeGroup(int n)
{
    if (n >= GROUP_WITH_BONUS && SlotValid(Kolejka[0]))
    {
        // Bonus points grow with the group: a group of 4 earns 5, a group of 6 earns 15, shown at
        // the first ball's position.
        int iPoints = 5 * n - 15;
        RODEDIZE_GAMEPLAY___AddScore(iPoints);
        const strKulka& first = Kulki[Kolejka[0]];
        GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_POINTS, iPoints, first.iX, first.iY, 0);
    }
    for (int i = 0; i < n; ++i)
    {
        int slot = Kolejka[i];
        if (slot < 0)
        {
            LogError("INTERNAL ERROR: index_kulki<0");
            continue;
        }
        if (!SlotValid(slot))
            continue;
        if (Kulki[slot].bBomba)
        {
            BlowBomb(slot);
            // Normally inside its own blast; a ball sharing its cell must not keep it alive.
            Zanikaj_Kulke(&Kulki[slot]);
        }
        else
            FadeWithStopper(slot);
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
    // The first append goes to entry 0 and also sets the head to 0; every later one goes one past
    // the previous end.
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
    // The post-increment leaves the taken slot in the array, which is what lets the group be read
    // back from entries 0..head-1.
    return Kolejka[PoczatekKolejki++];
}

void SprawdzIDodajKulkeDoKolejki(int iKolor, int x, int y)
{
    if (!GridCell(x, y))
        return;
    int slot = TablicaKulek[y][x];
    if (!SlotValid(slot))
        return;
    const strKulka& k = Kulki[slot];
    if (!InGame(k) || k.iKolor != iKolor || IsQueued(slot))
        return;
    DodajNaKoniecKolejki(slot);
}

void Sprawdz_Dotykanie_Trojek(bool* found, int* count)
{
    if (found)
        *found = false;
    // Matching runs only while the game is still on; the starter list is then left untouched.
    if (GameOver != GRA_TRWA)
        return;
    BuildGrid();
    for (int i = 0; i < iNumZaczynaczy; ++i)
    {
        int iStarter = Zaczynacze[i];
        // A starter that already vanished with an earlier group is in state KULKA_ZANIKA, so it is
        // skipped here and none of its balls can be counted twice.
        if (!SlotValid(iStarter) || !InGame(Kulki[iStarter]))
            continue;
        int n = CollectGroup(iStarter);
        if (n < GROUP_MINIMUM)
            continue;
        // Each group found overwrites the count, so the caller sees the size of the last one.
        if (count)
            *count = n;
        FadeGroup(n);
        if (found)
            *found = true;
        Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie();
    }
    // The starter list is cleared after every check, whether any group vanished or not.
    ZACZYNACZE___Init();
}

void Zanikaj_Kulke(strKulka* k)
{
    // The state guard makes repeated calls harmless: a ball hit by both a blast and its group
    // starts vanishing and scores 1 point only once.
    if (!k || !InGame(*k))
        return;
    k->iStan = KULKA_ZANIKA;
    k->dZanikanie = 0.0;
    RODEDIZE_GAMEPLAY___AddScore(1);
}
