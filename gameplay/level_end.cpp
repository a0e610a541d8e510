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

strLevelSummary LevelSummary;

namespace {

// Marks a column without any resting or falling ball in CollectColumns' per-column index table.
const int BRAK = -1;
const double SCREEN_FADING = 2.0;          // fade-out speed of a lost level with lives left
// The coefficient grows by 1 per second in SUKCES_OKNO, so sin(coef × 14) repeats about every
// 2π/14 ≈ 0.45 s.
const double WINDOW_PULSE = 14.0;
const uint32_t LABEL_COLOUR = 0xFFFFFFFF;
const uint32_t VALUE_COLOUR = 0xFFFF7070;
const uint32_t RECORD_COLOUR = 0xFFFFFF00;

// The hanging ball and an appearing one leave the pendulum when the level ends.
void TakeBallOffPendulum()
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
            // An appearing ball starts vanishing from the complement of its appearance rather than
            // from 0: dPojawianie 0.3 gives dZanikanie 0.7.
            k.dZanikanie = 1.0 - k.dPojawianie;
        }
    }
}

void SaveLevelTime()
{
    PLAYER___SetActLevelTime(dGamePlayTime);
}

void Won()
{
    TakeBallOffPendulum();
    // Restarting the coefficient at 0 lets Update_GameOver run the bricks phase from its beginning
    // on the next update.
    GameOver = SUKCES_CEGIELKI;
    dGameOverStateCoef = 0.0;
    SaveLevelTime();
    ODLICZANIE_WSTRZYMYWACZA___FinishCounting();
    BOMBA_EFFECTS___DisablePreparing();
    TerenParticles___StopLightning();
    BOGINI_IN_GAME___StartGlobalFadeOut();
    LEVEL_SUCCESS_EFFECT___ON();
    TEREN_CEGIELKI___SetParams(iNumProwadnic, SymbolTerenY, TEREN_BRICK, TEREN_BRICK);
    GAMEPLAY_PARTICLES___SetLevelSuccess();
    LEVEL_SOUNDS___PlaySuccess();
}

// The phase is not changed here; CheckEnd has already set PORAZKA_MIGANIE before it calls this.
void Lost()
{
    LEVEL_SOUNDS___PlayFailure();
    SaveLevelTime();
    ODLICZANIE_WSTRZYMYWACZA___FinishCounting();
    BOGINI_IN_GAME___StartGlobalFadeOut();
    TakeBallOffPendulum();
}

// Phase 0: a resting ball touching the line loses; a well without playable balls wins.
void CheckEnd()
{
    bool bHasBalls = false;
    bool bLost = false;
    for (strKulka& k : Kulki)
    {
        // Only resting and falling balls count as playable, so a well holding just guards,
        // vanishing or hanging balls is won.
        if (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA)
            bHasBalls = true;
        // A resting ball loses when its top (iY − 22) is at or above the line: with iLiniaY 120,
        // iY 142 loses and iY 143 does not. The loop goes on, so every such ball flashes.
        if (k.iStan != KULKA_ODPOCZYWA || k.iY - KULKA_RADIUS > GamePlayParams.iLiniaY)
            continue;
        bLost = true;
        k.bMiga = true;
        PROWADNICE_ZAGROZENIE___GameOver(k.iProwadnica);
        GameOver = PORAZKA_MIGANIE;
        dGameOverStateCoef = 0.0;
    }
    if (!bHasBalls && !bLost)
        Won();
    if (bLost)
        Lost();
    // CheckEnd runs only in GRA_TRWA, and the phase leaves it on the update that ended the level,
    // so the decision below is taken once.
    if (GameOver == GRA_TRWA)
        return;
    LevelEndResult = PROGRESS___DecideLevelEnd(&Player, !bLost);
}

void ShowSummary()
{
    Set_Level_Summary_DialogBox_Texts();
    GAME_DIALOG_BOX___ON(pDialogBox_LevelSuccess);
    PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
}

void BlinkEnd()
{
    GameOver = PORAZKA_ZANIKANIE;
    dGameOverStateCoef = 0.0;
    // With a life left the screen fades out, the music stops and the HUD leaves; with none, only
    // an adventure game raises the game-over text. A survival level also opens its summary either
    // way.
    if (Player.iLives >= 1)
    {
        FadeControl___StartFadeOut(pGamePlayFade, SCREEN_FADING);
        GAMEPLAY_MUSIC___StopPlaying();
        GAME_HUD___GoAway();
    }
    else if (!LEVEL_STATE___IsSurvival())
        GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_GAME_OVER, 0, 0, 0, 0);
    if (LEVEL_STATE___IsSurvival())
    {
        ShowSummary();
        LEVEL_SUCCESS_EFFECT___ON();
    }
}

void FadingEnd()
{
    GameOver = PORAZKA_KONIEC;
    dGameOverStateCoef = 0.0;
    // With a life left the music was already stopped in BlinkEnd.
    if (Player.iLives < 1)
        GAMEPLAY_MUSIC___StopPlaying();
}

