// The level's shared state and the helpers every rule module uses on it.
#include "gameplay/level_state.h"

#include <cstring>

#include "engine/console.h"

// Indexed by a ball's iKolor; the second table matches it entry by entry.
// LEVEL_STATE___ColourValid guards any index read from data.
const uint32_t KOLORY_KULEK[BALL_COLOUR_COUNT] = {0xFFE81D00, 0xFF006FE8, 0xFF00C131,
                                                    0xFFD700E8, 0xFFC7CC00, 0xFF00CEC4};
const uint32_t przyciemnione_KOLORY_KULEK[BALL_COLOUR_COUNT] = {0xFFA81400, 0xFF0050A8, 0xFF008A23,
                                                                  0xFF9A00A8, 0xFF8F9200, 0xFF00948D};

strKulka Kulki[MAX_KULEK];
strGamePlayParameters GamePlayParams;
strWahadlo w;
int GameOver = GRA_TRWA;
double dGameOverStateCoef = 0.0;
strLevelEndResult LevelEndResult;
int iUpdateIteration = 0;
double dGamePlayTime = 0.0;
bool bExiting = false;
// An int used as a yes/no flag.
int bCzekamyNaNowaKulkeWiszaca = 0;
double dOdliczanieDoNowejKulkiWiszacej = 0.0;
double dPoWahadlePos = 0.0;
double dLecaPos = 0.0;
int IlePodnioslemPoziomow = 0;
double dTimeToChangeLine = 0.0;
double dActTimeToChangeLine = 0.0;
double dDestTimeToChangeLine = 0.0;
bool bGuidesParticlesStarted = false;
double dExplosionSoundCountdown = 0.0;
bool bExplosionSoundPlayed = false;
int iShutterFrameCountdown = 0;
strGameDialogBox* pDialogBox_LevelSuccess = nullptr;
strGameDialogBox* pDialogBox_AreYouReady = nullptr;
strFadeControl* pGamePlayFade = nullptr;

void strKulka::Init()
{
    // Everything but the slot's number and colour starts at zero, padding and reserved bytes
    // included: they go to the save game as they are.
    const int32_t iOldIndex = iIndex, iOldColour = iKolor;
    memset(this, 0, sizeof(*this));
    iIndex = iOldIndex;
    iKolor = iOldColour;
    iStan = KULKA_WOLNA;
    // The pixel and double positions start equal, at 320, 200.
    iX = 320;
    iY = 200;
    dX = 320.0;
    dY = 200.0;
    // −1 means no column; CollectColumns skips such balls.
    iProwadnica = -1;
    dPrzesuniecieX = 1.0;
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
    // The edges match the width: 200 + 240 = 440.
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

void LEVEL_STATE___ResetForLevel()
{
    dTimeToChangeLine = 0.0;
    // The changing-line time starts at the level's minimum.
    dActTimeToChangeLine = GamePlayParams.dTimeToChangeLineMin;
    dDestTimeToChangeLine = GamePlayParams.dTimeToChangeLineMin;
    GameOver = GRA_TRWA;
    dPoWahadlePos = 0.0;
    dLecaPos = 0.0;
    bCzekamyNaNowaKulkeWiszaca = 0;
    dOdliczanieDoNowejKulkiWiszacej = 0.0;
    IlePodnioslemPoziomow = 0;
    dGameOverStateCoef = 0.0;
    // Clears the previous level's decision, so its ninth summary line cannot carry over.
    LevelEndResult.Init();
    iUpdateIteration = 0;
    dGamePlayTime = 0.0;
    bExiting = false;
    bGuidesParticlesStarted = false;
    // The shutter opens after one frame.
    iShutterFrameCountdown = 1;
    dExplosionSoundCountdown = LEVEL_START_BOOM_DELAY;
    bExplosionSoundPlayed = false;
}

void Init_Kulka_Oczekiwanie(int index)
{
    // An out-of-range index is logged and nothing is written.
    if (index < 0 || index >= MAX_KULEK)
    {
        Console.Printf("INTERNAL ERROR: Init_Kulka_Oczekiwanie(): index = %d is out of correct range!", index);
        return;
    }
    Kulki[index].Init();
}

bool LEVEL_STATE___ColourValid(int iKolor) { return iKolor >= 0 && iKolor < BALL_COLOUR_COUNT; }
bool LEVEL_STATE___StateValid(int iStan) { return iStan >= 0 && iStan < KULKA_STATE_COUNT; }
bool LEVEL_STATE___IsSurvival() { return GamePlayParams.bEndless != 0; }

bool LEVEL_STATE___IsLastAdventureLevel()
{
    // A survival level never counts, even when its iLevel equals PROGRESS_ADVENTURE_LEVELS.
    return !LEVEL_STATE___IsSurvival() && GamePlayParams.iLevel == PROGRESS_ADVENTURE_LEVELS;
}
