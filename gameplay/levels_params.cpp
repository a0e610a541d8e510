// The level tables: every row of both game types, the well widths and the background numbers.
// The rows carry the whole difficulty curve: width, line height, colours, randomness, number of
// balls and the speed range of the rising floor.
#include "gameplay/levels_params.h"

#include <cstdio>
#include <cstring>

#include "engine/console.h"
#include "engine/string_utils.h"

// Every row of both tables names the same well picture through this macro, which is undefined
// again right after the tables.
#define WELL "studnia07_800x600.bmp"

// Well widths in pixels, indexed by a row's iSzerokosc: each step adds 46 px, so index 5 gives 184
// + 5 * 46 = 414. All widths are even, so halving them for the edges is exact. The rows in this
// file use indices 2 to 8 only.
const int SzerokosciStudni[WELL_WIDTH_COUNT] = {184, 230, 276, 322, 368, 414, 460, 506, 552};

// Position in this array is a background picture's number. Entry 0 is never returned or matched,
// because the name lookup starts at 1 and the number lookup rejects anything below 1. Every
// background named in both level tables appears here, so each has a number from 1 to 14.
const char* const KonwersjaNazwPlikowZGrafikaNaNumery[NUM_PLIKOW_Z_GRAFIKA] = {
    "null.bmp",
    "level_tlo3_09.bmp",
    "level_tlo3_06.bmp",
    "level_tlo3_01.bmp",
    "level_tlo3_10.bmp",
    "level_tlo3_03.bmp",
    "level_tlo3_05.bmp",
    "level_tlo3_07_rodedize.bmp",
    "level_tlo3_09_rodedize.bmp",
    "level_tlo3_06_rodedize.bmp",
    "level_tlo3_01_rodedize.bmp",
    "level_tlo3_05_rodedize.bmp",
    "level_tlo3_03_rodedize.bmp",
    "level_tlo3_08.bmp",
    "level_tlo3_12.bmp",
};

