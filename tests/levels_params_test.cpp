/*
 * Checks the level tables and LevelsParams, which fills a strGamePlayParameters from the adventure
 * or survival row for a level number. Sampled rows are compared field by field, every adventure
 * row is checked against shared rules, and each survival level is started through the gameplay
 * test helpers to check its balls. Numbers outside both tables must leave the defaults and log one
 * fatal line, and background file names must map to numbers and back. The log checks read what was
 * logged since TEST_LOG___Begin.
 */
#include "gameplay/levels_params.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "gameplay_test_util.h"

namespace {

// One expected result of LevelsParams; the fields follow the order of the initialisers in ROWS,
// and the ints and doubles are compared exactly.
struct LevelCase
{
    int iLevel;
    bool bEndless;
    int iSzerokosc, iLewa, iPrawa, iLinia, iStart;
    bool bRodedize;
    int iDlugosc, iColours, iLosowosc, iBalls;
    double dMin, dMax;
    const char* szBackground;
};

// Adventure levels 1 and 117 are the lowest and highest ones found (118 is treated as missing
// below), as are survival 1 and 12 against 13. Levels 4, 52, 96 and survival 12 are multiples of
// four and carry a rodedize background with a non-zero iDlugosc. Survival 12 has iLinia 265, which
// is iDlugosc 242 + 23, not + 22; the + 22 rule below is checked only for adventure rows.
const LevelCase ROWS[] = {
    {1, false, 414, 193, 607, 104, 499, false, 0, 4, 0, 83, 0.039911, 0.255122, "level_tlo3_01.bmp"},
    {4, false, 276, 262, 538, 154, 498, true, 132, 4, 1, 80, 0.0541, 0.288, "level_tlo3_07_rodedize.bmp"},
    {52, false, 276, 262, 538, 154, 480, true, 132, 6, 22, 131, 0.0529, 0.276, "level_tlo3_07_rodedize.bmp"},
    {96, false, 506, 147, 653, 264, 474, true, 242, 6, 41, 175, 0.055545, 0.31395, "level_tlo3_03_rodedize.bmp"},
    {117, false, 552, 124, 676, 104, 401, false, 0, 6, 50, 260, 0.008, 0.16, "level_tlo3_05.bmp"},
    {1, true, 322, 239, 561, 104, 500, false, 0, 6, 30, 250, 0.0375, 0.175, "level_tlo3_09.bmp"},
    {12, true, 506, 147, 653, 265, 540, true, 242, 5, 17, 250, 0.04968, 0.2484, "level_tlo3_03_rodedize.bmp"},
};

// Exact, case-sensitive search that starts at 1, matching
// PodajNazwePlikuZGrafikaPrzypisanaDoNumeru, which refuses index 0 with the "idx<1" line.
bool InNumberingTable(const char* szName)
{
    for (int n = 1; n < NUM_PLIKOW_Z_GRAFIKA; ++n)
        if (strcmp(KonwersjaNazwPlikowZGrafikaNaNumery[n], szName) == 0)
            return true;
    return false;
}

} // namespace

