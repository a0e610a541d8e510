// High-score tables of the levels.
#include "data/highscore.h"

#include <cstdio>
#include <cstring>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "platform/data_files.h"

namespace {

const int FIRST_SCORE = 350;
const int SCORE_STEP = 10;
const int FIRST_TIME = 12000;
const int TIME_STEP = 5;
const char* const READER = "HIGHSCORE___LoadHighScore()";
const unsigned char DEL = 127;

const char* const DEFAULT_SCORE_NAMES[HIGHSCORE_ENTRIES] = {"Amara", "Bastian", "Corra", "Dorian",
                                                               "Elsa", "Feliks", "Greta"};
const char* const DEFAULT_TIME_NAMES[HIGHSCORE_ENTRIES] = {"Hanno", "Iris", "Jonas", "Kira",
                                                              "Lukas", "Mira", "Nestor"};

void CopyName(char* szTarget, const char* szSource)
{
    // Stored names fill all 16 bytes when they are that long: no terminator is kept then.
    memset(szTarget, 0, HIGHSCORE_NAME);
    if (szSource)
        memcpy(szTarget, szSource, strnlen(szSource, HIGHSCORE_NAME));
}

// The installed default tables beside the program, adventure and survival.
const char* const DEFAULT_ADVENTURE_FOLDER = "hs1";
const char* const DEFAULT_SURVIVAL_FOLDER = "hs2";

// False while the data folder is unknown: nothing is read from or written to elsewhere.
bool FilePath(int key, char* szOut, int iSize)
{
    if (g_szAppDataPath[0] == 0)
        return false;
    int n = snprintf(szOut, iSize, "%s/hs%06d.dat", g_szAppDataPath, key);
    return n > 0 && n < iSize;
}

void DefaultPath(int key, char* szOut, int iSize)
{
    const char* szFolder = key >= HIGHSCORE_KEY_ENDLESS ? DEFAULT_SURVIVAL_FOLDER : DEFAULT_ADVENTURE_FOLDER;
    snprintf(szOut, iSize, "%s/hs%06d.dat", szFolder, key);
}

void PrintBadFile(const char* szPath)
{
    Console.Print(" ");
    Console.Print(" ");
    Console.Print("ERROR: File Broken!");
    Console.Print(szPath);
    Console.Print(" ");
    Console.Print(" ");
}

bool Better(int a, int b, bool bGreaterBetter)
{
    return bGreaterBetter ? a > b : a < b;
}

// Ends a stored name at its first byte that is no drawable character (its zero, or bytes no
// game wrote) and fills the rest of its 16 bytes with zeros, so that only its letters show.
void FinishName(char* szName)
{
    bool bKoniec = false;
    for (int i = 0; i < HIGHSCORE_NAME; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(szName[i]);
        bKoniec = bKoniec || c < ' ' || c == DEL;
        if (bKoniec)
            szName[i] = 0;
    }
}

// One list as the game keeps it: no negative value and, when the order is checked, best first.
// Only the scores are checked for order: the built-in table lists its adventure times from the
// longest, so a table stored after a first result need not be ordered there (the insertion
// copes with any order).
bool ListValid(const int32_t* tValues, bool bCheckOrder)
{
    for (int i = 0; i < HIGHSCORE_ENTRIES; ++i)
    {
        if (tValues[i] < 0)
            return false;
        if (bCheckOrder && i > 0 && tValues[i] > tValues[i - 1])
            return false;
    }
    return true;
}

// A checksum only proves the file is whole; the table must also be one the game could have
// written.
bool TableValid(const strHighScoreElement& t)
{
    return ListValid(t.tScores, true) && ListValid(t.tTimes, false);
}

void FinishNames(strHighScoreElement* t)
{
    for (int i = 0; i < HIGHSCORE_ENTRIES; ++i)
    {
        FinishName(t->tScoreNames[i]);
        FinishName(t->tTimeNames[i]);
    }
}

} // namespace

void strHighScoreElement::Init()
{
    iLevelKey = 0;
    uiCRC = 0;
    for (int i = 0; i < HIGHSCORE_ENTRIES; ++i)
    {
        CopyName(tScoreNames[i], DEFAULT_SCORE_NAMES[i]);
        CopyName(tTimeNames[i], DEFAULT_TIME_NAMES[i]);
        tScores[i] = FIRST_SCORE - SCORE_STEP * i;
        tTimes[i] = FIRST_TIME - TIME_STEP * i;
    }
}

void HIGHSCORE___LoadHighScore(int key, strHighScoreElement* table)
{
    if (!table || key <= 0)
        return;
    char szPath[512];
    // The player's own table first, else the installed default.
    if (!FilePath(key, szPath, sizeof(szPath)) || rFileSystem___StoredFileSize(szPath, READER) <= 0)
        DefaultPath(key, szPath, sizeof(szPath));
    if (rFileSystem___StoredFileSize(szPath, READER) <= 0)
        return;
    strHighScoreElement loaded;
    bool bGood = rFileSystem___Oblicz_Wielkosc_Pliku(szPath) >= static_cast<int>(sizeof(loaded)) &&
                  rFileSystem___Laduj_Plik(szPath, &loaded, sizeof(loaded));
    unsigned char* b = reinterpret_cast<unsigned char*>(&loaded);
    uint32_t uiSaved = 0;
    if (bGood)
    {
        UnLockModifyData(sizeof(loaded), b);
        uiSaved = loaded.uiCRC;
        loaded.uiCRC = 0;
        bGood = EvaluateCRC(sizeof(loaded), b) == uiSaved && loaded.iLevelKey == key &&
                 TableValid(loaded);
    }
    if (!bGood)
    {
        table->Init();
        PrintBadFile(szPath);
        return;
    }
    loaded.uiCRC = uiSaved;
    FinishNames(&loaded);
    *table = loaded;
}

bool HIGHSCORE___SaveHighScore(int key, strHighScoreElement* table)
{
    char szPath[512];
    return table && key > 0 && FilePath(key, szPath, sizeof(szPath)) &&
           HIGHSCORE___WriteTable(szPath, key, table);
}

bool HIGHSCORE___WriteTable(const char* szPath, int key, const strHighScoreElement* table)
{
    if (!szPath || !table || key <= 0)
        return false;
    strHighScoreElement copy = *table;
    copy.iLevelKey = key;
    copy.uiCRC = 0;
    unsigned char* b = reinterpret_cast<unsigned char*>(&copy);
    copy.uiCRC = EvaluateCRC(sizeof(copy), b);
    LockModifyData(sizeof(copy), b);
    if (PLATFORM_DATA_FILES___Write(szPath, &copy, sizeof(copy)))
        return true;
    Console.Printf("ERROR in HIGHSCORE___SaveHighScore(): %s could not be written", szPath);
    return false;
}

int HIGHSCORE___Insert(int32_t* tValues, char (*tNames)[HIGHSCORE_NAME], int iValue, bool bGreaterBetter,
                      const char* szName)
{
    if (!tValues || !tNames || !Better(iValue, tValues[HIGHSCORE_ENTRIES - 1], bGreaterBetter))
        return 0;
    int i = 0;
    while (!Better(iValue, tValues[i], bGreaterBetter))
        ++i;
    for (int j = HIGHSCORE_ENTRIES - 1; j > i; --j)
    {
        tValues[j] = tValues[j - 1];
        memcpy(tNames[j], tNames[j - 1], HIGHSCORE_NAME);
    }
    tValues[i] = iValue;
    CopyName(tNames[i], szName);
    return i + 1;
}
