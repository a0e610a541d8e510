// The rising floor: intensity, the one-pixel rise, and survival's guard-row exchange.
#include "gameplay/rising_floor.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "gameplay/next_ball_colour.h"
#include "gameplay/special_balls.h"
#include "gameplay/symbol_teren.h"

namespace {

const int KLATKI_NA_PIKSEL = 8;        // rotation counts per pixel of rise
const int KLATKI_ILOSC = 1024;
const int MAX_WYMIENIANYCH = 25;       // one guard per column at most

bool PodnoszonaKulka(const strKulka& k)
{
    return k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK;
}

double Ogranicz(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// 0 with an empty well, 1 when the stack's top reaches the line.
double Zapelnienie(int top)
{
    int iLinia = GamePlayParams.iLiniaY;
    int iWysokosc = DNO_EKRANU - iLinia;
    if (iWysokosc <= 0)
        return 1.0;
    int y = top < iLinia ? iLinia : top;
    if (y > DNO_EKRANU)
        y = DNO_EKRANU;
    double dPusto = static_cast<double>(y - iLinia) / iWysokosc;
    return Ogranicz(1.0 - dPusto, 0.0, 1.0);
}

// The rate the floor heads for: slower as the stack grows, a little faster as time passes.
double DocelowyCzasNaPiksel(int top)
{
    const strGamePlayParameters& p = GamePlayParams;
    double dRozpietosc = p.dTimeToChangeLineMax - p.dTimeToChangeLineMin;
    if (dRozpietosc < 0.0)
        dRozpietosc = 0.0;
    double dCel = p.dTimeToChangeLineMin + dRozpietosc * Zapelnienie(top);
    double g = Ogranicz(1.0 - dGamePlayTime / INTENSYWNOSC_SKALA_CZASU, 0.0, 1.0);
    if (LEVEL_STATE___IsSurvival())
        return dCel * (INTENSYWNOSC_KONCOWA_SURVIVAL + (1.0 - INTENSYWNOSC_KONCOWA_SURVIVAL) * g);
    return dCel * (INTENSYWNOSC_KONCOWA_ADVENTURE + (1.0 - INTENSYWNOSC_KONCOWA_ADVENTURE) * g);
}

// Where between two pixel steps the floor is, 0..7, so the balls turn smoothly.
int PodKrok()
{
    if (dActTimeToChangeLine <= 0.0)
        return 0;
    double k = dTimeToChangeLine * KLATKI_NA_PIKSEL / dActTimeToChangeLine;
    if (k < 0.0)
        return 0;
    return k >= KLATKI_NA_PIKSEL - 1 ? KLATKI_NA_PIKSEL - 1 : static_cast<int>(k);
}

void UstawKlatke(strKulka& k, int iPrzesuniecie)
{
    k.iKlatka = ((k.iKlatka / KLATKI_NA_PIKSEL) * KLATKI_NA_PIKSEL + iPrzesuniecie) % KLATKI_ILOSC;
}

void ZblizTempoDoCelu(double dt)
{
    double dKrok = dt * ZMIANA_TEMPA_NA_SEKUNDE;
    if (dActTimeToChangeLine < dDestTimeToChangeLine)
    {
        dActTimeToChangeLine += dKrok;
        if (dActTimeToChangeLine > dDestTimeToChangeLine)
            dActTimeToChangeLine = dDestTimeToChangeLine;
    }
    else if (dActTimeToChangeLine > dDestTimeToChangeLine)
    {
        dActTimeToChangeLine -= dKrok;
        if (dActTimeToChangeLine < dDestTimeToChangeLine)
            dActTimeToChangeLine = dDestTimeToChangeLine;
    }
}

void PodniesWszystkoOPiksel()
{
    for (strKulka& k : Kulki)
    {
        if (!PodnoszonaKulka(k))
            continue;
        k.iY -= 1;
        k.dY = k.iY;
        UstawKlatke(k, KLATKI_NA_PIKSEL);
    }
    SYMBOL_TEREN___PodniesPoziom();
    ++IlePodnioslemPoziomow;
}

int ZbierzSloty(int iStan, int* pSloty)
{
    int n = 0;
    for (int i = 0; i < MAX_KULEK && n < MAX_WYMIENIANYCH; ++i)
        if (Kulki[i].iStan == iStan)
            pSloty[n++] = i;
    return n;
}

// The guard becomes a playable ball and the free slot the new guard 44 px below it.
void WymienStraznika(strKulka& straznik, strKulka& nowy)
{
    nowy.iX = straznik.iX;
    nowy.iY = straznik.iY + KULKA_ODSTEP_Y;
    nowy.dX = straznik.dX;
    nowy.dY = nowy.iY;
    nowy.iProwadnica = straznik.iProwadnica;
    nowy.dPrzesuniecieX = straznik.dPrzesuniecieX;
    nowy.bWyladowala = straznik.bWyladowala;
    nowy.iKlatka = straznik.iKlatka;
    nowy.iKolor = 0;
    nowy.iStan = KULKA_STRAZNIK;
    straznik.iStan = KULKA_ODPOCZYWA;
    straznik.iKolor = LosujKolorKulki();
}

} // namespace

int NajwyzszaKulkaY(bool bZLadujacymiSpadajacymi)
{
    int top = DNO_EKRANU;
    for (const strKulka& k : Kulki)
    {
        bool bLiczy = k.iStan == KULKA_ODPOCZYWA ||
                      (bZLadujacymiSpadajacymi && k.iStan == KULKA_SPADA && k.bWyladowala);
        if (bLiczy && k.iY < top)
            top = k.iY;
    }
    return top;
}

void Update_GamePlay_Intensywnosc()
{
    int top = NajwyzszaKulkaY(true);
    double dCel = DocelowyCzasNaPiksel(top);
    if (dGamePlayTime < FAZA_STARTOWA && top > GamePlayParams.iStartY)
    {
        dDestTimeToChangeLine = SZYBKIE_PODNOSZENIE;
        dActTimeToChangeLine = SZYBKIE_PODNOSZENIE;
        return;
    }
    dDestTimeToChangeLine = top > NISKI_STOS_Y ? SZYBKIE_PODNOSZENIE : dCel;
}

void Update_Podnies_Poziom()
{
    // The level's first update shows it as it was set up: nothing moves yet.
    if (GameOver != GRA_TRWA || iUpdateIteration < 1)
        return;
    int k = PodKrok();
    for (strKulka& b : Kulki)
        if (PodnoszonaKulka(b))
            UstawKlatke(b, k);
    if (bWstrzymajRuchKulekIsActive)
        return;
    double dt = GameState.dFrameTime;
    ZblizTempoDoCelu(dt);
    dTimeToChangeLine += dt;
    if (dTimeToChangeLine < dActTimeToChangeLine)
        return;
    dTimeToChangeLine -= dActTimeToChangeLine;
    if (dTimeToChangeLine >= dActTimeToChangeLine)
        dTimeToChangeLine = 0.0;
    PodniesWszystkoOPiksel();
}

void Zamien_Straznikow_Na_Kulki()
{
    if (!LEVEL_STATE___IsSurvival() || IlePodnioslemPoziomow < WYMIANA_STRAZNIKOW_CO)
        return;
    int iWolne[MAX_WYMIENIANYCH];
    int iStraznicy[MAX_WYMIENIANYCH];
    int nWolnych = ZbierzSloty(KULKA_WOLNA, iWolne);
    int nStraznikow = ZbierzSloty(KULKA_STRAZNIK, iStraznicy);
    if (nWolnych < nStraznikow)
    {
        Console.Print("FATAL INTERNAL ERROR in Update_Kulki(): brak kulek do zamiany na straznikow!");
        return;
    }
    for (int i = 0; i < nStraznikow; ++i)
        WymienStraznika(Kulki[iStraznicy[i]], Kulki[iWolne[i]]);
    IlePodnioslemPoziomow = 0;
    SYMBOL_TEREN___ResetToDown();
}
