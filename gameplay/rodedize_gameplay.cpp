// The gameplay core: the ball table, the level's life cycle and the order of one update.
#include "gameplay/rodedize_gameplay.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "audio/gameplay_music.h"
#include "audio/kulki_sound.h"
#include "audio/level_sounds.h"
#include "audio/okrzyki.h"
#include "audio/sound_system.h"
#include "audio/wahadlo_sound.h"
#include "data/player.h"
#include "data/savegame.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/string_utils.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/gameover.h"
#include "gameplay/gameplay_particles.h"
#include "gameplay/gameplay_render.h"
#include "gameplay/gameplay_tlo.h"
#include "gameplay/level_end.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/level_score.h"
#include "gameplay/levels_params.h"
#include "gameplay/match_detection.h"
#include "gameplay/next_ball_colour.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/promienie_swietlne.h"
#include "gameplay/prowadnice.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/rising_floor.h"
#include "gameplay/special_balls.h"
#include "gameplay/symbol_teren.h"
#include "gameplay/teren_particles.h"
#include "gameplay/game_hud.h"
#include "gameplay/gameplay_texts.h"
#include "gameplay/bogini_in_game.h"
#include "gameplay/migawka.h"
#include "ui/dialog_box.h"
#include "ui/fade_control.h"
#include "ui/particle_system.h"

static bool g_bInitted = false;
// Set from the first loading step on, so a game closed part-way through loading still frees
// what the earlier steps made (g_bInitted only says the module is ready to play).
static bool g_bResourcesStarted = false;
static bool g_bLevelInitted = false;

// A level that could not be started (no row in the tables): remembered so the frame loop is
// not asked to start it again every frame while the player record still names it.
static bool g_bLevelRejected = false;
static int g_iRejectedType = 0;
static int g_iRejectedLevel = 0;
static const strGameplayHooks* g_pHooks = nullptr;

static const double WAHADLO_GAME_TEMPO = 0.75;      // the pendulum runs at 3/4 of real time
static const double FADE_IN_AT_START = 0.43;        // seconds of the fade-in at level start
static const double FADE_MENU_SPEED = 3.0;
static const double FADE_MENU_LEVEL = 0.5;
static const double FADE_FROM_MENU_SPEED = 4.0;
static const double BLAST_AFTER_READY = 0.3;      // the same after the ready dialog
static const double ODLICZANIE_NEW_BALL = 0.12;
static const double COLUMNS_MOVE_AFTER = 1.0;       // seconds of play before the column arrows
static const double KULKA_FADING_TEMPO = 4.0;       // a vanish lasts 0.25 s
static const double APPEARING_TEMPO = 5.5;          // an appearance lasts about 0.18 s
static const double BLINK_BALLS_TEMPO = 8.0;
static const double BLINK_DISABLES_EFFECTS = 0.6;   // failure progress that ends special effects
static const int KULKA_MARGIN_EDGE = 20;            // a cursor-led ball keeps off the well's edges
static const int DANGER_DISTANCE = 88;              // resting balls this close to the line warn
static const int LIVES_TEXT_X = 35, LIVES_TEXT_Y = 45;
static const double SLOW_COLLISION_VOLUME = 0.86;
static const double FAST_COLLISION_VOLUME = 0.92;

static const char* const ROMAN_NUMERALS[PROGRESS_SURVIVAL_LEVELS] = {
    "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// ---------------------------------------------------------------- small helpers

bool RODEDIZE_GAMEPLAY___IsInitted() { return g_bInitted; }
bool RODEDIZE_GAMEPLAY___IsLevelInitted() { return g_bLevelInitted; }
void RODEDIZE_GAMEPLAY___SetHooks(const strGameplayHooks* pHooks) { g_pHooks = pHooks; }

static bool GAMEPLAY_MenuOpen() { return g_pHooks && g_pHooks->pfnIsMenuOpen && g_pHooks->pfnIsMenuOpen(); }

// The level's end tests have just decided it is won or lost: the game flow hears it at once.
static void GAMEPLAY_ZglosKoniecLevelu()
{
    if (g_pHooks && g_pHooks->pfnLevelEnded)
        g_pHooks->pfnLevelEnded();
}

// Lowest slot in the given state, -1 when there is none.
static int GAMEPLAY_FirstBallInState(int iStan)
{
    for (int i = 0; i < MAX_KULEK; ++i)
        if (Kulki[i].iStan == iStan)
            return i;
    return -1;
}

// Every slot free, numbered and of colour 0.
static void GAMEPLAY_FreeAllBalls()
{
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        Kulki[i].iIndex = i;
        Kulki[i].iKolor = 0;
        Init_Kulka_Oczekiwanie(i);
    }
}