// Level, width index, top line y, start y, pendulum, pendulum length, colours, randomness,
// balls, seconds per pixel with an empty well, with a full well, background, well picture.
const strParametryLevelu ParametryLeveli[PROGRESS_ADVENTURE_LEVELS] = {
    {1, 5, 104, 499, false, 0, 4, 0, 83, 0.039911, 0.255122, "level_tlo3_01.bmp", WELL},
    {2, 8, 104, 498, false, 0, 4, 0, 86, 0.044823, 0.252244, "level_tlo3_05.bmp", WELL},
    {3, 4, 104, 497, false, 0, 4, 1, 89, 0.036734, 0.236365, "level_tlo3_06.bmp", WELL},
    {4, 2, 154, 498, true, 132, 4, 1, 80, 0.0541, 0.288, "level_tlo3_07_rodedize.bmp", WELL},
    {5, 7, 104, 495, false, 0, 4, 2, 95, 0.041557, 0.225609, "level_tlo3_03.bmp", WELL},
    {6, 3, 104, 494, false, 0, 4, 2, 98, 0.032468, 0.208731, "level_tlo3_09.bmp", WELL},
    {7, 6, 104, 494, false, 0, 4, 2, 101, 0.034379, 0.202853, "level_tlo3_10.bmp", WELL},
    {8, 3, 180, 497, true, 158, 4, 3, 80, 0.0506, 0.25553, "level_tlo3_09_rodedize.bmp", WELL},
    {9, 2, 104, 492, false, 0, 4, 3, 107, 0.030077, 0.190846, "level_tlo3_08.bmp", WELL},
    {10, 5, 104, 491, false, 0, 4, 4, 110, 0.031863, 0.192718, "level_tlo3_01.bmp", WELL},
    {11, 8, 104, 490, false, 0, 4, 4, 113, 0.03765, 0.19859, "level_tlo3_05.bmp", WELL},
    {12, 4, 206, 496, true, 184, 4, 5, 91, 0.046, 0.23575, "level_tlo3_06_rodedize.bmp", WELL},
    {13, 4, 104, 489, false, 0, 4, 5, 119, 0.030222, 0.191333, "level_tlo3_06.bmp", WELL},
    {14, 7, 104, 488, false, 0, 4, 5, 123, 0.037009, 0.198205, "level_tlo3_12.bmp", WELL},
    {15, 3, 104, 487, false, 0, 4, 6, 126, 0.028795, 0.190077, "level_tlo3_09.bmp", WELL},
    {16, 5, 224, 495, true, 202, 4, 6, 96, 0.046, 0.2415, "level_tlo3_01_rodedize.bmp", WELL},
    {17, 6, 104, 485, false, 0, 4, 7, 132, 0.031368, 0.192821, "level_tlo3_10.bmp", WELL},
    {18, 2, 104, 484, false, 0, 4, 7, 135, 0.028154, 0.189692, "level_tlo3_08.bmp", WELL},
    {19, 5, 104, 483, false, 0, 4, 8, 138, 0.02994, 0.191564, "level_tlo3_01.bmp", WELL},
    {20, 6, 242, 494, true, 220, 4, 8, 100, 0.046, 0.24725, "level_tlo3_05_rodedize.bmp", WELL},
    {21, 8, 104, 482, false, 0, 4, 8, 144, 0.035513, 0.197308, "level_tlo3_05.bmp", WELL},
    {22, 4, 104, 481, false, 0, 4, 9, 147, 0.028299, 0.190179, "level_tlo3_06.bmp", WELL},
    {23, 7, 104, 480, false, 0, 4, 9, 150, 0.035085, 0.197051, "level_tlo3_03.bmp", WELL},
    {24, 7, 264, 493, true, 242, 4, 10, 103, 0.046, 0.253, "level_tlo3_03_rodedize.bmp", WELL},
    {25, 3, 104, 478, false, 0, 4, 10, 156, 0.026658, 0.188795, "level_tlo3_09.bmp", WELL},
    {26, 6, 104, 478, false, 0, 4, 11, 159, 0.029444, 0.191667, "level_tlo3_10.bmp", WELL},
    {27, 2, 104, 477, false, 0, 4, 11, 163, 0.026231, 0.188538, "level_tlo3_08.bmp", WELL},
    {28, 2, 154, 489, true, 132, 5, 11, 108, 0.048875, 0.24725, "level_tlo3_07_rodedize.bmp", WELL},
    {29, 5, 104, 475, false, 0, 5, 12, 169, 0.027803, 0.190282, "level_tlo3_01.bmp", WELL},
    {30, 8, 104, 474, false, 0, 5, 12, 172, 0.03359, 0.196154, "level_tlo3_05.bmp", WELL},
    {31, 4, 104, 473, false, 0, 5, 13, 175, 0.026376, 0.189026, "level_tlo3_06.bmp", WELL},
    {32, 3, 180, 488, true, 158, 5, 13, 112, 0.048875, 0.24955, "level_tlo3_09_rodedize.bmp", WELL},
    {33, 7, 104, 472, false, 0, 5, 14, 181, 0.032949, 0.195769, "level_tlo3_12.bmp", WELL},
    {34, 3, 104, 471, false, 0, 5, 14, 184, 0.024735, 0.187641, "level_tlo3_09.bmp", WELL},
    {35, 6, 104, 470, false, 0, 5, 14, 187, 0.027521, 0.190513, "level_tlo3_10.bmp", WELL},
    {36, 4, 206, 488, true, 184, 5, 15, 116, 0.048875, 0.253, "level_tlo3_06_rodedize.bmp", WELL},
    {37, 2, 104, 468, false, 0, 5, 15, 193, 0.024094, 0.187256, "level_tlo3_08.bmp", WELL},
    {38, 5, 104, 467, false, 0, 5, 16, 196, 0.02588, 0.189128, "level_tlo3_01.bmp", WELL},
    {39, 8, 104, 467, false, 0, 5, 16, 199, 0.031667, 0.195, "level_tlo3_05.bmp", WELL},
    {40, 5, 224, 487, true, 202, 5, 17, 120, 0.048875, 0.25875, "level_tlo3_01_rodedize.bmp", WELL},
    {41, 4, 104, 465, false, 0, 5, 17, 206, 0.024239, 0.187744, "level_tlo3_06.bmp", WELL},
    {42, 7, 104, 464, false, 0, 5, 17, 209, 0.031026, 0.194615, "level_tlo3_03.bmp", WELL},
    {43, 3, 104, 463, false, 0, 5, 18, 212, 0.022812, 0.186487, "level_tlo3_09.bmp", WELL},
    {44, 6, 242, 487, true, 220, 5, 18, 124, 0.048875, 0.2645, "level_tlo3_05_rodedize.bmp", WELL},
    {45, 6, 104, 461, false, 0, 5, 19, 218, 0.025385, 0.189231, "level_tlo3_10.bmp", WELL},
    {46, 2, 104, 461, false, 0, 5, 19, 221, 0.022171, 0.186103, "level_tlo3_08.bmp", WELL},
    {47, 5, 104, 460, false, 0, 5, 20, 224, 0.023957, 0.187974, "level_tlo3_01.bmp", WELL},
    {48, 7, 264, 487, true, 242, 5, 20, 127, 0.048875, 0.27025, "level_tlo3_03_rodedize.bmp", WELL},
    {49, 8, 104, 458, false, 0, 5, 20, 230, 0.02953, 0.193718, "level_tlo3_05.bmp", WELL},
    {50, 4, 104, 457, false, 0, 5, 21, 233, 0.022316, 0.18659, "level_tlo3_06.bmp", WELL},
    {51, 7, 104, 456, false, 0, 5, 21, 236, 0.029103, 0.193462, "level_tlo3_12.bmp", WELL},
    {52, 2, 154, 480, true, 132, 6, 22, 131, 0.0529, 0.276, "level_tlo3_07_rodedize.bmp", WELL},
    {53, 3, 104, 455, false, 0, 6, 22, 243, 0.020675, 0.185205, "level_tlo3_09.bmp", WELL},
    {54, 6, 104, 454, false, 0, 6, 23, 246, 0.023462, 0.188077, "level_tlo3_10.bmp", WELL},
    {55, 2, 104, 453, false, 0, 6, 23, 249, 0.020248, 0.184949, "level_tlo3_08.bmp", WELL},
    {56, 3, 180, 480, true, 158, 6, 23, 136, 0.0529, 0.2783, "level_tlo3_09_rodedize.bmp", WELL},
    {57, 5, 104, 451, false, 0, 6, 24, 255, 0.021821, 0.186692, "level_tlo3_01.bmp", WELL},
    {58, 8, 104, 450, false, 0, 6, 24, 258, 0.027607, 0.192564, "level_tlo3_05.bmp", WELL},
    {59, 4, 104, 450, false, 0, 6, 25, 260, 0.020393, 0.185436, "level_tlo3_06.bmp", WELL},
    {60, 4, 206, 480, true, 184, 6, 25, 139, 0.0529, 0.28175, "level_tlo3_06_rodedize.bmp", WELL},
    {61, 7, 104, 448, false, 0, 6, 26, 260, 0.026966, 0.192179, "level_tlo3_03.bmp", WELL},
    {62, 3, 104, 447, false, 0, 6, 26, 260, 0.018752, 0.184051, "level_tlo3_09.bmp", WELL},
    {63, 6, 104, 446, false, 0, 6, 26, 260, 0.021538, 0.186923, "level_tlo3_10.bmp", WELL},
    {64, 5, 224, 480, true, 202, 6, 27, 144, 0.0529, 0.2875, "level_tlo3_01_rodedize.bmp", WELL},
    {65, 2, 104, 445, false, 0, 6, 27, 260, 0.018111, 0.183667, "level_tlo3_08.bmp", WELL},
    {66, 5, 104, 444, false, 0, 6, 28, 260, 0.019897, 0.185538, "level_tlo3_01.bmp", WELL},
    {67, 8, 104, 443, false, 0, 6, 28, 260, 0.025684, 0.19141, "level_tlo3_05.bmp", WELL},
    {68, 6, 242, 480, true, 220, 6, 29, 148, 0.0529, 0.29325, "level_tlo3_05_rodedize.bmp", WELL},
    {69, 4, 104, 441, false, 0, 6, 29, 260, 0.018256, 0.184154, "level_tlo3_06.bmp", WELL},
    {70, 7, 104, 440, false, 0, 6, 29, 260, 0.025043, 0.191026, "level_tlo3_12.bmp", WELL},
    {71, 3, 104, 439, false, 0, 6, 30, 260, 0.016829, 0.182897, "level_tlo3_09.bmp", WELL},
    {72, 7, 264, 481, true, 242, 6, 30, 152, 0.0529, 0.299, "level_tlo3_03_rodedize.bmp", WELL},
    {73, 6, 104, 438, false, 0, 6, 31, 260, 0.019402, 0.185641, "level_tlo3_10.bmp", WELL},
    {74, 2, 104, 437, false, 0, 6, 31, 260, 0.016188, 0.182513, "level_tlo3_08.bmp", WELL},
    {75, 5, 104, 436, false, 0, 6, 32, 260, 0.017974, 0.184385, "level_tlo3_01.bmp", WELL},
    {76, 2, 154, 470, true, 132, 6, 32, 156, 0.0529, 0.276, "level_tlo3_07_rodedize.bmp", WELL},
    {77, 8, 104, 434, false, 0, 6, 32, 260, 0.023547, 0.190128, "level_tlo3_05.bmp", WELL},
    {78, 4, 104, 434, false, 0, 6, 33, 260, 0.016333, 0.183, "level_tlo3_06.bmp", WELL},
    {79, 7, 104, 433, false, 0, 6, 33, 260, 0.02312, 0.189872, "level_tlo3_03.bmp", WELL},
    {80, 3, 180, 471, true, 158, 6, 34, 160, 0.0529, 0.2783, "level_tlo3_09_rodedize.bmp", WELL},
    {81, 3, 104, 431, false, 0, 6, 34, 260, 0.014692, 0.181615, "level_tlo3_09.bmp", WELL},
    {82, 6, 104, 430, false, 0, 6, 35, 260, 0.017479, 0.184487, "level_tlo3_10.bmp", WELL},
    {83, 2, 104, 429, false, 0, 6, 35, 260, 0.014265, 0.181359, "level_tlo3_08.bmp", WELL},
    {84, 4, 206, 472, true, 184, 6, 35, 164, 0.0529, 0.28175, "level_tlo3_06_rodedize.bmp", WELL},
    {85, 5, 104, 428, false, 0, 6, 36, 260, 0.015838, 0.183103, "level_tlo3_01.bmp", WELL},
    {86, 8, 104, 427, false, 0, 6, 36, 260, 0.021624, 0.188974, "level_tlo3_05.bmp", WELL},
    {87, 4, 104, 426, false, 0, 6, 37, 260, 0.01441, 0.181846, "level_tlo3_06.bmp", WELL},
    {88, 5, 224, 473, true, 202, 6, 37, 168, 0.0529, 0.2875, "level_tlo3_01_rodedize.bmp", WELL},
    {89, 7, 104, 424, false, 0, 6, 38, 260, 0.020983, 0.18859, "level_tlo3_12.bmp", WELL},
    {90, 3, 104, 423, false, 0, 6, 38, 260, 0.012769, 0.180462, "level_tlo3_09.bmp", WELL},
    {91, 6, 104, 423, false, 0, 6, 38, 260, 0.015556, 0.183333, "level_tlo3_10.bmp", WELL},
    {92, 6, 242, 473, true, 220, 6, 39, 171, 0.0529, 0.29325, "level_tlo3_05_rodedize.bmp", WELL},
    {93, 2, 104, 421, false, 0, 6, 39, 260, 0.012128, 0.180077, "level_tlo3_08.bmp", WELL},
    {94, 5, 104, 420, false, 0, 6, 40, 260, 0.013915, 0.181949, "level_tlo3_01.bmp", WELL},
    {95, 8, 104, 419, false, 0, 6, 40, 260, 0.019701, 0.187821, "level_tlo3_05.bmp", WELL},
    {96, 7, 264, 474, true, 242, 6, 41, 175, 0.055545, 0.31395, "level_tlo3_03_rodedize.bmp", WELL},
    {97, 4, 104, 417, false, 0, 6, 41, 260, 0.012274, 0.180564, "level_tlo3_06.bmp", WELL},
    {98, 7, 104, 417, false, 0, 6, 41, 260, 0.01906, 0.187436, "level_tlo3_03.bmp", WELL},
    {99, 3, 104, 416, false, 0, 6, 42, 260, 0.010846, 0.179308, "level_tlo3_09.bmp", WELL},
    {100, 2, 154, 461, true, 132, 6, 42, 180, 0.0529, 0.276, "level_tlo3_07_rodedize.bmp", WELL},
    {101, 6, 104, 414, false, 0, 6, 43, 260, 0.013419, 0.182051, "level_tlo3_10.bmp", WELL},
    {102, 2, 104, 413, false, 0, 6, 43, 260, 0.010205, 0.178923, "level_tlo3_08.bmp", WELL},
    {103, 5, 104, 412, false, 0, 6, 44, 260, 0.011991, 0.180795, "level_tlo3_01.bmp", WELL},
    {104, 3, 180, 463, true, 158, 6, 44, 183, 0.0529, 0.2783, "level_tlo3_09_rodedize.bmp", WELL},
    {105, 8, 104, 411, false, 0, 6, 44, 260, 0.017564, 0.186538, "level_tlo3_05.bmp", WELL},
    {106, 4, 104, 410, false, 0, 6, 45, 260, 0.01035, 0.17941, "level_tlo3_06.bmp", WELL},
    {107, 7, 104, 409, false, 0, 6, 45, 260, 0.017137, 0.186282, "level_tlo3_12.bmp", WELL},
    {108, 4, 206, 464, true, 184, 6, 46, 188, 0.0529, 0.28175, "level_tlo3_06_rodedize.bmp", WELL},
    {109, 3, 104, 407, false, 0, 6, 46, 260, 0.008709, 0.178026, "level_tlo3_09.bmp", WELL},
    {110, 6, 104, 406, false, 0, 6, 47, 260, 0.011496, 0.180897, "level_tlo3_10.bmp", WELL},
    {111, 2, 104, 406, false, 0, 6, 47, 260, 0.008282, 0.177769, "level_tlo3_08.bmp", WELL},
    {112, 5, 224, 465, true, 202, 6, 47, 192, 0.0529, 0.2875, "level_tlo3_01_rodedize.bmp", WELL},
    {113, 5, 104, 404, false, 0, 6, 48, 260, 0.009855, 0.179513, "level_tlo3_01.bmp", WELL},
    {114, 8, 104, 403, false, 0, 6, 48, 260, 0.015641, 0.185385, "level_tlo3_05.bmp", WELL},
    {115, 4, 104, 402, false, 0, 6, 49, 260, 0.008427, 0.178256, "level_tlo3_06.bmp", WELL},
    {116, 6, 242, 466, true, 220, 6, 49, 196, 0.0529, 0.29325, "level_tlo3_05_rodedize.bmp", WELL},
    {117, 8, 104, 401, false, 0, 6, 50, 260, 0.008, 0.16, "level_tlo3_05.bmp", WELL},
};

