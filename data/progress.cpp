// Progress rules: the sign a level carries and the decision after a finished level.
#include "data/progress.h"

#include "engine/console.h"

namespace {

const int LAST_ADVENTURE_SIGN = AWARDS_FIRST_SURVIVAL_SIGN - 1;
const int SIGN_LEVEL_STEP = 8; // signs 2..15 stand for every eighth adventure level
const int FIRST_LEVEL_SIGN_LEVEL = 1;
const int SECOND_SIGN_LEVEL = 4;

bool IsAdventure(const strPlayer* p)
{
    return p->iGameType == GAME_TYPE_ADVENTURE;
}

// A won adventure level and every survival level pass through the award test and change the
// profile's progress; a lost adventure level only costs a life.
bool StoredAtOnce(const strPlayer* p, bool bWon)
{
    return bWon || !IsAdventure(p);
}

int HiddenSignWon(const strPlayer* p, bool bWon)
{
    if (!StoredAtOnce(p, bWon))
        return PROGRESS_NO_SIGN;
    const int i = PROGRESS___SignForLevel(p, true);
    return i != PROGRESS_NO_SIGN && p->tAwards[i] == AWARD_HIDDEN ? i : PROGRESS_NO_SIGN;
}

// Out of lives: the adventure goes back to the first level of its unlocked group.
void OutOfLives(const strPlayer* p, strLevelEndResult* r)
{
    if (IsAdventure(p) && r->iAdventureLevel > r->iAdventureLevelsUnlocked)
        r->iAdventureLevel = r->iAdventureLevelsUnlocked;
}

// The next adventure level, and the group it opens when it is the first of one.
void NextAdventureLevel(strLevelEndResult* r)
{
    if (r->bWon)
        r->iAdventureLevel += 1;
    if (r->iAdventureLevel > PROGRESS_ADVENTURE_LEVELS)
        r->iAdventureLevel = PROGRESS_ADVENTURE_LEVELS;
    const bool bFirstOfGroup = (r->iAdventureLevel - 1) % PROGRESS_LEVELS_PER_UNLOCK == 0;
    if (r->iAdventureLevelsUnlocked < r->iAdventureLevel && bFirstOfGroup)
    {
        r->iAdventureLevelsUnlocked = r->iAdventureLevel;
        r->bGroupUnlocked = true;
    }
    r->bNextLevelFollows = true;
}

} // namespace

void strLevelEndResult::Init()
{
    bWon = false;
    bStoredAtOnce = false;
    iSign = PROGRESS_NO_SIGN;
    bLastLevelFinished = false;
    bGroupUnlocked = false;
    iLivesLost = 0;
    iAdventureLevel = 1;
    iAdventureLevelsUnlocked = 1;
    bNextLevelFollows = false;
}

int PROGRESS___SignGoalLevel(int iSign)
{
    if (iSign < 0 || iSign >= AWARDS_COUNT)
        return 0;
    if (iSign == 0)
        return FIRST_LEVEL_SIGN_LEVEL;
    if (iSign == 1)
        return SECOND_SIGN_LEVEL;
    if (iSign < LAST_ADVENTURE_SIGN - 1)
        return SIGN_LEVEL_STEP * (iSign - 1);
    if (iSign == LAST_ADVENTURE_SIGN - 1)
        return PROGRESS_ADVENTURE_LEVELS - 1;
    if (iSign == LAST_ADVENTURE_SIGN)
        return PROGRESS_ADVENTURE_LEVELS;
    return iSign - LAST_ADVENTURE_SIGN;
}

bool PROGRESS___IsSurvivalSign(int iSign)
{
    return iSign >= AWARDS_FIRST_SURVIVAL_SIGN && iSign < AWARDS_COUNT;
}

int PROGRESS___SignForLevel(const strPlayer* p, bool bReport)
{
    int iFound = PROGRESS_NO_SIGN;
    if (IsAdventure(p))
    {
        for (int i = 0; i <= LAST_ADVENTURE_SIGN; i++)
            if (PROGRESS___SignGoalLevel(i) == p->iAdventureLevel)
                iFound = i;
        return iFound;
    }
    if (p->iGameType != GAME_TYPE_SURVIVAL || p->iLevelTime < AWARDS_SURVIVAL_TIME)
        return PROGRESS_NO_SIGN;
    int iIdx = p->iSurvivalLevel + LAST_ADVENTURE_SIGN;
    if (PROGRESS___IsSurvivalSign(iIdx))
        return iIdx;
    if (bReport)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in PROGRESS___SignForLevel(): award_idx is out of range!");
        Console.Printf("survival level %d", p->iSurvivalLevel);
        Console.Print(" ");
    }
    return PROGRESS_NO_SIGN;
}

void PROGRESS___UncoverJustWon(strPlayer* p)
{
    for (int32_t& a : p->tAwards)
        if (a == AWARD_JUST_WON)
            a = AWARD_UNCOVERED;
}

strLevelEndResult PROGRESS___DecideLevelEnd(const strPlayer* p, bool bWon)
{
    strLevelEndResult r;
    r.Init();
    if (!p)
        return r;
    r.bWon = bWon;
    r.bStoredAtOnce = StoredAtOnce(p, bWon);
    r.iSign = HiddenSignWon(p, bWon);
    r.iLivesLost = bWon ? 0 : 1;
    r.iAdventureLevel = p->iAdventureLevel;
    r.iAdventureLevelsUnlocked = p->iAdventureLevelsUnlocked;
    if (p->iLives - r.iLivesLost < 0)
        OutOfLives(p, &r);
    else if (IsAdventure(p) && bWon && p->iAdventureLevel >= PROGRESS_ADVENTURE_LEVELS)
        r.bLastLevelFinished = true;
    else if (IsAdventure(p)) // each survival level is played once per start
        NextAdventureLevel(&r);
    return r;
}

void PROGRESS___ApplyLevelEnd(strPlayer* p, const strLevelEndResult* r)
{
    if (!p || !r)
        return;
    if (r->bStoredAtOnce)
    {
        if (r->iSign != PROGRESS_NO_SIGN)
            p->tAwards[r->iSign] = AWARD_UNCOVERED;
        PROGRESS___UncoverJustWon(p);
    }
    p->iLives -= r->iLivesLost;
    p->iAdventureLevel = r->iAdventureLevel;
    p->iAdventureLevelsUnlocked = r->iAdventureLevelsUnlocked;
}