static double GAMEPLAY_Limit(double v, double lo, double hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

// ---------------------------------------------------------------- the core's parts

// The one list of what the core starts and stops besides its own state: the parts that live
// while the gameplay module is loaded, and what every level starts and ends. The module table
// (game/game_modules.cpp) runs the core's loading stages and its shutdown; the core walks
// these lists from them and from the level's set-up and tear-down.

namespace {
// The loading stages, one per step of the staged loading: Init_1, Init_2, Init_3 once per ball
// colour, Init_4, Init_5.
enum eGameplayStage
{
    STAGE_1 = 1,
    STAGE_2,
    STAGE_COLOUR_0, // Init_3(c) is stage STAGE_COLOUR_0 + c
    STAGE_4 = STAGE_COLOUR_0 + BALL_COLOUR_COUNT,
    STAGE_5,
};

struct strLoadedPart
{
    const char* szName;
    int iStage;          // the loading stage that starts it
    void (*pfnInit)();
    void (*pfnDeInit)(); // null: a later stage of a part above, freed with it
};

// Started by their stage in list order; RODEDIZE_GAMEPLAY___DeInit frees them in list order.
const strLoadedPart LOADED_PARTS[] = {
    {"GAMEPLAY_RENDER", STAGE_1, GAMEPLAY_RENDER___Init_1, GAMEPLAY_RENDER___DeInit},
    {"GAMEPLAY_RENDER 2", STAGE_2, GAMEPLAY_RENDER___Init_2, nullptr},
    {"GAMEPLAY_RENDER colour 0", STAGE_COLOUR_0 + 0, [] { GAMEPLAY_RENDER___Init_3(0); }, nullptr},
    {"GAMEPLAY_RENDER colour 1", STAGE_COLOUR_0 + 1, [] { GAMEPLAY_RENDER___Init_3(1); }, nullptr},
    {"GAMEPLAY_RENDER colour 2", STAGE_COLOUR_0 + 2, [] { GAMEPLAY_RENDER___Init_3(2); }, nullptr},
    {"GAMEPLAY_RENDER colour 3", STAGE_COLOUR_0 + 3, [] { GAMEPLAY_RENDER___Init_3(3); }, nullptr},
    {"GAMEPLAY_RENDER colour 4", STAGE_COLOUR_0 + 4, [] { GAMEPLAY_RENDER___Init_3(4); }, nullptr},
    {"GAMEPLAY_RENDER colour 5", STAGE_COLOUR_0 + 5, [] { GAMEPLAY_RENDER___Init_3(5); }, nullptr},
    {"TEREN_PARTICLES", STAGE_4, TerenParticles___Init, TerenParticles___DeInit},
    {"PROMIENIE_SWIETLNE", STAGE_4, InitSwietlnePromienie, DeInitLightRays},
    {"WAHADLO_SOUND", STAGE_5, WAHADLO_SOUND___Init, WAHADLO_SOUND___DeInit},
    {"KULKI_SOUND", STAGE_5, KULKI_SOUND___Init, KULKI_SOUND___DeInit},
    {"GAMEPLAY_MUSIC", STAGE_5, GAMEPLAY_MUSIC___Load, GAMEPLAY_MUSIC___Free},
};

// When a level part starts: its piece of the well, before the balls are placed; or its state
// for play, once the well is filled, the first ball hangs and the level's state is reset.
enum eLevelPhase
{
    LEVEL_WELL,
    LEVEL_PLAY,
};

struct strLevelPart
{
    const char* szName;
    int iPhase;
    void (*pfnStart)(); // reads the level's parameters from GamePlayParams
    void (*pfnEnd)();   // null: the next level's start wipes it
};

// Started in list order within their phase; RODEDIZE_GAMEPLAY___DeInitLevel ends them in list
// order. The random draws of the play phase (the goddess's head, the first shout) keep their
// order, so a replay deals the same level.
const strLevelPart LEVEL_PARTS[] = {
    {"GAMEPLAY_TLO", LEVEL_WELL, [] { GAMEPLAY_TLO___Init(GamePlayParams.szPlikTla); }, GAMEPLAY_TLO___DeInit},
    {"SYMBOL_TEREN", LEVEL_WELL, [] { SYMBOL_TEREN___Init(&GamePlayParams); }, SYMBOL_TEREN___DeInit},
    {"PROWADNICE", LEVEL_WELL, PROWADNICE___Init, PROWADNICE___DeInit},
    {"ZACZYNACZE", LEVEL_PLAY, ZACZYNACZE___Init, nullptr},
    {"GAMEPLAY_PARTICLES", LEVEL_PLAY,
     [] { GAMEPLAY_PARTICLES___Level_Init(GamePlayParams.szPlikTla, GamePlayParams.iSzerokoscStudni, GamePlayParams.iLiniaY); },
     nullptr},
    {"PLAYER", LEVEL_PLAY, PLAYER___InitLevel, nullptr},
    {"ODLICZANIE_WSTRZYMYWACZA", LEVEL_PLAY, ODLICZANIE_WSTRZYMYWACZA___Reset, nullptr},
    {"GAMEOVER", LEVEL_PLAY,
     [] {
         GAMEOVER___Reset();
         GAMEOVER___SetParams(GamePlayParams.iLiniaY, GamePlayParams.iSzerokoscStudni);
     },
     nullptr},
    {"PROWADNICE_ZAGROZENIE", LEVEL_PLAY,
     [] {
         PROWADNICE_ZAGROZENIE___Reset();
         PROWADNICE_ZAGROZENIE___SetParams(GamePlayParams.iLiniaY);
     },
     nullptr},
    {"PROWADNICE_PARTICLES", LEVEL_PLAY,
     [] {
         PROWADNICE_PARTICLES___Reset();
         PROWADNICE_PARTICLES___SetParams(GRAPHICS_SCREEN_HEIGHT, GamePlayParams.iLiniaY);
     },
     nullptr},
    {"GAMEPLAY_TEXTS", LEVEL_PLAY, GAMEPLAY_TEXTS___Reset, nullptr},
    {"BOMBA_EFFECTS", LEVEL_PLAY,
     [] { BOMBA_EFFECTS___Reset(GamePlayParams.iLewaKrawedz, GamePlayParams.iPrawaKrawedz, GamePlayParams.iLiniaY); },
     nullptr},
    {"TEREN_PARTICLES", LEVEL_PLAY, TerenParticles___StartLightning, nullptr},
    {"BOGINI_IN_GAME", LEVEL_PLAY, [] { BOGINI_IN_GAME___StartLevel(GamePlayParams.szPlikTla); }, nullptr},
    {"WAHADLO_SOUND", LEVEL_PLAY, WAHADLO_SOUND___StartLevel, nullptr},
    {"GAMEPLAY_MUSIC", LEVEL_PLAY, GAMEPLAY_MUSIC___Init, GAMEPLAY_MUSIC___StopPlaying},
    {"OKRZYKI", LEVEL_PLAY,
     [] {
         OKRZYKI___SetActive(true);
         OKRZYKI___StartLevel();
     },
     [] { OKRZYKI___SetActive(false); }},
};
} // namespace

static void GAMEPLAY_StartLoadedParts(int iStage)
{
    for (const strLoadedPart& part : LOADED_PARTS)
        if (part.iStage == iStage)
            part.pfnInit();
}

static void GAMEPLAY_DeInitLoadedParts()
{
    for (const strLoadedPart& part : LOADED_PARTS)
        if (part.pfnDeInit)
            part.pfnDeInit();
}

static void GAMEPLAY_StartLevelParts(int iPhase)
{
    for (const strLevelPart& part : LEVEL_PARTS)
        if (part.iPhase == iPhase)
            part.pfnStart();
}

static void GAMEPLAY_EndLevelParts()
{
    for (const strLevelPart& part : LEVEL_PARTS)
        if (part.pfnEnd)
            part.pfnEnd();
}

// ---------------------------------------------------------------- module life cycle

void RODEDIZE_GAMEPLAY___Init_1()
{
    if (g_bResourcesStarted)
        RODEDIZE_GAMEPLAY___DeInit();
    g_bResourcesStarted = true;
    GamePlayParams.Init();
    GAMEPLAY_FreeAllBalls();
    GAMEPLAY_StartLoadedParts(STAGE_1);
}

void RODEDIZE_GAMEPLAY___Init_2() { GAMEPLAY_StartLoadedParts(STAGE_2); }

void RODEDIZE_GAMEPLAY___Init_3(int i)
{
    if (LEVEL_STATE___ColourValid(i))
        GAMEPLAY_StartLoadedParts(STAGE_COLOUR_0 + i);
}

void RODEDIZE_GAMEPLAY___Init_4()
{
    pDialogBox_LevelSuccess = GAME_DIALOG_BOX___Create(DIALOG_SUMMARY);
    pDialogBox_AreYouReady = GAME_DIALOG_BOX___Create(DIALOG_READY);
    GAMEPLAY_StartLoadedParts(STAGE_4);
    pGamePlayFade = FadeControl___Create();
    FadeControl___SetRenderOrderIndex(pGamePlayFade, 42);
}

void RODEDIZE_GAMEPLAY___Init_5()
{
    GAMEPLAY_StartLoadedParts(STAGE_5);
    g_bInitted = true;
}

void RODEDIZE_GAMEPLAY___DeInit()
{
    if (!g_bResourcesStarted)
        return;
    GAME_DIALOG_BOX___Destroy(&pDialogBox_LevelSuccess);
    GAME_DIALOG_BOX___Destroy(&pDialogBox_AreYouReady);
    FadeControl___Destroy(&pGamePlayFade);
    GAMEPLAY_DeInitLoadedParts();
    g_bInitted = false;
    g_bResourcesStarted = false;
}

// ---------------------------------------------------------------- one level

static void GAMEPLAY_SetTitle(const strGamePlayParameters* p)
{
    char szTitle[16];
    if (p->bEndless && p->iLevel >= 1 && p->iLevel <= PROGRESS_SURVIVAL_LEVELS)
        snprintf(szTitle, sizeof(szTitle), "%s", ROMAN_NUMERALS[p->iLevel - 1]);
    else
        snprintf(szTitle, sizeof(szTitle), "%d", p->iLevel);
    GAME_HUD___SetTytulLevelu(szTitle);
    GAME_HUD___SetParams(p->bEndless != 0);
}

static void GAMEPLAY_HangFirstBall()
{
    const int i = GAMEPLAY_FirstBallInState(KULKA_WOLNA);
    if (i < 0)
        return;
    strKulka& k = Kulki[i];
    k.iStan = KULKA_WISI;
    k.iX = GamePlayParams.iPivotX;
    k.iY = GamePlayParams.iDlugoscWahadla + GamePlayParams.iPivotY;
    k.dX = k.iX;
    k.dY = k.iY;
    k.bWyladowala = false;
}


// The level the player record names for its game type.
static int GAMEPLAY_PlayerLevel()
{
    return Player.iGameType == GAME_TYPE_SURVIVAL ? Player.iSurvivalLevel : Player.iAdventureLevel;
}

// A level without a row in the tables is refused once; the frame loop then finds nothing to do
// until the player record names another level.
static bool GAMEPLAY_RejectLevel(const strGamePlayParameters* p)
{
    if (p->iLevel >= 0 && p->iSzerokoscStudni > 0)
        return false;
    Console.Print(" ");
    Console.Print("ERROR in RODEDIZE_GAMEPLAY___InitLevel(): the level has no parameters, it is not started");
    Console.Printf("game type %d, adventure level %d, survival level %d", Player.iGameType,
                   Player.iAdventureLevel, Player.iSurvivalLevel);
    Console.Print(" ");
    Player.bContinueFromSave = false;
    g_bLevelRejected = true;
    g_iRejectedType = Player.iGameType;
    g_iRejectedLevel = GAMEPLAY_PlayerLevel();
    return true;
}

static bool GAMEPLAY_WaitsForOtherLevel()
{
    if (!g_bLevelRejected)
        return false;
    if (Player.iGameType == g_iRejectedType && GAMEPLAY_PlayerLevel() == g_iRejectedLevel)
        return true;
    g_bLevelRejected = false;
    return false;
}

void RODEDIZE_GAMEPLAY___InitLevel(strGamePlayParameters* p)
{
    if (!p)
        return;
    if (g_bLevelInitted)
    {
        Console.Print("FATAL INTERNAL ERROR in RODEDIZE_GAMEPLAY___InitLevel(): level is not deinitted?");
        return;
    }
    if (GAMEPLAY_RejectLevel(p))
        return;
    g_bLevelRejected = false;

    GamePlayParams = *p;
    GAMEPLAY_SetTitle(&GamePlayParams);

    strRVector2D pivot;
    pivot.x = GamePlayParams.iPivotX;
    pivot.y = GamePlayParams.iPivotY;
    InitSimpleWahadloPhysics(&w, &pivot, GamePlayParams.iDlugoscWahadla,
                             GamePlayParams.iSzerokoscStudni / 2 - KULKA_RADIUS, true);
    GAMEPLAY_StartLevelParts(LEVEL_WELL);

    GAMEPLAY_FreeAllBalls();
    PROWADNICE___FillWellForLevel();
    GAMEPLAY_HangFirstBall();

    MIGAWKA___SetSign(&GamePlayParams);
    LEVEL_STATE___ResetForLevel();
    Init_Kulki_Bomba_i_Wstrzymywacz();
    GAMEPLAY_StartLevelParts(LEVEL_PLAY);
    GAME_HUD___SetIleDoKonca(0.0, false);
    GAME_HUD___SetGamePlayTime(0.0);
    FadeControl___SetVisibilityCoef(pGamePlayFade, 0.0);
    g_bLevelInitted = true;
}

void RODEDIZE_GAMEPLAY___DeInitLevel()
{
    if (!g_bLevelInitted)
        return;
    if (Player.iGameType == GAME_TYPE_SURVIVAL && g_pHooks && g_pHooks->pfnUncoverAwardsWon)
        g_pHooks->pfnUncoverAwardsWon();
    LEVEL_SUCCESS_EFFECT___OFF();
    ParticleSystem___ClearEverything();
    // The dialogs a level (or a resumed save) switched on go off with it, or the next level
    // would start frozen behind them.
    GAME_DIALOG_BOX___OFF(pDialogBox_AreYouReady);
    GAME_DIALOG_BOX___OFF(pDialogBox_LevelSuccess);
    GAMEPLAY_EndLevelParts();
    // A lost adventure level that still has lives is replayed with the same music.
    const bool bRepeat = Player.iGameType == GAME_TYPE_ADVENTURE && GameOver == PORAZKA_KONIEC && Player.iLives > 0;
    if (!bRepeat)
    {
        ++Player.ktora_muzysia;
        if (Player.ktora_muzysia >= GAMEPLAY_MUSIC_SETS || Player.ktora_muzysia < 0)
            Player.ktora_muzysia = 0;
    }
    GamePlayParams.Init();
    g_bLevelInitted = false;
}

// ---------------------------------------------------------------- one update

// Shutter and exit at the end of a level (phases 3 and 6), and opening at its start.
static void GAMEPLAY_UpdateShutter()
{
    if (GameOver == PORAZKA_KONIEC)
    {
        if (Player.iLives < 1)
        {
            MIGAWKA___StartClosing();
            if (MIGAWKA___IsClosingFinished())
                bExiting = true;
        }
        else
            bExiting = true;
    }
    if (GameOver == SUKCES_KONIEC)
    {
        MIGAWKA___StartClosing();
        if (MIGAWKA___IsClosingFinished())
            bExiting = true;
    }
    if (GameOver == GRA_TRWA && iUpdateIteration >= 2)
    {
        if (iShutterFrameCountdown >= 1)
            --iShutterFrameCountdown;
        if (iShutterFrameCountdown < 1 && MIGAWKA___IsClosed())
            MIGAWKA___StartOpening();
    }
}

// The ready dialog of a resumed level: true while it holds the level frozen.
static bool GAMEPLAY_ReadyDialog()
{
    if (iUpdateIteration < 2 || !pDialogBox_AreYouReady || !GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady))
        return false;
    if (GAME_DIALOG_BOX___Update(pDialogBox_AreYouReady) == DIALOG_RESULT_OK)
    {
        GAME_DIALOG_BOX___OFF(pDialogBox_AreYouReady);
        PARTICLE_SYSTEM___UnFreezeAll();
        dExplosionSoundCountdown = BLAST_AFTER_READY;
        bExplosionSoundPlayed = false;
    }
    return true;
}

