// The gameplay core: one level of play. Owns the ball table, the pendulum, the level's
// parameters, the level phase and the timers every rule module reads, the life cycle of a
// level and the order of work inside one update. The rules themselves (matching, colours,
// rising floor, special balls, level end) live in their own modules and work on this state.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gameplay/rodedize_physics.h"

struct strGameDialogBox;
struct strFadeControl;

const int MAX_KULEK = 330;
const int KULKA_ROZMIAR = 64;          // drawn size of one ball sprite
const int KULKA_PROMIEN = 22;          // radius the rules use: the top of a ball is iY - 22
const int KULKA_ODSTEP_Y = 44;         // distance between centres of stacked balls
const int PROWADNICA_ODSTEP = 46;      // distance between column centres
const int MAX_PROWADNIC = 25;          // bound of every per-column array
const int ILOSC_KOLOROW_KULEK = 6;
const int KULKA_PARTICLE_TIMERS = 7;   // four for a vanishing ball, three for a hanging one

extern const uint32_t KOLORY_KULEK[ILOSC_KOLOROW_KULEK];
extern const uint32_t przyciemnione_KOLORY_KULEK[ILOSC_KOLOROW_KULEK];

// Ball states; the numbers are stored in save games.
const int KULKA_POJAWIA_SIE = 0;  // a new ball fades in on the pendulum
const int KULKA_ZANIKA = 1;       // vanishing
const int KULKA_WOLNA = 2;        // free slot
const int KULKA_WISI = 3;         // hanging, can be dropped
const int KULKA_SPADA = 4;        // falling in its column
const int KULKA_ODPOCZYWA = 5;    // resting on the ball or guard below
const int KULKA_STRAZNIK = 6;     // guard: a block of the bottom row, never matched nor drawn
const int KULKA_ILOSC_STANOW = 7;

// Level phases (GameOver); the numbers are stored in save games.
const int GRA_TRWA = 0;
const int PORAZKA_MIGANIE = 1;
const int PORAZKA_ZANIKANIE = 2;
const int PORAZKA_KONIEC = 3;
const int SUKCES_CEGIELKI = 4;
const int SUKCES_OKNO = 5;
const int SUKCES_KONIEC = 6;

// Results of RODEDIZE_GAMEPLAY___Update.
const int GAMEPLAY_NIE_ZAINICJOWANY = 0;
const int GAMEPLAY_BRAK_LEVELU = 1;
const int GAMEPLAY_TRWA = 2;
const int GAMEPLAY_KONIEC = 4;

// One ball. The field order and widths are the save-game layout (200 bytes, natural alignment).
struct strKulka
{
    int32_t iIndex;
    int32_t iKolor;
    int32_t iStan;
    int32_t iX, iY;
    int32_t iKlatka;
    double dX, dY;
    double dZanikanie;
    double dPojawianie;
    double dParticleTimer[KULKA_PARTICLE_TIMERS];
    uint8_t ucReserved;
    bool bWyladowala;
    int32_t iProwadnica;
    double dPrzesuniecieX;
    bool bBomba;
    int32_t iTypBomby;
    double dCzasBomby;
    bool bWstrzymywacz;
    double dCzasWstrzymywacza;
    int32_t iSiatkaX, iSiatkaY;
    bool bMiga;
    double dMiganie;
    bool bKandydat;
    int32_t iReserved;
    int32_t iOstatniaKlatka; // the last frame the drawing code used; read by nothing
    // Resets everything but iIndex and iKolor (a free slot waiting to be used).
    void Init();
};
static_assert(sizeof(strKulka) == 200, "a ball record is 200 bytes in the save game");
static_assert(offsetof(strKulka, dParticleTimer) == 56, "save-game layout");
static_assert(offsetof(strKulka, bWyladowala) == 113, "save-game layout");
static_assert(offsetof(strKulka, iProwadnica) == 116, "save-game layout");
static_assert(offsetof(strKulka, bBomba) == 128, "save-game layout");
static_assert(offsetof(strKulka, dCzasWstrzymywacza) == 152, "save-game layout");
static_assert(offsetof(strKulka, bMiga) == 168, "save-game layout");
static_assert(offsetof(strKulka, dMiganie) == 176, "save-game layout");
static_assert(offsetof(strKulka, iOstatniaKlatka) == 192, "save-game layout");

const int GAMEPLAY_NAZWA_PLIKU = 260;

// The parameters of one level (filled from the level tables by LevelsParams).
struct strGamePlayParameters
{
    int32_t iLevel;             // -1: no level
    int32_t bEndless;           // survival level
    int32_t iPivotX, iPivotY;
    int32_t iDlugoscWahadla;
    int32_t iSzerokoscStudni;
    int32_t iLewaKrawedz, iPrawaKrawedz;
    int32_t iLiniaY;            // the danger line at the top of the well
    int32_t iStartY;            // the stack is raised quickly to here at the start
    bool bRodedizeLevel;        // the ball swings on the pendulum; else it follows the cursor
    double dTimeToChangeLineMin;
    double dTimeToChangeLineMax;
    char szPlikTla[GAMEPLAY_NAZWA_PLIKU];
    char szPlikStudni[GAMEPLAY_NAZWA_PLIKU];
    int32_t iIloscKolorow;
    int32_t iLosowosc;
    int32_t iIloscKulek;
    void Init();
};

