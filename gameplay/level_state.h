// The level's shared state: the ball table, the level's parameters, the pendulum, the phase
// and the timers, grouped by how long they live, with the one reset a new level needs. The
// gameplay core (rodedize_gameplay) runs the update order over it; the rule modules read and
// change it through this header and never include the core.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/progress.h"
#include "gameplay/rodedize_physics.h"

struct strGameDialogBox;
struct strFadeControl;

const int MAX_KULEK = 330;
const int KULKA_SIZE = 64;             // drawn size of one ball sprite
const int KULKA_RADIUS = 22;           // radius the rules use: the top of a ball is iY - 22
const int KULKA_GAP_Y = 44;            // distance between centres of stacked balls
const int GUIDE_GAP = 46;              // distance between column centres
const int MAX_GUIDES = 25;             // bound of every per-column array
const int BALL_COLOUR_COUNT = 6;
const int KULKA_PARTICLE_TIMERS = 7;   // four for a vanishing ball, three for a hanging one

extern const uint32_t KOLORY_KULEK[BALL_COLOUR_COUNT];
extern const uint32_t przyciemnione_KOLORY_KULEK[BALL_COLOUR_COUNT];

// Ball states; the numbers are stored in save games.
const int KULKA_POJAWIA_SIE = 0;  // a new ball fades in on the pendulum
const int KULKA_ZANIKA = 1;       // vanishing
const int KULKA_WOLNA = 2;        // free slot
const int KULKA_WISI = 3;         // hanging, can be dropped
const int KULKA_SPADA = 4;        // falling in its column
const int KULKA_ODPOCZYWA = 5;    // resting on the ball or guard below
const int KULKA_STRAZNIK = 6;     // guard: a block of the bottom row, never matched nor drawn
const int KULKA_STATE_COUNT = 7;

// Level phases (GameOver); the numbers are stored in save games.
const int GRA_TRWA = 0;
const int PORAZKA_MIGANIE = 1;
const int PORAZKA_ZANIKANIE = 2;
const int PORAZKA_KONIEC = 3;
const int SUKCES_CEGIELKI = 4;
const int SUKCES_OKNO = 5;
const int SUKCES_KONIEC = 6;

// Results of RODEDIZE_GAMEPLAY___Update.
const int GAMEPLAY_NOT_INITIALISED = 0;
const int GAMEPLAY_NO_LEVEL = 1;
const int GAMEPLAY_RUNNING = 2;
const int GAMEPLAY_END = 4;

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
    int32_t iLastFrame; // the last frame the drawing code used; read by nothing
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
static_assert(offsetof(strKulka, iLastFrame) == 192, "save-game layout");

const int GAMEPLAY_FILE_NAME = 260;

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
    char szPlikTla[GAMEPLAY_FILE_NAME];
    char szPlikStudni[GAMEPLAY_FILE_NAME];
    int32_t iIloscKolorow;
    int32_t iLosowosc;
    int32_t iIloscKulek;
    void Init();
};

// ---- The level's shared state, by lifetime ----
// Lives with the loaded module (RODEDIZE_GAMEPLAY___Init_4 .. RODEDIZE_GAMEPLAY___DeInit).
extern strGameDialogBox* pDialogBox_LevelSuccess;  // the level summary
extern strGameDialogBox* pDialogBox_AreYouReady;   // shown before a resumed level goes on
extern strFadeControl* pGamePlayFade;              // darkens the level (start, menu, end)

// Lives for one level: set up by RODEDIZE_GAMEPLAY___InitLevel (the ball table, the parameters
// and the pendulum from the level's row; the rest by LEVEL_STATE___ResetForLevel), cleared again
// when the level is torn down.
extern strKulka Kulki[MAX_KULEK];
extern strGamePlayParameters GamePlayParams;
extern strWahadlo w;                          // the pendulum of play
extern int GameOver;                          // the level phase, GRA_TRWA .. SUKCES_KONIEC
extern double dGameOverStateCoef;             // progress 0..1 within the current end phase
extern strLevelEndResult LevelEndResult;      // what follows the level, decided once when it ends
extern int iUpdateIteration;                  // updates since the level began
extern double dGamePlayTime;                  // seconds of play
extern bool bExiting;                         // the level is over; the caller may leave
extern int bCzekamyNaNowaKulkeWiszaca;        // a new ball must be hung in the next update
extern double dOdliczanieDoNowejKulkiWiszacej;
extern double dPoWahadlePos, dLecaPos;        // fractional pixels of the two fall speeds
extern int IlePodnioslemPoziomow;             // rising floor (pixels since start / last exchange)
extern double dTimeToChangeLine, dActTimeToChangeLine, dDestTimeToChangeLine;
extern bool bGuidesParticlesStarted;          // the column particles were set moving
extern double dExplosionSoundCountdown;       // until the level-start boom
extern bool bExplosionSoundPlayed;
extern int iShutterFrameCountdown;            // frames before the shutter opens

// Seconds from the start of a level to its opening boom.
const double LEVEL_START_BOOM_DELAY = 0.7;

// Resets the one-level fields above that do not come from the level's row (phase, timers,
// counters, flags) to a new level's values; the tests' wells start from it too.
void LEVEL_STATE___ResetForLevel();

// ---- Helpers the rule modules share ----
// Frees a slot (state 2) and resets it; iIndex and iKolor stay.
void Init_Kulka_Oczekiwanie(int index);
// Valid colour and state indexes, checked before anything from data indexes an array.
bool LEVEL_STATE___ColourValid(int iKolor);
bool LEVEL_STATE___StateValid(int iStan);
// The running level is a survival level.
bool LEVEL_STATE___IsSurvival();
// The running level is the adventure's last one (no bombs, single balls in the middle columns).
bool LEVEL_STATE___IsLastAdventureLevel();