// The summary dialog ends the won level (phase 5) and the lost survival level (phase 2).
static void GAMEPLAY_SummaryDialog()
{
    int iNextPhase = -1;
    if (GameOver == SUKCES_OKNO)
        iNextPhase = SUKCES_KONIEC;
    else if (GamePlayParams.bEndless && GameOver == PORAZKA_ZANIKANIE)
        iNextPhase = PORAZKA_KONIEC;
    if (iNextPhase < 0)
        return;
    const int iResult = GAME_DIALOG_BOX___Update(pDialogBox_LevelSuccess);
    if (GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess) && iResult == DIALOG_RESULT_OK)
    {
        GAME_DIALOG_BOX___OFF(pDialogBox_LevelSuccess);
        GameOver = iNextPhase;
        GAMEPLAY_MUSIC___StopPlaying();
    }
}

static void GAMEPLAY_UpdateModules(double dt)
{
    Update_GamePlay_Intensywnosc();
    if (GameOver == GRA_TRWA)
        Update_Podnies_Poziom();
    GAMEPLAY_MUSIC___Update();
    const bool bGraTrwala = GameOver == GRA_TRWA;
    Update_GameOver();
    if (bGraTrwala && GameOver != GRA_TRWA)
        GAMEPLAY_ZglosKoniecLevelu();
    GAMEOVER___Update(dt);
    if (GameOver == GRA_TRWA)
        OKRZYKI___Update(dt);
    BOGINI_IN_GAME___Update(dt);
    PromienieSwietlne_Update(dt);
    BOMBA_EFFECTS___Update(dt);
    ODLICZANIE_WSTRZYMYWACZA___Update(dt);
    PROWADNICE___Update();
    LEVEL_SUCCESS_EFFECT___Update(dt);
    GAMEPLAY_PARTICLES___Update();
    PROWADNICE_PARTICLES___Update(dt);
    GAMEPLAY_RENDER___UpdateBallParticles(dt);
    GAMEPLAY_TEXTS___Update(dt);
}