// Survival keeps 250 balls in every row; the level places 6 per column regardless.
const strParametryLevelu ParametryEndlessLeveli[PROGRESS_SURVIVAL_LEVELS] = {
    {1, 3, 104, 500, false, 0, 6, 30, 250, 0.0375, 0.175, "level_tlo3_09.bmp", WELL},
    {2, 4, 104, 500, false, 0, 6, 30, 250, 0.0382, 0.182, "level_tlo3_06.bmp", WELL},
    {3, 5, 104, 500, false, 0, 6, 30, 250, 0.039, 0.19, "level_tlo3_01.bmp", WELL},
    {4, 6, 104, 500, false, 0, 6, 30, 250, 0.0395, 0.195, "level_tlo3_10.bmp", WELL},
    {5, 7, 104, 500, false, 0, 6, 30, 250, 0.042, 0.22, "level_tlo3_03.bmp", WELL},
    {6, 8, 104, 500, false, 0, 6, 30, 250, 0.044, 0.24, "level_tlo3_05.bmp", WELL},
    {7, 2, 163, 500, true, 132, 5, 20, 250, 0.0405, 0.189, "level_tlo3_07_rodedize.bmp", WELL},
    {8, 3, 186, 500, true, 158, 5, 20, 250, 0.041364, 0.1944, "level_tlo3_09_rodedize.bmp", WELL},
    {9, 4, 206, 500, true, 184, 5, 20, 250, 0.0432, 0.216, "level_tlo3_06_rodedize.bmp", WELL},
    {10, 5, 226, 500, true, 202, 5, 20, 250, 0.04536, 0.2268, "level_tlo3_01_rodedize.bmp", WELL},
    {11, 6, 242, 540, true, 220, 5, 17, 250, 0.0486, 0.2376, "level_tlo3_05_rodedize.bmp", WELL},
    {12, 7, 265, 540, true, 242, 5, 17, 250, 0.04968, 0.2484, "level_tlo3_03_rodedize.bmp", WELL},
};

