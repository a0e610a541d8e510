// The end of a level: the tests for losing (a resting ball reaches the top line) and winning
// (no playable ball left), the end phases with their timings, the empty-column bonus, and the
// summary dialog with the level's records and the unlocking of the next group of levels.
#pragma once

#include "gameplay/rodedize_gameplay.h"

const double MIGANIE_TEMPO = 0.5;             // phase 1: 2 s of flashing
const double ZANIKANIE_TEMPO = 1.9;           // phase 2 (adventure): about 0.53 s
const double CEGIELKI_TEMPO = 0.25;           // phase 4: 4 s of flying bricks
const double OKNO_TEMPO = 1.0;                // phase 5: the summary's pulsing tint
const int PUSTA_KOLUMNA_NAGRODA = 100;
const int PUSTA_KOLUMNA_Y = 566;              // where the empty-column text rises from
const int HIGHSCORE_KLUCZ_SURVIVAL = 10000;
const int OSTATNI_LEVEL = 117;
const int LEVELE_W_GRUPIE = 4;                // levels unlock in groups of four

// End tests in phase 0 and the progress of the end phases (every update).
void Update_GameOver();
// After a group vanished: 100 points for each column emptied on screen while balls remain below.
void Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie();
// Loads the level's records, enters this result, and fills the summary dialog's rows.
void Set_Level_Summary_DialogBox_Texts();
// Hundredths of a second as "m:ss.hh".
void ConvertFromIntToTime(int iSetne, char* szOut, int iSize);
// The summary dialog's tint in phase 5: between red and white with the coefficient.
uint32_t LEVEL_END___KolorOkna(double dCoef);