static void GAMEPLAY_UpdateLevelStart(double dt)
{
    if (iUpdateIteration == 1)
    {
        GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_START, 0, 0, 0, 0);
        if (Player.iGameType == GAME_TYPE_ADVENTURE)
            GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_LIVES, 0, LIVES_TEXT_X, LIVES_TEXT_Y, Player.iLives);
    }
    if (iUpdateIteration > 1)
    {
        dExplosionSoundCountdown -= dt;
        if (dExplosionSoundCountdown <= 0.0 && !bExplosionSoundPlayed)
        {
            bExplosionSoundPlayed = true;
            LEVEL_SOUNDS___PlayStart();
        }
    }
    if (dGamePlayTime > COLUMNS_MOVE_AFTER && !bGuidesParticlesStarted)
    {
        PROWADNICE_PARTICLES___StartMoving();
        bGuidesParticlesStarted = true;
    }
}

int RODEDIZE_GAMEPLAY___Update()
{
    if (!g_bInitted || GAMEPLAY_WaitsForOtherLevel())
        return GAMEPLAY_NOT_INITIALISED;
    if (GamePlayParams.iLevel < 0 || !g_bLevelInitted)
        return GAMEPLAY_NO_LEVEL;
    const double dt = GameState.dFrameTime;

    FadeControl___Update(pGamePlayFade, dt);
    if (iUpdateIteration == 1)
        FadeControl___StartFadeIn(pGamePlayFade, 1.0 / FADE_IN_AT_START);
    if (GAMEPLAY_MenuOpen())
        return GAMEPLAY_RUNNING;

    GAMEPLAY_UpdateShutter();
    if (GAMEPLAY_ReadyDialog())
        return GAMEPLAY_RUNNING;
    GAMEPLAY_SummaryDialog();
    GAMEPLAY_UpdateModules(dt);
    GAMEPLAY_UpdateLevelStart(dt);

    if (iUpdateIteration > 0)
    {
        UpdateProbkowaneWahadloPhysics(&w, dt * WAHADLO_GAME_TEMPO);
        Update_Kulki();
        Update_Kulki_Bomba();
        Update_Kulki_ZatrzymajRuch();
    }
    if (GameOver == GRA_TRWA)
        WAHADLO_SOUND___Update(w.dPredkosc, w.dDlugosc, dt);
    KULKI_SOUND___Update(dt);
    PROWADNICE_ZAGROZENIE___Update(dt);
    TerenParticles___Update(dt, &GamePlayParams);
    GAME_HUD___Update(dt, RODEDIZE_GAMEPLAY___AllowToCallInGameMenu());
    if (GameOver == GRA_TRWA)
    {
        GAME_HUD___SetGamePlayTime(dGamePlayTime);
        PLAYER___SetActLevelTime(dGamePlayTime);
    }
    if (iUpdateIteration > 0)
        dGamePlayTime += dt;
    ++iUpdateIteration;
    return bExiting ? GAMEPLAY_END : GAMEPLAY_RUNNING;
}

