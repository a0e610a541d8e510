// The end of a level: end tests, end phases, the empty-column bonus and the summary.
#include "gameplay/level_end.h"

#include <cmath>
#include <cstdio>

#include "audio/gameplay_music.h"
#include "audio/level_sounds.h"
#include "data/highscore.h"
#include "data/localization.h"
#include "data/player.h"
#include "data/progress.h"
#include "engine/engine.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/gameplay_particles.h"
#include "gameplay/level_score.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/symbol_teren.h"
#include "gameplay/teren_cegielki.h"
#include "gameplay/teren_particles.h"
#include "gameplay/game_hud.h"
#include "gameplay/gameplay_texts.h"
#include "gameplay/bogini_in_game.h"
#include "ui/dialog_box.h"
#include "ui/fade_control.h"

strPodsumowanieLevelu PodsumowanieLevelu;

namespace {

const int BRAK = -1;
const double ZANIKANIE_EKRANU = 2.0;          // fade-out speed of a lost level with lives left
const double PULS_OKNA = 14.0;
const uint32_t KOLOR_ETYKIETY = 0xFFFFFFFF;
const uint32_t KOLOR_WARTOSCI = 0xFFFF7070;
const uint32_t KOLOR_REKORDU = 0xFFFFFF00;

// The hanging ball and an appearing one leave the pendulum when the level ends.
void ZdejmijKulkeZWahadla()
{
    for (strKulka& k : Kulki)
    {
        if (k.iStan == KULKA_WISI)
        {
            k.iStan = KULKA_ZANIKA;
            k.dZanikanie = 0.0;
        }
        else if (k.iStan == KULKA_POJAWIA_SIE)
        {
            k.iStan = KULKA_ZANIKA;
            k.dZanikanie = 1.0 - k.dPojawianie;
        }
    }
}

void ZapiszCzasLevelu()
{
    PLAYER___SetActLevelTime(dGamePlayTime);
}

void Wygrana()
{
    ZdejmijKulkeZWahadla();
    GameOver = SUKCES_CEGIELKI;
    dGameOverStateCoef = 0.0;
    ZapiszCzasLevelu();
    ODLICZANIE_WSTRZYMYWACZA___FinishCounting();
    BOMBA_EFFECTS___DisablePreparing();
    TerenParticles___StopLightning();
    BOGINI_IN_GAME___StartGlobalFadeOut();
    LEVEL_SUCCESS_EFFECT___ON();
    TEREN_CEGIELKI___SetParams(iNumProwadnic, SymbolTerenY, TEREN_CEGIELKA, TEREN_CEGIELKA);
    GAMEPLAY_PARTICLES___SetLevelSuccess();
    LEVEL_SOUNDS___PlaySuccess();
}

void Przegrana()
{
    LEVEL_SOUNDS___PlayFailure();
    ZapiszCzasLevelu();
    ODLICZANIE_WSTRZYMYWACZA___FinishCounting();
    BOGINI_IN_GAME___StartGlobalFadeOut();
    ZdejmijKulkeZWahadla();
}

// Phase 0: a resting ball touching the line loses; a well without playable balls wins.
void SprawdzKoniec()
{
    bool bSaKulki = false;
    bool bPrzegrana = false;
    for (strKulka& k : Kulki)
    {
        if (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA)
            bSaKulki = true;
        if (k.iStan != KULKA_ODPOCZYWA || k.iY - KULKA_PROMIEN > GamePlayParams.iLiniaY)
            continue;
        bPrzegrana = true;
        k.bMiga = true;
        PROWADNICE_ZAGROZENIE___GameOver(k.iProwadnica);
        GameOver = PORAZKA_MIGANIE;
        dGameOverStateCoef = 0.0;
    }
    if (!bSaKulki && !bPrzegrana)
        Wygrana();
    if (bPrzegrana)
        Przegrana();
    if (GameOver == GRA_TRWA)
        return;
    LevelEndResult = PROGRESS___DecideLevelEnd(&Player, !bPrzegrana);
}

void PokazPodsumowanie()
{
    Set_Level_Summary_DialogBox_Texts();
    GAME_DIALOG_BOX___ON(pDialogBox_LevelSuccess);
    PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
}

void KoniecMigania()
{
    GameOver = PORAZKA_ZANIKANIE;
    dGameOverStateCoef = 0.0;
    if (Player.iLives >= 1)
    {
        FadeControl___StartFadeOut(pGamePlayFade, ZANIKANIE_EKRANU);
        GAMEPLAY_MUSIC___StopPlaying();
        GAME_HUD___GoAway();
    }
    else if (!LEVEL_STATE___IsSurvival())
        GAMEPLAY_TEXTS___Dodaj(GAMEPLAY_TEXT_GAME_OVER, 0, 0, 0, 0);
    if (LEVEL_STATE___IsSurvival())
    {
        PokazPodsumowanie();
        LEVEL_SUCCESS_EFFECT___ON();
    }
}

void KoniecZanikania()
{
    GameOver = PORAZKA_KONIEC;
    dGameOverStateCoef = 0.0;
    if (Player.iLives < 1)
        GAMEPLAY_MUSIC___StopPlaying();
}

void KoniecCegielek()
{
    GameOver = SUKCES_OKNO;
    dGameOverStateCoef = 0.0;
    PokazPodsumowanie();
}

// Advances the coefficient; true once it passes 1.0.
bool Postep(double dTempo, double dt)
{
    dGameOverStateCoef += dt * dTempo;
    return dGameOverStateCoef > 1.0;
}

// The highest resting or falling ball of every column, and whether one of its balls vanishes.
void ZbierzKolumny(int* pNajwyzsza, bool* pZanika)
{
    for (int c = 0; c < MAX_PROWADNIC; ++c)
    {
        pNajwyzsza[c] = BRAK;
        pZanika[c] = false;
    }
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& k = Kulki[i];
        int c = k.iProwadnica;
        if (c < 0 || c >= MAX_PROWADNIC)
            continue;
        if (k.iStan == KULKA_ZANIKA)
            pZanika[c] = true;
        if ((k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA) &&
            (pNajwyzsza[c] == BRAK || k.iY < Kulki[pNajwyzsza[c]].iY))
            pNajwyzsza[c] = i;
    }
}