void BricksEnd()
{
    GameOver = SUKCES_OKNO;
    dGameOverStateCoef = 0.0;
    ShowSummary();
}

// Advances the coefficient; true once it passes 1.0.
bool Progress(double dTempo, double dt)
{
    // The coefficient grows by dt × dTempo, so a phase lasts 1/dTempo seconds (BLINK_TEMPO 0.5
    // gives 2 s). It is never clamped, so in SUKCES_OKNO it keeps counting and drives the pulsing
    // tint.
    dGameOverStateCoef += dt * dTempo;
    return dGameOverStateCoef > 1.0;
}

// The highest resting or falling ball of every column, and whether one of its balls vanishes.
void CollectColumns(int* pHighest, bool* pFading)
{
    for (int c = 0; c < MAX_GUIDES; ++c)
    {
        pHighest[c] = BRAK;
        pFading[c] = false;
    }
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& k = Kulki[i];
        int c = k.iProwadnica;
        // Skips balls without a column, such as slots Init left at −1.
        if (c < 0 || c >= MAX_GUIDES)
            continue;
        if (k.iStan == KULKA_ZANIKA)
            pFading[c] = true;
        // Smaller iY is higher, as CheckEnd's line test shows; pHighest keeps an index into Kulki,
        // not a y.
        if ((k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA) &&
            (pHighest[c] == BRAK || k.iY < Kulki[pHighest[c]].iY))
            pHighest[c] = i;
    }
}

void ColumnReward(int x, int y)
{
    // Goes through AddScore, so this reward can also bring an adventure extra life.
    RODEDIZE_GAMEPLAY___AddScore(EMPTY_COLUMN_REWARD);
    GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_EMPTY_COLUMN, EMPTY_COLUMN_REWARD, x, y, 0);
}

void SetLine(int i, const char* szText, uint32_t dwColour)
{
    // The "%s" format copies the text without reading it as a format, cutting it to 159 characters
    // plus the terminator.
    snprintf(LevelSummary.szLines[i], SUMMARY_LENGTH, "%s", szText);
    LevelSummary.dwColours[i] = dwColour;
}

void SetNumber(int i, int iValue, uint32_t dwColour)
{
    char sz[SUMMARY_LENGTH];
    snprintf(sz, sizeof(sz), "%d", iValue);
    SetLine(i, sz, dwColour);
}

void SetTime(int i, int iSetne, uint32_t dwColour)
{
    char sz[SUMMARY_LENGTH];
    ConvertFromIntToTime(iSetne, sz, sizeof(sz));
    SetLine(i, sz, dwColour);
}

// The ninth line, as the level's end decided: the end of the adventure, or the next group of
// levels opened.
void UnlockLine()
{
    const char* szKey = nullptr;
    // Finishing the adventure takes precedence over opening a group; with neither, iLines stays 8
    // and the ninth row, left empty by Init, is not shown.
    if (LevelEndResult.bLastLevelFinished)
        szKey = "last_level_finished";
    else if (LevelEndResult.bGroupUnlocked)
        szKey = "levels_unlocked_4";
    LevelSummary.iLines = szKey ? SUMMARY_LINES : SUMMARY_LINES - 1;
    if (szKey)
        SetLine(SUMMARY_LINES - 1, LOCALIZATION___GetText(szKey), LABEL_COLOUR);
}

} // namespace

void strLevelSummary::Init()
{
    for (int i = 0; i < SUMMARY_LINES; ++i)
    {
        szLines[i][0] = 0;
        // Places 0 mean the result entered neither table until PrepareSummary sets them.
        dwColours[i] = LABEL_COLOUR;
    }
    iLines = 0;
    iTimePlace = 0;
    iPointsPlace = 0;
}

void Update_GameOver()
{
    double dt = GameState.dFrameTime;
    switch (GameOver)
    {
    case GRA_TRWA:
        CheckEnd();
        break;
    case PORAZKA_MIGANIE:
        if (Progress(BLINK_TEMPO, dt))
            BlinkEnd();
        break;
    case PORAZKA_ZANIKANIE:
        // A survival level never leaves this phase: its summary is already shown.
        if (!LEVEL_STATE___IsSurvival() && Progress(FADING_TEMPO, dt))
            FadingEnd();
        break;
    case SUKCES_CEGIELKI:
        TEREN_CEGIELKI___Update(dt);
        if (Progress(BRICKS_TEMPO, dt))
            BricksEnd();
        break;
    case SUKCES_OKNO:
        // The result is ignored; the summary stays until something else ends the phase.
        Progress(WINDOW_TEMPO, dt);
        if (pDialogBox_LevelSuccess)
            pDialogBox_LevelSuccess->dwTextColors[0] = LEVEL_END___WindowColour(dGameOverStateCoef);
        break;
    default:
        break;
    }
}