// ---------------------------------------------------------------- the balls

static bool GAMEPLAY_LossPhase() { return GameOver >= PORAZKA_MIGANIE && GameOver <= PORAZKA_KONIEC; }

static void GAMEPLAY_BallBlink(double dt)
{
    if (!GAMEPLAY_LossPhase())
        return;
    for (strKulka& k : Kulki)
        if (k.bMiga)
        {
            k.dMiganie += dt * BLINK_BALLS_TEMPO;
            k.dMiganie -= floor(k.dMiganie);
        }
    if (dGameOverStateCoef >= BLINK_DISABLES_EFFECTS)
    {
        ODLICZANIE_WSTRZYMYWACZA___Reset();
        BOMBA_EFFECTS___TurnOFF();
    }
}

static void GAMEPLAY_NewBallOnPendulum()
{
    if (GameOver != GRA_TRWA || !bCzekamyNaNowaKulkeWiszaca)
        return;
    bCzekamyNaNowaKulkeWiszaca = 0;
    const int i = GAMEPLAY_FirstBallInState(KULKA_WOLNA);
    if (i < 0)
    {
        Console.Print("INTERNAL ERROR in Update_Kulki(): no free slot for a new ball!");
        return;
    }
    Kulki[i].iStan = KULKA_POJAWIA_SIE;
    Kulki[i].dPojawianie = 0.0;
    Kulki[i].iKolor = 0;
    Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze(&Kulki[i]);
}