void NagrodaZaKolumne(int x, int y)
{
    RODEDIZE_GAMEPLAY___AddScore(PUSTA_KOLUMNA_NAGRODA);
    GAMEPLAY_TEXTS___Dodaj(GAMEPLAY_TEXT_PUSTA_KOLUMNA, PUSTA_KOLUMNA_NAGRODA, x, y, 0);
}

void UstawWiersz(int i, const char* szTekst, uint32_t dwKolor)
{
    snprintf(PodsumowanieLevelu.szWiersze[i], PODSUMOWANIE_DLUGOSC, "%s", szTekst);
    PodsumowanieLevelu.dwKolory[i] = dwKolor;
}

void UstawLiczbe(int i, int iValue, uint32_t dwKolor)
{
    char sz[PODSUMOWANIE_DLUGOSC];
    snprintf(sz, sizeof(sz), "%d", iValue);
    UstawWiersz(i, sz, dwKolor);
}

void UstawCzas(int i, int iSetne, uint32_t dwKolor)
{
    char sz[PODSUMOWANIE_DLUGOSC];
    ConvertFromIntToTime(iSetne, sz, sizeof(sz));
    UstawWiersz(i, sz, dwKolor);
}

// The ninth line, as the level's end decided: the end of the adventure, or the next group of
// levels opened.
void WierszOdblokowania()
{
    const char* szKlucz = nullptr;
    if (LevelEndResult.bLastLevelFinished)
        szKlucz = "last_level_finished";
    else if (LevelEndResult.bGroupUnlocked)
        szKlucz = "levels_unlocked_4";
    PodsumowanieLevelu.iWierszy = szKlucz ? PODSUMOWANIE_WIERSZY : PODSUMOWANIE_WIERSZY - 1;
    if (szKlucz)
        UstawWiersz(PODSUMOWANIE_WIERSZY - 1, LOCALIZATION___GetText(szKlucz), KOLOR_ETYKIETY);
}

} // namespace

void strPodsumowanieLevelu::Init()
{
    for (int i = 0; i < PODSUMOWANIE_WIERSZY; ++i)
    {
        szWiersze[i][0] = 0;
        dwKolory[i] = KOLOR_ETYKIETY;
    }
    iWierszy = 0;
    iMiejsceCzasu = 0;
    iMiejscePunktow = 0;
}

void Update_GameOver()
{
    double dt = GameState.dFrameTime;
    switch (GameOver)
    {
    case GRA_TRWA:
        SprawdzKoniec();
        break;
    case PORAZKA_MIGANIE:
        if (Postep(MIGANIE_TEMPO, dt))
            KoniecMigania();
        break;
    case PORAZKA_ZANIKANIE:
        if (!LEVEL_STATE___IsSurvival() && Postep(ZANIKANIE_TEMPO, dt))
            KoniecZanikania();
        break;
    case SUKCES_CEGIELKI:
        TEREN_CEGIELKI___Update(dt);
        if (Postep(CEGIELKI_TEMPO, dt))
            KoniecCegielek();
        break;
    case SUKCES_OKNO:
        Postep(OKNO_TEMPO, dt);
        if (pDialogBox_LevelSuccess)
            pDialogBox_LevelSuccess->dwTextColors[0] = LEVEL_END___KolorOkna(dGameOverStateCoef);
        break;
    default:
        break;
    }
}