TEST(LevelsParams, RowsAsPrinted)
{
    for (const LevelCase& c : ROWS)
    {
        strGamePlayParameters p;
        // The remaining checks compare p field by field with one ROWS entry.
        LevelsParams(c.iLevel, c.bEndless, &p);
        // Tags each failure with the level and mode, because every row runs through the same
        // expectations.
        SCOPED_TRACE(std::to_string(c.iLevel) + (c.bEndless ? " survival" : " adventure"));
        EXPECT_EQ(p.iLevel, c.iLevel);
        // bEndless is stored as the int 0 or 1, not as a bool.
        EXPECT_EQ(p.bEndless, c.bEndless ? 1 : 0);
        EXPECT_EQ(p.iSzerokoscStudni, c.iSzerokosc);
        EXPECT_EQ(p.iLewaKrawedz, c.iLewa);
        EXPECT_EQ(p.iPrawaKrawedz, c.iPrawa);
        EXPECT_EQ(p.iLiniaY, c.iLinia);
        EXPECT_EQ(p.iStartY, c.iStart);
        EXPECT_EQ(p.bRodedizeLevel, c.bRodedize);
        EXPECT_EQ(p.iDlugoscWahadla, c.iDlugosc);
        EXPECT_EQ(p.iIloscKolorow, c.iColours);
        EXPECT_EQ(p.iLosowosc, c.iLosowosc);
        EXPECT_EQ(p.iIloscKulek, c.iBalls);
        // Exact comparison of doubles, so LevelsParams must copy the table values without any
        // arithmetic.
        EXPECT_EQ(p.dTimeToChangeLineMin, c.dMin);
        EXPECT_EQ(p.dTimeToChangeLineMax, c.dMax);
        // The pivot and the well picture are the same for every row, so they are not part of
        // LevelCase.
        EXPECT_EQ(p.iPivotX, 400);
        EXPECT_EQ(p.iPivotY, 0);
        EXPECT_STREQ(p.szPlikTla, c.szBackground);
        EXPECT_STREQ(p.szPlikStudni, "studnia07_800x600.bmp");
    }
}

TEST(LevelsParams, RulesThatHoldForEveryAdventureRow)
{
    for (int i = 0; i < PROGRESS_ADVENTURE_LEVELS; ++i)
    {
        const strParametryLevelu& r = ParametryLeveli[i];
        // Row i of ParametryLeveli holds level i + 1, so iNumer doubles as a check that no row is
        // missing or out of order.
        const int iLevel = i + 1;
        SCOPED_TRACE(iLevel);
        EXPECT_EQ(r.iNumer, iLevel);
        EXPECT_GE(r.iSzerokosc, 2);
        EXPECT_LE(r.iSzerokosc, 8);
        const bool bRodedizeBackground = strstr(r.szPlikTla, "_rodedize") != nullptr;
        // Every fourth level is a rodedize level: its line lies 22 below the pendulum length, so
        // level 4 with length 132 has iLiniaY 154.
        if (iLevel % 4 == 0)
        {
            EXPECT_TRUE(r.bRodedizeLevel);
            EXPECT_TRUE(bRodedizeBackground);
            EXPECT_EQ(r.iLiniaY, r.iDlugoscWahadla + 22);
            EXPECT_GE(r.iIloscKulek, 80);
            EXPECT_LE(r.iIloscKulek, 196);
        }
        else
        {
            EXPECT_FALSE(r.bRodedizeLevel);
            EXPECT_FALSE(bRodedizeBackground);
            EXPECT_EQ(r.iLiniaY, 104);
            EXPECT_EQ(r.iDlugoscWahadla, 0);
            EXPECT_LE(r.iIloscKulek, 260);
        }
        // Colour count by level: 1..27 use 4, 28..51 use 5 and 52 onward 6, which is why ROWS has
        // 52 at 6.
        EXPECT_EQ(r.iIloscKolorow, iLevel <= 27 ? 4 : iLevel <= 51 ? 5 : 6);
        EXPECT_GE(r.iLosowosc, 0);
        EXPECT_LE(r.iLosowosc, 50);
        EXPECT_GE(r.iStartY, 401);
        EXPECT_LE(r.iStartY, 499);
        EXPECT_LT(r.dTimeToChangeLineMin, r.dTimeToChangeLineMax);
        // A background missing from the numbering table could not be turned into a number.
        EXPECT_TRUE(InNumberingTable(r.szPlikTla)) << r.szPlikTla;
        EXPECT_STREQ(r.szPlikStudni, "studnia07_800x600.bmp");
    }
}