uint32_t LEVEL_END___WindowColour(double dCoef)
{
    // sin gives −1..1, so v runs 0..256: coef 0 gives 128, and the peak 256 is clamped to 255.
    int v = static_cast<int>(sin(dCoef * WINDOW_PULSE) * 128.0 + 128.0);
    if (v < 0)
        v = 0;
    if (v > 255)
        v = 255;
    // Alpha and red stay full and v goes into both green and blue: v 0 is pure red, v 255 white.
    return 0xFFFF0000u | (static_cast<uint32_t>(v) << 8) | static_cast<uint32_t>(v);
}

void Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie()
{
    int iGroundY = SYMBOL_TEREN___GetY();
    // No reward while the ground symbol's y is at or above TEREN_TARGET_Y.
    if (iGroundY <= TEREN_TARGET_Y)
        return;
    int iHighest[MAX_GUIDES];
    bool bFading[MAX_GUIDES];
    CollectColumns(iHighest, bFading);
    for (int c = 0; c < MAX_GUIDES; ++c)
    {
        // Only columns where a ball is vanishing right now can pay.
        if (!bFading[c])
            continue;
        if (iHighest[c] == BRAK)
        {
            int x = PROWADNICE___Valid(c) ? Prowadnice[c] : 0;
            // The text rises from the higher of the ground and 566: ground y 600 gives 566, ground
            // 500 gives 500.
            ColumnReward(x, iGroundY < EMPTY_COLUMN_Y ? iGroundY : EMPTY_COLUMN_Y);
        }
        else if (Kulki[iHighest[c]].iY - KULKA_RADIUS > TEREN_TARGET_Y)
            ColumnReward(Kulki[iHighest[c]].iX, EMPTY_COLUMN_Y);
    }
}

void LEVEL_END___PrepareSummary()
{
    strLevelSummary& s = LevelSummary;
    s.Init();
    bool bSurvival = LEVEL_STATE___IsSurvival();
    // Survival levels are offset by HIGHSCORE_KEY_ENDLESS, so their records stay apart from the
    // adventure's levels.
    int key = bSurvival ? HIGHSCORE_KEY_ENDLESS + Player.iSurvivalLevel : Player.iAdventureLevel;
    strHighScoreElement records;
    records.Init();
    HIGHSCORE___LoadHighScore(key, &records);
    // The best values are read before this result is inserted, so the summary shows the previous
    // record even when it was beaten.
    int iBestTime = records.tTimes[0];
    int iBestScore = records.tScores[0];

    s.iTimePlace = HIGHSCORE___Insert(records.tTimes, records.tTimeNames, Player.iLevelTime, bSurvival, Player.szName);
    s.iPointsPlace = HIGHSCORE___Insert(records.tScores, records.tScoreNames, Player.iLevelScore, true, Player.szName);
    // A place above 0 means the result entered a table; the records are written only then.
    if (s.iTimePlace > 0 || s.iPointsPlace > 0)
        HIGHSCORE___SaveHighScore(key, &records);

    SetLine(0, LOCALIZATION___GetText("your_time"), LABEL_COLOUR);
    // First place shows the value in the record colour.
    SetTime(1, Player.iLevelTime, s.iTimePlace == 1 ? RECORD_COLOUR : VALUE_COLOUR);
    SetLine(2, LOCALIZATION___GetText("best_time_2"), LABEL_COLOUR);
    SetTime(3, iBestTime, VALUE_COLOUR);
    SetLine(4, LOCALIZATION___GetText("your_score"), LABEL_COLOUR);
    SetNumber(5, Player.iLevelScore, s.iPointsPlace == 1 ? RECORD_COLOUR : VALUE_COLOUR);
    SetLine(6, LOCALIZATION___GetText("best_score"), LABEL_COLOUR);
    SetNumber(7, iBestScore, VALUE_COLOUR);
    UnlockLine();
}

void LEVEL_END___SavePendingSummary()
{
    // Later phases already made the summary through ShowSummary, so preparing it again would run
    // the record insertion a second time.
    const bool bBeforeSummary =
        GameOver == SUKCES_CEGIELKI || (LEVEL_STATE___IsSurvival() && GameOver == PORAZKA_MIGANIE);
    if (bBeforeSummary && pDialogBox_LevelSuccess)
        LEVEL_END___PrepareSummary();
}

void Set_Level_Summary_DialogBox_Texts()
{
    if (!pDialogBox_LevelSuccess)
        return;
    LEVEL_END___PrepareSummary();
    // Summary line i goes to dialog row i + 1, leaving row 0 for the title.
    for (int i = 0; i < LevelSummary.iLines; ++i)
        GAME_DIALOG_BOX___SetRow(pDialogBox_LevelSuccess, i + 1, LevelSummary.szLines[i],
                                 LevelSummary.dwColours[i]);
}

void ConvertFromIntToTime(int iSetne, char* szOut, int iSize)
{
    if (!szOut || iSize <= 0)
        return;
    if (iSetne < 0)
        iSetne = 0;
    // 12345 hundredths gives 12345 / 6000 = 2, 123 % 60 = 3 and 45, so "2:03.45". Minutes never
    // wrap, and negatives show as "0:00.00".
    snprintf(szOut, iSize, "%d:%02d.%02d", iSetne / 6000, (iSetne / 100) % 60, iSetne % 100);
}