uint32_t LEVEL_END___KolorOkna(double dCoef)
{
    int v = static_cast<int>(sin(dCoef * PULS_OKNA) * 128.0 + 128.0);
    if (v < 0)
        v = 0;
    if (v > 255)
        v = 255;
    return 0xFFFF0000u | (static_cast<uint32_t>(v) << 8) | static_cast<uint32_t>(v);
}

void Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie()
{
    int iTerenY = SYMBOL_TEREN___GetY();
    if (iTerenY <= TEREN_CEL_Y)
        return;
    int iNajwyzsza[MAX_PROWADNIC];
    bool bZanika[MAX_PROWADNIC];
    ZbierzKolumny(iNajwyzsza, bZanika);
    for (int c = 0; c < MAX_PROWADNIC; ++c)
    {
        if (!bZanika[c])
            continue;
        if (iNajwyzsza[c] == BRAK)
        {
            int x = PROWADNICE___Poprawna(c) ? Prowadnice[c] : 0;
            NagrodaZaKolumne(x, iTerenY < PUSTA_KOLUMNA_Y ? iTerenY : PUSTA_KOLUMNA_Y);
        }
        else if (Kulki[iNajwyzsza[c]].iY - KULKA_PROMIEN > TEREN_CEL_Y)
            NagrodaZaKolumne(Kulki[iNajwyzsza[c]].iX, PUSTA_KOLUMNA_Y);
    }
}

void LEVEL_END___PrzygotujPodsumowanie()
{
    strPodsumowanieLevelu& s = PodsumowanieLevelu;
    s.Init();
    bool bSurvival = LEVEL_STATE___IsSurvival();
    int key = bSurvival ? HIGHSCORE_KEY_ENDLESS + Player.iSurvivalLevel : Player.iAdventureLevel;
    strHighScoreElement rekordy;
    rekordy.Init();
    HIGHSCORE___LoadHighScore(key, &rekordy);
    int iNajlepszyCzas = rekordy.tTimes[0];
    int iNajlepszyWynik = rekordy.tScores[0];

    s.iMiejsceCzasu = HIGHSCORE___Insert(rekordy.tTimes, rekordy.tTimeNames, Player.iLevelTime, bSurvival, Player.szName);
    s.iMiejscePunktow = HIGHSCORE___Insert(rekordy.tScores, rekordy.tScoreNames, Player.iLevelScore, true, Player.szName);
    if (s.iMiejsceCzasu > 0 || s.iMiejscePunktow > 0)
        HIGHSCORE___SaveHighScore(key, &rekordy);

    UstawWiersz(0, LOCALIZATION___GetText("your_time"), KOLOR_ETYKIETY);
    UstawCzas(1, Player.iLevelTime, s.iMiejsceCzasu == 1 ? KOLOR_REKORDU : KOLOR_WARTOSCI);
    UstawWiersz(2, LOCALIZATION___GetText("best_time_2"), KOLOR_ETYKIETY);
    UstawCzas(3, iNajlepszyCzas, KOLOR_WARTOSCI);
    UstawWiersz(4, LOCALIZATION___GetText("your_score"), KOLOR_ETYKIETY);
    UstawLiczbe(5, Player.iLevelScore, s.iMiejscePunktow == 1 ? KOLOR_REKORDU : KOLOR_WARTOSCI);
    UstawWiersz(6, LOCALIZATION___GetText("best_score"), KOLOR_ETYKIETY);
    UstawLiczbe(7, iNajlepszyWynik, KOLOR_WARTOSCI);
    WierszOdblokowania();
}

void LEVEL_END___ZapiszZaleglePodsumowanie()
{
    const bool bPrzedPodsumowaniem =
        GameOver == SUKCES_CEGIELKI || (LEVEL_STATE___IsSurvival() && GameOver == PORAZKA_MIGANIE);
    if (bPrzedPodsumowaniem && pDialogBox_LevelSuccess)
        LEVEL_END___PrzygotujPodsumowanie();
}

void Set_Level_Summary_DialogBox_Texts()
{
    if (!pDialogBox_LevelSuccess)
        return;
    LEVEL_END___PrzygotujPodsumowanie();
    for (int i = 0; i < PodsumowanieLevelu.iWierszy; ++i)
        GAME_DIALOG_BOX___SetRow(pDialogBox_LevelSuccess, i + 1, PodsumowanieLevelu.szWiersze[i],
                                 PodsumowanieLevelu.dwKolory[i]);
}

void ConvertFromIntToTime(int iSetne, char* szOut, int iSize)
{
    if (!szOut || iSize <= 0)
        return;
    if (iSetne < 0)
        iSetne = 0;
    snprintf(szOut, iSize, "%d:%02d.%02d", iSetne / 6000, (iSetne / 100) % 60, iSetne % 100);
}