// ---- Shared state of the level (all reset by RODEDIZE_GAMEPLAY___InitLevel) ----
extern strKulka Kulki[MAX_KULEK];
extern strGamePlayParameters GamePlayParams;
extern strWahadlo w;                          // the pendulum of play
extern int GameOver;                          // the level phase, GRA_TRWA .. SUKCES_KONIEC
extern double dGameOverStateCoef;             // progress 0..1 within the current end phase
extern int iUpdateIteration;                  // updates since the level began
extern double dGamePlayTime;                  // seconds of play
extern bool bExiting;                         // the level is over; the caller may leave
extern int bCzekamyNaNowaKulkeWiszaca;        // a new ball must be hung in the next update
extern double dOdliczanieDoNowejKulkiWiszacej;
extern double dPoWahadlePos, dLecaPos;        // fractional pixels of the two fall speeds
extern int IlePodnioslemPoziomow;             // rising floor (pixels since start / last exchange)
extern double dTimeToChangeLine, dActTimeToChangeLine, dDestTimeToChangeLine;
extern bool bProwadniceParticlesStarted;      // the column particles were set moving
extern double dExplosionSoundCountdown;       // until the level-start boom
extern bool bExplosionSoundPlayed;
extern int iMigawkaFrameCountdown;            // frames before the shutter opens
extern strGameDialogBox* pDialogBox_LevelSuccess;  // the level summary
extern strGameDialogBox* pDialogBox_AreYouReady;   // shown before a resumed level goes on
extern strFadeControl* pGamePlayFade;              // darkens the level (start, menu, end)

// ---- Module life cycle (staged loading and program end) ----
// Loading stages; Init_3 runs once per ball colour 0..5.
void RODEDIZE_GAMEPLAY___Init_1();
void RODEDIZE_GAMEPLAY___Init_2();
void RODEDIZE_GAMEPLAY___Init_3(int i);
void RODEDIZE_GAMEPLAY___Init_4();
void RODEDIZE_GAMEPLAY___Init_5();
// Frees everything the stages loaded.
void RODEDIZE_GAMEPLAY___DeInit();
// The loading stages have run (the frame loop may start levels).
bool RODEDIZE_GAMEPLAY___IsInitted();

// ---- One level ----
// The reset of the modules that start afresh with each level (the game's module table); it
// runs while a level is set up, after the player's level record. Null: none.
void RODEDIZE_GAMEPLAY___SetModuleReset(void (*pfnReset)());
// Starts a level from its parameters (null: nothing).
void RODEDIZE_GAMEPLAY___InitLevel(strGamePlayParameters* p);
// Ends the running level and releases what it holds.
void RODEDIZE_GAMEPLAY___DeInitLevel();
// A level is set up (false too when its parameters were refused).
bool RODEDIZE_GAMEPLAY___IsLevelInitted();
// One frame of play (dt is GameState.dFrameTime): 0 not initialised, 1 no level, 2 running, 4 over.
int RODEDIZE_GAMEPLAY___Update();
// Queues the level's sprites (nothing without a level).
void RODEDIZE_GAMEPLAY___Render();
// True when the level is won (phases 4 to 6).
bool RODEDIZE_GAMEPLAY___Code();
// The in-game menu may open only in calm play.
bool RODEDIZE_GAMEPLAY___AllowToCallInGameMenu();
// The in-game menu opens: the level dims to half and the shutter waits.
void RODEDIZE_GAMEPLAY___StartFadeOutForInGameMenu();
// The in-game menu closes: the level brightens and the shutter goes on.
void RODEDIZE_GAMEPLAY___StartFadeInFromInGameMenu();
// The window is being closed from outside: keep the running level in the save game.
void RODEDIZE_GAMEPLAY___ExternalShutDown();
// Adds points to the game and the level; every 4000 adventure points give a life.
void RODEDIZE_GAMEPLAY___AddScore(int n);
// Copies the gameplay block of a save game out (mode 0) or in (mode 1).
void RODEDIZE_GAMEPLAY___SaveGame(int mode, char* buf, int* pos, int size);

// ---- Helpers the rule modules share ----
// Frees a slot (state 2) and resets it; iIndex and iKolor stay.
void Init_Kulka_Oczekiwanie(int index);
// The balls' share of one update: hanging, appearing, vanishing, falling, matching, the drop.
void Update_Kulki();
// Valid colour and state indexes, checked before anything from data indexes an array.
bool RODEDIZE_GAMEPLAY___KolorPoprawny(int iKolor);
bool RODEDIZE_GAMEPLAY___StanPoprawny(int iStan);
// The running level is a survival level.
bool RODEDIZE_GAMEPLAY___IsSurvival();
