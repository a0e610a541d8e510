// velmora-highscores: writes the default high-score tables installed beside the program, one
// protected file per level in "hs1" (adventure) and "hs2" (survival), so a new player sees
// records that fit each level instead of one flat table everywhere.
//
//   velmora-highscores OUTPUT_FOLDER
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "data/highscore.h"
#include "data/player.h"
#include "data/progress.h"

namespace {

// Made-up record holders; each level starts the list at another name.
const char* const NAMES[] = {"Alba", "Bruno", "Celia", "Dario", "Edda", "Fabian", "Gilda", "Hugo",
                             "Ines", "Jasper", "Karla", "Leon", "Maren", "Niko", "Oda", "Paulo"};
const int NAME_COUNT = sizeof(NAMES) / sizeof(NAMES[0]);

// Adventure: later levels score more and take longer; survival: higher levels hold out longer
// and score more. Entries go from the best down.
const int ADVENTURE_SCORE_BASE = 300, ADVENTURE_SCORE_PER_LEVEL = 25, ADVENTURE_SCORE_STEP = 20;
const int ADVENTURE_TIME_BASE = 6000, ADVENTURE_TIME_PER_LEVEL = 150, ADVENTURE_TIME_STEP = 450;
const int SURVIVAL_SCORE_BASE = 600, SURVIVAL_SCORE_PER_LEVEL = 300, SURVIVAL_SCORE_STEP = 60;
const int SURVIVAL_TIME_BASE = 9000, SURVIVAL_TIME_PER_LEVEL = 3000, SURVIVAL_TIME_STEP = 900;

void FillNames(strHighScoreElement* t, int iLevel)
{
    for (int i = 0; i < HIGHSCORE_ENTRIES; i++)
    {
        snprintf(t->tScoreNames[i], HIGHSCORE_NAME, "%s", NAMES[(iLevel + i) % NAME_COUNT]);
        snprintf(t->tTimeNames[i], HIGHSCORE_NAME, "%s", NAMES[(iLevel * 3 + i + 5) % NAME_COUNT]);
    }
}

strHighScoreElement AdventureTable(int n)
{
    strHighScoreElement t;
    t.Init();
    FillNames(&t, n);
    for (int i = 0; i < HIGHSCORE_ENTRIES; i++)
    {
        t.tScores[i] = ADVENTURE_SCORE_BASE + ADVENTURE_SCORE_PER_LEVEL * n - ADVENTURE_SCORE_STEP * i;
        t.tTimes[i] = ADVENTURE_TIME_BASE + ADVENTURE_TIME_PER_LEVEL * n + ADVENTURE_TIME_STEP * i;
    }
    return t;
}

strHighScoreElement SurvivalTable(int k)
{
    strHighScoreElement t;
    t.Init();
    FillNames(&t, k + PROGRESS_ADVENTURE_LEVELS);
    for (int i = 0; i < HIGHSCORE_ENTRIES; i++)
    {
        t.tScores[i] = SURVIVAL_SCORE_BASE + SURVIVAL_SCORE_PER_LEVEL * k - SURVIVAL_SCORE_STEP * i;
        t.tTimes[i] = SURVIVAL_TIME_BASE + SURVIVAL_TIME_PER_LEVEL * k - SURVIVAL_TIME_STEP * i;
    }
    return t;
}

bool Write(const std::string& sFolder, int key, const strHighScoreElement& t)
{
    char szName[32];
    snprintf(szName, sizeof(szName), "/hs%06d.dat", key);
    if (HIGHSCORE___WriteTable((sFolder + szName).c_str(), key, &t))
        return true;
    fprintf(stderr, "velmora-highscores: cannot write %s%s\n", sFolder.c_str(), szName);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: velmora-highscores OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string sAdventure = std::string(argv[1]) + "/hs1", sSurvival = std::string(argv[1]) + "/hs2";
    mkdir(sAdventure.c_str(), 0755);
    mkdir(sSurvival.c_str(), 0755);
    for (int n = 1; n <= PROGRESS_ADVENTURE_LEVELS; n++)
        if (!Write(sAdventure, n, AdventureTable(n)))
            return 1;
    for (int k = 1; k <= PROGRESS_SURVIVAL_LEVELS; k++)
        if (!Write(sSurvival, HIGHSCORE_KEY_ENDLESS + k, SurvivalTable(k)))
            return 1;
    return 0;
}