// When every resting ball has one colour, the ball on the pendulum takes it.
static void GAMEPLAY_LastColour()
{
    int iKolor = -1;
    for (const strKulka& k : Kulki)
    {
        if (k.iStan != KULKA_ODPOCZYWA)
            continue;
        if (iKolor >= 0 && k.iKolor != iKolor)
            return;
        iKolor = k.iKolor;
    }
    if (iKolor < 0 || iKolor >= GamePlayParams.iIloscKolorow || !LEVEL_STATE___ColourValid(iKolor))
        return;
    for (strKulka& k : Kulki)
        if (k.iStan == KULKA_WISI || k.iStan == KULKA_POJAWIA_SIE)
        {
            k.iKolor = iKolor;
            return;
        }
}

// Where the hanging or appearing ball is: on the bob, or under the cursor inside the well.
static void GAMEPLAY_HangingPosition(strKulka& k)
{
    if (GamePlayParams.bRodedizeLevel)
    {
        k.dX = w.dBobX;
        k.dY = w.dBobY;
    }
    else
    {
        k.dX = GAMEPLAY_Limit(PROWADNICE___CelX(), GamePlayParams.iLewaKrawedz + KULKA_MARGIN_EDGE,
                                 GamePlayParams.iPrawaKrawedz - KULKA_MARGIN_EDGE);
        k.dY = GamePlayParams.iLiniaY - KULKA_GAP_Y;
    }
    k.iProwadnica = PROWADNICE___Nearest(k.dX);
    k.iX = static_cast<int>(floor(k.dX));
    k.iY = static_cast<int>(floor(k.dY));
    PromienieSwietlne_SetActive(true);
    PromienieSwietlne_SetCel(k.iX, k.iY);
    if (LEVEL_STATE___ColourValid(k.iKolor))
        PromienieSwietlne_SetColor(KOLORY_KULEK[k.iKolor]);
}

