// The gameplay core: the ball table, the level's life cycle and the order of one update.
#include "gameplay/rodedize_gameplay.h"

#include "data/player.h"
#include "engine/console.h"

const uint32_t KOLORY_KULEK[ILOSC_KOLOROW_KULEK] = {0xFFE81D00, 0xFF006FE8, 0xFF00C131,
                                                    0xFFD700E8, 0xFFC7CC00, 0xFF00CEC4};
const uint32_t przyciemnione_KOLORY_KULEK[ILOSC_KOLOROW_KULEK] = {0xFFA81400, 0xFF0050A8, 0xFF008A23,
                                                                  0xFF9A00A8, 0xFF8F9200, 0xFF00948D};

strKulka Kulki[MAX_KULEK];
strGamePlayParameters GamePlayParams;
strWahadlo w;
int GameOver = GRA_TRWA;
double dGameOverStateCoef = 0.0;
int iUpdateIteration = 0;
double dGamePlayTime = 0.0;
bool bExiting = false;
int bCzekamyNaNowaKulkeWiszaca = 0;
double dOdliczanieDoNowejKulkiWiszacej = 0.0;
double dPoWahadlePos = 0.0;
double dLecaPos = 0.0;
int IlePodnioslemPoziomow = 0;
double dTimeToChangeLine = 0.0;
double dActTimeToChangeLine = 0.0;
double dDestTimeToChangeLine = 0.0;
bool bProwadniceParticlesStarted = false;
double dExplosionSoundCountdown = 0.0;
bool bExplosionSoundPlayed = false;
int iMigawkaFrameCountdown = 0;

void strKulka::Init()
{
    iStan = KULKA_WOLNA;
    iX = 320;
    iY = 200;
    iKlatka = 0;
    dX = 320.0;
    dY = 200.0;
    dZanikanie = 0.0;
    dPojawianie = 0.0;
    for (double& d : dParticleTimer)
        d = 0.0;
    ucReserved = 0;
    bWyladowala = false;
    iProwadnica = -1;
    dPrzesuniecieX = 1.0;
    bBomba = false;
    iTypBomby = 0;
    dCzasBomby = 0.0;
    bWstrzymywacz = false;
    dCzasWstrzymywacza = 0.0;
    iSiatkaX = 0;
    iSiatkaY = 0;
    bMiga = false;
    dMiganie = 0.0;
    bKandydat = false;
    iReserved = 0;
    iOstatniaKlatka = 0;
}

void strGamePlayParameters::Init()
{
    iLevel = -1;
    bEndless = 0;
    iPivotX = 400;
    iPivotY = 0;
    iDlugoscWahadla = 100;
    iSzerokoscStudni = 240;
    iLewaKrawedz = 200;
    iPrawaKrawedz = 440;
    iLiniaY = 120;
    iStartY = 500;
    bRodedizeLevel = false;
    dTimeToChangeLineMin = 0.05;
    dTimeToChangeLineMax = 0.3;
    szPlikTla[0] = 0;
    szPlikStudni[0] = 0;
    iIloscKolorow = 6;
    iLosowosc = 1;
    iIloscKulek = 250;
}

void RODEDIZE_GAMEPLAY___Init_1() {}
void RODEDIZE_GAMEPLAY___Init_2() {}
void RODEDIZE_GAMEPLAY___Init_3(int) {}
void RODEDIZE_GAMEPLAY___Init_4() {}
void RODEDIZE_GAMEPLAY___Init_5() {}
void RODEDIZE_GAMEPLAY___DeInit() {}
bool RODEDIZE_GAMEPLAY___IsInitted() { return false; }
void RODEDIZE_GAMEPLAY___InitLevel(strGamePlayParameters*) {}
void RODEDIZE_GAMEPLAY___DeInitLevel() {}
bool RODEDIZE_GAMEPLAY___IsLevelInitted() { return false; }
int RODEDIZE_GAMEPLAY___Update() { return GAMEPLAY_NIE_ZAINICJOWANY; }
void RODEDIZE_GAMEPLAY___Render() {}
bool RODEDIZE_GAMEPLAY___Code() { return false; }
bool RODEDIZE_GAMEPLAY___AllowToCallInGameMenu() { return false; }
void RODEDIZE_GAMEPLAY___StartFadeOutForInGameMenu() {}
void RODEDIZE_GAMEPLAY___StartFadeInFromInGameMenu() {}
void RODEDIZE_GAMEPLAY___ExternalShutDown() {}
void RODEDIZE_GAMEPLAY___AddScore(int) {}
void RODEDIZE_GAMEPLAY___SaveGame(int, char*, int*, int) {}
void Init_Kulka_Oczekiwanie(int) {}
void Update_Kulki() {}
bool RODEDIZE_GAMEPLAY___KolorPoprawny(int iKolor) { return iKolor >= 0 && iKolor < ILOSC_KOLOROW_KULEK; }
bool RODEDIZE_GAMEPLAY___StanPoprawny(int iStan) { return iStan >= 0 && iStan < KULKA_ILOSC_STANOW; }
bool RODEDIZE_GAMEPLAY___IsSurvival() { return GamePlayParams.bEndless != 0; }
