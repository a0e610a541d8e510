// A level's high-score file "hs%06d.dat" in the data folder, then a result entered into both
// lists and the best time formatted, as the level summary does. When the input's first byte is
// odd the rest is taken as a plain record and stored with a valid key and checksum, so the
// fuzzer also reaches what the game does with a record that passes the checks.
#include "fuzz/fuzz_harness.h"

#include "data/highscore.h"
#include "engine/file_system.h"
#include "gameplay/level_end.h"

#include <cstring>

namespace {
const int FUZZ_LEVEL_KEY = 7;
const char* const FUZZ_FILE_NAME = "hs000007.dat";
const char* const NEW_NAME = "Fuzzed Player!!";
const int NEW_SCORE = 335;
const int NEW_TIME = 11990;

tFuzzBytes StoredBytes(const strHighScoreElement& table)
{
    strHighScoreElement copy = table;
    copy.iLevelKey = FUZZ_LEVEL_KEY;
    copy.uiCRC = 0;
    unsigned char* b = reinterpret_cast<unsigned char*>(&copy);
    copy.uiCRC = EvaluateCRC(sizeof(copy), b);
    LockModifyData(sizeof(copy), b);
    return tFuzzBytes(b, b + sizeof(copy));
}
} // namespace

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    strHighScoreElement table;
    table.Init();
    tFuzzBytes stored = StoredBytes(table);
    stored.insert(stored.begin(), 0);
    FUZZ_HARNESS___AddSeed("defaults_stored", stored);
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&table);
    tFuzzBytes plain(p, p + sizeof(table));
    plain.insert(plain.begin(), 1);
    FUZZ_HARNESS___AddSeed("defaults_plain", plain);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    tFuzzBytes file(pData + 1, pData + uiSize);
    if ((pData[0] & 1) && file.size() >= sizeof(strHighScoreElement))
    {
        strHighScoreElement plain;
        memcpy(&plain, file.data(), sizeof(plain));
        file = StoredBytes(plain);
    }
    FUZZ_HARNESS___WriteTempFile(FUZZ_FILE_NAME, file.data(), file.size());
    strHighScoreElement table;
    table.Init();
    HIGHSCORE___LoadHighScore(FUZZ_LEVEL_KEY, &table);
    char szTime[64];
    ConvertFromIntToTime(table.tTimes[0], szTime, sizeof(szTime));
    HIGHSCORE___Insert(table.tTimes, table.tTimeNames, NEW_TIME, false, NEW_NAME);
    HIGHSCORE___Insert(table.tScores, table.tScoreNames, NEW_SCORE, true, NEW_NAME);
    HIGHSCORE___SaveHighScore(FUZZ_LEVEL_KEY, &table);
}