static void GAMEPLAY_UpdateBallStates(double dt)
{
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        strKulka& k = Kulki[i];
        switch (k.iStan)
        {
        case KULKA_ZANIKA:
            if (GamePlayParams.bRodedizeLevel && (GameOver == PORAZKA_MIGANIE || GameOver == SUKCES_CEGIELKI))
            {
                k.dX = w.dBobX;
                k.dY = w.dBobY;
            }
            k.dZanikanie += dt * KULKA_FADING_TEMPO;
            if (k.dZanikanie >= 1.0)
                Init_Kulka_Oczekiwanie(i);
            break;
        case KULKA_WOLNA:
            Init_Kulka_Oczekiwanie(i);
            break;
        case KULKA_WISI:
            GAMEPLAY_HangingPosition(k);
            k.bWyladowala = false;
            PromienieSwietlne_SetVisibility(1.0);
            break;
        case KULKA_POJAWIA_SIE:
            GAMEPLAY_HangingPosition(k);
            k.dPojawianie += dt * APPEARING_TEMPO;
            PromienieSwietlne_SetVisibility(k.dPojawianie);
            if (k.dPojawianie > 1.0)
                k.iStan = KULKA_WISI;
            break;
        default:
            break;
        }
    }
}

static void GAMEPLAY_RestCheck()
{
    if (GameOver != GRA_TRWA)
        return;
    PROWADNICE___RestCheck();
}

// Knocks of the two fall passes around the match search, as the player hears them.
static void GAMEPLAY_FallingAndMatching(double dt)
{
    bool bFast = false, bSlow = false;
    PROWADNICE___Falling(dt, &bFast, &bSlow);
    if (bSlow)
        KULKI_SOUND___KulkaKolizja_StartSound(SLOW_COLLISION_VOLUME, 0.0);
    if (GameOver == GRA_TRWA)
    {
        bool bFound = false;
        int iIlosc = 0;
        Sprawdz_Dotykanie_Trojek(&bFound, &iIlosc);
        if (bFound)
        {
            int iAbove = iIlosc - GROUP_MINIMUM;
            if (iAbove < 0)
                iAbove = 0;
            if (iAbove > 4)
                iAbove = 4;
            double dVolume = 0.93 + iAbove / 4.0 * 0.04;
            if (dVolume > 1.0)
                dVolume = 1.0;
            KULKI_SOUND___KulkaZanika_StartSound(0.0, rConvertVolume_from_DirectSound_to_OpenAL(dVolume));
        }
    }
    if (bFast)
        KULKI_SOUND___KulkaKolizja_StartSound(FAST_COLLISION_VOLUME, 0.0);
}

static void GAMEPLAY_Dangers()
{
    if (GameOver != GRA_TRWA)
        return;
    PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
    for (const strKulka& k : Kulki)
        if (k.iStan == KULKA_ODPOCZYWA && abs(k.iY - GamePlayParams.iLiniaY) < DANGER_DISTANCE)
            PROWADNICE_ZAGROZENIE___WlaczZagrozenie(k.iProwadnica);
}