#undef WELL

// Defaults for one row: a level that is numbered 1, has no pendulum, 6 colours, no randomness and
// 250 balls. Both file names become empty strings by zeroing only their first byte. The width
// field here holds 400, which LevelsParams would reject as an index because it only accepts 0..8.
void strParametryLevelu::Init()
{
    iNumer = 1;
    iSzerokosc = 400;
    iLiniaY = 0;
    iStartY = 500;
    bRodedizeLevel = false;
    iDlugoscWahadla = 0;
    iIloscKolorow = 6;
    iLosowosc = 0;
    iIloscKulek = 250;
    dTimeToChangeLineMin = 0.04;
    dTimeToChangeLineMax = 0.2;
    szPlikTla[0] = 0;
    szPlikStudni[0] = 0;
}

// Levels are 1-based, so level n reads row n - 1 of the table for its game type; the row's own
// iNumer is not consulted, which works because the shown rows are in order with iNumer equal to
// position + 1. Example: endless level 12 returns ParametryEndlessLeveli[11], while endless level
// 13 returns null even though the adventure table has a row 13. Level 0, negatives and anything
// past the table's end also give null.
static const strParametryLevelu* LEVELS_PARAMS_Line(int level, bool endless)
{
    if (endless && level >= 1 && level <= PROGRESS_SURVIVAL_LEVELS)
        return &ParametryEndlessLeveli[level - 1];
    if (!endless && level >= 1 && level <= PROGRESS_ADVENTURE_LEVELS)
        return &ParametryLeveli[level - 1];
    return nullptr;
}

