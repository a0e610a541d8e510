// The level tables compiled into the game: 117 adventure rows and 12 survival rows, the well
// widths, and the numbering of the background pictures other screens refer to by number.
#pragma once
#include <cstdint>

#include "data/progress.h"
#include "gameplay/level_state.h"

const int WELL_WIDTH_COUNT = 9;
const int NUM_PLIKOW_Z_GRAFIKA = 15;
const int LEVEL_FILE_NAME = 256;

struct strParametryLevelu
{
    int32_t iNumer;
    int32_t iSzerokosc;         // index into SzerokosciStudni
    int32_t iLiniaY;
    int32_t iStartY;
    bool bRodedizeLevel;
    int32_t iDlugoscWahadla;
    int32_t iIloscKolorow;
    int32_t iLosowosc;
    int32_t iIloscKulek;
    double dTimeToChangeLineMin;
    double dTimeToChangeLineMax;
    char szPlikTla[LEVEL_FILE_NAME];
    char szPlikStudni[LEVEL_FILE_NAME];
    void Init();
};

extern const int SzerokosciStudni[WELL_WIDTH_COUNT];
extern const strParametryLevelu ParametryLeveli[PROGRESS_ADVENTURE_LEVELS];
extern const strParametryLevelu ParametryEndlessLeveli[PROGRESS_SURVIVAL_LEVELS];
extern const char* const KonwersjaNazwPlikowZGrafikaNaNumery[NUM_PLIKOW_Z_GRAFIKA];

// Fills the parameters of one level from its row; an unknown level is logged and keeps the
// defaults (iLevel -1), so the gameplay reports that no level runs.
void LevelsParams(int level, bool endless, strGamePlayParameters* out);
// The number 1..14 of a background picture (1 for an unknown or missing name).
int PodajNumerPrzypisanyNazwiePlikuZGrafika(const char* name);
// The background picture of a number 1..14, null otherwise.
const char* PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(int n);