// A new press of a drop key (Down, Space, Enter, pad A or right trigger), or a new click that is
// not on the HUD's menu button.
static bool GAMEPLAY_DropPressed()
{
    if (rInputWentDown(INPUT_DROP))
        return true;
    return rMouseLeftClicked() && !GAME_HUD___MouseOver();
}

static void GAMEPLAY_Drop()
{
    if (GameOver != GRA_TRWA || !GAMEPLAY_DropPressed())
        return;
    const int i = GAMEPLAY_FirstBallInState(KULKA_WISI);
    if (i < 0 || !PROWADNICE___Valid(Kulki[i].iProwadnica))
        return;
    Kulki[i].iStan = KULKA_SPADA;
    Kulki[i].dPrzesuniecieX = 0.0;
    bCzekamyNaNowaKulkeWiszaca = 1;
    dOdliczanieDoNowejKulkiWiszacej = ODLICZANIE_NEW_BALL;
    KULKI_SOUND___KulkaLeciWDol_StartSound();
    PromienieSwietlne_SetVisibility(0.0);
}

void Update_Kulki()
{
    const double dt = GameState.dFrameTime;
    GAMEPLAY_BallBlink(dt);
    GAMEPLAY_NewBallOnPendulum();
    GAMEPLAY_LastColour();
    GAMEPLAY_UpdateBallStates(dt);
    GAMEPLAY_RestCheck();
    GAMEPLAY_FallingAndMatching(dt);
    GAMEPLAY_Dangers();
    GAMEPLAY_Drop();
    Swap_Sentinels_For_Balls(); // survival, once the floor has risen a row
}

// ---------------------------------------------------------------- drawing and the frame loop's hooks

void RODEDIZE_GAMEPLAY___Render()
{
    if (!g_bLevelInitted)
        return;
    GAMEPLAY_TLO___Render();
    Render_Lina();
    if (GameOver == SUKCES_OKNO || (GamePlayParams.bEndless && GameOver == PORAZKA_ZANIKANIE))
        GAME_DIALOG_BOX___Render(pDialogBox_LevelSuccess);
    GAME_DIALOG_BOX___Render(pDialogBox_AreYouReady);
    BOGINI_IN_GAME___Render();
    SYMBOL_TEREN___Render();
    ODLICZANIE_WSTRZYMYWACZA___Render();
    BOMBA_EFFECTS___Render();
    GAMEPLAY_RENDER___RenderBalls();
    GAMEOVER___Render();
    GAME_HUD___Render();
    PromienieSwietlne_Render();
    if (!GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady))
        PROWADNICE___Render();
    PROWADNICE_ZAGROZENIE___Render();
    GAMEPLAY_TEXTS___Render();
    FadeControl___Render(pGamePlayFade);
}

bool RODEDIZE_GAMEPLAY___Code()
{
    return g_bLevelInitted && (GameOver == SUKCES_CEGIELKI || GameOver == SUKCES_OKNO || GameOver == SUKCES_KONIEC);
}

bool RODEDIZE_GAMEPLAY___AllowToCallInGameMenu()
{
    return g_bLevelInitted && iUpdateIteration >= 3 && GameOver == GRA_TRWA && MIGAWKA___IsOpeningFinished() &&
           !FadeControl___Is_FadeIn_or_FadeOut(pGamePlayFade);
}

void RODEDIZE_GAMEPLAY___StartFadeOutForInGameMenu()
{
    FadeControl___StartFadeOutToConstant(pGamePlayFade, FADE_MENU_SPEED, FADE_MENU_LEVEL);
    MIGAWKA___Pause();
}

void RODEDIZE_GAMEPLAY___StartFadeInFromInGameMenu()
{
    FadeControl___StartFadeIn(pGamePlayFade, FADE_FROM_MENU_SPEED);
    MIGAWKA___Resume();
}

bool RODEDIZE_GAMEPLAY___HasEnded()
{
    return g_bLevelInitted && GameOver != GRA_TRWA;
}

bool RODEDIZE_GAMEPLAY___ExternalShutDown()
{
    if (RODEDIZE_GAMEPLAY___HasEnded())
        LEVEL_END___SavePendingSummary();
    if (!g_bLevelInitted || GameOver != GRA_TRWA)
        return true;
    PARTICLE_SYSTEM___FreezeAll();
    if (!SAVEGAME___Save(&Player))
        return false;
    Console.Print("RODEDIZE_GAMEPLAY___ExternalShutDown(): Save game done!");
    return true;
}