// Init runs before the lookup, so a failed lookup still leaves out holding defaults rather than
// values from an earlier level. A null out is ignored without a log line.
void LevelsParams(int level, bool endless, strGamePlayParameters* out)
{
    if (!out)
        return;
    out->Init();
    const strParametryLevelu* r = LEVELS_PARAMS_Line(level, endless);
    // The width index is checked before it is used to read SzerokosciStudni, so a bad row cannot
    // read past the nine widths.
    if (!r || r->iSzerokosc < 0 || r->iSzerokosc >= WELL_WIDTH_COUNT)
    {
        // The blank lines around the message make it stand out in the console.
        Console.Print(" ");
        Console.Print(" ");
        Console.Printf("FATAL ERROR in LevelsParams(): Level Params not found! Level Nr=%d", level);
        Console.Print(" ");
        Console.Print(" ");
        return;
    }
    // The well is centred on x = 400. Example: index 5 gives width 414, left edge 400 - 207 = 193
    // and right edge 400 + 207 = 607.
    const int iWidth = SzerokosciStudni[r->iSzerokosc];
    out->iLevel = level;
    // The game type is stored as 1 or 0 rather than as the bool itself.
    out->bEndless = endless ? 1 : 0;
    out->bRodedizeLevel = r->bRodedizeLevel;
    out->iSzerokoscStudni = iWidth;
    out->iLewaKrawedz = 400 - iWidth / 2;
    out->iPrawaKrawedz = 400 + iWidth / 2;
    out->iLiniaY = r->iLiniaY;
    out->iStartY = r->iStartY;
    out->dTimeToChangeLineMin = r->dTimeToChangeLineMin;
    out->dTimeToChangeLineMax = r->dTimeToChangeLineMax;
    // The pendulum pivot is fixed at top centre (400, 0) for every level; only its length comes
    // from the row, and that length is 0 in every row without a pendulum.
    out->iPivotX = 400;
    out->iPivotY = 0;
    out->iDlugoscWahadla = r->iDlugoscWahadla;
    out->iIloscKolorow = r->iIloscKolorow;
    out->iLosowosc = r->iLosowosc;
    // snprintf with "%s" copies the name and truncates it to the destination size, keeping the
    // result terminated.
    snprintf(out->szPlikTla, sizeof(out->szPlikTla), "%s", r->szPlikTla);
    snprintf(out->szPlikStudni, sizeof(out->szPlikStudni), "%s", r->szPlikStudni);
    // Only adventure levels take their ball count from the row; survival keeps whatever
    // out->Init() set, so the 250 in every survival row is never copied.
    if (!endless)
        out->iIloscKulek = r->iIloscKulek;
}