TEST(LevelsParams, SurvivalKeeps250BallsAndPlacesSixPerColumn)
{
    for (int iLevel = 1; iLevel <= PROGRESS_SURVIVAL_LEVELS; ++iLevel)
    {
        SCOPED_TRACE(iLevel);
        EXPECT_EQ(ParametryEndlessLeveli[iLevel - 1].iNumer, iLevel);
        // Starts a full survival level so the balls are actually placed, not just the parameters
        // copied.
        GAMEPLAY_TEST___StartLevel(iLevel, true);
        EXPECT_EQ(GamePlayParams.iIloscKulek, 250);
        for (const strKulka& k : Kulki)
        {
            if (k.iStan == KULKA_STRAZNIK)
            {
                // Sentinel balls sit at index 5 of the KULKA_GAP_Y steps below 600, the sixth
                // place counting from 0.
                EXPECT_EQ(k.iY, 600 + 5 * KULKA_GAP_Y);
            }
        }
        GAMEPLAY_TEST___EndLevel();
    }
}

TEST(LevelsParams, LevelsOutsideTheTablesKeepTheDefaults)
{
    const struct
    {
        int iLevel;
        bool bEndless;
    } cases[] = {{0, false}, {118, false}, {-3, false}, {0, true}, {13, true}};
    for (const auto& c : cases)
    {
        TEST_LOG___Begin();
        strGamePlayParameters p;
        // Init gives the defaults that must survive, such as iSzerokoscStudni 240; iLevel is then
        // set to 55 to show that a miss overwrites it with -1.
        p.Init();
        p.iLevel = 55;
        LevelsParams(c.iLevel, c.bEndless, &p);
        EXPECT_EQ(p.iLevel, -1);
        EXPECT_EQ(p.iSzerokoscStudni, 240);
        // The fatal line ends with the requested number, so each case is found in the log by its
        // own level.
        const std::string szLine = "FATAL ERROR in LevelsParams(): Level Params not found! Level Nr=" + std::to_string(c.iLevel);
        EXPECT_NE(TEST_LOG___Bytes().find(szLine), std::string::npos) << c.iLevel;
    }
    // There is no expectation here: returning without a crash is the whole check for a null
    // target.
    LevelsParams(1, false, nullptr);
}

TEST(LevelsParams, BackgroundNumbers)
{
    // Name lookup ignores case, so the upper-case name also gives 14.
    EXPECT_EQ(PodajNumerPrzypisanyNazwiePlikuZGrafika("level_tlo3_12.bmp"), 14);
    EXPECT_EQ(PodajNumerPrzypisanyNazwiePlikuZGrafika("LEVEL_TLO3_12.BMP"), 14);
    // 1 is both the number of level_tlo3_09.bmp and the answer for null and unknown names, so a
    // miss cannot be told apart by the value alone, only by the log.
    EXPECT_EQ(PodajNumerPrzypisanyNazwiePlikuZGrafika("level_tlo3_09.bmp"), 1);
    EXPECT_EQ(PodajNumerPrzypisanyNazwiePlikuZGrafika(nullptr), 1);
    // Round trip over every valid number; 14 is the highest and 15 is refused with the ">="
    // message.
    for (int n = 1; n < NUM_PLIKOW_Z_GRAFIKA; ++n)
        EXPECT_EQ(PodajNumerPrzypisanyNazwiePlikuZGrafika(PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(n)), n);

    TEST_LOG___Begin();
    EXPECT_EQ(PodajNumerPrzypisanyNazwiePlikuZGrafika("null.bmp"), 1);
    EXPECT_EQ(PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(0), nullptr);
    EXPECT_EQ(PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(15), nullptr);
    const std::string szLog = TEST_LOG___Bytes();
    EXPECT_NE(szLog.find("PodajNumerPrzypisanyNazwiePlikuZGrafika(): name not found!"), std::string::npos);
    EXPECT_NE(szLog.find("PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(): idx<1"), std::string::npos);
    EXPECT_NE(szLog.find("PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(): idx>=NUM_PLIKOW_Z_GRAFIKA"), std::string::npos);
}