// Linear search over numbers 1 to 14, each name compared with rStricmp. Example:
// "level_tlo3_08.bmp" returns 13. A null name returns 1 silently; an unknown name returns 1 after
// a log line. Number 1 also belongs to a real picture, level_tlo3_09.bmp, so callers cannot tell a
// miss from that picture by the result alone.
int PodajNumerPrzypisanyNazwiePlikuZGrafika(const char* name)
{
    if (!name)
        return 1;
    for (int i = 1; i < NUM_PLIKOW_Z_GRAFIKA; ++i)
        if (rStricmp(name, KonwersjaNazwPlikowZGrafikaNaNumery[i]) == 0)
            return i;
    Console.Print("INTERNAL ERROR in PodajNumerPrzypisanyNazwiePlikuZGrafika(): name not found!");
    return 1;
}

// The reverse lookup: numbers 1 to 14 give their file name, for example 7 gives
// "level_tlo3_07_rodedize.bmp". Anything below 1 or at 15 and above logs a line and gives null, so
// callers must check for null before using the name.
const char* PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(int n)
{
    if (n < 1)
    {
        Console.Print("INTERNAL ERROR in PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(): idx<1");
        return nullptr;
    }
    if (n >= NUM_PLIKOW_Z_GRAFIKA)
    {
        Console.Print("INTERNAL ERROR in PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(): idx>=NUM_PLIKOW_Z_GRAFIKA");
        return nullptr;
    }
    return KonwersjaNazwPlikowZGrafikaNaNumery[n];
}
